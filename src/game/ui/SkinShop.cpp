/*
 * Builds one button per skin sprite and gives the chosen skin to the markers of the running mode.
 * A skin's position in skinSprites, its position in buttons and its SkinButton::index are the same
 * number, and selection relies on that. A tap goes from SkinButton to SelectedMarker, which moves
 * the highlight, then to SlectForSingle, which sets the markers, stores the index and updates the
 * worn skin's image.
 */
#include "game/ui/SkinShop.h"

#include <algorithm>
#include <string>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/SingleInstance.h"
#include "engine/World.h"
#include "game/core/Preferences.h"
#include "game/core/Static.h"
#include "game/level/LevelManager.h"
#include "game/level/Marker.h"
#include "game/modes/MaskLevelManager.h"
#include "game/ui/SkinButton.h"

namespace game {

namespace {

constexpr float kOverlayHideDelay = 0.01f;

}  // namespace

void SkinShop::Awake() {
    if (!engine::ClaimSingleInstance(instance, *this))
        return;
}

void SkinShop::OnEnable() {
    StartCoroutine(HideOverlays());
}

void SkinShop::Start() {
    GenerateButtons();
}

void SkinShop::GenerateButtons() {
    for (int i = 0; i < static_cast<int>(skinSprites.size()); ++i) {
        engine::GameObject* made = engine::Instantiate(buttonTemplate, content.get());
        SkinButton* button = made ? made->GetComponent<SkinButton>() : nullptr;
        if (!button) {
            engine::Debug::LogError("Skin shop: the button template made no SkinButton for skin " +
                                    std::to_string(i) + "; the shop keeps the buttons made so far");
            if (made)
                engine::Destroy(*made);
            // Stopping keeps the indexes in line: skipping skin 2 and going on would put skin 3 at
            // buttons[2].
            return;
        }
        // Must come before SelectMarker below, because SelectedMarker turns away an index that is
        // not yet in buttons.
        buttons.emplace_back(button);
        button->SetSkinShop(*this);
        button->index = i;
        if (button->itemImage)
            button->itemImage->SetSprite(skinSprites[static_cast<std::size_t>(i)]);
        if (i == Preferences::MarkerSelectedIndex())
            button->SelectMarker();
        if (std::find(adIndices.begin(), adIndices.end(), i) != adIndices.end())
            button->CheckAdBlocker();
    }
}

engine::Routine SkinShop::HideOverlays() {
    // On the first enabling the buttons are not made until Start, so the wait lets the loop find
    // them.
    co_await engine::WaitForSeconds{kOverlayHideDelay};
    for (const auto& button : buttons) {
        if (!button || button->transform().childCount() <= kOverlayChild)
            continue;
        button->transform().GetChild(kOverlayChild)->gameObject().SetActive(false);
    }
}

void SkinShop::SelectedMarker(int index) {
    // The highlights go off even for an index out of range, which then leaves the stored choice as
    // it was.
    for (const auto& button : buttons) {
        if (button)
            button->UnSelected();
    }
    if (index < 0 || index >= static_cast<int>(buttons.size()))
        return;
    const auto& chosen = buttons[static_cast<std::size_t>(index)];
    if (chosen && chosen->selectedImg)
        chosen->selectedImg->SetActive(true);
    SlectForSingle(index);
}

void SkinShop::SlectForSingle(int index) {
    // The result is not needed: the choice is stored even when no level manager is there to take
    // it.
    ApplyToMarkers(index);
    Preferences::SetMarkerSelectedIndex(index);
    if (wornSkinImage && index >= 0 && index < static_cast<int>(skinSprites.size()))
        wornSkinImage->SetSprite(skinSprites[static_cast<std::size_t>(index)]);
}

bool SkinShop::ApplyToMarkers(int index) {
    const std::vector<engine::Ref<Marker>>* markers = nullptr;
    if (Static::IsMaskLevel()) {
        if (MaskLevelManager::instance)
            markers = &MaskLevelManager::instance->markers;
    } else if (LevelManager::instance) {
        markers = &LevelManager::instance->markers;
    }
    // False means the running mode has no manager; an empty marker list still gives true.
    if (!markers)
        return false;
    for (const auto& marker : *markers) {
        if (marker)
            marker->SetMarker(index);
    }
    return true;
}

}  // namespace game
