/*
 * Checks the packed block blend against a plain model that works out one byte at a time. Random
 * bytes fill a target and a source, the kernel blends a block in place inside the larger target,
 * and each target byte is then compared with the model's answer for the copy taken beforehand. The
 * change of sum the kernel returns is checked against the differences added up in the same pass.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "engine/kernels/MaskKernels.h"

using engine::kernels::BlendBlock;
using engine::kernels::BlendOp;

namespace {

std::uint8_t Expected(std::uint8_t d, std::uint8_t s, BlendOp op) {
    switch (op) {
        case BlendOp::Add:
            // The sum is formed as an int, so 200 + 100 is 300 and is capped at 255 before it is
            // narrowed to a byte.
            return static_cast<std::uint8_t>(std::min(255, d + s));
        case BlendOp::Subtract:
            // The target is taken from the source here: d = 50, s = 100 gives 50, while the
            // reversed case below floors the same pair at 0.
            return static_cast<std::uint8_t>(std::max(0, s - d));
        case BlendOp::ReverseSubtract:
            return static_cast<std::uint8_t>(std::max(0, d - s));
        case BlendOp::Min:
            return std::min(d, s);
        case BlendOp::Max:
            return std::max(d, s);
    }
    return d;
}

// Every width from one byte to past two wide vectors, for every operation, inside a larger target whose
// bytes around the block must stay as they were (the packed paths overlap their last vector), and the
// change of the block's sum it reports counts each byte once.
TEST(BlendBlock, EveryWidthGivesTheByteByByteResultAndTouchesOnlyTheBlock) {
    std::mt19937 random(11);
    const BlendOp ops[] = {BlendOp::Add, BlendOp::Subtract, BlendOp::ReverseSubtract, BlendOp::Min,
                           BlendOp::Max};
    // At width 80 the block ends at column 87, which leaves 25 columns of the 112 to catch writes
    // past its right edge.
    constexpr int kStride = 112, kRows = 5, kLeft = 7, kTop = 1, kSourceStride = 90;
    for (BlendOp op : ops) {
        for (int w = 1; w <= 80; ++w) {
            std::vector<std::uint8_t> target(kStride * (kRows + 2)), source(kSourceStride * kRows);
            for (auto& v : target)
                v = static_cast<std::uint8_t>(random());
            for (auto& v : source)
                v = static_cast<std::uint8_t>(random());
            const std::vector<std::uint8_t> before = target;
            const std::int64_t change = BlendBlock(target.data() + kTop * kStride + kLeft, kStride,
                                                   source.data(), kSourceStride, w, kRows, op);
            std::int64_t expectedChange = 0;
            for (int y = 0; y < kRows + 2; ++y) {
                for (int x = 0; x < kStride; ++x) {
                    const std::size_t i = static_cast<std::size_t>(y * kStride + x);
                    const bool inside = y >= kTop && y < kTop + kRows && x >= kLeft && x < kLeft + w;
                    const std::uint8_t want =
                        inside ? Expected(
                                     before[i],
                                     source[static_cast<std::size_t>((y - kTop) * kSourceStride + x - kLeft)],
                                     op)
                               : before[i];
                    ASSERT_EQ(target[i], want)
                        << "op " << static_cast<int>(op) << " width " << w << " at " << x << "," << y;
                    // Signed, because the subtracting operations and Min lower bytes and make the
                    // total negative.
                    expectedChange += static_cast<std::int64_t>(want) - before[i];
                }
            }
            ASSERT_EQ(change, expectedChange) << "op " << static_cast<int>(op) << " width " << w;
        }
    }
}

}  // namespace
