#pragma once

#include "engine/GameObject.h"
#include "engine/Sprite.h"
#include "engine/Transform.h"

namespace scenes {

// The stamp of the mask pools (mask-mode colouring, magic pictures): a soft disc drawn once per run.
struct MaskStampArt {
    engine::SpritePtr sprite;
    float alphaCutoff = 0.2f;
    // Width of the band a row of grown stamps colours, at scale 1.
    float bandWidth = 0.0f;

    static const MaskStampArt& Get();
};

// Which layers a pool's stamps cut (the drawing orders above backOrder up to frontOrder of the
// sorting layer) and how they grow: from `start` to `final` (uniform scales, 1 being the mask-mode
// stamp's full size) at `speed`.
struct MaskStampStyle {
    int sortingLayer = 0;
    int backOrder = 0;
    int frontOrder = 1;
    float start = 0.35f;
    float final = 1.0f;
    float speed = 6.0f;

    // The same stamps, `scale` times as large.
    MaskStampStyle Scaled(float scale) const {
        MaskStampStyle scaled = *this;
        scaled.start *= scale;
        scaled.final *= scale;
        return scaled;
    }
};

// Stamps a pool holds for the largest count it must reach: enough that the count can be reached on
// one spot and the whole area still coloured after it.
int MaskStampPoolSize(int largestCount);

// One inactive pool stamp: the object carries the growth, its child the mask that is scaled.
engine::GameObject& BuildMaskStamp(engine::Transform& parent, int index, const MaskStampStyle& style);

}  // namespace scenes
