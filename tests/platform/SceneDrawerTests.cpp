/*
 * Draws small scenes off screen and checks single pixels of sprites, masks, particles, meshes,
 * shapes, lines, text and canvases, as well as what the drawer records and keeps between draws.
 * New and destroyed objects are followed by a world frame before the next draw, while a changed
 * flip or texture is picked up by the next Draw alone. The sample points follow from the scene's
 * scale of 10 pixels per unit around pixel (45, 80).
 */
#include <gtest/gtest.h>

#include "OffscreenScene.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/Image.h"
#include "engine/LineRenderer.h"
#include "engine/Material.h"
#include "engine/Mesh.h"
#include "engine/MeshFilter.h"
#include "engine/MeshRenderer.h"
#include "engine/ParticleSystem.h"
#include "engine/RectTransform.h"
#include "engine/RenderTexture.h"
#include "engine/Shader.h"
#include "engine/SpriteMask.h"
#include "engine/SpriteShapeController.h"
#include "engine/Text.h"
#include "engine/shaders/MaskShaders.h"
#include "platform/DrawList.h"
#include "platform/SceneDrawer.h"

using namespace engine;
using platformtest::Near;
using platformtest::Show;

namespace {

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kGreen{0, 255, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};
constexpr Color32 kWhite{255, 255, 255, 255};

// The camera is in place before a test's own code runs, so a test adds just what it wants drawn.
struct Drawing : platformtest::OffscreenScene {
    Drawing() { AddCamera(); }

    // A root overlay canvas, optionally scaled to a reference resolution.
    static Canvas& AddCanvas(float referenceWidth = 0.0f, float referenceHeight = 0.0f) {
        GameObject& object = GameObject::Create<RectTransform>("Canvas");
        Canvas& canvas = object.AddComponent<Canvas>();
        // Without a reference size there is no scaler, and one canvas unit is one screen pixel.
        if (referenceWidth > 0.0f) {
            auto& scaler = object.AddComponent<CanvasScaler>();
            scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
            scaler.SetReferenceResolution({referenceWidth, referenceHeight});
        }
        return canvas;
    }
    // Red on the left half, green on the right.
    static Texture2DPtr Halves() {
        auto halves = Solid(20, 20, kRed);
        for (int y = 0; y < 20; ++y)
            for (int x = 10; x < 20; ++x)
                halves->SetPixel32(x, y, kGreen);
        return halves;
    }
    // A UI element of the given size (canvas units) at the canvas centre.
    template <typename T>
    static T& AddGraphic(Canvas& canvas, Vector2 size) {
        GameObject& object = GameObject::Create<RectTransform>("Graphic", &canvas.transform());
        // Create<RectTransform> above gave the object this transform type, which makes the
        // unchecked cast valid.
        static_cast<RectTransform&>(object.transform()).SetSizeDelta(size);
        return object.AddComponent<T>();
    }
};

TEST_F(Drawing, HigherSortingOrderCoversLowerWhereSpritesOverlap) {
    struct Case {
        int redOrder, blueOrder;
        Color32 overlap;
    };
    // Red fills x 35 to 54 and blue, one unit to the right, 45 to 64, so they share 45 to 54. Red
    // is created first in both cases, so the sorting order alone can swap the result.
    for (const Case& c : {Case{1, 0, kRed}, Case{-1, 0, kBlue}}) {
        AddSprite("red", Solid(20, 20, kRed), 0.0f, 0.0f, c.redOrder);
        AddSprite("blue", Solid(20, 20, kBlue), 1.0f, 0.0f, c.blueOrder);
        world.Frames(1);
        frame->Draw();
        EXPECT_TRUE(Near(At(50, 80), c.overlap)) << Show(At(50, 80));
        EXPECT_TRUE(Near(At(38, 80), kRed)) << Show(At(38, 80));
        EXPECT_TRUE(Near(At(62, 80), kBlue)) << Show(At(62, 80));
        // The camera has to survive for the next case. The frame after the loop lets the
        // destruction take effect, or the old pair would still be drawn with the new one.
        for (GameObject* root : world.world.RootObjects())
            if (root->name() != "Main Camera")
                engine::Destroy(root);
        world.Frames(1);
    }
}

TEST_F(Drawing, SpriteColourTintsItsTexture) {
    AddSprite("white", Solid(20, 20, kWhite), 0.0f, 0.0f).SetColor({1.0f, 0.5f, 0.0f, 1.0f});
    world.Frames(1);
    frame->Draw();
    // White times the tint gives 0.5 * 255 = 127.5 for green, which Near accepts whichever way it
    // is rounded.
    EXPECT_TRUE(Near(At(45, 80), {255, 128, 0, 255})) << Show(At(45, 80));
    EXPECT_TRUE(Near(At(5, 5), kBackground)) << Show(At(5, 5));
}

TEST_F(Drawing, FlipMirrorsTheTexture) {
    SpriteRenderer& sprite = AddSprite("halves", Halves(), 0.0f, 0.0f);
    world.Frames(1);
    frame->Draw();
    EXPECT_TRUE(Near(At(40, 80), kRed));
    EXPECT_TRUE(Near(At(50, 80), kGreen));
    sprite.SetFlipX(true);
    // No world frame is needed in between: the drawer takes the flip as it stands when it draws.
    frame->Draw();
    EXPECT_TRUE(Near(At(40, 80), kGreen)) << Show(At(40, 80));
    EXPECT_TRUE(Near(At(50, 80), kRed)) << Show(At(50, 80));
}

TEST_F(Drawing, MaskedSurfaceShowsOnlyWhereItsMaskIsClear) {
    auto image = Solid(20, 20, kGreen);
    auto mask = std::make_shared<RenderTexture>(20, 20);
    // A mask byte of 255 hides the surface and 0 shows it, so clearing columns 0 to 9 uncovers the
    // left half.
    mask->Fill(255);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 10; ++x)
            mask->row(y)[x] = 0;
    // The bytes are written straight into the rows, so the mask has to be told which rectangle (x,
    // y, width, height) changed.
    mask->MarkChanged({0, 0, 10, 20});
    auto surface = std::make_shared<Material>(Shader::Find(MaskShaders::kSurface));
    surface->SetTexture("_MainTex", image);
    surface->SetTexture("_MaskTex", mask);
    AddSprite("card", image, 0.0f, 0.0f).SetSharedMaterial(surface);
    world.Frames(1);
    frame->Draw();
    EXPECT_TRUE(Near(At(40, 80), kGreen)) << Show(At(40, 80));
    EXPECT_TRUE(Near(At(50, 80), kBackground)) << Show(At(50, 80));

