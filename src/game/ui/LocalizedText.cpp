/*
 * Keeps a key and suffix in a component on the label's own object, from which ApplyAccess can
 * rebuild the text at any time. Both static methods find or add that component, fill it in and
 * apply it at once.
 */
#include "game/ui/LocalizedText.h"

#include "engine/GameObject.h"
#include "game/core/Strings.h"

namespace game {

namespace {

LocalizedText& On(engine::Text& text) {
    auto* localized = text.gameObject().GetComponent<LocalizedText>();
    return localized ? *localized : text.gameObject().AddComponent<LocalizedText>();
}

}  // namespace

LocalizedText& LocalizedText::Attach(engine::Text& text, std::string key) {
    LocalizedText& localized = On(text);
    // An earlier suffix is kept here, whereas Show replaces it.
    localized.key = std::move(key);
    localized.ApplyAccess();
    return localized;
}

void LocalizedText::Show(engine::Text* text, std::string key, std::string suffix) {
    if (!text)
        return;
    LocalizedText& localized = On(*text);
    localized.key = std::move(key);
    localized.suffix = std::move(suffix);
    localized.ApplyAccess();
}

void LocalizedText::ApplyAccess() {
    // Without a key the label keeps the text it already has.
    if (auto* text = GetComponent<engine::Text>(); text && !key.empty())
        text->SetText(Strings::Get(key) + suffix);
}

}  // namespace game
