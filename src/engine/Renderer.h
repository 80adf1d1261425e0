#pragma once

#include "engine/Behaviour.h"
#include "engine/Bounds.h"
#include "engine/Material.h"

namespace engine {

class Transform;

/// Something drawn in the world. Renderers draw in increasing (sortingLayerID, sortingOrder), farther
/// ones first on ties; only renderers that are enabled on active objects are drawn.
class Renderer : public Behaviour {
  public:
    // What a renderer is, for drawers to pick its drawing by without asking for each type in turn: a
    // new renderer adds its kind here and one case to each drawer.
    enum class Kind { Sprite, Line, Particles, Mesh, SpriteShape, Mask };
    virtual Kind kind() const = 0;

    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    int sortingLayerID() const { return sortingLayerID_; }
    void SetSortingLayerID(int layer) { sortingLayerID_ = layer; }

    /// The material as shared with other renderers; null draws with the default look.
    const MaterialPtr& sharedMaterial() const { return material_; }
    void SetSharedMaterial(MaterialPtr material);
    /// This renderer's own material: the shared one is copied on first use, so changes stay local.
    /// Set (SetMaterial) or made here, it is this renderer's alone from then on.
    const MaterialPtr& material();
    void SetMaterial(MaterialPtr material);

    /// World-space box around what is drawn.
    virtual Bounds bounds() const = 0;

  protected:
    /// World box around a local rectangle of the given transform.
    static Bounds WorldBounds(const Transform& transform, Vector2 localMin, Vector2 localMax);

  private:
    int sortingOrder_ = 0;
    int sortingLayerID_ = 0;
    MaterialPtr material_;
    bool ownsMaterial_ = false;
};

}  // namespace engine
