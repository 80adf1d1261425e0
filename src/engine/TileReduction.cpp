/*
 * Keeps one sum per tile and their running total, so a change to a few tiles needs just those
 * tiles read again. Reset sets the size and coverage and zeroes the sums; SetUniform, Refresh or
 * RefreshAll then bring them in line with the image. total_ must equal the sum of sums_ after each
 * of these, because Refresh adjusts it by differences.
 */
#include "engine/TileReduction.h"

#include <algorithm>
#include <bit>

#include "engine/kernels/MaskKernels.h"

namespace engine {

void TileReduction::Reset(int width, int height, std::vector<std::uint16_t> bits) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    // Rounds up so that a partial tile at the edge counts: width 20 gives 2 tiles, the second 4
    // pixels wide.
    tilesX_ = (width_ + kTile - 1) / kTile;
    tilesY_ = (height_ + kTile - 1) / kTile;
    bits_ = std::move(bits);
    sums_.assign(static_cast<std::size_t>(tilesX_) * static_cast<std::size_t>(tilesY_), 0);
    total_ = 0;
    count_ = 0;
    // Needs the sizes and bits_ set above, since TileCount reads them.
    for (int ty = 0; ty < tilesY_; ++ty) {
        for (int tx = 0; tx < tilesX_; ++tx)
            count_ += TileCount(tx, ty);
    }
}

int TileReduction::TileWidth(int tx) const {
    return std::min(kTile, width_ - tx * kTile);
}
int TileReduction::TileHeight(int ty) const {
    return std::min(kTile, height_ - ty * kTile);
}

std::uint32_t TileReduction::TileCount(int tx, int ty) const {
    if (bits_.empty())
        return static_cast<std::uint32_t>(TileWidth(tx) * TileHeight(ty));
    std::uint32_t n = 0;
    for (int y = ty * kTile; y < ty * kTile + TileHeight(ty); ++y) {
        // Counts the whole 16-bit word, so bits beyond the image's right edge must be clear or the
        // count comes out too high.
        n += static_cast<std::uint32_t>(std::popcount(bits_[static_cast<std::size_t>(y) * tilesX_ + tx]));
    }
    return n;
}

std::uint32_t TileReduction::SumOf(const std::uint8_t* pixels, int stride, int tx, int ty) const {
    // With a stride of 100, tile (1, 2) starts at byte 2 * 16 * 100 + 16 = 3216.
    const std::uint8_t* origin =
        pixels + static_cast<std::ptrdiff_t>(ty) * kTile * stride + static_cast<std::ptrdiff_t>(tx) * kTile;
    if (bits_.empty())
        return kernels::SumTile(origin, stride, TileWidth(tx), TileHeight(ty));
    const std::uint16_t* bits = bits_.data() + static_cast<std::size_t>(ty) * kTile * tilesX_ + tx;
    return kernels::SumTileCovered(origin, stride, TileWidth(tx), TileHeight(ty), bits, tilesX_);
}

void TileReduction::SetUniform(std::uint8_t value) {
    total_ = 0;
    for (int ty = 0; ty < tilesY_; ++ty) {
        for (int tx = 0; tx < tilesX_; ++tx) {
            // The largest sum, 256 pixels of 255, is 65280 and still fits 16 bits.
            auto sum = static_cast<std::uint16_t>(TileCount(tx, ty) * value);
            sums_[static_cast<std::size_t>(ty) * tilesX_ + tx] = sum;
            total_ += sum;
        }
    }
}

void TileReduction::Refresh(const std::uint8_t* pixels, int stride, const std::vector<std::uint32_t>& tiles) {
    for (std::uint32_t index : tiles) {
        int tx = static_cast<int>(index % static_cast<std::uint32_t>(tilesX_));
        int ty = static_cast<int>(index / static_cast<std::uint32_t>(tilesX_));
        auto sum = static_cast<std::uint16_t>(SumOf(pixels, stride, tx, ty));
        // Swaps the old sum for the new: total 1000 with a tile going from 300 to 250 gives 950. A
        // tile listed twice does no harm, as its stored sum is already the new one.
        total_ = total_ - sums_[index] + sum;
        sums_[index] = sum;
    }
}

void TileReduction::RefreshAll(const std::uint8_t* pixels, int stride) {
    total_ = 0;
    for (int ty = 0; ty < tilesY_; ++ty) {
        for (int tx = 0; tx < tilesX_; ++tx) {
            auto sum = static_cast<std::uint16_t>(SumOf(pixels, stride, tx, ty));
            sums_[static_cast<std::size_t>(ty) * tilesX_ + tx] = sum;
            total_ += sum;
        }
    }
}

std::size_t TileReduction::memoryBytes() const {
    // Uses capacity, so it counts memory reserved as well as filled.
    return sums_.capacity() * sizeof(std::uint16_t) + bits_.capacity() * sizeof(std::uint16_t);
}

}  // namespace engine
