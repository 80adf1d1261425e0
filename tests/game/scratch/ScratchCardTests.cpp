/*
 * Exercises the scratch card at pixel level: a brush stamps holes and lines into a mask texture,
 * and a separate measure reduces that mask to a progress value. ScratchFixture::Build assembles
 * camera, surfaces, card, manager and measure in one world. Tests then either feed the pointer and
 * run frames, or call the renderer directly and read mask bytes. The marker object decides where a
 * scratch lands, the pointer when. Stamp positions are in image pixels, while mask pixels are
 * coarser by the quality divisor of 1, 2 or 4. A reference model and two geometry helpers are
 * covered at the end.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/MeshFilter.h"
#include "engine/MeshRenderer.h"
#include "engine/RectTransform.h"
#include "engine/Shader.h"
#include "engine/SpriteRenderer.h"
#include "engine/reference/ReferenceMask.h"
#include "engine/shaders/MaskShaders.h"
#include "game/core/AdCaller.h"
#include "game/scratch/EraseProgress.h"
#include "game/scratch/MeshGenerator.h"
#include "game/scratch/ScratchCardManager.h"
#include "game/scratch/Triangle.h"
#include "support/TestWorld.h"

using namespace engine;
using game::AdCaller;
using game::EraseProgress;
using game::ScratchCard;
using game::ScratchCardManager;

namespace {

// The configuration of one card, filled in with designated initializers. Those must follow the
// order of declaration, so moving a field here can break the Build calls that name it. The
// defaults give a 512 × 512 mask and a brush of 64 × 0.5 = 32 image pixels.
struct CardSetup {
    int imageWidth = 512;
    int imageHeight = 512;
    ScratchCard::Quality quality = ScratchCard::Quality::High;
    std::uint8_t brushAlpha = 255;
    std::shared_ptr<Texture2D> brush = nullptr;  // else a 64 × 64 brush of brushAlpha
    Vector2 brushScale{0.5f, 0.5f};
    bool withSpriteRenderer = true;
    ScratchCardManager::ScratchCardRenderType renderType =
        ScratchCardManager::ScratchCardRenderType::SpriteRenderer;
    bool perspective = false;
    bool surfaceHasAlpha = false;
    // Where every surface object stands and how it is scaled when the card starts.
    Vector3 surfacePosition{0, 0, 0};
    Vector3 surfaceScale{1, 1, 1};
};

// A card at the origin whose surface is a sprite (pixels per unit 128), a mesh of the same size or an
// image in an overlay canvas, scratched by a marker object.
class ScratchFixture : public ::testing::Test {
  protected:
    // The AdCaller flags are static and outlast a test, so both are set back before each one. The
    // pointer state is cleared on both sides of a test.
    void SetUp() override {
        Input::Reset();
        AdCaller::ispaint = false;
        AdCaller::isMegaLevel = false;
    }
    void TearDown() override { Input::Reset(); }

    // May be called again within a test. The members then point at the newest card, and pointers
    // kept from an earlier call are out of date. References between components are filled in
    // before EndBuild, and the closing frame lets the card run once.
    void Build(const CardSetup& setup = {}) {
        World& world = tw.world;
        world.BeginBuild();
        GameObject& cameraObject = GameObject::Create("Main Camera");
        camera = &cameraObject.AddComponent<Camera>();
        if (setup.perspective) {
            camera->SetOrthographic(false);
            cameraObject.transform().SetPosition({0, 0, -10});
        }
        GameObject::Create("AdCaller").AddComponent<AdCaller>();
        // An offset of half the size centres the quad: 512 pixels give 4 units, from -2 to 2, the
        // same as the sprite covers.
        const float unitsX = setup.imageWidth / 128.0f, unitsY = setup.imageHeight / 128.0f;
        GameObject& meshSurface = GameObject::Create("Mesh Surface");
        meshSurface.AddComponent<MeshFilter>().SetSharedMesh(
            game::MeshGenerator::GenerateQuad({unitsX, unitsY, 0}, {unitsX / 2, unitsY / 2, 0}));
        meshSurface.AddComponent<MeshRenderer>();
        GameObject& surface = GameObject::Create("Surface");
        if (setup.withSpriteRenderer)
            surface.AddComponent<SpriteRenderer>();
        GameObject& canvas = GameObject::Create<RectTransform>("Canvas");
        canvas.AddComponent<Canvas>();
        GameObject& imageSurface = GameObject::Create<RectTransform>("Image Surface", &canvas.transform());
        static_cast<RectTransform&>(imageSurface.transform())
            .SetSizeDelta({static_cast<float>(setup.imageWidth), static_cast<float>(setup.imageHeight)});
        imageSurface.AddComponent<Image>();
        for (GameObject* placed : {&meshSurface, &surface, &imageSurface}) {
            placed->transform().SetPosition(setup.surfacePosition);
            placed->transform().SetLocalScale(setup.surfaceScale);
        }
        marker = &GameObject::Create("Marker");
        GameObject& object = GameObject::Create("Card");
        card = &object.AddComponent<ScratchCard>();
        card->RenderTextureQuality = setup.quality;
        // The card takes its positions from this object, so tests move the marker and not the
        // pointer.
        card->ToolTip = marker;
        manager = &object.AddComponent<ScratchCardManager>();
        manager->Card = card;
        auto image = std::make_shared<Texture2D>(setup.imageWidth, setup.imageHeight);
        image->Fill({200, 100, 50, 255});
        manager->ScratchSurfaceSprite = Sprite::Create(image, 128.0f);
        manager->ScratchSurfaceSpriteHasAlpha = setup.surfaceHasAlpha;
        auto brush = setup.brush;
        if (!brush) {
            // A uniform brush. Its alpha is what one erasing stamp adds to the mask, by default
            // the full 255 at once.
            brush = std::make_shared<Texture2D>(64, 64);
            brush->Fill({255, 255, 255, setup.brushAlpha});
        }
        manager->EraseTexture = brush;
        manager->EraseTextureScale = setup.brushScale;
        manager->RenderType = setup.renderType;
        manager->MeshCard = &meshSurface;
        manager->SpriteCard = &surface;
        manager->ImageCard = &imageSurface;
        manager->MaskShader = Shader::Find(MaskShaders::kSurface);
        manager->BrushShader = Shader::Find(MaskShaders::kBrush);
        manager->MaskProgressShader = Shader::Find(MaskShaders::kProgress);
        manager->MaskProgressCutOffShader = Shader::Find(MaskShaders::kProgressCutOff);
        progress = &object.AddComponent<EraseProgress>();
        progress->Card = card;
        manager->Progress = progress;
        world.EndBuild();
        tw.Frames(1);
    }

    game::ScratchCardRenderer& renderer() { return *card->GetCardrenderer(); }
    std::uint8_t Mask(int x, int y) { return card->RenderTexture->value(x, y); }
    std::uint64_t MaskSum() { return card->RenderTexture->FullSum(); }
    // Puts the marker over an image pixel of the 512-wide, 128-pixels-per-unit surface.
    void MarkerAt(Vector2 pixel) {
        // Mask size times the quality divisor gives back the image size, so the argument is in
        // image pixels at each quality. At 512 wide, x = 300 becomes (300 - 256) / 128 = 0.34375
        // units. The formula assumes a surface at the origin with scale 1.
        const Vector2 half{card->RenderTexture->width() * 0.5f, card->RenderTexture->height() * 0.5f};
        const float q = static_cast<float>(card->RenderTextureQuality);
        marker->transform().SetPosition(
            {(pixel.x - half.x * q) / 128.0f, (pixel.y - half.y * q) / 128.0f, 0});
    }
    void Press() { Input::QueuePointer({PointerAction::Press, {10, 10}}); }
    void Release() { Input::QueuePointer({PointerAction::Release, {10, 10}}); }

    testsupport::TestWorld tw;
    Camera* camera = nullptr;
    ScratchCard* card = nullptr;
    ScratchCardManager* manager = nullptr;
    EraseProgress* progress = nullptr;
    GameObject* marker = nullptr;
    LogCapture log;
};

// Checks one square of a stamp mesh that has four vertices per quad. Vertex 0 is the upper left
// corner and vertex 2 the lower right; x and y name the lower left, in fractions of the mask. The
// ASSERT ends this helper alone, and the calling test goes on.
void ExpectQuad(const Mesh& mesh, int quad, float x, float y, float size) {
    const auto& v = mesh.vertices();
    ASSERT_GE(v.size(), static_cast<std::size_t>(quad * 4 + 4));
    EXPECT_NEAR(v[quad * 4].x, x, 1e-6f);
    EXPECT_NEAR(v[quad * 4].y, y + size, 1e-6f);
    EXPECT_NEAR(v[quad * 4 + 2].x, x + size, 1e-6f);
    EXPECT_NEAR(v[quad * 4 + 2].y, y, 1e-6f);
}

TEST_F(ScratchFixture, ACardLeftAloneShowsItsSurfaceFromItsFirstFrame) {
    Build();
    ASSERT_TRUE(card->RenderTexture);
    EXPECT_EQ(card->RenderTexture->width(), 512);
    EXPECT_EQ(MaskSum(), 0u);
    EXPECT_EQ(card->ScratchSurface->GetRenderTexture("_MaskTex"), card->RenderTexture);
    EXPECT_EQ(card->Progress->GetRenderTexture("_MainTex"), card->RenderTexture);
    EXPECT_EQ(card->Eraser->GetInt("_BlendOpValue"), 0);
    auto* sprite = manager->SpriteCard->GetComponent<SpriteRenderer>();
    EXPECT_EQ(sprite->sprite(), manager->ScratchSurfaceSprite);
    EXPECT_EQ(sprite->sharedMaterial(), card->ScratchSurface);
    EXPECT_EQ(card->MainCamera.get(), camera) << "the scene's camera when the manager names none";
}

TEST_F(ScratchFixture, ManagerShowsTheChosenSurfaceOnlyAndTheMarkerMapsOnIt) {
    using Type = ScratchCardManager::ScratchCardRenderType;
    for (Type type : {Type::MeshRenderer, Type::SpriteRenderer, Type::CanvasRenderer}) {
        SCOPED_TRACE(static_cast<int>(type));
        Build({.imageWidth = 512, .imageHeight = 256, .renderType = type});
        GameObject* surfaces[] = {manager->MeshCard.get(), manager->SpriteCard.get(),
                                  manager->ImageCard.get()};
        // The enum value serves as the index, so the array above has to list mesh, sprite and
        // image in the enum's order.
        GameObject* chosen = surfaces[static_cast<int>(type)];
        for (GameObject* surface : surfaces)
            EXPECT_EQ(surface->activeSelf(), surface == chosen) << surface->name();
        ASSERT_EQ(card->Surface.get(), &chosen->transform());
        const MaterialPtr& shown =
            type == Type::MeshRenderer     ? chosen->GetComponent<MeshRenderer>()->sharedMaterial()
            : type == Type::SpriteRenderer ? chosen->GetComponent<SpriteRenderer>()->sharedMaterial()
                                           : chosen->GetComponent<Image>()->material();
        EXPECT_EQ(shown, card->ScratchSurface);
        EXPECT_EQ(card->RenderTexture->width(), 512);
        EXPECT_EQ(card->RenderTexture->height(), 256);
        // A marker on the surface's own position has to map to the middle of the image, 512 / 2 by
        // 256 / 2, for all three kinds.
        marker->transform().SetPosition(chosen->transform().position());
        EXPECT_EQ(card->GetCardInput()->OnScratch({0, 0}), (Vector2{256, 128}));
    }
    EXPECT_EQ(manager->ImageCard->GetComponent<Image>()->sprite(), manager->ScratchSurfaceSprite);
}

TEST_F(ScratchFixture, StampRectangleFollowsBrushScaleAndMultiplier) {
    Build();
    renderer().DefaultScratchHole1({256, 256});
    // A brush of 64 × 0.5 = 32 pixels is 32 / 512 = 0.0625 of the mask, so centred on 0.5 it
    // begins at 0.5 - 0.03125.
    ExpectQuad(*renderer().holeMesh(), 0, 0.46875f, 0.46875f, 0.0625f);
    AdCaller::ispaint = true;
    card->GetCardInput()->OnScratchHole.Invoke({256, 256});
    // Painting stamps three times over a short while, at 1.2, 1.4 and 1.6 times the size. The mesh
    // keeps the last one: 0.0625 × 1.6 = 0.1, beginning at 0.45.
    tw.Seconds(0.2f, 0.02f);
    ExpectQuad(*renderer().holeMesh(), 0, 0.45f, 0.45f, 0.1f);
}

// The renderer keeps the brush's size while the eraser's textures stay as they were.
TEST_F(ScratchFixture, ANewBrushOnTheEraserGivesItsSizeToTheNextStamp) {
    Build();
    renderer().DefaultScratchHole1({256, 256});
    ExpectQuad(*renderer().holeMesh(), 0, 0.46875f, 0.46875f, 0.0625f);
    const auto brush = card->Eraser->GetTexture2D("_MainTex");
    // Twice the brush gives 128 × 0.5 = 64 pixels, which is 0.125 of the mask with a corner at
    // 0.4375.
    card->Eraser->SetTexture("_MainTex",
                             std::make_shared<Texture2D>(brush->width() * 2, brush->height() * 2));
    renderer().DefaultScratchHole1({256, 256});
    ExpectQuad(*renderer().holeMesh(), 0, 0.4375f, 0.4375f, 0.125f);
    card->Eraser->SetTexture("_MainTex", nullptr);
    renderer().DefaultScratchHole1({100, 100});  // no brush: no stamp
    // The mesh still holds the previous stamp around 256, as nothing was written for (100, 100).
    ExpectQuad(*renderer().holeMesh(), 0, 0.4375f, 0.4375f, 0.125f);
    card->Eraser->SetTexture("_MainTex", brush);
    renderer().DefaultScratchHole1({256, 256});
    ExpectQuad(*renderer().holeMesh(), 0, 0.46875f, 0.46875f, 0.0625f);
}

TEST_F(ScratchFixture, LineQuadsAreOneMaskPixelApartAndSkipTheEnd) {
    Build();
    // A length of 3.9 mask pixels is cut down to 3 quads, spaced 3.9 / 3 = 1.3 apart at 100, 101.3
    // and 102.6. The end point gets none, so a segment that starts there does not stamp that point
    // twice.
    renderer().ScratchLine1({100, 100}, {103.9f, 100});
    ASSERT_TRUE(renderer().lineMesh());
    ASSERT_EQ(renderer().lineMesh()->vertices().size(), 12u);
    for (int i = 0; i < 3; ++i)
        ExpectQuad(*renderer().lineMesh(), i, (100 + 1.3f * i - 16) / 512, 84.0f / 512, 0.0625f);
    EXPECT_EQ(renderer().lineMesh()->triangles()[6], 4);
}

TEST_F(ScratchFixture, SegmentShorterThanTheQualityDivisorDrawsNothing) {
    Build({.quality = ScratchCard::Quality::Medium});
    renderer().IsScratched = false;
    // 1.9 image pixels at divisor 2 are 0.95 mask pixels, which is cut down to no quad at all.
    renderer().ScratchLine1({100, 100}, {101.9f, 100});
    EXPECT_FALSE(renderer().lineMesh());
    EXPECT_FALSE(card->IsScratched());
    EXPECT_EQ(MaskSum(), 0u);
}

TEST_F(ScratchFixture, StampsNeedACornerInsideTheMask) {
    Build();
    card->BrushScale = {20, 20};  // covers the whole mask, every corner outside
    renderer().IsScratched = false;
    renderer().DefaultScratchHole1({256, 256});
    EXPECT_FALSE(card->IsScratched());
    EXPECT_EQ(MaskSum(), 0u);
    card->BrushScale = {0.5f, 0.5f};
    renderer().DefaultScratchHole1({-10, 256});  // centre outside, reaching in: drawn and clipped
    EXPECT_TRUE(card->IsScratched());
    EXPECT_EQ(Mask(0, 256), 255);
    EXPECT_EQ(Mask(6, 256), 0);
    // The stamp runs from -26 to 6 horizontally, so 6 columns of 32 rows remain inside, and column
    // 6 is the first untouched one.
    EXPECT_EQ(MaskSum(), 6u * 32u * 255u);
}

TEST_F(ScratchFixture, LowQualityQuartersTheMaskButNotTheBrush) {
    Build({.imageWidth = 512, .imageHeight = 256, .quality = ScratchCard::Quality::Low});
    EXPECT_EQ(card->RenderTexture->width(), 128);
    EXPECT_EQ(card->RenderTexture->height(), 64);
    // Low divides both sides of the mask by 4, while stamp positions stay in image pixels: (256,
    // 128) is still the middle.
    renderer().DefaultScratchHole1({256, 128});
    EXPECT_EQ(MaskSum(), 8u * 8u * 255u);  // 32 image pixels = 8 mask pixels
}

TEST_F(ScratchFixture, FillAndClearSetTheWholeMask) {
    Build({.imageWidth = 100, .imageHeight = 60});
    card->FillInstantly();
    EXPECT_EQ(MaskSum(), 100u * 60u * 255u);
    card->ClearInstantly();
    EXPECT_EQ(MaskSum(), 0u);
    // Despite its name this call fills the mask with 255 instead of emptying it.
    card->Clearcurrent();
    EXPECT_EQ(MaskSum(), 100u * 60u * 255u);
    card->Clear();  // the next frame clears
    tw.Frames(1);
    EXPECT_EQ(MaskSum(), 0u);
}

TEST_F(ScratchFixture, OrthographicMappingUsesTheMarkerNotThePointer) {
    Build({.imageWidth = 512, .imageHeight = 256});
    // One unit is 128 pixels, so (1, 0.5) lies 128 and 64 pixels from the centre (256, 128). The
    // pointer argument has no effect on the result.
    marker->transform().SetPosition({1, 0.5f, 0});
    EXPECT_EQ(card->GetCardInput()->OnScratch({999, 999}), (Vector2{384, 192}));
    marker->transform().SetPosition({0, 0, 0});
    EXPECT_EQ(card->GetCardInput()->OnScratch({0, 0}), (Vector2{256, 128}));
}

// Moved and scaled mesh, sprite and canvas surfaces: points away from the centre map by the surface's
// own placement, and the stamp lands there.
TEST_F(ScratchFixture, MovedAndScaledSurfacesMapPointsAwayFromTheCentre) {
    using Type = ScratchCardManager::ScratchCardRenderType;
    struct Point {
        Vector3 local;  // in the surface's own units: world units for meshes and sprites, pixels on canvases
        Vector2 mask;
    };
    for (Type type : {Type::MeshRenderer, Type::SpriteRenderer, Type::CanvasRenderer}) {
        SCOPED_TRACE(static_cast<int>(type));
        Build({.imageWidth = 512,
               .imageHeight = 256,
               .renderType = type,
               .surfacePosition = {3.0f, -1.25f, 0},
               .surfaceScale = {2.0f, 0.5f, 1}});
        // Canvas points are given in pixels and the others in units of 128 pixels, so one factor
        // yields the same mask targets for all three kinds.
        const float unit = type == Type::CanvasRenderer ? 128.0f : 1.0f;
        const Point points[] = {{{1 * unit, 0.5f * unit, 0}, {384, 192}},
                                {{-1.5f * unit, -0.75f * unit, 0}, {64, 32}},
                                {{1.75f * unit, -0.875f * unit, 0}, {480, 16}}};
        for (const Point& point : points) {
            // TransformPoint applies position and scale, and the mapping has to undo them. On a
            // mesh or sprite, local (1, 0.5) stands at world (5, -1) and still maps to (384, 192).
            marker->transform().SetPosition(card->Surface->TransformPoint(point.local));
            const Vector2 mapped = card->GetCardInput()->OnScratch({0, 0});
            EXPECT_NEAR(mapped.x, point.mask.x, 1e-3f);
            EXPECT_NEAR(mapped.y, point.mask.y, 1e-3f);
        }
        marker->transform().SetPosition(card->Surface->TransformPoint(points[0].local));
        Press();
        tw.Frames(1);
        Release();
        tw.Frames(1);
        EXPECT_EQ(Mask(384, 192), 255);
        EXPECT_EQ(Mask(128, 64), 0) << "the point mirrored through the centre stays clear";
        // The stamp is measured in image pixels, so scaling the surface does not change its 32 ×
        // 32 pixels.
        EXPECT_EQ(MaskSum(), 32u * 32u * 255u);
    }
}

// SetScratchTexture copies the texture's red channel over the whole mask, stretched (nearest), and
// shows and measures against it.
TEST_F(ScratchFixture, ScratchTextureIsCopiedStretchedIntoTheMask) {
    Build({.imageWidth = 512, .imageHeight = 256, .surfaceHasAlpha = true});
    auto texture = std::make_shared<Texture2D>(128, 48);
    std::uint64_t expectedSum = 0;
    // The pattern differs along both axes, so a flipped, swapped or shifted copy does not pass.
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 128; ++x)
            texture->SetPixel32(x, y, {static_cast<std::uint8_t>((x * 7 + y * 13) % 256), 0, 0, 255});
    renderer().IsScratched = false;
    card->SetScratchTexture(texture);
    ASSERT_EQ(card->RenderTexture->width(), 512);
    ASSERT_EQ(card->RenderTexture->height(), 256);
    for (int my = 0; my < 256; ++my) {
        for (int mx = 0; mx < 512; ++mx) {
            // Integer division picks the source pixel: mask column 5 reads source column 1, and
            // mask row 11 reads source row 2.
            const std::uint8_t want = texture->GetPixel32(mx * 128 / 512, my * 48 / 256).r;
            ASSERT_EQ(Mask(mx, my), want) << mx << "," << my;
            expectedSum += want;
        }
    }
    EXPECT_TRUE(card->IsScratched());
    EXPECT_EQ(card->ScratchSurface->mainTexture(), texture);
    EXPECT_EQ(card->Progress->GetTexture("_SourceTex"), texture);
    EXPECT_EQ(card->Progress->GetRenderTexture("_MainTex"), card->RenderTexture);
    progress->UpdateProgress();
    const std::uint64_t count = 512u * 256u;
    // The mean is rounded half up to a whole step of 255 in integers, (2 × sum + count) / (2 ×
    // count), before it is scaled to 0..1. The texture is opaque, so all pixels count.
    EXPECT_EQ(progress->GetProgress(), static_cast<float>((2 * expectedSum + count) / (2 * count)) / 255.0f);
}

TEST_F(ScratchFixture, PerspectiveMappingFollowsTheRayThroughTheMarker) {
    Build({.imageWidth = 512,
           .imageHeight = 256,
           .renderType = ScratchCardManager::ScratchCardRenderType::MeshRenderer,
           .perspective = true});
    marker->transform().SetPosition({0.5f, 0.25f, -5});  // halfway from the camera to local (1, 0.5)
    EXPECT_EQ(card->GetCardInput()->OnScratch({0, 0}), (Vector2{384, 192}));
    marker->transform().SetPosition({0, 0, -2});
    EXPECT_EQ(card->GetCardInput()->OnScratch({0, 0}), (Vector2{256, 128}));
    marker->transform().SetPosition({1, 0, -10});  // a ray along the surface never meets it
    EXPECT_EQ(card->GetCardInput()->OnScratch({0, 0}), (Vector2{0, 0}));
}

TEST_F(ScratchFixture, HeldPointerWithARestingMarkerStampsAHoleEveryFrame) {
    // An alpha of 40 leaves room to count: four frames add up to 160 without reaching 255.
    Build({.brushAlpha = 40});
    MarkerAt({300, 300});
    Press();
    for (int frame = 1; frame <= 4; ++frame) {
        tw.Frames(1);
        EXPECT_EQ(Mask(300, 300), 40 * frame);
    }
    EXPECT_TRUE(card->IsScratching);
    Release();
    tw.Frames(1);
    EXPECT_FALSE(card->IsScratching);
    EXPECT_EQ(Mask(300, 300), 160);
}

TEST_F(ScratchFixture, MovingMarkerDrawsLinesAndANewPressStartsAfresh) {
    Build({.brushAlpha = 40});
    MarkerAt({100, 100});
    Press();
    tw.Frames(1);
    EXPECT_FALSE(renderer().lineMesh()) << "the first held frame is a hole";
    MarkerAt({120, 100});
    tw.Frames(1);
    ASSERT_TRUE(renderer().lineMesh());
    EXPECT_EQ(renderer().lineMesh()->vertices().size(), 20u * 4u);
    Release();
    tw.Frames(1);
    MarkerAt({400, 400});
    Press();
    tw.Frames(1);
    EXPECT_EQ(renderer().lineMesh()->vertices().size(), 20u * 4u) << "no line joins the two scratches";
    // (260, 250) is the midpoint between the last point of the first scratch and the new press,
    // where a joining line would have passed.
    EXPECT_EQ(Mask(260, 250), 0);
    EXPECT_EQ(Mask(400, 400), 40);
}

TEST_F(ScratchFixture, DisabledInputIgnoresThePointerButNotFills) {
    Build();
    card->InputEnabled = false;
    MarkerAt({200, 200});
    Press();
    tw.Frames(3);
    EXPECT_FALSE(card->IsScratching);
    EXPECT_EQ(MaskSum(), 0u);
    card->FillInstantly();
    EXPECT_EQ(Mask(10, 10), 255);
    card->ClearInstantly();
    EXPECT_EQ(MaskSum(), 0u);
}

TEST_F(ScratchFixture, DisablingInputMidScratchKeepsRestampingTheLastSegment) {
    Build({.brushAlpha = 40});
    MarkerAt({200, 200});
    Press();
    tw.Frames(1);
    card->InputEnabled = false;
    // With input off, neither the marker's move nor the release reaches the card, so three more
    // frames stamp the old place: 40 × (1 + 3) = 160.
    MarkerAt({400, 400});
    Release();
    tw.Frames(3);
    EXPECT_TRUE(card->IsScratching);
    EXPECT_EQ(Mask(200, 200), 160);
    EXPECT_EQ(Mask(400, 400), 0);
    card->InputEnabled = true;
    Press();
    tw.Frames(1);
    EXPECT_EQ(Mask(400, 400), 40) << "a press starts a new chain at the marker";
}

TEST_F(ScratchFixture, RestoreModeLowersTheMaskAndEraseRaisesIt) {
    Build({.brushAlpha = 100});
    card->FillInstantly();
    card->SetMode(ScratchCard::ScratchMode::Restore);
    EXPECT_EQ(card->Eraser->GetInt("_BlendOpValue"), 2);
    renderer().DefaultScratchHole1({256, 256});
    EXPECT_EQ(Mask(256, 256), 155);
    card->SetMode(ScratchCard::ScratchMode::Erase);
    renderer().DefaultScratchHole1({256, 256});
    EXPECT_EQ(Mask(256, 256), 255);
}

// The stamps field is how often a single request reaches the mask: three growing stamps while
// painting outside mega levels, otherwise one.
struct RoutingCase {
    bool ispaint;
    bool isMegaLevel;
    int stamps;
};

TEST_F(ScratchFixture, ColouringNonMegaLevelsGrowEveryStampThreeTimes) {
    const RoutingCase cases[] = {{false, false, 1}, {true, false, 3}, {true, true, 1}, {false, true, 1}};
    // The alpha is kept low so that the sums stay below 255: 5 × 10 quads × 3 stamps = 150.
    Build({.brushAlpha = 5});
    for (const RoutingCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "ispaint " << c.ispaint << " isMegaLevel " << c.isMegaLevel);
        AdCaller::ispaint = c.ispaint;
        AdCaller::isMegaLevel = c.isMegaLevel;
        card->ClearInstantly();
        card->GetCardInput()->OnScratchHole.Invoke({256, 256});
        card->ScratchLine({100, 100}, {110, 100});
        EXPECT_TRUE(card->IsScratched());
        tw.Seconds(0.2f, 0.02f);
        EXPECT_EQ(Mask(256, 256), 5 * c.stamps);
        EXPECT_EQ(Mask(105, 100), 5 * 10 * c.stamps) << "each of the line's 10 quads covers the pixel";
        // Half of 32 × 1.6 is 25.6 pixels, so from 100 the line reaches 74.4 and covers the centre
        // of pixel 74 at 74.5. At 1.4 times it ends at 77.6.
        EXPECT_EQ(Mask(74, 100) > 0, c.stamps == 3) << "only the line grown 1.6 times reaches 26 px left";
    }
}

TEST_F(ScratchFixture, GrowingStampsStopWithTheirCard) {
    Build({.brushAlpha = 20});
    AdCaller::ispaint = true;
    card->GetCardInput()->OnScratchHole.Invoke({256, 256});
    // One step of 0.05 s lets a single stamp land. The other two, which would raise the mask to
    // 60, are still due when the card is switched off.
    tw.Frames(1, 0.05f);
    card->gameObject().SetActive(false);
    tw.Seconds(0.3f, 0.02f);
    EXPECT_EQ(Mask(256, 256), 20);
}

TEST_F(ScratchFixture, ReinitialisingDropsTheGrowingStampsOfTheOldRenderer) {
    Build({.brushAlpha = 20});
    // In restore mode a late stamp would lower the filled mask, which makes a leftover from the
    // old renderer visible in the sum.
    card->SetMode(ScratchCard::ScratchMode::Restore);
    AdCaller::ispaint = true;
    card->GetCardInput()->OnScratchHole.Invoke({256, 256});
    const RenderTexturePtr old = card->RenderTexture;
    card->SetStart();
    ASSERT_NE(card->RenderTexture, old);
    tw.Seconds(0.3f, 0.02f);
    EXPECT_EQ(MaskSum(), 512u * 512u * 255u) << "the new mask stays filled";
}

TEST_F(ScratchFixture, ResetGivesANewMaskClearedOnTheNextFrame) {
    Build();
    card->FillInstantly();
    const RenderTexturePtr old = card->RenderTexture;
    manager->ResetScratchCard();
    ASSERT_NE(card->RenderTexture, old);
    EXPECT_TRUE(card->IsScratched());
    EXPECT_EQ(card->ScratchSurface->GetRenderTexture("_MaskTex"), card->RenderTexture);
    EXPECT_EQ(card->Progress->GetRenderTexture("_MainTex"), card->RenderTexture);
    // Filled by hand, so that zeros after the frame prove a clear and not merely the initial
    // content of a new texture.
    card->RenderTexture->Fill(255);
    tw.Frames(1);
    EXPECT_EQ(MaskSum(), 0u);
    EXPECT_EQ(old->FullSum(), 512u * 512u * 255u) << "the old mask is left as it was";
}

TEST_F(ScratchFixture, ProgressCompletesInRestoreModeAtZeroAndRestartsOnModeSwitch) {
    Build();
    card->SetMode(ScratchCard::ScratchMode::Restore);
    tw.Frames(1);  // the measure sees the mode
    std::vector<float> seen, completed;
    progress->OnProgress.Add([&](float p) { seen.push_back(p); });
    progress->OnCompleted.Add([&](float p) { completed.push_back(p); });
    card->FillInstantly();
    progress->UpdateProgress();
    EXPECT_EQ(progress->GetProgress(), 1.0f);
    EXPECT_TRUE(completed.empty());
    card->ClearInstantly();
    progress->UpdateProgress();
    EXPECT_EQ(progress->GetProgress(), 0.0f);
    EXPECT_EQ(completed, (std::vector<float>{0.0f}));
    // Completion freezes the value at 0 and nothing is reported while it lasts, so the list of
    // seen values below ends up with three entries.
    card->FillInstantly();
    progress->UpdateProgress();
    EXPECT_EQ(progress->GetProgress(), 0.0f) << "a completed measure keeps its value";
    MarkerAt({256, 256});
    Press();
    tw.Frames(1);
    EXPECT_LT(Mask(256, 256), 255) << "the restoring hole lowered the mask";
    EXPECT_EQ(progress->GetProgress(), 0.0f) << "nor does a scratched frame measure";
    // The pointer is still held, so the next frame stamps in erase mode and raises the hole from 0
    // to 255. The mask is then full, and 1 is where erase mode completes.
    card->SetMode(ScratchCard::ScratchMode::Erase);
    tw.Frames(1);
    EXPECT_EQ(progress->GetProgress(), 1.0f) << "the mode switch measures the next scratched frame";
    EXPECT_EQ(completed, (std::vector<float>{0.0f, 1.0f}));
    EXPECT_EQ(seen, (std::vector<float>{1.0f, 0.0f, 1.0f}));
}

TEST_F(ScratchFixture, ProgressMovesInEightBitStepsAndOnlyOnChangedFrames) {
    Build({.imageWidth = 64, .imageHeight = 64});
    card->FillInstantly();
    card->RenderTexture->row(0)[0] = 0;  // changed behind the card's back: no measurement
    card->RenderTexture->MarkChanged({0, 0, 1, 1});
    tw.Frames(2);
    // Neither the fill nor the direct write makes the measure run, so it still reads its starting
    // 0 over a nearly full mask.
    EXPECT_EQ(progress->GetProgress(), 0.0f);
    progress->UpdateProgress();
    EXPECT_FLOAT_EQ(progress->GetProgress(), 1.0f) << "4095 of 4096 pixels still rounds to 255";
    for (int x = 0; x < 16; ++x)
        card->RenderTexture->row(1)[x] = 0;
    card->RenderTexture->MarkChanged({0, 1, 16, 1});
    progress->UpdateProgress();
    // 17 pixels are now clear: 4079 / 4096 × 255 = 253.94, which rounds to 254.
    EXPECT_FLOAT_EQ(progress->GetProgress(), 254.0f / 255.0f);
}

TEST_F(ScratchFixture, CutOffProgressIgnoresTransparentSurface) {
    Build({.imageWidth = 64, .imageHeight = 64});
    auto image = std::make_shared<Texture2D>(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            image->SetPixel32(x, y, {9, 9, 9, static_cast<std::uint8_t>(x < 32 ? 255 : 0)});
    // The material is swapped before SetScratchTexture, which then hands the image to the new one.
    card->Progress = std::make_shared<Material>(Shader::Find(MaskShaders::kProgressCutOff));
    card->SetScratchTexture(image);
    EXPECT_EQ(card->Progress->GetTexture2D("_SourceTex"), image);
    EXPECT_EQ(card->ScratchSurface->GetTexture2D("_MainTex"), image);
    // SetScratchTexture copied the red value 9 into the mask, so it is cleared before the stamp.
    card->ClearInstantly();
    renderer().DefaultScratchHole1({16, 32});  // only inside the opaque half
    progress->UpdateProgress();
    // The stamp covers 32 × 32 = 1024 of the 2048 opaque pixels. Half of 255 is 127.5, rounded up
    // to 128.
    EXPECT_FLOAT_EQ(progress->GetProgress(), 128.0f / 255.0f);
}

TEST_F(ScratchFixture, ConfigurationProblemsAreLogged) {
    Build({.withSpriteRenderer = false});
    EXPECT_TRUE(log.Contains("Can't find SpriteRenderer component on Surface"));
    tw.world.BeginBuild();
    GameObject::Create("Lonely").AddComponent<ScratchCardManager>();
    tw.world.EndBuild();
    EXPECT_TRUE(log.Contains("ScratchCard is null!"));
}

// The renderer's holes, lines and growing stamps against the reference model, which places the brush
// by its own rule from the same positions: every mask byte and every measurement agree.
TEST_F(ScratchFixture, RendererStampsAgreeWithTheReferenceModel) {
    struct Case {
        int width, height;
        ScratchCard::Quality quality;
        Vector2 brushScale;
    };
    const Case cases[] = {{300, 170, ScratchCard::Quality::Medium, {0.37f, 0.61f}},
                          {256, 256, ScratchCard::Quality::High, {0.5f, 0.5f}},
                          {200, 120, ScratchCard::Quality::Low, {1.3f, 0.9f}}};
    std::mt19937 random(31);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height);
        auto brush = std::make_shared<Texture2D>(24, 20);
        // About a third of the brush is forced to be transparent and the rest gets random bytes,
        // so the brush has no symmetry that could hide a flipped lookup.
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 24; ++x)
                brush->SetPixel32(
                    x, y, {255, 255, 255, static_cast<std::uint8_t>(random() % 3 == 0 ? 0 : random())});
        Build({.imageWidth = c.width,
               .imageHeight = c.height,
               .quality = c.quality,
               .brush = brush,
               .brushScale = c.brushScale});
        const int q = static_cast<int>(c.quality);
        ReferenceMask reference(c.width / q, c.height / q);
        const ReferenceMask::Brush model{
            brush.get(), c.brushScale, {static_cast<float>(c.width), static_cast<float>(c.height)}, q};
        // Points reach 20 pixels beyond the image on each side, so clipped and rejected stamps can
        // occur as well.
        std::uniform_real_distribution<float> x(-20.0f, c.width + 20.0f), y(-20.0f, c.height + 20.0f),
            step(-30.0f, 30.0f);
        const float growth[] = {1.2f, 1.4f, 1.6f};
        bool marked = false;
        for (int round = 0; round < 60; ++round) {
            const bool erase = random() % 3 != 0;
            card->SetMode(erase ? ScratchCard::ScratchMode::Erase : ScratchCard::ScratchMode::Restore);
            const auto op = erase ? kernels::BlendOp::Add : kernels::BlendOp::ReverseSubtract;
            // Braces fix the order of evaluation from left to right, so the x value is drawn
            // before the y value.
            const Vector2 from{x(random), y(random)}, to = from + Vector2{step(random), step(random)};
            const bool line = random() % 2 == 0, growing = random() % 4 == 0;
            AdCaller::ispaint = growing;
            if (line) {
                card->ScratchLine(from, to);
            } else {
                card->GetCardInput()->OnScratchHole.Invoke(from);
            }
            // Growing stamps arrive spread over time. Waiting in every round lets them finish
            // before the masks are compared and the mode may change.
            tw.Seconds(0.2f, 0.02f);
            // The model is given no time: a growing request is replayed as three stamps at 1.2,
            // 1.4 and 1.6, a plain one as a single stamp at 1.
            for (float m : growing ? std::vector<float>(growth, growth + 3) : std::vector<float>{1.0f}) {
                if (line) {
                    reference.Line(model, from, to, m, op);
                } else {
                    reference.Hole(model, from, m, op);
                }
            }
            // Rounds 19, 39 and 59 end with both masks full, which gives later restoring rounds
            // something to lower.
            if (round % 20 == 19) {
                card->FillInstantly();
                reference.Fill(1.0f);
            }
            for (int my = 0; my < reference.height(); ++my)
                for (int mx = 0; mx < reference.width(); ++mx)
                    ASSERT_EQ(Mask(mx, my), reference.value(mx, my)) << mx << "," << my << " round " << round;
            progress->UpdateProgress();
            ASSERT_EQ(progress->GetProgress(), reference.Progress()) << "round " << round;
            marked = marked || reference.Progress() > 0.0f;
        }
        EXPECT_TRUE(marked) << "the stamps reached the mask";
    }
}

TEST(MeshGenerator, QuadHasTheGivenSizeAndOffset) {
    auto mesh = game::MeshGenerator::GenerateQuad({2, 3, 9}, {0.5f, 1, 4});
    // The offset is taken off on each axis: x runs from -0.5 to 2 - 0.5 = 1.5 and y from -1 to 3 -
    // 1 = 2. Depth is -4 throughout, so the size's z of 9 has no influence. Corners go clockwise
    // from the upper left.
    const std::vector<Vector3> expected = {{-0.5f, 2, -4}, {1.5f, 2, -4}, {1.5f, -1, -4}, {-0.5f, -1, -4}};
    EXPECT_EQ(mesh->vertices(), expected);
    EXPECT_EQ(mesh->triangles(), (std::vector<int>{0, 1, 2, 2, 3, 0}));
    EXPECT_EQ(mesh->uv()[1], (Vector2{1, 1}));
    EXPECT_EQ(mesh->colors().size(), 4u);
}

TEST(Triangle, InterpolatesAndExtrapolatesTextureCoordinates) {
    // These corners amount to u = (x + 2) / 4 and v = (y + 1) / 2. The last point gives 3 / 4 and
    // 0.5 / 2, so one triangle serves the whole rectangle.
    game::Triangle t({-2, -1, 0}, {-2, 1, 0}, {2, 1, 0}, {0, 0}, {0, 1}, {1, 1});
    EXPECT_EQ(t.GetUV({0, 0, 0}), (Vector2{0.5f, 0.5f}));
    EXPECT_EQ(t.GetUV({-2, 1, 0}), (Vector2{0, 1}));
    EXPECT_EQ(t.GetUV({1, -0.5f, 0}), (Vector2{0.75f, 0.25f})) << "outside the triangle, on its plane";
}

}  // namespace
