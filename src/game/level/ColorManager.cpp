/*
 * Shows one group's colours on a fixed row of buttons and locks the last of them.
 * SetNextActiveColors runs the whole pass: it cuts the colours to the buttons available, rebuilds
 * activeColors and activeButtons, then centres the row and places the mark, both steps reading
 * activeButtons. The chosen colour survives a pass only if the same colours are shown again. A
 * pass does not hide surplus buttons, so CloseAllButtons must run before a shorter palette follows
 * a longer one.
 */
#include "game/level/ColorManager.h"

#include <algorithm>
#include <string>

#include "engine/Canvas.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Quaternion.h"
#include "engine/RectTransform.h"
#include "engine/SceneManager.h"
#include "engine/Template.h"
#include "game/core/SceneNames.h"
#include "game/level/ColorButton.h"
#include "game/modes/MaskUIManager.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {
constexpr int kPaletteCanvasOrder = 100;

// The lock badge of the running screen.
const engine::Template* LockTemplate() {
    // The mask screen is asked first and wins if both screens exist; with neither there is no
    // badge to copy.
    if (MaskUIManager::instance)
        return &MaskUIManager::instance->lockObj;
    if (UIManager::instance)
        return &UIManager::instance->lockObj;
    return nullptr;
}
}  // namespace

void ColorManager::Start() {
    if (auto* canvas = GetComponentInParent<engine::Canvas>())
        canvas->SetSortingOrder(kPaletteCanvasOrder);
}

void ColorManager::SetNextActiveColors(const std::vector<engine::Color>& cols) {
    if (cols.size() > colorButtons.size()) {
        engine::Debug::LogError("Palette " + gameObject().name() + " has " +
                                std::to_string(colorButtons.size()) + " buttons for " +
                                std::to_string(cols.size()) + " colours; the rest are not shown");
    }
    // Seven colours on five buttons give 5, so the indexing below stays inside both lists.
    const std::size_t shown = std::min(cols.size(), colorButtons.size());
    // A new group's palette: the colour chosen for the last group is not this group's choice.
    if (!std::equal(cols.begin(), cols.begin() + static_cast<std::ptrdiff_t>(shown), activeColors.begin(),
                    activeColors.end()))
        chosenColor_.reset();
    // Replaced only after the comparison above, which needs the previous palette.
    activeColors.assign(cols.begin(), cols.begin() + static_cast<std::ptrdiff_t>(shown));
    activeButtons.clear();
    activeButtons.reserve(shown);
    const bool lockLast = engine::SceneManager::GetActiveScene().name != SceneNames::FlagGame;
    for (std::size_t i = 0; i < shown; ++i) {
        const engine::Ref<ColorButton>& button = colorButtons[i];
        // An empty slot still uses up its colour, so activeButtons can be shorter than
        // activeColors and their indexes need not match. If the last slot is empty, nothing is
        // locked.
        if (!button)
            continue;
        activeButtons.push_back(button);
        button->color = activeColors[i];
        button->gameObject().SetActive(true);
        button->SetColorToImage();
        if (lockLast && i + 1 == shown)
            LockButton(*button);
    }
    CentreActiveButtons();
    ShowChosenMark();
}

void ColorManager::CentreActiveButtons() const {
    if (buttonSpacing <= 0.0f)
        return;
    // Index of the row's centre: four buttons give 1.5, so a spacing of 100 puts them at -150,
    // -50, 50 and 150. A single button lands on 0.
    const float middle = (static_cast<float>(activeButtons.size()) - 1.0f) / 2.0f;
    for (std::size_t i = 0; i < activeButtons.size(); ++i) {
        if (auto* rect = dynamic_cast<engine::RectTransform*>(&activeButtons[i]->transform()))
            rect->SetAnchoredPosition(
                {(static_cast<float>(i) - middle) * buttonSpacing, rect->anchoredPosition().y});
    }
}

void ColorManager::MarkChosen(engine::Color color) {
    chosenColor_ = color;
}

// Runs after the centring because it copies the button's final position. With duplicate colours
// the first button gets the mark.
void ColorManager::ShowChosenMark() const {
    if (!chosenMark)
        return;
    auto* mark = dynamic_cast<engine::RectTransform*>(&chosenMark->transform());
    for (const auto& button : activeButtons) {
        auto* rect = dynamic_cast<engine::RectTransform*>(&button->transform());
        if (chosenColor_ && button->color == *chosenColor_ && mark && rect) {
            mark->SetAnchoredPosition(rect->anchoredPosition());
            chosenMark->SetActive(true);
            return;
        }
    }
    chosenMark->SetActive(false);
}

void ColorManager::LockButton(ColorButton& button) {
    // A button still locked from an earlier palette keeps its one badge.
    if (button.IsReward)
        return;
    const engine::Template* lock = LockTemplate();
    engine::GameObject* badge = lock ? engine::Instantiate(*lock, &button.transform()) : nullptr;
    if (!badge)
        return;
    engine::Transform& t = badge->transform();
    t.SetLocalPosition(engine::Vector3::zero());
    t.SetLocalScale(engine::Vector3::one());
    t.SetLocalRotation(engine::Quaternion::identity());
    // Set only once a badge exists, so a button without one stays free to use.
    button.IsReward = true;
}

// Goes through colorButtons, not activeButtons, to reach surplus buttons too. The chosen colour is
// kept, so reopening the same palette can mark it again.
void ColorManager::CloseAllButtons() {
    for (const auto& button : colorButtons) {
        if (button)
            button->gameObject().SetActive(false);
    }
    if (chosenMark)
        chosenMark->SetActive(false);
}

}  // namespace game
