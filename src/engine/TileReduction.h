#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// Per-tile sums of an 8-bit image, so that the sum over the image after a change costs in proportion
/// to the tiles that changed. A reduction may be restricted to a coverage set: one bit per pixel,
/// 16 bits per tile row. All sums are exact integers, so an incremental sum always equals a full one.
/// Sizes are in pixels, tiles kTile pixels square.
class TileReduction {
  public:
    static constexpr int kTile = 16;

    /// Only pixels whose bit is set count; bits holds tilesX() words per pixel row (none: every pixel).
    void Reset(int width, int height, std::vector<std::uint16_t> bits);

    /// The image was set to one value everywhere.
    void SetUniform(std::uint8_t value);
    /// Re-reduces the listed tiles from the image (row 0 first, rows stride bytes apart).
    void Refresh(const std::uint8_t* pixels, int stride, const std::vector<std::uint32_t>& tiles);
    void RefreshAll(const std::uint8_t* pixels, int stride);

    std::uint64_t total() const { return total_; }
    /// Number of pixels that count.
    std::uint64_t count() const { return count_; }
    int tilesX() const { return tilesX_; }
    int tilesY() const { return tilesY_; }
    /// Bookkeeping held, in bytes.
    std::size_t memoryBytes() const;

  private:
    int TileWidth(int tx) const;
    int TileHeight(int ty) const;
    std::uint32_t TileCount(int tx, int ty) const;
    std::uint32_t SumOf(const std::uint8_t* pixels, int stride, int tx, int ty) const;

    int width_ = 0;
    int height_ = 0;
    int tilesX_ = 0;
    int tilesY_ = 0;
    std::vector<std::uint16_t> sums_;
    std::vector<std::uint16_t> bits_;  // empty: every pixel counts
    std::uint64_t total_ = 0;
    std::uint64_t count_ = 0;
};

}  // namespace engine
