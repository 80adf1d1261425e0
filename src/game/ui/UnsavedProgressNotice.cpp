/*
 * Builds a temporary banner on its own canvas when preferences are not persistent. The canvas root
 * owns everything created here, so keeping it across scenes and destroying it later covers the
 * banner and its label too.
 */
#include "game/ui/UnsavedProgressNotice.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/PlayerPrefs.h"
#include "engine/UiBuilder.h"
#include "engine/World.h"
#include "game/ui/LocalizedText.h"

namespace game {

namespace {

using Place = engine::UiBuilder::Place;

constexpr engine::Vector2 kDesignSize{1080.0f, 1920.0f};
const engine::Color kBanner{0.55f, 0.12f, 0.1f, 0.92f};

}  // namespace

void UnsavedProgressNotice::ShowOnceIfUnsaved() {
    static bool shown = false;
    // The flag lasts for the whole run and is set only when the banner is really built, so a call
    // made while the store is persistent does not use up the one showing.
    if (engine::PlayerPrefs::persistent() || shown)
        return;
    shown = true;
    engine::GameObject& root =
        engine::UiBuilder::ScaledCanvas(kObjectName, nullptr, engine::Canvas::RenderMode::ScreenSpaceOverlay,
                                        kDesignSize, 0.5f, kSortingOrder)
            .gameObject();
    // Lets the banner live out its time even if another scene loads meanwhile.
    engine::DontDestroyOnLoad(root);
    engine::GameObject& banner = engine::UiBuilder::Node(
        "Banner", root.transform(), Place{{0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -150.0f}, {0.0f, 170.0f}});
    engine::UiBuilder::AddImage(banner, nullptr, kBanner);
    // The label is created without text and gets its wording from LocalizedText through the
    // kMessage key.
    LocalizedText::Attach(engine::UiBuilder::Label("Text", banner.transform(),
                                                   Place{{0.0f, 0.0f}, {1.0f, 1.0f}, {}, {-80.0f, -30.0f}},
                                                   std::string(), 44, engine::Color::white()),
                          kMessage);
    // The delayed destroy is the banner's only way out; no button closes it.
    engine::Destroy(root, kSeconds);
}

}  // namespace game
