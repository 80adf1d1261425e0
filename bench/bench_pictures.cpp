// Rasterising pictures into level sprites, as the asset loader does on its worker thread.
// The goal: a typical main-mode picture in at most 50 ms on one core.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "content/LevelTables.h"
#include "content/PictureParser.h"
#include "content/PictureRasterizer.h"

namespace {

const std::filesystem::path kAssets = TRACETINT_SOURCE_ASSETS;

content::Picture LoadOrSkip(benchmark::State& state, const std::string& name) {
    content::LoadResult<content::Picture> result =
        content::PictureParser::Load(kAssets / "pictures" / (name + ".json"));
    if (!result.ok())
        state.SkipWithError(("cannot load " + name).c_str());
    return result.value.value_or(content::Picture{});
}

// "house" is a typical main picture (7 strokes, 5 groups); "teddy-bear" is among the most detailed.
void BM_RasterizePicture(benchmark::State& state, const std::string& name) {
    content::Picture picture = LoadOrSkip(state, name);
    content::PictureRasterizer rasterizer;
    for (auto _ : state) {
        if (picture.regions.empty())
            break;
        content::PictureArt art = rasterizer.Rasterize(picture);
        benchmark::DoNotOptimize(art.thumbnail);
    }
    state.counters["strokes"] = static_cast<double>(picture.strokes.size());
    state.counters["regions"] = static_cast<double>(picture.regions.size());
}
BENCHMARK_CAPTURE(BM_RasterizePicture, house, std::string("house"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RasterizePicture, teddy_bear, std::string("teddy-bear"))->Unit(benchmark::kMillisecond);
// Mega pictures are rasterised when their scene opens, on the main thread: the scene's load pause.
BENCHMARK_CAPTURE(BM_RasterizePicture, mega_garden, std::string("garden"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RasterizePicture, mega_town, std::string("town"))->Unit(benchmark::kMillisecond);

// Every main-mode picture of the table once per iteration; "per_picture" is the mean.
void BM_RasterizeMainTable(benchmark::State& state) {
    content::LoadResult<content::LevelTables> tables = content::LevelTables::Load(kAssets / "tables.json");
    std::vector<content::Picture> pictures;
    if (tables.ok()) {
        const std::vector<std::string>& main = tables.value->Table("main");
        for (std::size_t i = 13; i < main.size(); ++i)
            pictures.push_back(LoadOrSkip(state, main[i]));
    }
    if (pictures.empty())
        state.SkipWithError("no main pictures");
    content::PictureRasterizer rasterizer;
    for (auto _ : state)
        for (const content::Picture& picture : pictures)
            benchmark::DoNotOptimize(rasterizer.Rasterize(picture).thumbnail);
    state.counters["per_picture"] =
        benchmark::Counter(static_cast<double>(pictures.size()),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RasterizeMainTable)->Unit(benchmark::kMillisecond);

void BM_ParsePicture(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(content::PictureParser::Load(kAssets / "pictures" / "house.json"));
}
BENCHMARK(BM_ParsePicture)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