    // Revealing the rest recomposes just the changed rectangle.
    frame->drawer().surfaces().ResetCounters();
    for (int y = 0; y < 20; ++y)
        for (int x = 10; x < 20; ++x)
            mask->row(y)[x] = 0;
    mask->MarkChanged({10, 0, 10, 20});
    frame->Draw();
    EXPECT_TRUE(Near(At(50, 80), kGreen)) << Show(At(50, 80));
    // The counter was reset after the first draw, so 200 pixels is the newly cleared half alone;
    // composing the whole surface would give 400.
    EXPECT_EQ(frame->drawer().surfaces().composedPixels(), 10 * 20);
}

TEST_F(Drawing, SpriteMaskCutsSpritesInsideOrOutside) {
    // The mask covers the left half of the sprite.
    GameObject& maskObject = GameObject::Create("mask");
    // The mask is 1 unit wide, so centred at -0.5 it spans -1 to 0, which is x 35 to 44 on screen.
    maskObject.transform().SetPosition({-0.5f, 0.0f, 0.0f});
    maskObject.AddComponent<SpriteMask>().SetSprite(Sprite::Create(Solid(10, 20, kWhite), 10.0f));
    SpriteRenderer& sprite = AddSprite("cut", Solid(20, 20, kRed), 0.0f, 0.0f);
    struct Case {
        SpriteMaskInteraction interaction;
        Color32 left, right;
    };
    // With None the mask has no effect, though it is still in the scene.
    for (const Case& c : {Case{SpriteMaskInteraction::VisibleInsideMask, kRed, kBackground},
                          Case{SpriteMaskInteraction::VisibleOutsideMask, kBackground, kRed},
                          Case{SpriteMaskInteraction::None, kRed, kRed}}) {
        sprite.SetMaskInteraction(c.interaction);
        world.Frames(1);
        frame->Draw();
        EXPECT_TRUE(Near(At(40, 80), c.left)) << static_cast<int>(c.interaction) << Show(At(40, 80));
        EXPECT_TRUE(Near(At(50, 80), c.right)) << static_cast<int>(c.interaction) << Show(At(50, 80));
    }
}

