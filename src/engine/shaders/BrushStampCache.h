#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/RectInt.h"
#include "engine/Texture.h"
#include "engine/Texture2D.h"
#include "engine/TextureVersion.h"

namespace engine {

// The brush resampled to a stamp once, as 8-bit coverage rows, so that each stamp is a plain blend of
// two byte blocks. A stamp's coverage depends only on its size in pixels, its texture coordinates and
// its colour, never on where it lands. Kept for the stamps in use: a card's growing stamps use four
// sizes, and where a stamp lands on the pixel grid can make each a pixel wider or taller.
class BrushStampCache {
  public:
    // Texture coordinates in steps of 1/65536 (BrushCoverage), an affine map over the stamp.
    struct Key {
        int width = 0;
        int height = 0;
        std::int64_t u = 0, uAcross = 0, uUp = 0;  // u at the lower-left corner, its change across and up
        std::int64_t v = 0, vAcross = 0, vUp = 0;
        std::int64_t colorFactor = 0;
        bool operator==(const Key&) const = default;
    };

    // Rows of key.width bytes, bottom row first, or null when the stamp is not kept.
    const std::vector<std::uint8_t>* Find(const Texture2D& brush, const Key& key);
    // Works the stamp out and keeps it in place of the one used longest ago; owner is the brush's
    // shared handle.
    const std::vector<std::uint8_t>& Add(const TexturePtr& owner, const Texture2D& brush, const Key& key);

    // The coverage of part of a stamp (part is relative to the stamp's lower-left pixel), for stamps
    // too large to keep.
    static void Resample(const Texture2D& brush, const Key& key, RectInt part,
                         std::vector<std::uint8_t>& out);

    static constexpr std::size_t kCapacity = 64;
    static constexpr long long kMaxCachedPixels = 1 << 20;

  private:
    struct Entry {
        TextureVersion brush;
        Key key;
        std::uint64_t lastUse = 0;
        std::vector<std::uint8_t> coverage;
    };

    std::vector<Entry> entries_;
    std::uint64_t uses_ = 0;
    std::size_t last_ = 0;  // the entry found last
};

}  // namespace engine
