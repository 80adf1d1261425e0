#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/RectInt.h"
#include "engine/Texture2D.h"
#include "engine/TextureVersion.h"

namespace engine {

// The brush resampled to a stamp size once, as 8-bit coverage rows, so that each stamp is a plain
// blend of two byte blocks. Kept for the few sizes in use (a card's growing stamps use four).
class BrushStampCache {
  public:
    struct Key {
        int width = 0;
        int height = 0;
        float u0 = 0, v0 = 0, u1 = 1, v1 = 1;  // texture coordinates at the stamp's left/bottom and right/top
        float colorFactor = 1;
        bool operator==(const Key&) const = default;
    };

    // Rows of key.width bytes, bottom row first.
    const std::vector<std::uint8_t>& Get(const std::shared_ptr<Texture2D>& brush, const Key& key);

    // The coverage of part of a stamp (part is relative to the stamp's lower-left pixel), for stamps
    // too large to keep.
    static void Resample(const Texture2D& brush, const Key& key, RectInt part,
                         std::vector<std::uint8_t>& out);

    static constexpr std::size_t kCapacity = 16;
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
};

}  // namespace engine
