/*
 * Computes a fingerprint of a level's make-up and judges whether saved progress still fits it.
 * LevelShape::Of describes the level as it is now, and MismatchWith compares progress with that
 * description, returning the first reason against it or an empty string.
 */
#include "game/level/LevelProgress.h"

#include <cstdint>

namespace game {

namespace {

// FNV-1a over the bytes given, kept to 31 bits so it is a plain non-negative store value.
class Fingerprint {
  public:
    void Add(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        // Unsigned arithmetic wraps modulo 2^32, which the hash depends on. The order of the bytes
        // matters, so swapped colours change the result.
        for (std::size_t i = 0; i < size; ++i)
            hash_ = (hash_ ^ bytes[i]) * 16777619u;
    }
    void Add(int value) { Add(&value, sizeof value); }
    // Clearing the top bit keeps the cast to int from turning negative.
    int Value() const { return static_cast<int>(hash_ & 0x7fffffffu); }

  private:
    std::uint32_t hash_ = 2166136261u;
};

bool InPalette(int color, int paletteSize) {
    return color >= 0 && color < paletteSize;
}
}  // namespace

LevelShape LevelShape::Of(const std::string& name, int strokes, const std::vector<ColorHolder>& palettes) {
    LevelShape shape;
    shape.strokes = strokes;
    Fingerprint print;
    print.Add(name.data(), name.size());
    print.Add(strokes);
    for (const ColorHolder& palette : palettes) {
        shape.paletteSizes.push_back(static_cast<int>(palette.colors.size()));
        // Hashing each size ahead of its colours keeps group borders visible: the same three
        // colours split 2+1 or 1+2 give different input.
        print.Add(shape.paletteSizes.back());
        for (engine::Color colour : palette.colors) {
            const engine::Color32 bytes = engine::Color32::From(colour);
            print.Add(&bytes, sizeof bytes);
        }
    }
    shape.picture = print.Value();
    return shape;
}

// The order of the checks matters: later ones index paletteSizes and rely on the group count
// having been checked.
std::string LevelProgress::MismatchWith(const LevelShape& shape) const {
    if (picture != shape.picture)
        return "it was made on another version of the picture";
    if (strokes < 0 || strokes > shape.strokes)
        return std::to_string(strokes) + " finished strokes of " + std::to_string(shape.strokes);
    const int groupCount = static_cast<int>(shape.paletteSizes.size());
    // Equality is refused as well, because one group must remain as the current one. Three groups
    // allow 0 to 2 confirmed.
    if (groups() >= groupCount)
        return std::to_string(groups()) + " confirmed groups of " + std::to_string(groupCount);
    if (Drawing(shape) && (groups() > 0 || color != kNoColor))
        return "colours are kept for a level still in its outline phase";
    for (int g = 0; g < groups(); ++g) {
        if (!InPalette(groupColors[static_cast<std::size_t>(g)],
                       shape.paletteSizes[static_cast<std::size_t>(g)]))
            return "group " + std::to_string(g + 1) + " has colour " +
                   std::to_string(groupColors[static_cast<std::size_t>(g)]) + " outside its palette";
    }
    // groups() is the index of the current group, in range thanks to the count check above.
    if (color != kNoColor && !InPalette(color, shape.paletteSizes[static_cast<std::size_t>(groups())]))
        return "the current group has colour " + std::to_string(color) + " outside its palette";
    return {};
}

}  // namespace game
