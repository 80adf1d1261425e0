#pragma once

#include <vector>

#include "engine/Color.h"
#include "engine/Renderer.h"
#include "engine/Vector3.h"

namespace engine {

/// A polyline through its positions, in world space or in its transform's space. The drawn width at a
/// point is widthMultiplier times the start-to-end width blend; colours blend the same way.
class LineRenderer : public Renderer {
  public:
    Kind kind() const override { return Kind::Line; }
    int positionCount() const { return static_cast<int>(positions_.size()); }
    /// Grows with copies of the last position (the origin when empty), or drops the tail.
    void SetPositionCount(int count);
    Vector3 GetPosition(int index) const;
    /// Out-of-range indices are ignored with an error in the log.
    void SetPosition(int index, Vector3 position);
    const std::vector<Vector3>& positions() const { return positions_; }
    void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
    /// Positions in world space, whichever space they are kept in.
    std::vector<Vector3> WorldPositions() const;

    /// Widths are in world units.
    float widthMultiplier() const { return widthMultiplier_; }
    void SetWidthMultiplier(float width) { widthMultiplier_ = width; }
    float startWidth() const { return startWidth_; }
    void SetStartWidth(float width) { startWidth_ = width; }
    float endWidth() const { return endWidth_; }
    void SetEndWidth(float width) { endWidth_ = width; }
    /// Drawn width at t in 0..1 along the line.
    float WidthAt(float t) const;
    Color startColor() const { return startColor_; }
    void SetStartColor(Color color) { startColor_ = color; }
    Color endColor() const { return endColor_; }
    void SetEndColor(Color color) { endColor_ = color; }
    bool useWorldSpace() const { return useWorldSpace_; }
    void SetUseWorldSpace(bool world) { useWorldSpace_ = world; }
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }

    Bounds bounds() const override;

  private:
    std::vector<Vector3> positions_;
    float widthMultiplier_ = 1.0f;
    float startWidth_ = 1.0f;
    float endWidth_ = 1.0f;
    Color startColor_ = Color::white();
    Color endColor_ = Color::white();
    bool useWorldSpace_ = true;
    bool loop_ = false;
};

}  // namespace engine
