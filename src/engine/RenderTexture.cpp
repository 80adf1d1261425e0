/*
 * Keeps one byte per pixel together with summaries of those bytes that are cheaper to update than
 * to recompute. A reported write passes through NoteChange, which moves the version on, lists a
 * dirty rectangle and, while covered reductions exist, marks the touched tiles. Sum and SumCovered
 * settle what is outstanding only when asked: a stale total is added up again, and marked tiles
 * are refreshed in each reduction. Writes through row() that go unreported leave all of these
 * summaries out of step with the pixels.
 */
#include "engine/RenderTexture.h"

#include <algorithm>
#include <cstring>

#include "engine/kernels/MaskKernels.h"

namespace engine {

namespace {
constexpr int kTile = TileReduction::kTile;
}

RenderTexture::RenderTexture(int width, int height, int depth, RenderTextureFormat format)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), depth_(depth), format_(format) {}

void RenderTexture::Allocate() {
    created_ = true;
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0);
    // Rounds up, so a partial tile at the right edge still gets a column of its own; the row count
    // below does the same for the top edge.
    tilesX_ = (width_ + kTile - 1) / kTile;
    sum_ = 0;
    sumStale_ = false;
    // Reductions describe the storage they were built from; SumCovered builds them again on
    // demand.
    covered_.clear();
    tileChanged_.assign(
        static_cast<std::size_t>(tilesX_) * static_cast<std::size_t>((height_ + kTile - 1) / kTile), 0);
    changedTiles_.clear();
    ++version_;
    AddDirtyRect({0, 0, width_, height_});
}

void RenderTexture::Release() {
    if (!created_)
        return;
    created_ = false;
    // Swapping with an empty vector gives the memory back, whereas clear() would keep the
    // capacity.
    std::vector<std::uint8_t>().swap(pixels_);
    std::vector<std::uint8_t>().swap(tileChanged_);
    std::vector<std::uint32_t>().swap(changedTiles_);
    covered_.clear();
    sum_ = 0;
    sumStale_ = false;
    ++version_;
    // The texture now reads as 0 everywhere, which is a change to the whole area.
    AddDirtyRect({0, 0, width_, height_});
}

// Coordinates are not checked: x and y must lie inside the texture once it has storage.
std::uint8_t RenderTexture::value(int x, int y) const {
    if (!created_)
        return 0;
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                   static_cast<std::size_t>(x)];
}

void RenderTexture::MarkChanged(const RectInt& rect) {
    if (NoteChange(rect))
        sumStale_ = true;
}

void RenderTexture::MarkChanged(const RectInt& rect, std::int64_t sumChange) {
    // The signed step lets a negative change lower the sum. If the sum is already stale the result
    // does not matter, because Sum() replaces it with a full pass.
    if (NoteChange(rect))
        sum_ = static_cast<std::uint64_t>(static_cast<std::int64_t>(sum_) + sumChange);
}

bool RenderTexture::NoteChange(const RectInt& rect) {
    const RectInt clipped = RectInt::Intersect(rect, {0, 0, width_, height_});
    if (clipped.empty() || !created_)
        return false;
    ++version_;
    if (!covered_.empty())
        MarkTilesChanged(clipped);
    AddDirtyRect(clipped);
    return true;
}

// Expects a non-empty rectangle already clipped to the texture. Taking 1 off the exclusive maximum
// keeps a rectangle that ends exactly on a tile border from marking the next tile.
void RenderTexture::MarkTilesChanged(const RectInt& rect) {
    for (int ty = rect.yMin() / kTile; ty <= (rect.yMax() - 1) / kTile; ++ty) {
        for (int tx = rect.xMin() / kTile; tx <= (rect.xMax() - 1) / kTile; ++tx) {
            auto index = static_cast<std::uint32_t>(ty * tilesX_ + tx);
            // The flag keeps a tile from entering the list twice, however many writes hit it
            // between refreshes.
            if (tileChanged_[index])
                continue;
            tileChanged_[index] = 1;
            changedTiles_.push_back(index);
        }
    }
}

void RenderTexture::AddDirtyRect(const RectInt& added) {
    // Inside a rectangle already listed, it adds nothing: the listed ones never touch each other, so
    // no other one touches it either.
    for (const RectInt& listed : dirtyRects_) {
        if (listed.Contains(added))
            return;
    }
    RectInt rect = added;
    for (auto it = dirtyRects_.begin(); it != dirtyRects_.end();) {
        if (it->Touches(rect)) {
            rect = RectInt::Union(rect, *it);
            dirtyRects_.erase(it);
            it = dirtyRects_.begin();  // the grown rectangle may now touch an earlier one
        } else {
            ++it;
        }
    }
    dirtyRects_.push_back(rect);
    // A ninth separate rectangle collapses the list into one box around them all, trading some
    // extra upload area for a short list.
    if (dirtyRects_.size() > kMaxDirtyRects) {
        RectInt all;
        for (const RectInt& r : dirtyRects_)
            all = RectInt::Union(all, r);
        dirtyRects_.assign(1, all);
    }
}

