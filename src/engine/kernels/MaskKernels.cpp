#include "engine/kernels/MaskKernels.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace engine::kernels {

namespace {

// Each row loop is a plain byte loop so the compiler turns it into packed min/add/sub instructions;
// the sum change rides along in the same pass.
template <typename Op>
std::int64_t BlendRows(std::uint8_t* dst, int dstStride, const std::uint8_t* src, int srcStride, int w, int h,
                       Op op) {
    std::int64_t change = 0;
    for (int y = 0; y < h; ++y) {
        std::uint8_t* __restrict d = dst + static_cast<std::ptrdiff_t>(y) * dstStride;
        const std::uint8_t* __restrict s = src + static_cast<std::ptrdiff_t>(y) * srcStride;
        std::int32_t rowChange = 0;
        for (int x = 0; x < w; ++x) {
            const std::uint8_t before = d[x];
            d[x] = op(before, s[x]);
            rowChange += d[x] - before;
        }
        change += rowChange;
    }
    return change;
}

std::uint8_t SaturatingAdd(std::uint8_t d, std::uint8_t s) {
    std::uint8_t room = static_cast<std::uint8_t>(255 - d);
    return static_cast<std::uint8_t>(d + std::min(s, room));
}
std::uint8_t FlooredSubtract(std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>(a - std::min(a, b));
}

std::uint32_t SumRow(const std::uint8_t* p, int w) {
    std::uint32_t sum = 0;
    for (int x = 0; x < w; ++x)
        sum += p[x];
    return sum;
}

#if defined(__SSE2__)
// Thirty-two zero bytes then thirty-two all-ones bytes: 32 bytes loaded at offset k keep the last k
// bytes of a wide vector, 16 bytes loaded at offset 16 + k the last k of a narrow one.
alignas(64) constexpr std::uint8_t kLastBytes[64] = {
    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
#endif

}  // namespace

#if defined(__SSE2__)
// The two blends every stamp uses, sixteen saturating byte operations per instruction. A row's last
// full vector is worked out from the original bytes before any store and written last, so a row of
// any width of at least one vector needs no byte-by-byte tail: the bytes it shares with the
// previous vector receive the same values twice (and count once in the sum change). Rows of whole
// vectors skip it. Each byte moves one way only (up when adding, down when subtracting), so the sum
// change is the sum of absolute differences, sixteen bytes per instruction.
std::int64_t BlendSaturatingSse2(std::uint8_t* dst, int dstStride, const std::uint8_t* src, int srcStride,
                                 int w, int h, bool add) {
    const __m128i tailMask = _mm_loadu_si128(reinterpret_cast<const __m128i*>(kLastBytes + 16 + w % 16));
    __m128i moved = _mm_setzero_si128();
    for (int y = 0; y < h; ++y) {
        std::uint8_t* d = dst + static_cast<std::ptrdiff_t>(y) * dstStride;
        const std::uint8_t* s = src + static_cast<std::ptrdiff_t>(y) * srcStride;
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + w - 16));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + w - 16));
        const __m128i last = add ? _mm_adds_epu8(a, b) : _mm_subs_epu8(a, b);
        for (int x = 0; x + 16 <= w; x += 16) {
            __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + x));
            __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + x));
            __m128i r = add ? _mm_adds_epu8(dv, sv) : _mm_subs_epu8(dv, sv);
            moved = _mm_add_epi64(moved, _mm_sad_epu8(r, dv));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), r);
        }
        if (w % 16 != 0) {
            moved =
                _mm_add_epi64(moved, _mm_sad_epu8(_mm_and_si128(last, tailMask), _mm_and_si128(a, tailMask)));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + w - 16), last);
        }
    }
    const std::int64_t total = _mm_cvtsi128_si64(moved) + _mm_cvtsi128_si64(_mm_unpackhi_epi64(moved, moved));
    return add ? total : -total;
}
#endif

#if defined(__x86_64__) && defined(__GNUC__)
// The same with 32 bytes per instruction, for processors that have AVX2; chosen at run time so the
// baseline build still runs everywhere. The brush stamps' rows are often whole vectors; they skip the
// tail's loads.
template <bool add>
__attribute__((target("avx2"))) __m256i Saturate(__m256i d, __m256i s) {
    return add ? _mm256_adds_epu8(d, s) : _mm256_subs_epu8(d, s);
}

// Rows of whole vectors, kRows at a time with every load before the first store, so that the stores
// do not hold up the next rows' loads.
template <bool add, int kRows>
__attribute__((target("avx2"))) void BlendWholeRowsAvx2(std::uint8_t* d, int dstStride, const std::uint8_t* s,
                                                        int srcStride, int w, __m256i& moved) {
    for (int x = 0; x < w; x += 32) {
        __m256i before[kRows], after[kRows];
        for (int k = 0; k < kRows; ++k) {
            before[k] = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + k * dstStride + x));
            after[k] = Saturate<add>(
                before[k], _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + k * srcStride + x)));
        }
        for (int k = 0; k < kRows; ++k) {
            moved = _mm256_add_epi64(moved, _mm256_sad_epu8(after[k], before[k]));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + k * dstStride + x), after[k]);
        }
    }
}

