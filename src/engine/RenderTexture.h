#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Color.h"
#include "engine/RectInt.h"
#include "engine/Texture.h"
#include "engine/Texture2D.h"
#include "engine/TextureVersion.h"
#include "engine/TileReduction.h"

namespace engine {

enum class RenderTextureFormat { ARGB32 };

/// A render target of the CPU device. Its targets hold one value that all four 8-bit channels share
/// (masks and reductions need no more), stored as one byte per pixel, row 0 at the bottom.
/// Writers report what they changed with MarkChanged; the texture keeps the sum of its values (moved on
/// by the change a writer reports, recomputed only after a write that reports none), per-tile sums for
/// the covered reductions, and a list of changed rectangles for the platform's uploads. Sizes are in
/// pixels. Main thread only.
class RenderTexture final : public Texture {
  public:
    RenderTexture(int width, int height, int depth = 0,
                  RenderTextureFormat format = RenderTextureFormat::ARGB32);

    int width() const override { return width_; }
    int height() const override { return height_; }
    int depth() const { return depth_; }
    RenderTextureFormat format() const { return format_; }

    /// Storage is made on Create or on first use and freed by Release; a released texture reads as 0.
    void Create() {
        if (!created_)
            Allocate();
    }
    void Release();
    bool IsCreated() const { return created_; }

    /// The target that read-backs (Texture2D::ReadPixels) read from. Not owned: null once the last owner
    /// lets it go.
    static std::shared_ptr<RenderTexture> active() { return active_.lock(); }
    static void SetActive(const std::shared_ptr<RenderTexture>& target) { active_ = target; }

    std::uint8_t value(int x, int y) const;
    Color32 GetPixel32(int x, int y) const {
        std::uint8_t v = value(x, y);
        return {v, v, v, v};
    }
    /// Raw rows for kernels; creates the storage. Report writes with MarkChanged. The pointer is valid
    /// until Release.
    std::uint8_t* row(int y) {
        Create();
        return pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
    }
    int stride() const { return width_; }
    /// The values inside rect changed in a way the writer did not measure.
    void MarkChanged(const RectInt& rect);
    /// The values inside rect changed and their sum moved by sumChange.
    void MarkChanged(const RectInt& rect, std::int64_t sumChange);
    /// Sets every pixel at once.
    void Fill(std::uint8_t value);

    /// Sum of all values: kept up to date by the writers that report their change, a full pass after
    /// one that did not.
    std::uint64_t Sum();
    /// Sum and count over the pixels that show some of source: a pixel counts when any source pixel
    /// under it (the source stretched over the whole target) has a non-zero alpha.
    struct CoveredSum {
        std::uint64_t sum = 0;
        std::uint64_t count = 0;
    };
    CoveredSum SumCovered(const std::shared_ptr<Texture2D>& source);
    /// A straight pass over every pixel, the yardstick for the incremental sums.
    std::uint64_t FullSum() const;

    /// Changed rectangles not yet taken by the platform, merged where they touch.
    const std::vector<RectInt>& dirtyRects() const { return dirtyRects_; }
    void ClearDirtyRects() { dirtyRects_.clear(); }
    /// Moves on with every change.
    std::uint64_t version() const { return version_; }

    /// Pixel storage and reduction bookkeeping, in bytes.
    std::size_t pixelBytes() const { return pixels_.capacity(); }
    std::size_t bookkeepingBytes() const;

  private:
    struct Covered {
        TextureVersion source;
        TileReduction reduction;
    };
    static constexpr std::size_t kMaxDirtyRects = 8;
    static constexpr std::size_t kMaxCovered = 4;

    void Allocate();
    // False for an empty rectangle or a texture without storage.
    bool NoteChange(const RectInt& rect);
    void MarkTilesChanged(const RectInt& rect);
    void AddDirtyRect(const RectInt& added);
    void RefreshReductions();
    Covered& CoveredFor(const std::shared_ptr<Texture2D>& source);
    std::vector<std::uint16_t> CoverageBits(const Texture2D& source) const;

    int width_;
    int height_;
    int depth_;
    RenderTextureFormat format_;
    bool created_ = false;
    std::vector<std::uint8_t> pixels_;
    std::uint64_t version_ = 1;

    int tilesX_ = 0;
    std::uint64_t sum_ = 0;
    bool sumStale_ = false;
    // Tiles are tracked only while some covered reduction needs them.
    std::vector<Covered> covered_;
    std::vector<std::uint8_t> tileChanged_;
    std::vector<std::uint32_t> changedTiles_;
    std::vector<RectInt> dirtyRects_;

    static inline std::weak_ptr<RenderTexture> active_;
};

using RenderTexturePtr = std::shared_ptr<RenderTexture>;

}  // namespace engine
