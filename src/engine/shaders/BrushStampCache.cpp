#include "engine/shaders/BrushStampCache.h"

#include <algorithm>

#include "engine/shaders/BrushCoverage.h"

namespace engine {

const std::vector<std::uint8_t>& BrushStampCache::Get(const std::shared_ptr<Texture2D>& brush,
                                                      const Key& key) {
    ++uses_;
    for (Entry& e : entries_) {
        if (e.key == key && e.brush.Matches(brush)) {
            e.lastUse = uses_;
            return e.coverage;
        }
    }
    auto slot = entries_.end();
    if (entries_.size() >= kCapacity) {
        slot = std::min_element(entries_.begin(), entries_.end(),
                                [](const Entry& a, const Entry& b) { return a.lastUse < b.lastUse; });
    } else {
        slot = entries_.emplace(entries_.end());
    }
    *slot = {TextureVersion(brush), key, uses_, {}};
    Resample(*brush, key, {0, 0, key.width, key.height}, slot->coverage);
    return slot->coverage;
}

void BrushStampCache::Resample(const Texture2D& brush, const Key& key, RectInt part,
                               std::vector<std::uint8_t>& out) {
    out.resize(static_cast<std::size_t>(part.area()));
    std::uint8_t* value = out.data();
    for (int j = part.yMin(); j < part.yMax(); ++j) {
        float v = BrushCoverage::Along(key.v0, key.v1, j, key.height);
        for (int i = part.xMin(); i < part.xMax(); ++i) {
            float u = BrushCoverage::Along(key.u0, key.u1, i, key.width);
            *value++ = BrushCoverage::ToByte(BrushCoverage::SampleAlpha(brush, u, v) * key.colorFactor);
        }
    }
}

}  // namespace engine