template <bool add>
__attribute__((target("avx2"))) std::int64_t BlendSaturatingAvx2(std::uint8_t* dst, int dstStride,
                                                                 const std::uint8_t* src, int srcStride,
                                                                 int w, int h) {
    constexpr int kRowsAtOnce = 4;
    const int whole = w - w % 32;
    const __m256i tailMask = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(kLastBytes + w % 32));
    __m256i moved = _mm256_setzero_si256();
    int y = 0;
    if (whole == w) {
        for (; y + kRowsAtOnce <= h; y += kRowsAtOnce) {
            BlendWholeRowsAvx2<add, kRowsAtOnce>(dst + static_cast<std::ptrdiff_t>(y) * dstStride, dstStride,
                                                 src + static_cast<std::ptrdiff_t>(y) * srcStride, srcStride,
                                                 w, moved);
        }
    }
    for (; y < h; ++y) {
        std::uint8_t* d = dst + static_cast<std::ptrdiff_t>(y) * dstStride;
        const std::uint8_t* s = src + static_cast<std::ptrdiff_t>(y) * srcStride;
        if (whole == w) {
            BlendWholeRowsAvx2<add, 1>(d, dstStride, s, srcStride, w, moved);
            continue;
        }
        const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + w - 32));
        const __m256i last =
            Saturate<add>(a, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + w - 32)));
        BlendWholeRowsAvx2<add, 1>(d, dstStride, s, srcStride, whole, moved);
        moved = _mm256_add_epi64(
            moved, _mm256_sad_epu8(_mm256_and_si256(last, tailMask), _mm256_and_si256(a, tailMask)));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + w - 32), last);
    }
    const __m128i halves = _mm_add_epi64(_mm256_castsi256_si128(moved), _mm256_extracti128_si256(moved, 1));
    const std::int64_t total =
        _mm_cvtsi128_si64(halves) + _mm_cvtsi128_si64(_mm_unpackhi_epi64(halves, halves));
    return add ? total : -total;
}

bool HasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

std::int64_t BlendBlock(std::uint8_t* dst, int dstStride, const std::uint8_t* src, int srcStride, int w,
                        int h, BlendOp op) {
#if defined(__x86_64__) && defined(__GNUC__)
    if (w >= 32 && (op == BlendOp::Add || op == BlendOp::ReverseSubtract) && HasAvx2()) {
        return op == BlendOp::Add ? BlendSaturatingAvx2<true>(dst, dstStride, src, srcStride, w, h)
                                  : BlendSaturatingAvx2<false>(dst, dstStride, src, srcStride, w, h);
    }
#endif
#if defined(__SSE2__)
    if (w >= 16 && (op == BlendOp::Add || op == BlendOp::ReverseSubtract))
        return BlendSaturatingSse2(dst, dstStride, src, srcStride, w, h, op == BlendOp::Add);
#endif
    switch (op) {
        case BlendOp::Add:
            return BlendRows(dst, dstStride, src, srcStride, w, h, SaturatingAdd);
        case BlendOp::Subtract:
            return BlendRows(dst, dstStride, src, srcStride, w, h,
                             [](std::uint8_t d, std::uint8_t s) { return FlooredSubtract(s, d); });
        case BlendOp::ReverseSubtract:
            return BlendRows(dst, dstStride, src, srcStride, w, h, FlooredSubtract);
        case BlendOp::Min:
            return BlendRows(dst, dstStride, src, srcStride, w, h,
                             [](std::uint8_t d, std::uint8_t s) { return std::min(d, s); });
        case BlendOp::Max:
            return BlendRows(dst, dstStride, src, srcStride, w, h,
                             [](std::uint8_t d, std::uint8_t s) { return std::max(d, s); });
    }
    return 0;
}

std::uint32_t SumTile(const std::uint8_t* p, int stride, int w, int h) {
#if defined(__SSE2__)
    if (w == 16) {
        // One sum-of-absolute-differences against zero adds sixteen bytes at once.
        __m128i acc = _mm_setzero_si128();
        const __m128i zero = _mm_setzero_si128();
        for (int y = 0; y < h; ++y) {
            __m128i row = _mm_loadu_si128(
                reinterpret_cast<const __m128i*>(p + static_cast<std::ptrdiff_t>(y) * stride));
            acc = _mm_add_epi64(acc, _mm_sad_epu8(row, zero));
        }
        return static_cast<std::uint32_t>(_mm_cvtsi128_si32(acc) + _mm_cvtsi128_si32(_mm_srli_si128(acc, 8)));
    }
#endif
    std::uint32_t sum = 0;
    for (int y = 0; y < h; ++y)
        sum += SumRow(p + static_cast<std::ptrdiff_t>(y) * stride, w);
    return sum;
}

std::uint32_t SumTileCovered(const std::uint8_t* p, int stride, int w, int h, const std::uint16_t* bits,
                             int bitsStride) {
    const std::uint16_t full = static_cast<std::uint16_t>((1u << w) - 1u);
    std::uint32_t sum = 0;
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* row = p + static_cast<std::ptrdiff_t>(y) * stride;
        std::uint32_t word = bits[static_cast<std::ptrdiff_t>(y) * bitsStride];
        // Rows wholly inside or outside the surface are the common case; only edges go bit by bit.
        if (word == full) {
            sum += SumRow(row, w);
            continue;
        }
        while (word != 0) {
            int x = __builtin_ctz(word);
            sum += row[x];
            word &= word - 1;
        }
    }
    return sum;
}

void ComposeMaskedRow(const Color32* image, const std::uint8_t* mask, const int* maskColumn, Color32* out,
                      int count) {
    for (int i = 0; i < count; ++i) {
        Color32 c = image[i];
        unsigned scaled = static_cast<unsigned>(c.a) * (255u - mask[maskColumn[i]]) + 128u;
        c.a = static_cast<std::uint8_t>((scaled + (scaled >> 8)) >> 8);  // exact rounded division by 255
        out[i] = c;
    }
}

}  // namespace engine::kernels
