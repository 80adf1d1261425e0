#include "platform/FontLocator.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace platform {

namespace {

// The code points of a UTF-8 text; decoding stops at the first broken sequence.
FcCharSet* CharSetOf(const std::string& text) {
    FcCharSet* set = FcCharSetCreate();
    const FcChar8* at = reinterpret_cast<const FcChar8*>(text.c_str());
    int left = static_cast<int>(text.size());
    while (left > 0) {
        FcChar32 code = 0;
        const int used = FcUtf8ToUcs4(at, &code, left);
        if (used <= 0)
            break;
        if (code != ' ')
            FcCharSetAddChar(set, code);
        at += used;
        left -= used;
    }
    return set;
}

}  // namespace

FontFace FontLocator::FindCovering(const std::string& sample) {
    // A configuration of our own: the global one lives as long as the process and is shared with Cairo.
    std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
    if (!config)
        return {};
    std::unique_ptr<FcCharSet, decltype(&FcCharSetDestroy)> wanted(CharSetOf(sample), FcCharSetDestroy);
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(FcPatternCreate(), FcPatternDestroy);
    FcPatternAddCharSet(pattern.get(), FC_CHARSET, wanted.get());
    FcPatternAddString(pattern.get(), FC_LANG, reinterpret_cast<const FcChar8*>("zh-cn"));
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    FcConfigSubstitute(config.get(), pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> match(
        FcFontMatch(config.get(), pattern.get(), &result), FcPatternDestroy);
    if (!match)
        return {};
    FcCharSet* has = nullptr;
    FcChar8* file = nullptr;
    int index = 0;
    if (FcPatternGetCharSet(match.get(), FC_CHARSET, 0, &has) != FcResultMatch ||
        FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch)
        return {};
    // The best match may still lack the glyphs when no installed font has them.
    if (FcCharSetSubtractCount(wanted.get(), has) != 0)
        return {};
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
    return {reinterpret_cast<const char*>(file), index};
}

void FontLocator::ReleaseCaches() {
    FcFini();
}

}  // namespace platform
