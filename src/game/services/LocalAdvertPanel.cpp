/*
 * Builds a full-screen advert from UI parts and runs it on a countdown of game time. Show creates
 * the panel, stores the two callbacks and builds the view. Update then lowers remaining_ and
 * redraws the bar and text until Finish ends the run. Whether earned_ is set decides the ending:
 * with it, the close button appears and the reward callback runs, and without it the panel closes
 * itself. Both the button and the automatic ending go through Close, which reports back through
 * closed_.
 */
#include "game/services/LocalAdvertPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/UiBuilder.h"
#include "engine/World.h"
#include "game/core/Strings.h"
#include "game/services/LocalPanelBuilder.h"
#include "game/services/Services.h"

namespace game {

namespace {

using Place = LocalPanelBuilder::Place;

const engine::Color kBackdrop{0.07f, 0.06f, 0.12f, 0.97f};
const engine::Color kBadge{1.0f, 0.78f, 0.1f, 1.0f};
const engine::Color kStage{0.18f, 0.32f, 0.62f, 1.0f};
const engine::Color kTrack{1.0f, 1.0f, 1.0f, 0.2f};
const engine::Color kCloseButton{0.85f, 0.85f, 0.88f, 1.0f};
const engine::Color kDark{0.1f, 0.1f, 0.12f, 1.0f};

}  // namespace

LocalAdvertPanel& LocalAdvertPanel::Show(const std::string& network, bool muted, std::function<void()> earned,
                                         std::function<void()> closed) {
    engine::GameObject& root = LocalPanelBuilder::Overlay("Advert " + network, kSortingOrder);
    auto& panel = root.AddComponent<LocalAdvertPanel>();
    // The callbacks have to be in place before Build, which reads earned_ to decide whether the
    // close button starts hidden.
    panel.earned_ = std::move(earned);
    panel.closed_ = std::move(closed);
    panel.Build(network, muted);
    return panel;
}

void LocalAdvertPanel::Build(const std::string& network, bool muted) {
    engine::Transform& root = transform();
    engine::Image& backdrop = LocalPanelBuilder::Panel("Backdrop", root, Place::Fill(), kBackdrop);
    engine::Transform& screen = backdrop.transform();

    engine::Image& badge = LocalPanelBuilder::Panel(
        "Badge", screen, Place::At({0.0f, 1.0f}, {115.0f, -90.0f}, {150.0f, 80.0f}), kBadge);
    engine::UiBuilder::Label("Badge Text", badge.transform(), Place::Fill(),
                             game::Strings::Get(game::TextKeys::AdvertBadge), 44, kDark,
                             engine::Text::FontStyle::Bold);

    engine::Image& stage = LocalPanelBuilder::Panel(
        "Stage", screen, Place::At({0.5f, 0.5f}, {0.0f, 120.0f}, {900.0f, 900.0f}), kStage);
    engine::UiBuilder::Label("Title", stage.transform(),
                             Place::At({0.5f, 0.5f}, {0.0f, 150.0f}, {860.0f, 160.0f}),
                             game::Strings::Get(game::TextKeys::AdvertTitle), 120, engine::Color::white(),
                             engine::Text::FontStyle::Bold);
    engine::UiBuilder::Label(
        "Network", stage.transform(), Place::At({0.5f, 0.5f}, {0.0f, -10.0f}, {860.0f, 80.0f}),
        game::Strings::Format(game::TextKeys::AdvertFrom, network), 44, engine::Color::white());
    engine::UiBuilder::Label(
        "Sound", stage.transform(), Place::At({0.5f, 0.5f}, {0.0f, -110.0f}, {860.0f, 70.0f}),
        game::Strings::Get(muted ? game::TextKeys::AdvertMuted : game::TextKeys::AdvertSound), 36,
        engine::Color::white());

    // CountdownText reads remaining_, which still holds the full kSeconds here, so the first text
    // shows 3.0.
    countdown_ = &engine::UiBuilder::Label("Countdown", screen,
                                           Place::At({0.5f, 0.0f}, {0.0f, 380.0f}, {1000.0f, 90.0f}),
                                           CountdownText(), 56, engine::Color::white());
    engine::Image& track = LocalPanelBuilder::Panel(
        "Track", screen, Place::At({0.5f, 0.0f}, {0.0f, 280.0f}, {900.0f, 36.0f}), kTrack);
    engine::Image& bar = LocalPanelBuilder::Panel("Progress", track.transform(), Place::Fill(), kBadge);
    // The bar has the full size of the track, and its visible part is set by the fill amount,
    // which starts empty.
    bar.SetType(engine::Image::Type::Filled);
    bar.SetFillMethod(engine::Image::FillMethod::Horizontal);
    bar.SetFillAmount(0.0f);
    bar.SetRaycastTarget(false);
    progress_ = &bar;

    closeButton_ = &LocalPanelBuilder::Button(kCloseButtonName, screen,
                                              Place::At({1.0f, 1.0f}, {-100.0f, -100.0f}, {130.0f, 130.0f}),
                                              "X", kCloseButton, kDark);
    // The handler holds a Ref and tests it, so a click that arrives after the panel is gone does
    // nothing.
    closeButton_->onClick.Add([self = engine::Ref<LocalAdvertPanel>(this)] {
        if (self)
            self->Close();
    });
    // A rewarded advert has to be watched before it can be left.
    closeButton_->gameObject().SetActive(!earned_);
}

// Tenths of a second, so the number and the bar under it always agree.
std::string LocalAdvertPanel::CountdownText() const {
    if (finished_)
        return game::Strings::Get(game::TextKeys::AdvertRewarded);
    // Rounding up keeps the number above zero while time is left: 2.84 seconds gives 29 tenths and
    // shows 2.9, and 0.04 seconds shows 0.1.
    const int tenths = static_cast<int>(std::ceil(remaining_ * 10.0f));
    return game::Strings::Format(game::TextKeys::AdvertEndsIn,
                                 std::to_string(tenths / 10) + "." + std::to_string(tenths % 10));
}

void LocalAdvertPanel::Update() {
    if (finished_)
        return;
    // The clamp stops a long frame from taking the time below zero, which would push the fill
    // amount past 1.
    remaining_ = std::max(0.0f, remaining_ - engine::Time::deltaTime());
    // The bar shows elapsed time: with 0.75 of 3 seconds left it is filled to 0.75.
    if (progress_)
        progress_->SetFillAmount(1.0f - remaining_ / kSeconds);
    // Finish comes before the text update, so a rewarded advert shows its reward message in the
    // same frame in which the time runs out.
    if (remaining_ <= 0.0f)
        Finish();
    if (countdown_)
        countdown_->SetText(CountdownText());
}

void LocalAdvertPanel::Finish() {
    // Set first, because it stops Update from counting on and so keeps Finish, and with it the
    // reward, from running again on later frames.
    finished_ = true;
    if (!earned_) {
        Close();
        return;
    }
    // The way out is opened before the reward callback runs, so leaving the advert does not depend
    // on what that callback does.
    if (closeButton_)
        closeButton_->gameObject().SetActive(true);
    Services::Call(earned_);
}

void LocalAdvertPanel::Close() {
    // A click and the end of the countdown can both lead here. The flag lets the first one
    // through, so closed_ is called once.
    if (closing_)
        return;
    closing_ = true;
    engine::Destroy(gameObject());
    Services::Call(closed_);
}

}  // namespace game
