/*
 * Builds silent PCM clips and copies samples into them. Create fixes the buffer's size and SetData
 * only overwrites within it, never growing it.
 */
#include "engine/AudioClip.h"

#include <algorithm>

#include "engine/Debug.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int lengthSamples, int channels,
                                             int frequency) {
    if (lengthSamples <= 0 || channels <= 0 || frequency <= 0) {
        Debug::LogError("AudioClip \"" + name + "\": " + std::to_string(lengthSamples) + " samples, " +
                        std::to_string(channels) + " channels at " + std::to_string(frequency) +
                        " Hz cannot be played");
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->samples_ = lengthSamples;
    clip->channels_ = channels;
    clip->frequency_ = frequency;
    // One float per channel per sample frame: 100 frames in stereo make 200 floats. Both factors
    // are widened first so that a long clip does not overflow int.
    clip->data_.assign(static_cast<std::size_t>(lengthSamples) * static_cast<std::size_t>(channels), 0.0f);
    return clip;
}

void AudioClip::SetData(const std::vector<float>& interleaved, int offsetSamples) {
    // A negative offset counts as 0. Frame 90 of a 100-frame stereo clip starts at float 180,
    // leaving room for 20.
    std::size_t start =
        static_cast<std::size_t>(std::max(offsetSamples, 0)) * static_cast<std::size_t>(channels_);
    if (start >= data_.size())
        return;
    std::size_t count = std::min(interleaved.size(), data_.size() - start);
    std::copy_n(interleaved.begin(), count, data_.begin() + static_cast<std::ptrdiff_t>(start));
}

}  // namespace engine
