#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

/// Sound as PCM: interleaved float samples in -1..1 at a sample rate, one or more channels.
class AudioClip {
  public:
    /// A silent clip; null with an error when the shape is not playable (no channels, rate or length).
    [[nodiscard]] static std::shared_ptr<AudioClip> Create(std::string name, int lengthSamples, int channels,
                                                           int frequency);

    std::string name;
    int channels() const { return channels_; }
    /// Sample frames per second (Hz).
    int frequency() const { return frequency_; }
    /// Samples per channel.
    int samples() const { return samples_; }
    /// Seconds.
    float length() const { return static_cast<float>(samples_) / static_cast<float>(frequency_); }

    const std::vector<float>& data() const { return data_; }
    /// Copies interleaved samples in from the given sample frame on; what does not fit is dropped.
    void SetData(const std::vector<float>& interleaved, int offsetSamples = 0);

  private:
    int channels_ = 1;
    int frequency_ = 44100;
    int samples_ = 0;
    std::vector<float> data_;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace engine
