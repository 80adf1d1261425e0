#pragma once

#include "engine/Color.h"

namespace content {

// The colours every drawn piece shares, so pictures, markers and icons look like one set.
struct ArtStyle {
    static constexpr engine::Color ink{0.231f, 0.204f, 0.314f};         // soft plum-black outlines
    static constexpr engine::Color guide{0.80f, 0.78f, 0.86f};          // pale lavender guide dashes
    static constexpr engine::Color paper{1.0f, 1.0f, 1.0f};             // tintable fills
    static constexpr engine::Color highlight{1.0f, 1.0f, 1.0f, 0.55f};  // shine on bodies and buttons
    static constexpr engine::Color shadow{0.231f, 0.204f, 0.314f, 0.18f};
    static constexpr engine::Color coral{0.992f, 0.435f, 0.424f};
    static constexpr engine::Color mint{0.290f, 0.804f, 0.643f};
    static constexpr engine::Color sky{0.306f, 0.639f, 0.969f};
    static constexpr engine::Color sunny{1.0f, 0.792f, 0.255f};
    static constexpr engine::Color grape{0.608f, 0.447f, 0.925f};
    static constexpr engine::Color slate{0.529f, 0.561f, 0.659f};

    // Guide dashes, in world units.
    static constexpr float guideWidthFactor = 0.6f;
    static constexpr float guideDash = 0.07f;
    static constexpr float guideGap = 0.13f;
    // The hint on a region waiting for colour: a light wash and a dashed line just inside its edge.
    static constexpr engine::Color hintWash{0.306f, 0.639f, 0.969f, 0.16f};
    static constexpr engine::Color hintLine{0.306f, 0.639f, 0.969f, 1.0f};
    static constexpr float hintLineWidth =
        0.26f;  // half of it shows, inside the region, partly under the ink
    static constexpr float hintDash = 0.12f;
    static constexpr float hintGap = 0.09f;
};

}  // namespace content
