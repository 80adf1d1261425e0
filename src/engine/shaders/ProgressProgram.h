#pragma once

#include <cstdint>

#include "engine/ShaderProgram.h"

namespace engine {

class Material;

// Writes, into every pixel its mesh covers, the mean of the mask "_MainTex" as an 8-bit value:
// round(mean × 255). With cutOff, only mask pixels that show some of the surface image "_SourceTex"
// (non-zero alpha under them) count; when none does, or there is no such image, all pixels count.
// The mask keeps per-tile sums, so a measurement costs in proportion to what changed since the last.
class ProgressProgram : public ShaderProgram {
  public:
    explicit ProgressProgram(bool cutOff) : cutOff_(cutOff) {}
    void Draw(const DrawCall& call) const override;

  private:
    // The value to write, or false with an error when "_MainTex" is no mask.
    bool Reduce(const Material& material, std::uint8_t& value) const;

    bool cutOff_;
};

}  // namespace engine
