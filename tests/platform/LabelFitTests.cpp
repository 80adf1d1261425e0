#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "game/core/Accessibility.h"
#include "game/core/Preferences.h"
#include "game/core/Strings.h"
#include "game/level/UnloadedPictureNotice.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/UnsavedProgressNotice.h"
#include "platform/FontLocator.h"
#include "platform/TextCache.h"
#include "support/ScreenTour.h"

namespace {

using game::Language;

std::string PathOf(const engine::GameObject& object) {
    std::string path = object.name();
    for (const engine::Transform* t = object.transform().parent(); t; t = t->parent())
        path = t->gameObject().name() + "/" + path;
    return path;
}

bool HasLetters(const std::string& text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return !std::isdigit(static_cast<unsigned char>(c)) && c != ' '; });
}

// Labels are laid out on the 1080-wide design, which is the screen's pixels on a 1080 x 1920 phone, so
// a label drawn at its font size and wrapped at its width must fit its rectangle.
struct LabelFit : ::testing::Test {
    LabelFit() : target(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888)) {
        renderer = SDL_CreateSoftwareRenderer(target);
        labels = std::make_unique<platform::TextCache>(renderer, platform::FontLocator::Choose({}));
    }
    ~LabelFit() override {
        labels.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(target);
    }

    // Where the label's text is wrong or does not fit, for that scene; empty when it is right.
    std::string Fault(const engine::Text& text, Language language) {
        const std::string where = PathOf(text.gameObject()) + " \"" + text.text() + "\"";
        auto* localized = text.gameObject().GetComponent<game::LocalizedText>();
        if (!localized && HasLetters(text.text()))
            return where + " is not from the string tables";
        if (localized && !game::Strings::Of(language).contains(localized->key))
            return where + " has no entry \"" + localized->key + "\"";
        const auto* rect = dynamic_cast<const engine::RectTransform*>(&text.transform());
        const float width = rect->rect().width;
        const float height = rect->rect().height;
        const bool bold = text.fontStyle() == engine::Text::FontStyle::Bold;
        // Wrapped lines take the whole width, so the width a word needs is measured on its own line.
        std::istringstream words(text.text());
        for (std::string word; words >> word;) {
            const int wide =
                labels->Get(word, text.fontSize(), bold, 0, platform::TextCache::Align::Left).width;
            if (static_cast<float>(wide) > width)
                return where + ": \"" + word + "\" needs " + std::to_string(wide) + " of " +
                       std::to_string(static_cast<int>(width));
        }
        const int tall = labels
                             ->Get(text.text(), text.fontSize(), bold, static_cast<int>(width),
                                   platform::TextCache::Align::Left)
                             .height;
        if (static_cast<float>(tall) > height)
            return where + " needs " + std::to_string(tall) + " of " +
                   std::to_string(static_cast<int>(height)) + " in height";
        return {};
    }

    SDL_Surface* target;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<platform::TextCache> labels;
};

TEST_F(LabelFit, EveryLabelOfEveryScreenComesFromTheTablesAndFitsItsBoxInEachLanguage) {
    ASSERT_TRUE(labels->hasFont()) << "install a font that covers Chinese (scripts/install-deps)";
    for (Language language : {Language::Chinese, Language::English}) {
        testsupport::ScreenTour tour;
        game::Accessibility::SetLanguage(language);
        // The widest level number players reach.
        game::Preferences::SetLevelNumber(888);
        int checked = 0;
        for (const char* scene : testsupport::ScreenTour::kScenes) {
            tour.Visit(scene);
            for (engine::Text* text : tour.All<engine::Text>()) {
                if (text->text().empty())
                    continue;
                const std::string fault = Fault(*text, language);
                EXPECT_TRUE(fault.empty())
                    << "language " << static_cast<int>(language) << ", " << scene << ": " << fault;
                ++checked;
            }
            labels->EndFrame();
        }
        EXPECT_GT(checked, 100);
    }
}

// The notices that cover a screen when something went wrong speak the player's language too, follow a
// change of it at once, and fit.
TEST_F(LabelFit, TheFaultNoticesFitTheirBoxesInEachLanguage) {
    testsupport::ScreenTour tour;
    game::UnloadedPictureNotice::Show([] {});
    // Shown once a process, while the store keeps values in memory as the test world's does.
    game::UnsavedProgressNotice::ShowOnceIfUnsaved();
    for (Language language : {Language::Chinese, Language::English, Language::Chinese}) {
        game::Accessibility::SetLanguage(language);
        int checked = 0;
        for (engine::Text* text : tour.All<engine::Text>()) {
            const std::string fault = Fault(*text, language);
            EXPECT_TRUE(fault.empty()) << "language " << static_cast<int>(language) << ": " << fault;
            if (auto* localized = text->gameObject().GetComponent<game::LocalizedText>()) {
                EXPECT_EQ(text->text(), game::Strings::Get(localized->key, language)) << "follows the change";
            }
            ++checked;
        }
        EXPECT_GE(checked, 2) << "the unloaded picture's message and button";
        labels->EndFrame();
    }
}

// Both tables name the same texts, so a text added to one language is never missing from the other.
TEST(StringTables, EveryLanguageHasEveryEntry) {
    const auto& chinese = game::Strings::Of(Language::Chinese);
    const auto& english = game::Strings::Of(Language::English);
    for (const auto& [key, text] : chinese) {
        EXPECT_TRUE(english.contains(key)) << key;
        EXPECT_FALSE(text.empty()) << key;
    }
    for (const auto& [key, text] : english) {
        EXPECT_TRUE(chinese.contains(key)) << key;
        EXPECT_FALSE(text.empty()) << key;
    }
}

}  // namespace

namespace {

// The code points of UTF-8 text (the tables are written by hand, so well formed).
std::vector<Uint32> CodePoints(std::string_view text) {
    std::vector<Uint32> points;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        Uint32 point = length == 1 ? lead : lead & (0x7Fu >> length);
        for (int k = 1; k < length && i + static_cast<std::size_t>(k) < text.size(); ++k)
            point = point << 6 | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3Fu);
        points.push_back(point);
        i += static_cast<std::size_t>(length);
    }
    return points;
}

TEST(Fonts, TheChosenFontDrawsEveryCharacterOfEveryLanguage) {
    const platform::FontFace face = platform::FontLocator::Choose({});
    ASSERT_TRUE(face.found());
    ASSERT_EQ(TTF_Init(), 0);
    TTF_Font* font = TTF_OpenFontIndex(face.path.c_str(), 20, face.index);
    ASSERT_TRUE(font);
    for (Language language : {Language::Chinese, Language::English}) {
        for (const auto& [key, text] : game::Strings::Of(language)) {
            for (Uint32 point : CodePoints(text))
                EXPECT_TRUE(TTF_GlyphIsProvided32(font, point)) << key << " U+" << std::hex << point;
        }
    }
    TTF_CloseFont(font);
    TTF_Quit();
}

}  // namespace
