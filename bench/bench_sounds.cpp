#include <benchmark/benchmark.h>

#include "content/SoundBank.h"

// Every clip of the game is made at start-up: what that costs.
static void BM_SynthesiseSounds(benchmark::State& state) {
    for (auto _ : state) {
        content::GameSounds sounds = content::SoundBank::Synthesise();
        benchmark::DoNotOptimize(sounds.gameBGM->data().data());
    }
}
BENCHMARK(BM_SynthesiseSounds)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
