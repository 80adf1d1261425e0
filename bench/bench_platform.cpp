// Drawing with SDL's software renderer: a busy level screen at 1080 x 1920 (twenty masked cards being
// scratched, forty sprites, a canvas with images and labels), and the update of one 512 x 512 card
// after a brush stamp, through its changed rectangle and as a whole upload; the stored values autoplay
// reads each frame.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "BenchSupport.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Material.h"
#include "engine/PlayerPrefs.h"
#include "engine/RectTransform.h"
#include "engine/RenderTexture.h"
#include "engine/Screen.h"
#include "engine/Shader.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "engine/shaders/MaskShaders.h"
#include "platform/OffscreenFrame.h"
#include "platform/SurfaceCompositor.h"

using namespace engine;

namespace {

constexpr int kCardPixels = 512;
constexpr int kStamp = 32;

// An opaque test picture whose red follows x and green follows y. The casts wrap at 256, so in a
// 512-pixel picture column 300 has red 44 and the ramp repeats.
std::shared_ptr<Texture2D> Gradient(int size) {
    auto image = std::make_shared<Texture2D>(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            image->SetPixel32(x, y, {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 128, 255});
    return image;
}

std::shared_ptr<Material> Card(std::shared_ptr<Texture2D> image, std::shared_ptr<RenderTexture> mask) {
    auto material = std::make_shared<Material>(Shader::Find(MaskShaders::kSurface));
    material->SetTexture("_MainTex", std::move(image));
    material->SetTexture("_MaskTex", std::move(mask));
    return material;
}

// Clears a stamp-sized square of the mask that moves on each call, as a marker's tip does.
void Stamp(RenderTexture& mask, int step) {
    // The remainder keeps the whole square inside the mask, which must be larger than kStamp or
    // the divisor is not positive. On a 256-pixel mask the divisor is 224, so step 40 gives x =
    // 280 % 224 = 56 and y = 520 % 224 = 72.
    const int x = (step * 7) % (mask.width() - kStamp);
    const int y = (step * 13) % (mask.height() - kStamp);
    for (int j = y; j < y + kStamp; ++j)
        for (int i = x; i < x + kStamp; ++i)
            mask.row(j)[i] = 0;
    // The loop above writes bytes straight into the rows, so the changed rectangle has to be
    // declared separately.
    mask.MarkChanged({x, y, kStamp, kStamp});
}

// Wall-clock milliseconds per frame; zero means the benchmark did not run, and PrintSummary then
// prints no row.
double busyFrameMs = 0.0;

void BM_BusyLevelFrame(benchmark::State& state) {
    PlayerPrefs::OpenInMemory();
    // GameObject::Create is not told which world to use, so the world is constructed before the
    // first object.
    World world;
    Screen::SetResolution(platform::OffscreenFrame::kScreenshotWidth,
                          platform::OffscreenFrame::kScreenshotHeight);
    GameObject& cameraObject = GameObject::Create("Main Camera");
    cameraObject.transform().SetPosition({0, 0, -10});
    cameraObject.AddComponent<Camera>().SetOrthographicSize(10.0f);
    std::vector<std::shared_ptr<RenderTexture>> masks;
    const auto cardImage = Gradient(256);
    for (int i = 0; i < 20; ++i) {
        auto mask = std::make_shared<RenderTexture>(256, 256);
        mask->Fill(255);
        GameObject& object = GameObject::Create("card");
        // Five columns by four rows, 2 units apart across and 3 up: card 7 is column 2, row 1, at
        // (0, -3).
        object.transform().SetPosition(
            {-4.0f + 2.0f * static_cast<float>(i % 5), -6.0f + 3.0f * static_cast<float>(i / 5), 0});
        auto& renderer = object.AddComponent<SpriteRenderer>();
        renderer.SetSprite(Sprite::Create(cardImage, 128.0f));
        renderer.SetSharedMaterial(Card(cardImage, mask));
        // The card's material holds the mask too; this second reference lets the timed loop stamp
        // it directly.
        masks.push_back(std::move(mask));
    }
    const auto spriteImage = Gradient(128);
    for (int i = 0; i < 40; ++i) {
        GameObject& object = GameObject::Create("sprite");
        // The sprites run down a diagonal from (-5, 8) to (4.75, -7.6), each turned 9 degrees
        // further than the last. Neighbours overlap, and the rising sorting order fixes which one
        // lies on top.
        object.transform().SetPosition(
            {-5.0f + 0.25f * static_cast<float>(i), 8.0f - 0.4f * static_cast<float>(i), 0});
        object.transform().SetLocalEulerAngles({0, 0, 9.0f * static_cast<float>(i)});
        auto& renderer = object.AddComponent<SpriteRenderer>();
        renderer.SetSprite(Sprite::Create(spriteImage, 100.0f));
        renderer.SetSortingOrder(i);
    }
    GameObject& canvasObject = GameObject::Create<RectTransform>("Canvas");
    Canvas& canvas = canvasObject.AddComponent<Canvas>();
    for (int i = 0; i < 6; ++i) {
        GameObject& object = GameObject::Create<RectTransform>("button", &canvas.transform());
        auto& rect = static_cast<RectTransform&>(object.transform());
        rect.SetSizeDelta({160, 160});
        // Six buttons 160 wide at a pitch of 180, centred on x from -450 to 450 with gaps of 20.
        rect.SetAnchoredPosition({-450.0f + 180.0f * static_cast<float>(i), 850.0f});
        object.AddComponent<Image>().SetSprite(Sprite::Create(spriteImage));
    }
    GameObject& label = GameObject::Create<RectTransform>("label", &canvas.transform());
    static_cast<RectTransform&>(label.transform()).SetSizeDelta({600, 120});
    auto& text = label.AddComponent<Text>();
    text.SetText("关卡 13");
    text.SetFontSize(72);
    text.SetAlignment(TextAnchor::MiddleCenter);

    auto frame = ScreenshotFrame(state);
    if (!frame)
        return;
    // One frame is stepped and drawn before the clock starts, so the work of a first frame is not
    // charged to the measured ones.
    world.Step(1.0f / 60.0f);
    frame->Draw();
    int step = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // All twenty masks change in each frame, at the same place, so no card can be reused
        // unchanged from the frame before. The stamping itself is inside the measured time.
        for (auto& mask : masks)
            Stamp(*mask, step);
        ++step;
        world.Step(1.0f / 60.0f);
        frame->Draw();
    }
    // The last run is the one reported, the longest.
    busyFrameMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() /
        static_cast<double>(state.iterations());
}
// Google Benchmark's CPU column then counts the whole process, other threads included, while
// busyFrameMs is taken from the wall clock.
BENCHMARK(BM_BusyLevelFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// One card after one stamp: its changed rectangle only, or the whole picture composed and uploaded.
void CardUpdate(benchmark::State& state, bool wholeCard) {
    // Four by four pixels are enough: the surface exists so that there is a renderer to give the
    // compositor, and nothing is drawn to it here.
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    {
        // The inner scope ends the compositor's life before SDL_DestroyRenderer, since it was
        // built on that renderer and must not outlive it.
        platform::SurfaceCompositor compositor(renderer);
        auto mask = std::make_shared<RenderTexture>(kCardPixels, kCardPixels);
        mask->Fill(255);
        auto card = Card(Gradient(kCardPixels), mask);
        // The card goes through the compositor once before the timed loop, so the iterations
        // measure updates of a known card and not its first composition.
        compositor.Get(card);
        compositor.EndFrame();
        int step = 0;
        for (auto _ : state) {
            // The stamp is made in both variants, so they differ just in the rectangle marked: 32
            // x 32 here, or the full 512 x 512 added below.
            Stamp(*mask, step++);
            if (wholeCard)
                mask->MarkChanged({0, 0, kCardPixels, kCardPixels});
            benchmark::DoNotOptimize(compositor.Get(card));
            compositor.EndFrame();
        }
        state.counters["pixels"] = benchmark::Counter(static_cast<double>(compositor.composedPixels()),
                                                      benchmark::Counter::kAvgIterations);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}
void BM_CardUpdateChangedRectangle(benchmark::State& state) {
    CardUpdate(state, false);
}
void BM_CardUpdateWholeUpload(benchmark::State& state) {
    CardUpdate(state, true);
}
BENCHMARK(BM_CardUpdateChangedRectangle)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CardUpdateWholeUpload)->Unit(benchmark::kMicrosecond);

// The autoplay driver reads three stored keys a frame; from a file store they are answered from memory.
void BM_StoredReadsPerFrame(benchmark::State& state) {
    // The process id in the name keeps two runs at the same time from sharing one store.
    const std::filesystem::path store = std::filesystem::temp_directory_path() /
                                        ("tt-bench-prefs-" + std::to_string(::getpid()) + ".sqlite3");
    PlayerPrefs::Open(store.string());
    PlayerPrefs::SetInt("Level", 13);
    PlayerPrefs::SetInt("LevelNumber", 14);
    for (auto _ : state) {
        // "Mode" is not written above, so one of the three reads asks for a key this benchmark
        // never stored.
        benchmark::DoNotOptimize(PlayerPrefs::GetInt("Level") + PlayerPrefs::GetInt("LevelNumber") +
                                 PlayerPrefs::GetInt("Mode"));
    }
    // Preferences are moved off the file before it is deleted. The suffixes name the database and
    // SQLite's write-ahead log and shared-memory files; removing one that does not exist is no
    // error.
    PlayerPrefs::OpenInMemory();
    for (const char* suffix : {"", "-wal", "-shm"})
        std::filesystem::remove(store.string() + suffix);
}

BENCHMARK(BM_StoredReadsPerFrame)->Unit(benchmark::kNanosecond);

void PrintSummary() {
    std::printf("\n== software renderer\n");
    if (busyFrameMs > 0.0)
        PrintTargetRow("busy level frame 1080 x 1920, software renderer", busyFrameMs, "ms", 8.0);
}

}  // namespace

int main(int argc, char** argv) {
    return RunWithSummary(argc, argv, PrintSummary);
}