TEST_F(Drawing, AFlippedSpriteIsCutWhereItIsDrawn) {
    GameObject& maskObject = GameObject::Create("mask");
    maskObject.transform().SetPosition({-0.5f, 0.0f, 0.0f});
    maskObject.AddComponent<SpriteMask>().SetSprite(Sprite::Create(Solid(10, 20, kWhite), 10.0f));
    auto halves = Solid(20, 20, kRed);
    for (int y = 0; y < 20; ++y)
        for (int x = 10; x < 20; ++x)
            halves->SetPixel32(x, y, kGreen);
    SpriteRenderer& sprite = AddSprite("flipped", halves, 0.0f, 0.0f);
    // The flip brings the green half under the mask. Were the cut made in the texture's own
    // unflipped columns, the red half would survive and appear on the right.
    sprite.SetFlipX(true);
    sprite.SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
    world.Frames(1);
    frame->Draw();
    EXPECT_TRUE(Near(At(40, 80), kGreen)) << Show(At(40, 80));
    EXPECT_TRUE(Near(At(50, 80), kBackground)) << Show(At(50, 80));
}

TEST_F(Drawing, ParticlesAreDrawnAsDiscsOfTheirColour) {
    GameObject& object = GameObject::Create("sparks");
    auto& particles = object.AddComponent<ParticleSystem>();
    particles.main.startSpeed = 0.0f;
    particles.main.startSize = 2.0f;
    particles.main.startLifetime = 100.0f;
    particles.main.startColor = Color::green();
    // With emission off, zero speed and a long life, the one particle emitted by hand is alone and
    // still at the centre when drawn.
    particles.emission.enabled = false;
    particles.Emit(1);
    world.Frames(1);
    frame->Draw();
    EXPECT_TRUE(Near(At(45, 80), kGreen, 8)) << Show(At(45, 80));
    // The point is 9 right and 9 up, about 12.7 from the centre: outside the radius of 10 but
    // inside the 20-pixel square around it.
    EXPECT_TRUE(Near(At(45 + 9, 80 - 9), kBackground)) << "a disc, not a square: " << Show(At(54, 71));
}