void RenderTexture::Fill(std::uint8_t value) {
    Create();
    if (!pixels_.empty())  // an empty target has no storage to pass to memset
        std::memset(pixels_.data(), value, pixels_.size());
    sum_ = static_cast<std::uint64_t>(pixels_.size()) * value;
    sumStale_ = false;
    // Each reduction is set outright for the uniform value, so tiles still waiting for a refresh
    // can be dropped below.
    for (Covered& c : covered_)
        c.reduction.SetUniform(value);
    for (std::uint32_t index : changedTiles_)
        tileChanged_[index] = 0;
    changedTiles_.clear();
    ++version_;
    dirtyRects_.assign(1, {0, 0, width_, height_});
}

void RenderTexture::RefreshReductions() {
    if (changedTiles_.empty())
        return;
    // The list of changed tiles is shared, so every reduction must take it in before it is
    // cleared; one left out would keep old sums.
    for (Covered& c : covered_)
        c.reduction.Refresh(pixels_.data(), width_, changedTiles_);
    for (std::uint32_t index : changedTiles_)
        tileChanged_[index] = 0;
    changedTiles_.clear();
}

std::uint64_t RenderTexture::Sum() {
    Create();
    if (sumStale_) {
        sum_ = FullSum();
        sumStale_ = false;
    }
    return sum_;
}

RenderTexture::CoveredSum RenderTexture::SumCovered(const std::shared_ptr<Texture2D>& source) {
    Create();
    // Brings the existing reductions up to date first; CoveredFor builds a new or outdated one
    // from all the pixels, so the totals match the current values either way.
    RefreshReductions();
    const TileReduction& reduction = CoveredFor(source).reduction;
    return {reduction.total(), reduction.count()};
}

// The returned reference points into covered_ and holds only until that list next changes.
RenderTexture::Covered& RenderTexture::CoveredFor(const std::shared_ptr<Texture2D>& source) {
    std::erase_if(covered_, [](const Covered& c) { return c.source.expired(); });
    auto it = std::find_if(covered_.begin(), covered_.end(),
                           [&](const Covered& c) { return c.source.SameTexture(source); });
    if (it == covered_.end()) {
        // New entries go to the end, so the front one is the longest in the list; it makes room
        // when four are held, even if it was used recently.
        if (covered_.size() >= kMaxCovered)
            covered_.erase(covered_.begin());
        it = covered_.emplace(covered_.end());
    }
    // An entry for the same texture is rebuilt when the texture has changed since, because its
    // coverage bits may differ.
    if (!it->source.Matches(source)) {
        it->source = TextureVersion(source);
        it->reduction.Reset(width_, height_, CoverageBits(*source));
        it->reduction.RefreshAll(pixels_.data(), width_);
    }
    return *it;
}

// One 16-bit word per tile and pixel row, with bit x % kTile for each pixel, so kTile must not
// exceed 16.
std::vector<std::uint16_t> RenderTexture::CoverageBits(const Texture2D& source) const {
    const int tilesX = tilesX_;
    std::vector<std::uint16_t> bits(static_cast<std::size_t>(tilesX) * static_cast<std::size_t>(height_), 0);
    const int sw = source.width(), sh = source.height();
    if (sw == 0 || sh == 0)
        return bits;
    // Source pixels [first(i), first(i + 1)) lie under target pixel i; at least one always does.
    auto first = [](int i, int sourceSize, int targetSize) {
        // Widened so that the product cannot overflow int. With a source 10 wide and a target 4
        // wide, target pixel 1 covers source pixels 2 to 4; with a source 2 wide, pixels 0 and 1
        // both look at source pixel 0.
        return static_cast<int>(static_cast<long long>(i) * sourceSize / targetSize);
    };
    for (int y = 0; y < height_; ++y) {
        int sy0 = first(y, sh, height_), sy1 = std::max(sy0 + 1, first(y + 1, sh, height_));
        for (int x = 0; x < width_; ++x) {
            int sx0 = first(x, sw, width_), sx1 = std::max(sx0 + 1, first(x + 1, sw, width_));
            bool shows = false;
            for (int sy = sy0; sy < sy1 && !shows; ++sy) {
                for (int sx = sx0; sx < sx1 && !shows; ++sx)
                    shows = source.GetPixel32(sx, sy).a != 0;
            }
            if (shows)
                bits[static_cast<std::size_t>(y) * tilesX + x / kTile] |=
                    static_cast<std::uint16_t>(1u << (x % kTile));
        }
    }
    return bits;
}

std::uint64_t RenderTexture::FullSum() const {
    std::uint64_t sum = 0;
    // A texture without storage skips the loop and sums to 0. Tiles at the right and top edges are
    // cut to the pixels that remain.
    for (int y = 0; y < height_ && created_; y += kTile) {
        for (int x = 0; x < width_; x += kTile) {
            sum += kernels::SumTile(pixels_.data() + static_cast<std::size_t>(y) * width_ + x, width_,
                                    std::min(kTile, width_ - x), std::min(kTile, height_ - y));
        }
    }
    return sum;
}

// Counts capacity rather than size, since reserved memory is held whether used or not.
std::size_t RenderTexture::bookkeepingBytes() const {
    std::size_t bytes = tileChanged_.capacity() + changedTiles_.capacity() * sizeof(std::uint32_t) +
                        dirtyRects_.capacity() * sizeof(RectInt);
    for (const Covered& c : covered_)
        bytes += c.reduction.memoryBytes();
    return bytes;
}

}  // namespace engine
