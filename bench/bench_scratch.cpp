// Scratch-card drawing on the CPU graphics device, beside a plain floating-point reference of the
// same kernels (per-pixel sampling, a full reduction per measurement). Prints a summary with ratios,
// each figure the best of a few repetitions in processor time.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <ctime>
#include <map>
#include <random>
#include <span>
#include <string>

#include "content/BrushTextures.h"
#include "engine/Camera.h"
#include "engine/CommandBuffer.h"
#include "engine/GL.h"
#include "engine/Graphics.h"
#include "engine/Input.h"
#include "engine/Material.h"
#include "engine/RenderTexture.h"
#include "engine/Shader.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "engine/reference/ReferenceMask.h"
#include "engine/shaders/MaskShaders.h"
#include "game/core/AdCaller.h"
#include "game/scratch/EraseProgress.h"
#include "game/scratch/ScratchCardManager.h"

using namespace engine;

namespace {

constexpr int kMask = 512;
constexpr float kBrushPixels = 32.0f;  // 64-pixel brush at scale 0.5
constexpr int kCards = 5;
// Factors on kBrushPixels: the three lines of a colouring frame are drawn with brushes of 38.4,
// 44.8 and 51.2 pixels.
constexpr float kGrowth[] = {1.2f, 1.4f, 1.6f};
constexpr float kLineLength = 8.0f;  // mask pixels the marker moves per frame

// Google Benchmark calls the whole function again for each repetition and displays just the
// aggregates; Record sees the repetitions one by one and keeps the best.
constexpr int kRepetitions = 3;

// The link between the benchmarks and PrintSummary: processor seconds per unit of work, keyed by
// the figure's name. The same string has to be used on both sides, since a name that is not found
// makes the summary drop its row without a message.
std::map<std::string, double>& Figures() {
    static std::map<std::string, double> figures;
    return figures;
}

// Keeps, per figure, the best of the runs long enough for the process clock; a shorter run (Google
// Benchmark's first, sizing runs) stands in only until one is.
void Record(const std::string& name, double runSeconds, double value) {
    static std::map<std::string, bool> settled;
    constexpr double kLongEnough = 0.05;
    const bool longEnough = runSeconds >= kLongEnough;
    auto& figures = Figures();
    auto it = figures.find(name);
    // Suppose runs of 0.001 s, 0.2 s, 0.3 s and 0.01 s bring the values 9, 5, 4 and 1. The 9 is
    // stored for want of anything else, 5 replaces it as the first long run, 4 replaces 5 as the
    // smaller, and 1 is ignored because its run was too short.
    if (it == figures.end() || (longEnough && (!settled[name] || value < it->second))) {
        figures[name] = value;
        settled[name] = settled[name] || longEnough;
    }
}

// Processor time of this single-threaded process: whole runs are timed with it, so a busy machine
// does not inflate the figures.
double CpuSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

// Turns a square given in mask pixels into the 0 to 1 space that GL::LoadOrtho sets up. A 32-pixel
// square centred on (256, 256) starts at 240 / 512 = 0.46875 and is 0.0625 wide.
Rect Square(Vector2 centre, float size) {
    return {(centre.x - size * 0.5f) / kMask, (centre.y - size * 0.5f) / kMask, size / kMask, size / kMask};
}

// One card's mask with its brush and progress materials, driven as the scratch renderer and the erase
// progress drive them: one recorded draw per stamp or line, one 1 × 1 draw and read-back per measurement.
struct DeviceCard {
    DeviceCard()
        : mask(std::make_shared<RenderTexture>(kMask, kMask)),
          pixel(std::make_shared<RenderTexture>(1, 1)),
          brush(std::make_shared<Material>(Shader::Find(MaskShaders::kBrush))),
          progress(std::make_shared<Material>(Shader::Find(MaskShaders::kProgress))),
          quad(std::make_shared<Mesh>()),
          line(std::make_shared<Mesh>()),
          readable(1, 1) {
        brush->SetMainTexture(Brush());
        progress->SetMainTexture(mask);
        // Corners go top left, top right, bottom right, bottom left. The texture coordinates and
        // triangles are set here once and refer to corners by position, so Hole must write its new
        // corners in this same order.
        quad->SetVertices({{0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {0, 0, 0}});
        quad->SetUv({{0, 1}, {1, 1}, {1, 0}, {0, 0}});
        quad->SetTriangles({0, 1, 2, 2, 3, 0});
        quad->SetColors(std::vector<Color>(4, Color::white()));
        // Stamps add coverage to the mask, so an untouched card starts from zero.
        mask->Fill(0);
    }
    // One brush texture, made on first use and shared by the device, game and reference cards, so
    // the compared variants stamp the same shape.
    static std::shared_ptr<Texture2D> Brush() {
        static auto brush = content::BrushTextures::SoftRound();
        return brush;
    }
    void Draw(const std::shared_ptr<RenderTexture>& target, const std::shared_ptr<Mesh>& mesh,
              const std::shared_ptr<Material>& material) {
        // The buffer is reused from draw to draw; without the clear, the commands of earlier draws
        // would be executed again.
        buffer.Clear();
        buffer.SetRenderTarget(target);
        buffer.DrawMesh(mesh, Matrix4x4::identity(), material);
        Graphics::ExecuteCommandBuffer(buffer);
    }
    // Builds one mesh holding a quad per whole pixel of length and draws it once. From (100, 100)
    // to (108, 100) there are 8 quads, at x = 100 to 107; the end point is left out because the
    // next line starts there. A line shorter than one pixel gives an empty mesh, and the division
    // by n is never reached.
    void Line(Vector2 from, Vector2 to, float size) {
        int n = static_cast<int>((to - from).magnitude());
        std::vector<Vector3> v;
        std::vector<Vector2> uv;
        std::vector<Color> colors;
        std::vector<int> t;
        for (int i = 0; i < n; ++i) {
            Rect r = Square(from + (to - from) / static_cast<float>(n) * static_cast<float>(i), size);
            // Index of this quad's first corner, so that its two triangles point at its own four
            // vertices: the quad for i = 3 uses 12, 13, 14 and 14, 15, 12.
            int k = static_cast<int>(v.size());
            v.insert(v.end(), {{r.xMin(), r.yMax(), 0},
                               {r.xMax(), r.yMax(), 0},
                               {r.xMax(), r.yMin(), 0},
                               {r.xMin(), r.yMin(), 0}});
            uv.insert(uv.end(), {{0, 1}, {1, 1}, {1, 0}, {0, 0}});
            colors.insert(colors.end(), 4, Color::white());
            t.insert(t.end(), {k, k + 1, k + 2, k + 2, k + 3, k});
        }
        // The previous line's geometry goes first: the new line may have fewer vertices, and old
        // triangles would then index past them.
        line->Clear(false);
        line->SetVertices(std::move(v));
        line->SetUv(std::move(uv));
        line->SetTriangles(std::move(t));
        line->SetColors(std::move(colors));
        Draw(mask, line, brush);
    }
    // Moves the one quad by rewriting its corners in place, so a stamp builds no new mesh.
    void Hole(Vector2 centre, float size) {
        Rect r = Square(centre, size);
        std::span<Vector3> corners = quad->EditVertices();
        corners[0] = {r.xMin(), r.yMax(), 0};
        corners[1] = {r.xMax(), r.yMax(), 0};
        corners[2] = {r.xMax(), r.yMin(), 0};
        corners[3] = {r.xMin(), r.yMin(), 0};
        Draw(mask, quad, brush);
    }
    // Draws the progress material, whose texture is the mask, over the whole 1 × 1 target and
    // takes the red channel of that pixel as the result. The target is cleared in the same buffer,
    // so nothing of the last measurement remains in it.
    float Measure() {
        buffer.Clear();
        buffer.SetRenderTarget(pixel);
        buffer.ClearRenderTarget(false, true, Color::clear());
        buffer.DrawMesh(quad01(), Matrix4x4::identity(), progress);
        Graphics::ExecuteCommandBuffer(buffer);
        return ReadBack();
    }
    // The synchronous one-pixel read-back of the 1 × 1 target.
    float ReadBack() {
        // ReadPixels names no source and takes the active render texture, so the pixel target is
        // made active for the copy and the former one is put back for whoever set it.
        auto previous = RenderTexture::active();
        RenderTexture::SetActive(pixel);
        readable.ReadPixels({0, 0, 1, 1}, 0, 0);
        readable.Apply();
        RenderTexture::SetActive(previous);
        return readable.GetPixel(0, 0).r;
    }
    // A unit quad of its own for measuring, because Hole keeps moving the corners of the member
    // quad. It is not changed after it is built, so all cards can share it.
    static std::shared_ptr<Mesh> quad01() {
        static auto unit = [] {
            auto m = std::make_shared<Mesh>();
            m->SetVertices({{0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {0, 0, 0}});
            m->SetTriangles({0, 1, 2, 2, 3, 0});
            return m;
        }();
        return unit;
    }

    std::shared_ptr<RenderTexture> mask, pixel;
    std::shared_ptr<Material> brush, progress;
    std::shared_ptr<Mesh> quad, line;
    Texture2D readable;
    CommandBuffer buffer{"bench"};
};

// One card of the game, 512 × 512 with the 32-pixel brush, stamped through its own renderer and
// measured through its own progress component, as a scratch step and a controller's request do.
struct GameCard {
    GameCard() {
        // These flags are static and outlive any one world, so they are set here instead of
        // relying on what an earlier benchmark left.
        game::AdCaller::ispaint = false;
        game::AdCaller::isMegaLevel = false;
        world.BeginBuild();
        GameObject::Create("Main Camera").AddComponent<Camera>();
        GameObject::Create("AdCaller").AddComponent<game::AdCaller>();
        GameObject& object = GameObject::Create("Card");
        GameObject& surface = GameObject::Create("Surface", &object.transform());
        surface.AddComponent<SpriteRenderer>();
        card = &object.AddComponent<game::ScratchCard>();
        progress = &object.AddComponent<game::EraseProgress>();
        progress->Card = card;
        auto& manager = object.AddComponent<game::ScratchCardManager>();
        manager.Card = card;
        manager.Progress = progress;
        manager.RenderType = game::ScratchCardManager::ScratchCardRenderType::SpriteRenderer;
        manager.SpriteCard = &surface;
        // 512 pixels at 128 pixels per unit make a card 4 world units wide.
        manager.ScratchSurfaceSprite = Sprite::Create(std::make_shared<Texture2D>(kMask, kMask), 128.0f);
        manager.EraseTexture = DeviceCard::Brush();
        // 32 / 64 = 0.5: the 64-pixel brush texture is scaled down to the brush size that the
        // reference cards use.
        manager.EraseTextureScale = {kBrushPixels / 64.0f, kBrushPixels / 64.0f};
        manager.MaskShader = Shader::Find(MaskShaders::kSurface);
        manager.BrushShader = Shader::Find(MaskShaders::kBrush);
        manager.MaskProgressShader = Shader::Find(MaskShaders::kProgress);
        manager.MaskProgressCutOffShader = Shader::Find(MaskShaders::kProgressCutOff);
        world.EndBuild();
        // One step is run before the card is used, so the components have been through a frame by
        // the time renderer() dereferences the card's renderer.
        world.Step(1.0f / 60.0f);
    }
    game::ScratchCardRenderer& renderer() { return *card->GetCardrenderer(); }
    // The update comes first: GetProgress just reads the value, and on its own would return that
    // of an earlier measurement.
    float Measure() {
        progress->UpdateProgress();
        return progress->GetProgress();
    }

    World world;
    // Both pointers refer to components of objects in the world above and own nothing; they are
    // valid for as long as that world lives.
    game::ScratchCard* card = nullptr;
    game::EraseProgress* progress = nullptr;
};

// Our kernels driven the way the reference design drives the device: one draw per stamp (a line is
// a row of separate hole draws) and every measurement a full pass over the mask, written into the
// 1 × 1 target and read back.
struct ReferenceDesignCard : DeviceCard {
    // Hides the base version, which is not virtual. ColouringFrames is instantiated with the
    // concrete card type, so this one is chosen there; a call through a DeviceCard reference would
    // draw the batched line instead.
    void Line(Vector2 from, Vector2 to, float size) {
        int n = static_cast<int>((to - from).magnitude());
        for (int i = 0; i < n; ++i)
            Hole(from + (to - from) / static_cast<float>(n) * static_cast<float>(i), size);
    }
    float Measure() {
        const std::uint64_t count = static_cast<std::uint64_t>(kMask) * kMask;
        // The mean of the mask in whole numbers, rounded to nearest with halves going up. With
        // 262144 pixels and a sum of 26345472 the mean is 100.5, and (52690944 + 262144) / 524288
        // gives 101.
        pixel->Fill(static_cast<std::uint8_t>((2 * mask->FullSum() + count) / (2 * count)));
        return ReadBack();
    }
};

struct ReferenceCard {
    ReferenceMask mask{kMask, kMask};
    // Places its squares at the same spacing as DeviceCard::Line, so both variants do the same
    // stamping. There is no mesh or command buffer here; the mask is stamped directly.
    void Line(Vector2 from, Vector2 to, float size) {
        int n = static_cast<int>((to - from).magnitude());
        for (int i = 0; i < n; ++i) {
            mask.Stamp(*DeviceCard::Brush(),
                       Square(from + (to - from) / static_cast<float>(n) * static_cast<float>(i), size),
                       kernels::BlendOp::Add);
        }
    }
};

Vector2 RandomInside(std::mt19937& random) {
    // The margin of 40 is wider than half a brush, so stamps are never cut at the mask's edge. It
    // also leaves room for the 20-quad lines: starting from x just under 472, the last quad is
    // centred below 491 and ends below 507.
    std::uniform_real_distribution<float> at(40.0f, kMask - 40.0f);
    return {at(random), at(random)};
}

// Runs body at precomputed random places, timed as one run so the clock is not read per iteration,
// and records the processor seconds per iteration divided by perIteration.
template <typename Body>
void TimedRun(benchmark::State& state, const char* figure, double perIteration, std::uint32_t seed,
              Body body) {
    // Square yields coordinates from 0 to 1, and this projection maps them onto the whole target.
    GL::LoadOrtho();
    // Benchmarks that are compared pass the same seed and so work at the same places in the same
    // order. The 1024 places are reused in a circle when there are more iterations.
    std::mt19937 random(seed);
    std::vector<Vector2> places(1024);
    for (Vector2& at : places)
        at = RandomInside(random);
    std::size_t next = 0;
    const double start = CpuSeconds();
    for (auto _ : state) {
        body(places[next]);
        next = (next + 1) % places.size();
    }
    const double seconds = CpuSeconds() - start;
    // With the pixels of a stamp as perIteration the result is seconds per pixel: 0.1 s for 100000
    // stamps of 1024 pixels is about 0.98 ns.
    Record(figure, seconds, seconds / (static_cast<double>(state.iterations()) * perIteration));
}

// Stamps timed per touched mask pixel.
template <typename Stamp>
void Stamps(benchmark::State& state, const char* figure, double pixelsPerStamp, std::uint32_t seed,
            Stamp stamp) {
    TimedRun(state, figure, pixelsPerStamp, seed, stamp);
    // The rate flag makes this pixels per second and the invert flag turns it into seconds per
    // pixel.
    state.counters["ns/pixel"] =
        benchmark::Counter(pixelsPerStamp * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// --- progress after one hole ---------------------------------------------------------------------
// Each iteration stamps a hole and measures; the summary takes the hole's own time off.

// Ours is small beside a hole, so holes with and without a measurement alternate in short runs and
// the difference of the two is the measurement's time.
void BM_HoleAndProgress(benchmark::State& state) {
    GameCard card;
    GL::LoadOrtho();
    std::mt19937 random(1);
    std::vector<Vector2> places(1024);
    for (Vector2& at : places)
        at = RandomInside(random);
    // 256 holes lie between two clock readings, since a single one is far too short for the
    // process clock. The measured run uses places 0 to 255 and the plain run 256 to 511, both
    // within the 1024 prepared.
    constexpr std::size_t kRun = 256;
    double measured = 0.0, holesOnly = 0.0;
    for (auto _ : state) {
        const double start = CpuSeconds();
        for (std::size_t i = 0; i < kRun; ++i) {
            card.renderer().DefaultScratchHole1(places[i]);
            benchmark::DoNotOptimize(card.Measure());
        }
        const double middle = CpuSeconds();
        for (std::size_t i = 0; i < kRun; ++i)
            card.renderer().DefaultScratchHole1(places[kRun + i]);
        holesOnly += CpuSeconds() - middle;
        measured += middle - start;
    }
    const double runs = static_cast<double>(state.iterations() * kRun);
    // The sum of both halves decides whether the run was long enough, the difference is the
    // figure. With 0.30 s against 0.25 s over 1000 iterations, 0.05 s / 256000 is about 0.2 us per
    // measurement.
    Record("progress, ours", measured + holesOnly, (measured - holesOnly) / runs);
}
BENCHMARK(BM_HoleAndProgress)->Repetitions(kRepetitions)->DisplayAggregatesOnly(true);

void BM_HoleAndProgressReference(benchmark::State& state) {
    ReferenceCard card;
    // Hole and measurement are timed together here, as one unit per iteration. PrintSummary later
    // subtracts the hole with the figure from BM_HolesReference, so that benchmark has to run too
    // for the progress row to appear.
    TimedRun(state, "hole and progress, reference", 1, 1, [&](Vector2 at) {
        card.mask.Stamp(*DeviceCard::Brush(), Square(at, kBrushPixels), kernels::BlendOp::Add);
        benchmark::DoNotOptimize(card.mask.Progress());
    });
}
BENCHMARK(BM_HoleAndProgressReference)->Repetitions(kRepetitions)->DisplayAggregatesOnly(true);

void BM_FullReductionOurs(benchmark::State& state) {
    DeviceCard card;
    // The place is ignored: the mask is never stamped, and each iteration sums all of its pixels
    // again.
    TimedRun(state, "full reduction, ours", 1, 1,
             [&](Vector2) { benchmark::DoNotOptimize(card.mask->FullSum()); });
}
BENCHMARK(BM_FullReductionOurs)->Repetitions(kRepetitions)->DisplayAggregatesOnly(true);

// --- stamping --------------------------------------------------------------------------------------

constexpr double kHolePixels = kBrushPixels * kBrushPixels;

void BM_HolesOurs(benchmark::State& state) {
    GameCard card;
    // Seed 2 is shared with the reference and the blend-only benchmark, so the three figures come
    // from the same places.
    Stamps(state, "hole, per touched pixel, ours", kHolePixels, 2,
           [&](Vector2 at) { card.renderer().DefaultScratchHole1(at); });
}
void BM_HolesReference(benchmark::State& state) {
    ReferenceCard card;
    Stamps(state, "hole, per touched pixel, reference", kHolePixels, 2, [&](Vector2 at) {
        card.mask.Stamp(*DeviceCard::Brush(), Square(at, kBrushPixels), kernels::BlendOp::Add);
    });
}
// The blend kernel alone, at the same places, on a 32 × 32 block of the brush's alpha: the floor
// under a hole's time.
void BM_BlendOnly(benchmark::State& state) {
    std::vector<std::uint8_t> mask(static_cast<std::size_t>(kMask) * kMask, 0);
    constexpr int kSide = static_cast<int>(kBrushPixels);
    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(kSide) * kSide);
    const Texture2D& brush = *DeviceCard::Brush();
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            coverage[static_cast<std::size_t>(y * kSide + x)] =
                brush.GetPixel32(x * brush.width() / kSide, y * brush.height() / kSide).a;
    Stamps(state, "blend alone, per touched pixel", kHolePixels, 2, [&](Vector2 at) {
        // The position is cut to whole pixels, so none of the draw's placement work is included.
        // For (100.7, 60.2) the block starts at column 84 and row 44, byte 44 * 512 + 84 = 22612;
        // the 40-pixel margin of the places keeps it inside the mask.
        const int left = static_cast<int>(at.x) - kSide / 2, bottom = static_cast<int>(at.y) - kSide / 2;
        benchmark::DoNotOptimize(
            kernels::BlendBlock(mask.data() + static_cast<std::ptrdiff_t>(bottom) * kMask + left, kMask,
                                coverage.data(), kSide, kSide, kSide, kernels::BlendOp::Add));
    });
}
BENCHMARK(BM_HolesOurs)->Repetitions(kRepetitions)->DisplayAggregatesOnly(true);
BENCHMARK(BM_BlendOnly)->Repetitions(kRepetitions)->DisplayAggregatesOnly(true);
BENCHMARK(BM_HolesReference)->Repetitions(kRepetitions)->DisplayAggregatesOnly(true);

constexpr int kLineQuads = 20;

// A line of kLineQuads brush quads, one mask pixel apart.
void BM_LinesOurs(benchmark::State& state) {
    GameCard card;
    // The divisor counts a pixel once for each quad that covers it: 20 quads of 1024 pixels are
    // 20480 touches, although the quads overlap almost entirely.
    Stamps(state, "line, per touched pixel, ours", kLineQuads * kHolePixels, 3, [&](Vector2 from) {
        card.renderer().ScratchLine1(from, from + Vector2{static_cast<float>(kLineQuads), 0.0f});
    });
}
void BM_LinesReference(benchmark::State& state) {
    ReferenceCard card;
    Stamps(state, "line, per touched pixel, reference", kLineQuads * kHolePixels, 3, [&](Vector2 from) {
        card.Line(from, from + Vector2{static_cast<float>(kLineQuads), 0.0f}, kBrushPixels);
    });
}
BENCHMARK(BM_LinesOurs)->Repetitions(kRepetitions)->DisplayAggregatesOnly(true);
BENCHMARK(BM_LinesReference)->Repetitions(kRepetitions)->DisplayAggregatesOnly(true);

// --- a colouring frame ----------------------------------------------------------------------------

// Each of five cards gets a growing line (three stamps) along the marker's way and one measurement.
template <typename Card, typename Measure>
void ColouringFrames(benchmark::State& state, const char* figure, Measure measure) {
    GL::LoadOrtho();
    std::vector<Card> cards(kCards);
    std::vector<Vector2> tips(kCards, Vector2{100, 100});
    // A fixed seed sends the tips along the same random walk in each variant, so the timings
    // differ by the cards' work and not by the path.
    std::mt19937 random(4);
    std::uniform_real_distribution<float> turn(0.0f, 6.2831853f);
    const double start = CpuSeconds();
    for (auto _ : state) {
        for (int c = 0; c < kCards; ++c) {
            float a = turn(random);
            Vector2 next = tips[c] + Vector2{std::cos(a), std::sin(a)} * kLineLength;
            // Near the edge the tip goes back to the centre, which keeps even the 51.2-pixel brush
            // inside the mask. That frame's line runs all the way there, so from (44, 256) it has
            // 212 quads instead of about 8.
            if (next.x < 40 || next.y < 40 || next.x > kMask - 40 || next.y > kMask - 40)
                next = {256, 256};
            for (float growth : kGrowth)
                cards[c].Line(tips[c], next, kBrushPixels * growth);
            // The caller supplies the measurement because the card types differ: device cards have
            // Measure, while the reference card's mask has Progress.
            benchmark::DoNotOptimize(measure(cards[c]));
            tips[c] = next;
        }
    }
    const double seconds = CpuSeconds() - start;
    // One iteration is a frame of all five cards, so the figure is seconds per frame, not per
    // card.
    Record(figure, seconds, seconds / static_cast<double>(state.iterations()));
}
void BM_ColouringFrameOurs(benchmark::State& state) {
    ColouringFrames<DeviceCard>(state, "colouring frame, 5 cards, ours",
                                [](DeviceCard& c) { return c.Measure(); });
}
void BM_ColouringFrameReference(benchmark::State& state) {
    ColouringFrames<ReferenceCard>(state, "colouring frame, 5 cards, reference",
                                   [](ReferenceCard& c) { return c.mask.Progress(); });
}
void BM_ColouringFrameReferenceDesign(benchmark::State& state) {
    ColouringFrames<ReferenceDesignCard>(state, "colouring frame, 5 cards, reference design on our kernels",
                                         [](ReferenceDesignCard& c) { return c.Measure(); });
}
BENCHMARK(BM_ColouringFrameOurs)->Repetitions(kRepetitions)->DisplayAggregatesOnly(true);
BENCHMARK(BM_ColouringFrameReference)->Repetitions(kRepetitions)->DisplayAggregatesOnly(true);
BENCHMARK(BM_ColouringFrameReferenceDesign)->Repetitions(kRepetitions)->DisplayAggregatesOnly(true);

// The same frame through the game itself: five cards of one colour group under the colouring marker,
// the pointer held, one world step per frame (card input, line, growing-stamp routines, progress).
void BM_ColouringFrameGame(benchmark::State& state) {
    World world;
    // Input is shared by whatever runs in the process; it is emptied here and again at the end, so
    // no held pointer passes from one run to another.
    Input::Reset();
    game::AdCaller::ispaint = true;
    game::AdCaller::isMegaLevel = false;
    world.BeginBuild();
    GameObject::Create("Main Camera").AddComponent<Camera>();
    GameObject::Create("AdCaller").AddComponent<game::AdCaller>();
    GameObject& marker = GameObject::Create("Marker");
    auto image = std::make_shared<Texture2D>(kMask, kMask);
    for (int c = 0; c < kCards; ++c) {
        GameObject& object = GameObject::Create("Card " + std::to_string(c));
        GameObject& surface = GameObject::Create("Surface", &object.transform());
        surface.AddComponent<SpriteRenderer>();
        auto& card = object.AddComponent<game::ScratchCard>();
        // The five cards follow the same marker. None is given a position of its own, so they lie
        // on one another and a single tip colours them all.
        card.ToolTip = &marker;
        auto& progress = object.AddComponent<game::EraseProgress>();
        progress.Card = &card;
        auto& manager = object.AddComponent<game::ScratchCardManager>();
        manager.Card = &card;
        manager.Progress = &progress;
        manager.RenderType = game::ScratchCardManager::ScratchCardRenderType::SpriteRenderer;
        manager.SpriteCard = &surface;
        manager.ScratchSurfaceSprite = Sprite::Create(image, 128.0f);
        manager.EraseTexture = DeviceCard::Brush();
        manager.EraseTextureScale = {0.5f, 0.5f};
        manager.MaskShader = Shader::Find(MaskShaders::kSurface);
        manager.BrushShader = Shader::Find(MaskShaders::kBrush);
        manager.MaskProgressShader = Shader::Find(MaskShaders::kProgress);
        manager.MaskProgressCutOffShader = Shader::Find(MaskShaders::kProgressCutOff);
    }
    world.EndBuild();
    // A press with no release after it: the pointer counts as held for the whole benchmark.
    Input::QueuePointer({PointerAction::Press, {10, 10}});
    std::mt19937 random(4);
    std::uniform_real_distribution<float> turn(0.0f, 6.2831853f);
    Vector2 tip{256, 256};
    // Converts mask pixels to world units for a card centred on the origin at 128 pixels per unit:
    // the tip (320, 256) puts the marker at (0.5, 0).
    auto place = [&] { marker.transform().SetPosition({(tip.x - 256) / 128.0f, (tip.y - 256) / 128.0f, 0}); };
    place();
    // Ten untimed steps let the components start up and take in the queued press before the clock
    // begins.
    for (int warm = 0; warm < 10; ++warm)
        world.Step(1.0f / 60.0f);
    const double start = CpuSeconds();
    for (auto _ : state) {
        float a = turn(random);
        tip = tip + Vector2{std::cos(a), std::sin(a)} * kLineLength;
        // The same bounds and return to the centre as in ColouringFrames, with the same seed and
        // step length, so the frames are comparable with the reference row.
        if (tip.x < 40 || tip.y < 40 || tip.x > kMask - 40 || tip.y > kMask - 40)
            tip = {256, 256};
        place();
        world.Step(1.0f / 60.0f);
    }
    const double seconds = CpuSeconds() - start;
    Record("colouring frame, 5 cards, game components", seconds,
           seconds / static_cast<double>(state.iterations()));
    // Puts the static state back, so a benchmark that runs later does not start in painting mode.
    Input::Reset();
    game::AdCaller::ispaint = false;
}
BENCHMARK(BM_ColouringFrameGame)->Repetitions(kRepetitions)->DisplayAggregatesOnly(true);

void PrintSummary() {
    auto& f = Figures();
    auto has = [&](const std::string& name) { return f.count(name) > 0; };
    auto ratio = [&](const std::string& reference, const std::string& ours) {
        // How many times quicker ours is. It is 0 when a figure is absent or ours is not positive,
        // which can happen because the progress figure is a difference of two timings.
        return has(reference) && has(ours) && f[ours] > 0 ? f[reference] / f[ours] : 0.0;
    };
    std::printf("\n== scratch cards: ours beside the plain reference\n");
    std::printf("%-58s %12s %12s %9s\n", "figure", "ours", "reference", "ratio");
    // Rows whose benchmarks were filtered out are left out.
    auto row = [&](const char* name, const std::string& ours, const std::string& reference, double scale,
                   const char* unit, const char* note = nullptr) {
        if (!has(ours) || !has(reference))
            return;
        // Figures are stored in seconds; scale converts them for display, 1e6 for microseconds and
        // 1e9 for nanoseconds. The ratio needs no scaling.
        std::printf("%-58s %9.3f %-2s %9.3f %-2s %8.1fx\n", name, f[ours] * scale, unit, f[reference] * scale,
                    unit, ratio(reference, ours));
        if (note)
            std::printf("%-58s (%s)\n", "", note);
    };
    // A measurement's own time: the hole and the measurement, less the hole alone.
    auto less = [&](const std::string& result, const std::string& whole, const std::string& hole) {
        // The hole is stored per pixel, so it is multiplied by the 1024 pixels of a stamp first:
        // 300 us less 10 ns per pixel leaves 289.76 us. The result goes into the shared map, where
        // the row and ratio calls below find it, so this has to run before them.
        if (has(whole) && has(hole))
            f[result] = f[whole] - f[hole] * kHolePixels;
    };
    less("progress, reference", "hole and progress, reference", "hole, per touched pixel, reference");
    row("progress after one hole (512x512; reference: full reduction)", "progress, ours",
        "progress, reference", 1e6, "us");
    if (has("full reduction, ours") && has("progress, ours")) {
        // Here the full pass stands in the place of the reference, so the ratio says how many
        // incremental measurements fit in one full reduction.
        std::printf("%-58s %9.3f us   (one pass of our own kernel: %.0fx the incremental measurement)\n",
                    "full reduction 512x512, ours", f["full reduction, ours"] * 1e6,
                    ratio("full reduction, ours", "progress, ours"));
    }
    row("hole stamping, per touched mask pixel", "hole, per touched pixel, ours",
        "hole, per touched pixel, reference", 1e9, "ns");
    row("line stamping, per touched mask pixel", "line, per touched pixel, ours",
        "line, per touched pixel, reference", 1e9, "ns");
    row("colouring frame: 5 cards, growing line + progress each", "colouring frame, 5 cards, ours",
        "colouring frame, 5 cards, reference", 1e6, "us");
    row("colouring frame, reference design on our kernels", "colouring frame, 5 cards, ours",
        "colouring frame, 5 cards, reference design on our kernels", 1e6, "us",
        "a draw per stamp, a full reduction and read-back per measurement");
    row("colouring frame through the game's components", "colouring frame, 5 cards, game components",
        "colouring frame, 5 cards, reference", 1e6, "us",
        "one world step: input, lines, growing routines, progress");

    // The figures with targets, through the game's own card, renderer and progress component.
    std::printf("\n== scratch cards against their targets\n");
    // Returns a static buffer that the next call overwrites, so one printf can use just one
    // verdict. A miss is shown as a factor above 1 in both directions: 2000 against at least 3000,
    // or 0.09 against at most 0.06, both read "misses by 1.50x". When the target is met the format
    // has no placeholder and the extra argument is ignored.
    auto verdict = [](double value, double target, bool atLeast) {
        static char text[48];
        const bool met = atLeast ? value >= target : value <= target;
        std::snprintf(text, sizeof text, met ? "met" : "misses by %.2fx",
                      atLeast ? target / value : value / target);
        return text;
    };
    if (has("progress, ours") && has("progress, reference")) {
        const double r = ratio("progress, reference", "progress, ours");
        std::printf(
            "progress after one 32x32 stamp on a 512x512 mask vs a full reference reduction: %.0fx "
            "(target >= 3000x; %s)\n",
            r, verdict(r, 3000, true));
    }
    if (has("hole, per touched pixel, ours")) {
        // Already divided by the pixels of a stamp, so 0.06 ns per pixel corresponds to about 61
        // ns for a whole 32 × 32 hole.
        const double ns = f["hole, per touched pixel, ours"] * 1e9;
        std::printf("one 32x32 stamp per touched mask pixel: %.3f ns (target <= 0.06 ns; %s)\n", ns,
                    verdict(ns, 0.06, false));
        // The blend figure comes from a benchmark of its own, so this split is printed just when
        // both have run.
        if (has("blend alone, per touched pixel")) {
            const double blend = f["blend alone, per touched pixel"] * 1e9;
            std::printf(
                "    of which the blend itself %.3f ns; the rest, %.3f ns, is the draw's way from the brush\n"
                "    position through the command list, the vertex transform and the exact snapping\n",
                blend, ns - blend);
        }
    }

    // Memory is taken from a card made for this purpose, after one hole and one measurement, so it
    // does not depend on which benchmarks were selected.
    DeviceCard card;
    card.Hole({256, 256}, kBrushPixels);
    card.Measure();
    const double pixels = static_cast<double>(kMask) * kMask;
    std::printf("%-58s %9.3f B    (pixels %.3f B + per-tile sums and change lists %.3f B)\n",
                "mask memory per pixel",
                static_cast<double>(card.mask->pixelBytes() + card.mask->bookkeepingBytes()) / pixels,
                static_cast<double>(card.mask->pixelBytes()) / pixels,
                static_cast<double>(card.mask->bookkeepingBytes()) / pixels);
    // Not measured: it is the size of a double, the element the reference mask is counted with per
    // pixel.
    std::printf("%-58s %9.3f B    (an ARGB32 render target: 4 B)\n", "reference mask memory per pixel",
                static_cast<double>(sizeof(double)));
}

}  // namespace

int main(int argc, char** argv) {
    // Google Benchmark takes its own flags out of argv first; whatever it does not recognise ends
    // the program with 1 before anything is timed. The summary comes after the runs because it
    // reads the figures they recorded.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PrintSummary();
    return 0;
}
