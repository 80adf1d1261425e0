/*
 * Builds user-interface objects by creating a game object with a RectTransform, adding the
 * components and setting them up in one call. Node places a rectangle, and the Add methods put a
 * picture, text or button on an existing object, so several can be combined on one node. Label
 * joins Node and AddText; AddButton builds on AddImage. The returned references belong to the
 * object tree, not to the caller.
 */
#include "engine/UiBuilder.h"

#include "engine/Button.h"
#include "engine/CanvasScaler.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"

namespace engine {

Canvas& UiBuilder::ScaledCanvas(const std::string& name, Transform* parent, Canvas::RenderMode mode,
                                Vector2 referenceResolution, float matchWidthOrHeight, int sortingOrder) {
    // Created with a RectTransform rather than a plain Transform; a null parent makes it a root.
    GameObject& object = GameObject::Create<RectTransform>(name, parent);
    auto& canvas = object.AddComponent<Canvas>();
    canvas.SetRenderMode(mode);
    canvas.SetSortingOrder(sortingOrder);
    auto& scaler = object.AddComponent<CanvasScaler>();
    scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution(referenceResolution);
    scaler.SetMatchWidthOrHeight(matchWidthOrHeight);
    return canvas;
}

GameObject& UiBuilder::Node(const std::string& name, Transform& parent, const Place& place) {
    GameObject& object = GameObject::Create<RectTransform>(name, &parent);
    // The cast holds because the object was created with a RectTransform just above.
    auto& rect = static_cast<RectTransform&>(object.transform());
    rect.SetAnchors(place.anchorMin, place.anchorMax);
    // Relative to the anchored span: anchors 0 to 1 in a parent 800 wide with size −20 give 780;
    // with equal anchors it is the full size.
    rect.SetSizeDelta(place.size);
    rect.SetAnchoredPosition(place.position);
    return object;
}

Image& UiBuilder::AddImage(GameObject& object, SpritePtr sprite, Color color, bool catchesPointer) {
    Image& image = object.AddComponent<Image>();
    image.SetSprite(std::move(sprite));
    image.SetColor(color);
    image.SetRaycastTarget(catchesPointer);
    return image;
}

Text& UiBuilder::AddText(GameObject& object, const std::string& text, int fontSize, Color color,
                         Text::FontStyle style, TextAnchor alignment) {
    Text& label = object.AddComponent<Text>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetColor(color);
    label.SetFontStyle(style);
    label.SetAlignment(alignment);
    // Text on a button would otherwise catch the pointer in place of the button's face.
    label.SetRaycastTarget(false);
    return label;
}

Text& UiBuilder::Label(const std::string& name, Transform& parent, const Place& place,
                       const std::string& text, int fontSize, Color color, Text::FontStyle style,
                       TextAnchor alignment) {
    return AddText(Node(name, parent, place), text, fontSize, color, style, alignment);
}

Button& UiBuilder::AddButton(GameObject& object, SpritePtr face, Color color) {
    // The picture comes first, since the button needs it as its target graphic, and it must catch
    // the pointer.
    Image& image = AddImage(object, std::move(face), color, true);
    Button& button = object.AddComponent<Button>();
    button.SetTargetGraphic(&image);
    return button;
}

}  // namespace engine
