#pragma once

#include <string>

#include "engine/Canvas.h"
#include "engine/Color.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/Vector2.h"

namespace engine {

class Button;
class GameObject;
class Image;
class Transform;

/// Short hands for building user-interface trees in code: rectangles, pictures, labels and buttons.
class UiBuilder {
  public:
    /// Where a rectangle sits in its parent: anchors as fractions of the parent, the offset of its
    /// pivot from the anchors, and the size added to the anchored span; offset and size in canvas units.
    struct Place {
        Vector2 anchorMin{0.5f, 0.5f};
        Vector2 anchorMax{0.5f, 0.5f};
        Vector2 position;
        Vector2 size;

        /// Covers the parent.
        static Place Fill() { return {{0.0f, 0.0f}, {1.0f, 1.0f}, {}, {}}; }
        static Place At(Vector2 anchor, Vector2 position, Vector2 size) {
            return {anchor, anchor, position, size};
        }
    };

    /// A root canvas (or one under parent) scaled to fit a reference resolution, matching its width
    /// (match 0), its height (match 1) or a blend.
    static Canvas& ScaledCanvas(const std::string& name, Transform* parent, Canvas::RenderMode mode,
                                Vector2 referenceResolution, float matchWidthOrHeight, int sortingOrder = 0);
    static GameObject& Node(const std::string& name, Transform& parent, const Place& place);
    /// A picture (a plain colour without a sprite) that lets the pointer through unless it is asked to
    /// catch it, so what lies under it gets no taps.
    static Image& AddImage(GameObject& object, SpritePtr sprite, Color color = Color::white(),
                           bool catchesPointer = false);
    /// A label that lets the pointer through.
    static Text& AddText(GameObject& object, const std::string& text, int fontSize, Color color,
                         Text::FontStyle style = Text::FontStyle::Normal,
                         TextAnchor alignment = TextAnchor::MiddleCenter);
    static Text& Label(const std::string& name, Transform& parent, const Place& place,
                       const std::string& text, int fontSize, Color color,
                       Text::FontStyle style = Text::FontStyle::Normal,
                       TextAnchor alignment = TextAnchor::MiddleCenter);
    /// A button whose face is a picture that catches the pointer.
    static Button& AddButton(GameObject& object, SpritePtr face, Color color = Color::white());
};

}  // namespace engine
