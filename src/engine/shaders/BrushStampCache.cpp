/*
 * Resamples a brush texture into blocks of 8-bit coverage, one for each stamp shape, and keeps up
 * to kCapacity of them. Call Find first and Add only after a miss, because Add does not look for
 * an entry with the same key. Find and Add share a use counter that orders entries by age and the
 * index of the entry returned last. What they return lies inside the entry vector, so it holds
 * only until the next Add, which may move or overwrite entries.
 */
#include "engine/shaders/BrushStampCache.h"

#include <algorithm>

#include "engine/shaders/BrushCoverage.h"

namespace engine {

const std::vector<std::uint8_t>* BrushStampCache::Find(const Texture2D& brush, const Key& key) {
    // Counts misses too, so the Add that follows a miss gives its entry a higher lastUse than the
    // entries already there.
    ++uses_;
    // A line's quads and a resting marker's holes ask for the same stamp again and again.
    if (last_ < entries_.size() && entries_[last_].key == key && entries_[last_].brush.Matches(&brush)) {
        entries_[last_].lastUse = uses_;
        return &entries_[last_].coverage;
    }
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (e.key == key && e.brush.Matches(&brush)) {
            e.lastUse = uses_;
            last_ = i;
            return &e.coverage;
        }
    }
    return nullptr;
}

// The stored handle points at brush but shares owner's reference count, so the entry adds no
// second owner with a count of its own.
const std::vector<std::uint8_t>& BrushStampCache::Add(const TexturePtr& owner, const Texture2D& brush,
                                                      const Key& key) {
    auto slot = entries_.end();
    if (entries_.size() >= kCapacity) {
        // When full, the entry with the smallest lastUse is overwritten in place and the vector
        // stops growing.
        slot = std::min_element(entries_.begin(), entries_.end(),
                                [](const Entry& a, const Entry& b) { return a.lastUse < b.lastUse; });
    } else {
        slot = entries_.emplace(entries_.end());
    }
    *slot = {
        TextureVersion(std::shared_ptr<Texture2D>(owner, const_cast<Texture2D*>(&brush))), key, uses_, {}};
    Resample(brush, key, {0, 0, key.width, key.height}, slot->coverage);
    last_ = static_cast<std::size_t>(slot - entries_.begin());
    return slot->coverage;
}

void BrushStampCache::Resample(const Texture2D& brush, const Key& key, RectInt part,
                               std::vector<std::uint8_t>& out) {
    using Wide = BrushCoverage::Wide;
    out.resize(static_cast<std::size_t>(part.area()));
    const std::int64_t n = key.width, m = key.height;
    // Four times n times m clears both divisions and both halves, so coordinates stay whole
    // numbers. With n = 4 and m = 2 it is 32, and column 0 adds across · 1 · 4, which is across /
    // 8, half of one column's quarter.
    const Wide denominator = Wide{4} * n * m;
    // The coordinate at the centre of stamp pixel (i, j), over denominator: base + across · (i + ½) / n
    // + up · (j + ½) / m.
    auto at = [&](std::int64_t base, std::int64_t across, std::int64_t up, int i, int j) {
        return Wide{base} * denominator + Wide{across} * (2 * i + 1) * 2 * m + Wide{up} * (2 * j + 1) * 2 * n;
    };
    // Stamps whose coordinates follow the axes (all the scratch renderer draws) sample per column and row.
    std::vector<std::int64_t> columnS, rowT;
    // With no change of u going up, row 0 stands for all rows. A quarter-turned stamp, where u
    // follows the rows, leaves the list empty and is worked out pixel by pixel.
    if (key.uUp == 0) {
        for (int i = part.xMin(); i < part.xMax(); ++i)
            columnS.push_back(
                BrushCoverage::TexelPosition(at(key.u, key.uAcross, 0, i, 0), denominator, brush.width()));
    }
    if (key.vAcross == 0) {
        for (int j = part.yMin(); j < part.yMax(); ++j)
            rowT.push_back(
                BrushCoverage::TexelPosition(at(key.v, 0, key.vUp, 0, j), denominator, brush.height()));
    }
    std::uint8_t* value = out.data();
    // Here i and j count from the whole stamp's corner and only the list lookups subtract the
    // part's origin, so a part gets the same bytes as those pixels of the full stamp.
    for (int j = part.yMin(); j < part.yMax(); ++j) {
        for (int i = part.xMin(); i < part.xMax(); ++i) {
            const std::int64_t s = !columnS.empty()
                                       ? columnS[static_cast<std::size_t>(i - part.xMin())]
                                       : BrushCoverage::TexelPosition(at(key.u, key.uAcross, key.uUp, i, j),
                                                                      denominator, brush.width());
            const std::int64_t t = !rowT.empty()
                                       ? rowT[static_cast<std::size_t>(j - part.yMin())]
                                       : BrushCoverage::TexelPosition(at(key.v, key.vAcross, key.vUp, i, j),
                                                                      denominator, brush.height());
            *value++ = BrushCoverage::ToByte(BrushCoverage::Alpha(brush, s, t), key.colorFactor);
        }
    }
}

}  // namespace engine
