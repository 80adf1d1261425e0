/*
 * Picks the font face for text: the configured file if there is one, otherwise what FindCovering
 * returns for the sample text.
 */
#include "platform/FontLocator.h"

#include <filesystem>

#include "engine/Debug.h"

namespace platform {

FontFace FontLocator::Choose(const std::string& settingPath) {
    if (!settingPath.empty()) {
        // With an error_code, a path that cannot be examined gives false instead of an exception.
        std::error_code ec;
        if (std::filesystem::is_regular_file(settingPath, ec))
            return {settingPath, 0};
        engine::Debug::LogError("Font file \"" + settingPath +
                                "\" cannot be read; looking for an installed font");
    }
    return FindCovering(kSample);
}

}  // namespace platform
