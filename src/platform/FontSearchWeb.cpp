#include "platform/FontLocator.h"

#include <filesystem>

namespace platform {

namespace {
// The page packs one font that covers both scripts; a browser has no font catalogue to ask.
constexpr const char* kPackedFont = "/fonts/game-font.ttc";
}  // namespace

FontFace FontLocator::FindCovering(const std::string&) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(kPackedFont, ec))
        return {};
    return {kPackedFont, 0};
}

void FontLocator::ReleaseCaches() {}

}  // namespace platform
