/*
 * Shows a consent question on a card over a dimmed screen and passes the player's choice to a
 * single callback. Show creates the panel, stores the callback and builds the view, whose two
 * buttons both lead to Answer with true or false. Answer closes the panel and then reports the
 * choice, and later calls are ignored.
 */
#include "game/services/LocalConsentPanel.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/UiBuilder.h"
#include "engine/World.h"
#include "game/core/Strings.h"
#include "game/services/LocalPanelBuilder.h"
#include "game/services/Services.h"

namespace game {

namespace {

using Place = LocalPanelBuilder::Place;

const engine::Color kDim{0.0f, 0.0f, 0.0f, 0.6f};
const engine::Color kCard{0.98f, 0.98f, 0.97f, 1.0f};
const engine::Color kInk{0.12f, 0.12f, 0.14f, 1.0f};
const engine::Color kAgree{0.16f, 0.45f, 0.85f, 1.0f};
const engine::Color kDecline{0.86f, 0.87f, 0.9f, 1.0f};

}  // namespace

LocalConsentPanel& LocalConsentPanel::Show(std::function<void(bool personalised)> answered) {
    engine::GameObject& root = LocalPanelBuilder::Overlay("Consent Form", kSortingOrder);
    auto& panel = root.AddComponent<LocalConsentPanel>();
    panel.answered_ = std::move(answered);
    panel.Build();
    return panel;
}

void LocalConsentPanel::Build() {
    engine::Image& dim = LocalPanelBuilder::Panel("Dim", transform(), Place::Fill(), kDim);
    engine::Image& card = LocalPanelBuilder::Panel("Card", dim.transform(),
                                                   Place::At({0.5f, 0.5f}, {}, {900.0f, 760.0f}), kCard);
    engine::Transform& body = card.transform();
    engine::UiBuilder::Label("Title", body, Place::At({0.5f, 1.0f}, {0.0f, -90.0f}, {820.0f, 110.0f}),
                             game::Strings::Get(game::TextKeys::ConsentTitle), 64, kInk,
                             engine::Text::FontStyle::Bold);
    engine::UiBuilder::Label("Message", body, Place::At({0.5f, 0.5f}, {0.0f, 40.0f}, {800.0f, 300.0f}),
                             game::Strings::Get(game::TextKeys::ConsentMessage), 40, kInk,
                             engine::Text::FontStyle::Normal, engine::TextAnchor::UpperLeft);
    // The two buttons sit at mirrored offsets of 190 and -190. Their positions are 380 apart and
    // each is 360 wide, which leaves a gap of 20 between them.
    agree_ = &LocalPanelBuilder::Button(
        kAgreeButtonName, body, Place::At({0.5f, 0.0f}, {190.0f, 110.0f}, {360.0f, 130.0f}),
        game::Strings::Get(game::TextKeys::Agree), kAgree, engine::Color::white());
    decline_ = &LocalPanelBuilder::Button(kDeclineButtonName, body,
                                          Place::At({0.5f, 0.0f}, {-190.0f, 110.0f}, {360.0f, 130.0f}),
                                          game::Strings::Get(game::TextKeys::Decline), kDecline, kInk);
    // Both handlers copy this Ref and test it before use, so a click that comes after the panel is
    // destroyed has no effect.
    const engine::Ref<LocalConsentPanel> self(this);
    agree_->onClick.Add([self] {
        if (self)
            self->Answer(true);
    });
    decline_->onClick.Add([self] {
        if (self)
            self->Answer(false);
    });
}

void LocalConsentPanel::Answer(bool personalised) {
    // The first answer counts. A second click before the panel has gone would otherwise report
    // another choice, perhaps the opposite one.
    if (over_)
        return;
    over_ = true;
    // The panel is marked for removal before the callback runs, so it goes away whatever the
    // callback does.
    engine::Destroy(gameObject());
    Services::Call([&] { answered_(personalised); });
}

}  // namespace game