TEST_F(Drawing, MeshesAreDrawnWithTheirMaterialsTexture) {
    // A quad two units wide whose right half of the texture is green; a second one shows a masked surface.
    auto halves = Solid(20, 20, kRed);
    for (int y = 0; y < 20; ++y)
        for (int x = 10; x < 20; ++x)
            halves->SetPixel32(x, y, kGreen);
    auto addQuad = [](float y, std::shared_ptr<Material> material) {
        GameObject& object = GameObject::Create("mesh");
        object.transform().SetPosition({0, y, 0});
        auto mesh = std::make_shared<Mesh>();
        // Corners run bottom left, top left, top right, bottom right, and the UVs follow the same
        // order, so the texture stands upright and unmirrored.
        mesh->SetVertices({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}});
        mesh->SetUv({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
        mesh->SetTriangles({0, 1, 2, 0, 2, 3});
        object.AddComponent<MeshFilter>().SetSharedMesh(mesh);
        object.AddComponent<MeshRenderer>().SetSharedMaterial(std::move(material));
    };
    // A material without a shader is still drawn with its main texture.
    auto plain = std::make_shared<Material>(nullptr);
    plain->SetMainTexture(halves);
    addQuad(3.0f, plain);
    auto mask = std::make_shared<RenderTexture>(20, 20);
    mask->Fill(255);
    auto surface = std::make_shared<Material>(Shader::Find(MaskShaders::kSurface));
    surface->SetTexture("_MainTex", halves);
    surface->SetTexture("_MaskTex", mask);
    // The quads are centred at y 80 - 30 = 50 and 80 + 30 = 110, so with a height of 20 they do
    // not touch.
    addQuad(-3.0f, surface);
    world.Frames(1);
    frame->Draw();
    EXPECT_TRUE(Near(At(40, 50), kRed)) << Show(At(40, 50));
    EXPECT_TRUE(Near(At(50, 50), kGreen)) << Show(At(50, 50));
    // This spot would be green if the mask were ignored.
    EXPECT_TRUE(Near(At(50, 110), kBackground)) << "fully masked: " << Show(At(50, 110));
}

TEST_F(Drawing, SpriteShapesFillTheirOutlineWithTheirSpriteRepeated) {
    // A 4 x 4 square around the origin; the fill sprite is 2 x 2 units, red on its left, green on its right.
    auto halves = Solid(20, 20, kRed);
    for (int y = 0; y < 20; ++y)
        for (int x = 10; x < 20; ++x)
            halves->SetPixel32(x, y, kGreen);
    auto& shape = GameObject::Create("shape").AddComponent<SpriteShapeController>();
    // Inserting at the current point count appends, so the corners keep their order around the
    // square; a refused point ends the test.
    for (Vector3 corner : {Vector3{-2, -2, 0}, Vector3{2, -2, 0}, Vector3{2, 2, 0}, Vector3{-2, 2, 0}})
        ASSERT_TRUE(shape.spline().InsertPointAt(shape.spline().GetPointCount(), corner));
    struct Case {
        bool withSprite;
        Color32 at[4];
    };
    // The square spans x 25 to 64 and one tile is 20 pixels wide, so samples at 30, 40, 50 and 60
    // meet red, green, red, green. A sprite stretched once over the square would give red, red,
    // green, green. Without a sprite the shape's colour fills it flat.
    for (const Case& c :
         {Case{true, {kRed, kGreen, kRed, kGreen}}, Case{false, {kBlue, kBlue, kBlue, kBlue}}}) {
        shape.SetFillSprite(c.withSprite ? Sprite::Create(halves, 10.0f) : nullptr);
        shape.SetColor(c.withSprite ? Color::white() : kBlue.ToColor());
        world.Frames(1);
        frame->Draw();
        for (int i = 0; i < 4; ++i) {
            const int x = 30 + 10 * i;
            EXPECT_TRUE(Near(At(x, 75), c.at[i])) << c.withSprite << " at " << x << ": " << Show(At(x, 75));
        }
        EXPECT_TRUE(Near(At(70, 75), kBackground)) << Show(At(70, 75));
    }
}

TEST_F(Drawing, FilledImagesShowTheirFilledPart) {
    struct Case {
        Image::FillMethod method;
        int origin;
        bool clockwise;
        Color32 left, right;
    };
    Canvas& canvas = AddCanvas();
    Image& image = AddGraphic<Image>(canvas, {60, 60});
    image.SetColor(kGreen.ToColor());
    image.SetType(Image::Type::Filled);
    image.SetFillAmount(0.5f);
    // The image covers x 15 to 74, with the samples at 30 and 60 on either side of its middle. For
    // Radial360 origin 2 is the top, so half a turn clockwise sweeps the right side.
    for (const Case& c : {Case{Image::FillMethod::Horizontal, Image::Left, true, kGreen, kBackground},
                          Case{Image::FillMethod::Horizontal, Image::Right, true, kBackground, kGreen},
                          Case{Image::FillMethod::Radial360, 2, true, kBackground, kGreen},
                          Case{Image::FillMethod::Radial360, 2, false, kGreen, kBackground}}) {
        image.SetFillMethod(c.method);
        image.SetFillOrigin(c.origin);
        image.SetFillClockwise(c.clockwise);
        world.Frames(1);
        frame->Draw();
        EXPECT_TRUE(Near(At(30, 70), c.left)) << static_cast<int>(c.method) << c.origin << Show(At(30, 70));
        EXPECT_TRUE(Near(At(60, 70), c.right)) << static_cast<int>(c.method) << c.origin << Show(At(60, 70));
    }
}

TEST_F(Drawing, CanvasDrawsOverTheWorldAtItsScale) {
    // The sprite fills the screen at a high sorting order, and the canvas still has to win.
    AddSprite("front", Solid(90, 160, kRed), 0.0f, 0.0f, 1000);
    // Reference 45 x 80 on a 90 x 160 screen: two pixels per canvas unit.
    Canvas& canvas = AddCanvas(45.0f, 80.0f);
    AddGraphic<Image>(canvas, {10, 10}).SetColor(kBlue.ToColor());
    world.Frames(1);
    frame->Draw();
    EXPECT_TRUE(Near(At(45, 80), kBlue)) << Show(At(45, 80));
    // 10 units at scale 2 are 20 pixels, x 35 to 54; unscaled, the image would end at 49 and this
    // point would be red.
    EXPECT_TRUE(Near(At(45 + 9, 80 + 9), kBlue)) << Show(At(54, 89));
    EXPECT_TRUE(Near(At(45 + 11, 80), kRed)) << Show(At(56, 80));
}

TEST_F(Drawing, ChineseTextIsDrawnWhereItStands) {
    // Without a font there would be no ink to count, so the test stops here.
    ASSERT_TRUE(frame->drawer().labels().hasFont());
    Canvas& canvas = AddCanvas();
    Text& text = AddGraphic<Text>(canvas, {90, 40});
    text.SetText("关卡 13");
    text.SetFontSize(24);
    text.SetAlignment(TextAnchor::MiddleLeft);
    text.SetColor(Color::white());
    world.Frames(1);
    frame->Draw();
    // The first glyph sits at the left of the label, the digits further right.
    auto inked = [&](int x0, int x1) {
        int count = 0;
        // Red tells ink from background over the label's 40 rows: white ink passes 128, while the
        // background's red is 0.
        for (int y = 60; y < 100; ++y)
            for (int x = x0; x < x1; ++x)
                count += At(x, y).r > 128 ? 1 : 0;
        return count;
    };
    EXPECT_GT(inked(0, 24), 20);
    EXPECT_GT(inked(24, 48), 20);
    EXPECT_TRUE(Near(At(45, 20), kBackground));
}

TEST_F(Drawing, LineRendererDrawsItsWidthInItsColour) {
    GameObject& object = GameObject::Create("line");
    auto& line = object.AddComponent<LineRenderer>();
    // On screen the line runs from (15, 80) to (45, 80) and then up to (45, 50).
    line.SetPositions({{-3, 0, 0}, {0, 0, 0}, {0, 3, 0}});
    line.SetWidthMultiplier(0.6f);
    line.SetStartColor(Color::red());
    line.SetEndColor(Color::red());
    world.Frames(1);
    frame->Draw();
    EXPECT_TRUE(Near(At(25, 80), kRed)) << Show(At(25, 80));
    EXPECT_TRUE(Near(At(45, 60), kRed)) << Show(At(45, 60));
    EXPECT_TRUE(Near(At(45, 80), kRed)) << "the joint is filled";
    // Half the width is 3 pixels, so 5 below the centre line is already clear.
    EXPECT_TRUE(Near(At(25, 85), kBackground)) << Show(At(25, 85));
}

TEST_F(Drawing, UnchangedFramesRecordEqualListsAndChangesDoNot) {
    auto texture = Solid(20, 20, kRed);
    SpriteRenderer& sprite = AddSprite("sprite", texture, 0.0f, 0.0f);
    world.Frames(1);
    platform::DrawList first, second;
    frame->drawer().Record(first, {0, 0, kWidth, kHeight});
    frame->drawer().Record(second, {0, 0, kWidth, kHeight});
    EXPECT_TRUE(first == second);
    sprite.SetColor({1, 1, 1, 0.5f});
    frame->drawer().Record(second, {0, 0, kWidth, kHeight});
    EXPECT_FALSE(first == second) << "colour";
    // The colour goes back to white so that the texture's content is the one difference from the
    // first list.
    sprite.SetColor(Color::white());
    texture->SetPixel32(0, 0, kBlue);
    texture->Apply();
    frame->drawer().Record(second, {0, 0, kWidth, kHeight});
    EXPECT_FALSE(first == second) << "new pixels";
    platform::DrawList third;
    frame->drawer().Record(third, {0, 0, kWidth, kHeight});
    // By now second has been recorded into four times and third once, so equality also shows that
    // Record replaces a list's contents instead of adding to them.
    EXPECT_TRUE(second == third);
}

// The software renderer draws textured quads from pictures of their drawn size and turn.
TEST_F(Drawing, TurnedSpritesKeepTheirOrientationTintAndOutline) {
    struct Case {
        float degrees;
        Color tint;
        Color32 above, below, left, right;
    };
    // A quarter turn anticlockwise puts the left half at the bottom; a mirrored copy would not.
    const Case cases[] = {
        {90.0f, Color::white(), kGreen, kRed, kBackground, kBackground},
        {0.0f, Color::white(), kBackground, kBackground, kRed, kGreen},
        {180.0f, {1.0f, 1.0f, 1.0f, 1.0f}, kBackground, kBackground, kGreen, kRed},
        {90.0f, {0.0f, 0.0f, 1.0f, 1.0f}, {0, 0, 0, 255}, {0, 0, 0, 255}, kBackground, kBackground}};
    for (const Case& c : cases) {
        // A 20 x 6 strip, so that what lies beside the centre tells the turn.
        auto strip = Halves();
        auto& renderer = AddSprite("strip", strip, 0.0f, 0.0f);
        // The rectangle takes rows 7 to 12 of the texture. Upright, the strip covers x 35 to 54
        // and y 77 to 82; a quarter turn makes that x 42 to 47 and y 70 to 89. The four samples
        // lie 6 pixels from the centre, so just the two along its length hit it.
        renderer.SetSprite(Sprite::Create(strip, {0, 7, 20, 6}, {0.5f, 0.5f}, 10.0f));
        // Blue times red or green is black, which differs from the background's blue of 40 by more
        // than Near allows, so the tinted strip can still be told from empty space.
        renderer.SetColor(c.tint);
        renderer.transform().SetLocalEulerAngles({0, 0, c.degrees});
        world.Frames(1);
        frame->Draw();
        const std::string angle = std::to_string(c.degrees);
        EXPECT_TRUE(Near(At(45, 74), c.above)) << angle << " above " << Show(At(45, 74));
        EXPECT_TRUE(Near(At(45, 86), c.below)) << angle << " below " << Show(At(45, 86));
        EXPECT_TRUE(Near(At(39, 80), c.left)) << angle << " left " << Show(At(39, 80));
        EXPECT_TRUE(Near(At(51, 80), c.right)) << angle << " right " << Show(At(51, 80));
        engine::Destroy(renderer.gameObject());
        world.Frames(1);
    }
}

TEST_F(Drawing, ATextureWhosePixelsChangeIsDrawnAgainAtAnyTurn) {
    // The corner sample (36, 71) is 9 left and 9 up. Along an axis of the square turned by 30
    // degrees that is 9 * cos 30 + 9 * sin 30 = 12.3, beyond its half side of 10.
    for (float degrees : {0.0f, 30.0f}) {
        auto texture = Solid(20, 20, kRed);
        auto& renderer = AddSprite("sprite", texture, 0.0f, 0.0f);
        renderer.transform().SetLocalEulerAngles({0, 0, degrees});
        world.Frames(1);
        frame->Draw();
        EXPECT_TRUE(Near(At(45, 80), kRed)) << degrees << Show(At(45, 80));
        texture->Fill(kBlue);
        // Apply makes the new pixels count; a picture made from the red ones must not be reused,
        // upright or turned.
        texture->Apply();
        frame->Draw();
        EXPECT_TRUE(Near(At(45, 80), kBlue)) << degrees << Show(At(45, 80));
        // A corner of the upright square lies outside the turned one.
        EXPECT_TRUE(Near(At(36, 71), degrees == 0.0f ? kBlue : kBackground)) << degrees << Show(At(36, 71));
        engine::Destroy(renderer.gameObject());
        world.Frames(1);
    }
}

// Turning, a quad's picture is drawn with the nearest texel; once it stays, its edges are smoothed.
TEST_F(Drawing, ATurnedSpriteThatStaysGetsSmoothEdges) {
    auto& renderer = AddSprite("turned", Solid(20, 20, kWhite), 0.0f, 0.0f);
    renderer.transform().SetLocalEulerAngles({0, 0, 30.0f});
    auto partlyCovered = [this] {
        int count = 0;
        for (int y = 60; y < 100; ++y)
            for (int x = 25; x < 65; ++x) {
                const Color32 c = At(x, y);
                // Background red is 0 and the sprite's is 255, so values from 21 to 234 come from
                // a mix of both at the outline.
                count += c.r > kBackground.r + 20 && c.r < 235;
            }
        return count;
    };
    world.Frames(1);
    frame->Draw();
    const int turning = partlyCovered();
    // Nothing has changed since the last draw, and that is what lets the drawer move on to smooth
    // edges.
    frame->Draw();
    const int stayed = partlyCovered();
    EXPECT_EQ(turning, 0);
    // The outline of the turned 20-pixel square is about 80 pixels long; sampled twice across each
    // pixel, a good part of it is partly covered.
    EXPECT_GT(stayed, 20);
    EXPECT_TRUE(Near(At(45, 80), kWhite)) << Show(At(45, 80));
}

TEST_F(Drawing, PicturesAreKeptOnlyWhileSomethingDrawsThem) {
    auto& first = AddSprite("first", Solid(20, 20, kRed), -2.0f, 0.0f);
    AddSprite("second", Solid(20, 20, kGreen), 2.0f, 0.0f).transform().SetLocalScale({1.5f, 1.5f, 1.0f});
    world.Frames(1);
    frame->Draw();
    EXPECT_EQ(frame->drawer().drawn().size(), 2u);
    frame->Draw();
    EXPECT_EQ(frame->drawer().drawn().size(), 2u) << "an unchanged frame makes no new pictures";
    // An inactive object is not drawn, and the next Draw lets go of the picture that nothing used,
    // leaving the second sprite's alone.
    first.gameObject().SetActive(false);
    world.Frames(1);
    frame->Draw();
    EXPECT_EQ(frame->drawer().drawn().size(), 1u);
}

}  // namespace
