#pragma once

#include <string>

namespace platform {

// A font file and the face inside it (collections hold several).
struct FontFace {
    std::string path;
    int index = 0;
    bool found() const { return !path.empty(); }
};

// Finds the font that text is drawn with: one that covers Chinese as well as Latin text, asked of
// fontconfig (in a browser, the font packed with the page). Text such as "关卡 13" must come out whole, so a
// font without those glyphs is no answer.
class FontLocator {
  public:
    // A face covering every character of sample, or none.
    static FontFace FindCovering(const std::string& sample);
    // The named file when given (an error is logged when it cannot be read), else FindCovering.
    static FontFace Choose(const std::string& settingPath);
    // Hands back what the font search keeps for the rest of the process.
    static void ReleaseCaches();

    static constexpr const char* kSample = "关卡 13 Level";
};

}  // namespace platform
