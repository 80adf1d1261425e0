#pragma once

#include "engine/Renderer.h"
#include "engine/Sprite.h"

namespace engine {

/// A mask shaped by the pixels of its sprite whose alpha exceeds alphaCutoff. It is not drawn; it cuts
/// sprites whose mask interaction asks for it. With a custom range it affects only renderers whose
/// (sortingLayerID, sortingOrder) lies above the back and at or below the front; otherwise all of them.
class SpriteMask : public Renderer {
  public:
    Kind kind() const override { return Kind::Mask; }
    const SpritePtr& sprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }
    /// 0..1.
    float alphaCutoff() const { return alphaCutoff_; }
    void SetAlphaCutoff(float cutoff) { alphaCutoff_ = cutoff; }

    bool isCustomRangeActive() const { return customRange_; }
    void SetCustomRangeActive(bool active) { customRange_ = active; }
    int frontSortingOrder() const { return frontOrder_; }
    void SetFrontSortingOrder(int order) { frontOrder_ = order; }
    int backSortingOrder() const { return backOrder_; }
    void SetBackSortingOrder(int order) { backOrder_ = order; }
    int frontSortingLayerID() const { return frontLayer_; }
    void SetFrontSortingLayerID(int layer) { frontLayer_ = layer; }
    int backSortingLayerID() const { return backLayer_; }
    void SetBackSortingLayerID(int layer) { backLayer_ = layer; }

    bool Affects(int sortingLayerID, int sortingOrder) const;
    /// Whether the world point lies on a mask pixel of the sprite.
    [[nodiscard]] bool Covers(Vector3 worldPoint) const;
    Bounds bounds() const override;

  private:
    SpritePtr sprite_;
    float alphaCutoff_ = 0.2f;
    bool customRange_ = false;
    int frontOrder_ = 0;
    int backOrder_ = 0;
    int frontLayer_ = 0;
    int backLayer_ = 0;
};

}  // namespace engine
