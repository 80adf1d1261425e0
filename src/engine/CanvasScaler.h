#pragma once

#include "engine/Behaviour.h"
#include "engine/Vector2.h"

namespace engine {

/// Sets the scale of the screen-space canvas on its object: a constant factor, or one that makes a
/// reference resolution fit the screen by matching its width (match 0), its height (match 1) or a blend.
class CanvasScaler : public Behaviour {
  public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode uiScaleMode() const { return mode_; }
    void SetUiScaleMode(ScaleMode mode) { mode_ = mode; }
    /// Pixels.
    Vector2 referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vector2 resolution) { referenceResolution_ = resolution; }
    float matchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match) { match_ = match; }
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor) { scaleFactor_ = factor; }

    /// Canvas units per screen pixel for a screen of that size.
    float ScaleFor(int screenWidth, int screenHeight) const;

  private:
    ScaleMode mode_ = ScaleMode::ConstantPixelSize;
    Vector2 referenceResolution_{800.0f, 600.0f};
    float match_ = 0.0f;
    float scaleFactor_ = 1.0f;
};

}  // namespace engine
