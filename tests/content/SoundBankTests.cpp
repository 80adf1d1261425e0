/*
 * Checks the synthesised game sounds for level, length, clean starts and ends, and repeatability.
 * Most tests walk the kClips table, which ties each clip to its expected name, range of seconds
 * and looping, so a clip without a row there goes largely unchecked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/SoundBank.h"

namespace content {
namespace {

struct ClipCase {
    const char* name;
    // A pointer to a member: the row names the field, and sounds.*c.clip reads it from a given
    // GameSounds.
    engine::AudioClipPtr GameSounds::*clip;
    float minSeconds;
    float maxSeconds;
    bool loops;
};

const ClipCase kClips[] = {
    {"gameBGM", &GameSounds::gameBGM, 15.0f, 40.0f, true},
    {"sfx_drawingOutline", &GameSounds::sfx_drawingOutline, 0.5f, 3.0f, true},
    {"sfx_coloring", &GameSounds::sfx_coloring, 0.5f, 3.0f, true},
    {"sfx_buttonClick", &GameSounds::sfx_buttonClick, 0.02f, 0.15f, false},
    {"sfx_levelComplete", &GameSounds::sfx_levelComplete, 1.0f, 4.0f, false},
    {"sfx_tipPlaced", &GameSounds::sfx_tipPlaced, 0.05f, 0.3f, false},
    {"sfx_colorPicked", &GameSounds::sfx_colorPicked, 0.05f, 0.4f, false},
    {"sfx_tipUp", &GameSounds::sfx_tipUp, 0.05f, 0.3f, false},
    {"sfx_done", &GameSounds::sfx_done, 0.3f, 1.5f, false},
};

// The largest jump between neighbouring samples, used as a measure of how fast the wave moves.
// Fewer than two samples give 0.
float LargestStep(const std::vector<float>& data) {
    float largest = 0.0f;
    for (std::size_t i = 1; i < data.size(); ++i)
        largest = std::max(largest, std::abs(data[i] - data[i - 1]));
    return largest;
}

TEST(SoundBank, EveryNamedClipIsAudibleMonoPcmOfItsLengthWithoutClipping) {
    const GameSounds& sounds = SoundBank::Sounds();
    for (const ClipCase& c : kClips) {
        SCOPED_TRACE(c.name);
        const engine::AudioClipPtr& clip = sounds.*c.clip;
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->name, c.name);
        EXPECT_EQ(clip->channels(), 1);
        EXPECT_EQ(clip->frequency(), SoundBank::kFrequency);
        EXPECT_GE(clip->length(), c.minSeconds);
        EXPECT_LE(clip->length(), c.maxSeconds);
        float peak = 0.0f;
        for (float s : clip->data()) {
            // Checked first because std::max(peak, NaN) keeps peak, so a NaN would slip past the
            // limits below.
            ASSERT_TRUE(std::isfinite(s));
            peak = std::max(peak, std::abs(s));
        }
        EXPECT_LE(peak, 0.8f) << "headroom for mixing";
        EXPECT_GE(peak, 0.2f) << "clearly audible";
    }
}

TEST(SoundBank, OneShotsRiseFromAndFallBackToSilenceAndLoopsHaveNoSeam) {
    const GameSounds& sounds = SoundBank::Sounds();
    for (const ClipCase& c : kClips) {
        SCOPED_TRACE(c.name);
        const std::vector<float>& data = (sounds.*c.clip)->data();
        if (c.loops) {
            // Across the seam the wave moves no more than it does anywhere inside the clip, and keeps going
            // the way it was going.
            float seam = std::abs(data.front() - data.back());
            EXPECT_LE(seam, LargestStep(data));
            float slopeIn = data[1] - data[0];
            float slopeOut = data.back() - data[data.size() - 2];
            // Compares the slope entering the clip with the slope leaving it; a kink at the seam
            // can be heard even when the values meet.
            EXPECT_NEAR(slopeIn, slopeOut, LargestStep(data) * 0.5f);
        } else {
            EXPECT_LT(std::abs(data.front()), 0.01f);
            EXPECT_LT(std::abs(data.back()), 0.01f);
            // The first milliseconds only rise: no step at the start.
            EXPECT_LT(LargestStep({data.begin(), data.begin() + 40}), 0.1f);
        }
    }
}

TEST(SoundBank, ClipsAreDistinctAndSharedAcrossCalls) {
    const GameSounds& sounds = SoundBank::Sounds();
    // Equal addresses show that calls share one set of sounds.
    EXPECT_EQ(&SoundBank::Sounds(), &sounds);
    // b starts after a, so each pair is compared once: 36 pairs for nine clips.
    for (std::size_t a = 0; a < std::size(kClips); ++a)
        for (std::size_t b = a + 1; b < std::size(kClips); ++b)
            EXPECT_NE((sounds.*kClips[a].clip)->data(), (sounds.*kClips[b].clip)->data())
                << kClips[a].name << " " << kClips[b].name;
}

TEST(SoundBank, SynthesisIsRepeatableAtAnotherRate) {
    GameSounds low = SoundBank::Synthesise(22050);
    EXPECT_EQ(low.gameBGM->frequency(), 22050);
    // The length in seconds must not depend on the sample rate.
    EXPECT_NEAR(low.gameBGM->length(), SoundBank::Sounds().gameBGM->length(), 1e-3f);
    // A second synthesis has to match sample for sample, so any noise in it must be generated the
    // same way on each run.
    EXPECT_EQ(SoundBank::Synthesise(22050).sfx_coloring->data(), low.sfx_coloring->data());
}

}  // namespace
}  // namespace content
