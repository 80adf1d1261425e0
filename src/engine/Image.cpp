/*
 * Limits the fill amount and turns it into the visible part of the rectangle.
 */
#include "engine/Image.h"

#include "engine/Mathf.h"

namespace engine {

void Image::SetFillAmount(float amount) {
    fillAmount_ = Mathf::Clamp01(amount);
}

Rect Image::FilledFraction() const {
    if (type_ != Type::Filled)
        return {0.0f, 0.0f, 1.0f, 1.0f};
    bool fromFar = fillOrigin_ == 1;
    if (fillMethod_ == FillMethod::Vertical)
        return {0.0f, fromFar ? 1.0f - fillAmount_ : 0.0f, 1.0f, fillAmount_};
    // Filled to 0.25 from the far side, x starts at 0.75 and the width is 0.25.
    return {fromFar ? 1.0f - fillAmount_ : 0.0f, 0.0f, fillAmount_, 1.0f};
}

}  // namespace engine
