#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Color.h"
#include "engine/Ref.h"
#include "game/level/Marker.h"
#include "game/level/StrokeController.h"

namespace game {

// A stroke controller together with the colouring controller it hands over to. Both colouring
// controllers (PaintController, MaskPaintManager) take a colour, tint their current group with it
// and start watching it the same way; Paint is one of them.
template <typename Paint>
class PaintingStrokeController : public StrokeController {
  public:
    // Inactive during the stroke phase.
    engine::Ref<Paint> paintController;

    // Applies a chosen colour on the frame after it was chosen.
    void Update() override {
        if (!isApplyingColor || !paintController)
            return;
        if (!markers.empty() && markers[0])
            markers[0]->SetMarkerColor(paintController->color);
        paintController->ChangeColorOfSprite();
        isApplyingColor = false;
    }

    void ChangeAllColors(engine::Color color) {
        if (!paintController)
            return;
        paintController->color = color;
        isApplyingColor = true;
    }

    void ColorChosen(engine::Color color) override {
        if (!paintController)
            return;
        ChangeAllColors(color);
        paintController->SetCard();
        paintController->isChecking = true;
        progress_.color = PaletteIndexOf(color);
        SaveProgress();
    }

    // The tick confirmed the current group with the colour it was given. After the last group the
    // level is done and keeps nothing.
    void GroupConfirmed() {
        progress_.groupColors.push_back(progress_.color);
        progress_.color = LevelProgress::kNoColor;
        if (paintController && progress_.groups() >= static_cast<int>(paintController->cardHolders.size())) {
            ForgetProgress();
            return;
        }
        SaveProgress();
    }

    // The current group was cleared for a new pick.
    void ColourCleared() {
        progress_.color = LevelProgress::kNoColor;
        SaveProgress();
    }

  protected:
    explicit PaintingStrokeController(std::string levelKind) : StrokeController(std::move(levelKind)) {}

    void StartColouring() override {
        if (paintController)
            paintController->gameObject().SetActive(true);
    }

    LevelShape Shape() const override {
        static const std::vector<ColorHolder> none;
        return LevelShape::Of(gameObject().name(), static_cast<int>(strokes.size()),
                              paintController ? paintController->colorHolders : none);
    }

    void ResumeGroups(const LevelProgress& kept) override {
        if (!paintController)
            return;
        std::vector<engine::Color> confirmed;
        for (int g = 0; g < kept.groups(); ++g)
            confirmed.push_back(PaletteColour(g, kept.groupColors[static_cast<std::size_t>(g)]));
        std::optional<engine::Color> picked;
        if (kept.color != LevelProgress::kNoColor)
            picked = PaletteColour(kept.groups(), kept.color);
        paintController->ResumeAt(std::move(confirmed), picked);
    }

  private:
    // Colour `index` of group `group`'s palette; kept progress is checked against the palettes first.
    engine::Color PaletteColour(int group, int index) const {
        return paintController->colorHolders[static_cast<std::size_t>(group)]
            .colors[static_cast<std::size_t>(index)];
    }

    // Where the colour sits in the current group's palette; kNoColor when it is not there.
    int PaletteIndexOf(engine::Color color) const {
        const std::size_t group = static_cast<std::size_t>(paintController->GroupIndex());
        if (group >= paintController->colorHolders.size())
            return LevelProgress::kNoColor;
        const std::vector<engine::Color>& palette = paintController->colorHolders[group].colors;
        for (std::size_t i = 0; i < palette.size(); ++i) {
            if (palette[i] == color)
                return static_cast<int>(i);
        }
        return LevelProgress::kNoColor;
    }
};

}  // namespace game
