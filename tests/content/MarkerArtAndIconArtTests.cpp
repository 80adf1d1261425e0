/*
 * Checks the drawn marker skins, nib poses and icons by their pixels: that they are not blank,
 * that they differ from each other, and that pieces laid over one another line up. Two helpers do
 * the counting, one for distinct images and one for nearly opaque pixels. The icon tests also
 * check that repeated requests share one sprite, even from two threads.
 */
#include <gtest/gtest.h>

#include <set>
#include <thread>

#include "content/IconArt.h"
#include "content/MarkerArt.h"

namespace content {
namespace {

using Pixels = std::vector<engine::Color32>;

// An image counts only if no earlier one has the same pixels, so A, B, A gives 2. Each image is
// compared with all before it, which is fine for these short lists.
std::size_t CountDistinct(const std::vector<Pixels>& images) {
    std::size_t distinct = 0;
    for (std::size_t i = 0; i < images.size(); ++i) {
        bool seen = false;
        for (std::size_t j = 0; j < i; ++j)
            seen = seen || images[j] == images[i];
        distinct += !seen;
    }
    return distinct;
}

// Counts from fromRow up to but not including toRow, with row 0 at the bottom. The alpha limit of
// 200 leaves out soft edges. Both rows must lie inside the texture.
int OpaquePixels(const engine::Texture2D& texture, int fromRow, int toRow) {
    int count = 0;
    for (int y = fromRow; y < toRow; ++y)
        for (int x = 0; x < texture.width(); ++x)
            count += texture.GetPixel32(x, y).a > 200;
    return count;
}

TEST(MarkerArt, EightDistinctSkinsShareTheTipAsPivot) {
    MarkerArt art;
    std::vector<Pixels> bodies;
    engine::SpritePtr nib = art.Nib(NibPose::Right);
    for (int i = 0; i < MarkerArt::kSkinCount; ++i) {
        MarkerSkinArt skin = art.Skin(i);
        bodies.push_back(skin.body->texture()->pixels());
        // Body and nib are placed by their pivots, so a different pivot would pull the tip away
        // from the marker.
        EXPECT_EQ(skin.body->pivot(), nib->pivot()) << i;
        // The tint lies over the body and has to cover the same rectangle.
        EXPECT_EQ(skin.tint->rect(), skin.body->rect()) << i;
        EXPECT_GT(OpaquePixels(*skin.tint->texture(), 0, skin.tint->texture()->height()), 0) << i;
    }
    EXPECT_EQ(CountDistinct(bodies), static_cast<std::size_t>(MarkerArt::kSkinCount));
}

TEST(MarkerArt, OnlySkinsWithoutTheNibDrawTheirOwnTip) {
    MarkerArt art;
    for (int i = 0; i < MarkerArt::kSkinCount; ++i) {
        MarkerSkinArt skin = art.Skin(i);
        const engine::Texture2D& tint = *skin.tint->texture();
        // The tip occupies the lowest rows, just above the pivot.
        int pivotRow = static_cast<int>(skin.tint->pivot().y * tint.height());
        int tipPixels = OpaquePixels(tint, pivotRow, pivotRow + 15) +
                        OpaquePixels(*skin.body->texture(), pivotRow, pivotRow + 15);
        // The skins that use the shared nib come first; their own art must be empty there, or two
        // tips would show.
        if (i < MarkerArt::kSkinsWithNib) {
            EXPECT_EQ(tipPixels, 0) << i;
        } else {
            EXPECT_GT(tipPixels, 0) << i;
        }
    }
    engine::SpritePtr nib = art.Nib(NibPose::Lifted);
    EXPECT_GT(OpaquePixels(*nib->texture(), 0, nib->texture()->height()), 0);
}

TEST(MarkerArt, NibPosesDiffer) {
    MarkerArt art;
    std::vector<Pixels> nibs;
    for (NibPose pose : {NibPose::Left, NibPose::Right, NibPose::Lifted})
        nibs.push_back(art.Nib(pose)->texture()->pixels());
    EXPECT_EQ(CountDistinct(nibs), 3u);
}

TEST(IconArt, EveryIconIsDrawnAndDistinct) {
    std::vector<Pixels> icons;
    std::set<std::string> names;
    // The cast relies on the icon values running from 0 to kIconCount - 1 without a gap.
    for (int i = 0; i < kIconCount; ++i) {
        engine::SpritePtr icon = IconArt::Draw(static_cast<Icon>(i), 64);
        EXPECT_EQ(icon->texture()->width(), 64);
        // At least an eighth of the 64 by 64 pixels must be filled, more than 512 of 4096.
        EXPECT_GT(OpaquePixels(*icon->texture(), 0, 64), 64 * 8) << IconArt::Name(static_cast<Icon>(i));
        icons.push_back(icon->texture()->pixels());
        names.insert(IconArt::Name(static_cast<Icon>(i)));
    }
    EXPECT_EQ(CountDistinct(icons), static_cast<std::size_t>(kIconCount));
    EXPECT_EQ(names.size(), static_cast<std::size_t>(kIconCount));
}

TEST(IconArt, AnIconOfOneSizeIsDrawnOnceAndSharedAcrossThreads) {
    engine::SpritePtr onWorker;
    // Both threads may ask for the same icon at the same moment. The join comes before onWorker is
    // read, since the worker writes it.
    std::thread worker([&onWorker] { onWorker = IconArt::Draw(Icon::Lock, 90); });
    engine::SpritePtr here = IconArt::Draw(Icon::Lock, 90);
    worker.join();
    // The very same sprite is expected, not one that merely looks alike.
    EXPECT_EQ(here, onWorker);
    EXPECT_EQ(IconArt::Draw(Icon::Lock, 90), here);
    // The size and the icon both belong to what is looked up, so changing either gives another
    // sprite.
    EXPECT_NE(IconArt::Draw(Icon::Lock, 91), here);
    EXPECT_NE(IconArt::Draw(Icon::Close, 90), here);
}

TEST(IconArt, StartAndEndPointsAreSizedInWorldUnits) {
    engine::SpritePtr start = IconArt::StartPoint(100.0f, 0.4f);
    engine::SpritePtr end = IconArt::EndPoint(50.0f, 0.4f);
    // The width in pixels is pixels per unit times world size: 100 * 0.4 = 40, and 50 * 0.4 = 20
    // for the end point.
    EXPECT_EQ(start->texture()->width(), 40);
    EXPECT_EQ(end->texture()->width(), 20);
    EXPECT_NEAR(end->size().x, 0.4f, 1e-4f);
    // Both are compared at the same size, so the difference has to lie in the drawing.
    EXPECT_NE(start->texture()->pixels(), IconArt::EndPoint(100.0f, 0.4f)->texture()->pixels());
}

}  // namespace
}  // namespace content
