/*
 * Runs colours through the simulation of each kind of vision and measures how far apart they then
 * look. The tests compare differences rather than exact colours. The search for the closest pair
 * uses the same measure over a list of palettes.
 */
#include <gtest/gtest.h>

#include "content/ColourVision.h"

using content::ColourVision;
using content::Vision;
using engine::Color;

namespace {

TEST(ColourVision, GreysLookTheSameToEveryViewer) {
    for (Vision vision : content::kVisions) {
        for (float grey : {0.0f, 0.5f, 1.0f}) {
            const Color seen = ColourVision::Simulate({grey, grey, grey}, vision);
            // A small difference is allowed, since the conversion need not give back the very same
            // numbers.
            EXPECT_LT(ColourVision::Difference(seen, {grey, grey, grey}), 1.0f) << ColourVision::Name(vision);
        }
    }
}

// The confusions each deficiency is known for: red and green for protanopes and deuteranopes, blue and
// green for tritanopes; a pair that stays apart for everyone stays apart.
TEST(ColourVision, EachDeficiencyConfusesItsOwnPairs) {
    const Color red{0.85f, 0.25f, 0.2f};
    const Color green{0.35f, 0.55f, 0.15f};
    const Color blue{0.2f, 0.55f, 0.85f};
    const Color teal{0.1f, 0.6f, 0.6f};
    // The distance before any simulation is the yardstick: a viewer who confuses the pair must see
    // less than half of it.
    const float redGreen = ColourVision::Difference(red, green);
    EXPECT_GT(redGreen, 40.0f);
    for (Vision vision : {Vision::Protanopia, Vision::Deuteranopia}) {
        EXPECT_LT(ColourVision::Difference(ColourVision::Simulate(red, vision),
                                           ColourVision::Simulate(green, vision)),
                  redGreen / 2.0f)
            << ColourVision::Name(vision);
    }
    const float blueTeal = ColourVision::Difference(blue, teal);
    EXPECT_LT(ColourVision::Difference(ColourVision::Simulate(blue, Vision::Tritanopia),
                                       ColourVision::Simulate(teal, Vision::Tritanopia)),
              blueTeal / 2.0f);
    const Color black{0.05f, 0.05f, 0.05f};
    const Color white{1.0f, 1.0f, 1.0f};
    // Typical vision and each deficiency must keep dark and light far apart, so a simulation that
    // flattens everything would fail here.
    for (Vision vision : content::kVisions)
        EXPECT_GT(ColourVision::Difference(ColourVision::Simulate(black, vision),
                                           ColourVision::Simulate(white, vision)),
                  90.0f);
}

TEST(ColourVision, TheClosestPairIsFoundAcrossEveryPalette) {
    // Entries 0 and 2 of the second palette differ by 0.01 in red alone, far less than any other
    // pair, and the entry between them shows that pairs need not be neighbours.
    const std::vector<std::vector<Color>> palettes{
        {{1, 0, 0}, {0, 0, 1}, {1, 1, 0}},
        {{0.2f, 0.6f, 0.2f}, {0.9f, 0.9f, 0.9f}, {0.21f, 0.6f, 0.2f}},
    };
    const content::ClosestPair pair = content::FindClosestPair(palettes, Vision::Typical);
    // Groups and swatches are counted from 0.
    EXPECT_EQ(pair.group, 1);
    EXPECT_EQ(pair.first, 0);
    EXPECT_EQ(pair.second, 2);
    EXPECT_LT(pair.difference, 1.0f);
    // A lone swatch has nothing to be compared with, so the result says that nothing was found.
    EXPECT_FALSE(content::FindClosestPair({{{1, 0, 0}}}, Vision::Typical).found())
        << "one swatch has no pair";
}

}  // namespace
