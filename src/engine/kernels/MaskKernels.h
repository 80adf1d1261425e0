#pragma once

#include <cstdint>

#include "engine/Color.h"

namespace engine::kernels {

// How a source value combines with the value already in the target, as the device's blend unit.
enum class BlendOp { Add = 0, Subtract = 1, ReverseSubtract = 2, Min = 3, Max = 4 };

// dst = op(dst, src) over a w × h block, results clamped to 0..255. Returns how much the block's sum
// changed, worked out in the same pass.
std::int64_t BlendBlock(std::uint8_t* dst, int dstStride, const std::uint8_t* src, int srcStride, int w,
                        int h, BlendOp op);

// Sum of a block of at most 16 × 16 values.
std::uint32_t SumTile(const std::uint8_t* p, int stride, int w, int h);
// The same, counting only the values whose bit is set: bits[row] bit i stands for column i.
std::uint32_t SumTileCovered(const std::uint8_t* p, int stride, int w, int h, const std::uint16_t* bits,
                             int bitsStride);

// out[i] = image[i] with its alpha scaled by (255 - mask[maskColumn[i]]) / 255, rounded.
void ComposeMaskedRow(const Color32* image, const std::uint8_t* mask, const int* maskColumn, Color32* out,
                      int count);

}  // namespace engine::kernels
