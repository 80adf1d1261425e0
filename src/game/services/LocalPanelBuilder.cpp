#include "game/services/LocalPanelBuilder.h"

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/World.h"

namespace game {

namespace {

// Portrait phone pixels the panels are laid out in.
constexpr engine::Vector2 kDesignSize{1080.0f, 1920.0f};

}  // namespace

engine::GameObject& LocalPanelBuilder::Overlay(const std::string& name, int sortingOrder) {
    engine::GameObject& object = engine::GameObject::Create<engine::RectTransform>(name);
    engine::DontDestroyOnLoad(object);
    auto& canvas = object.AddComponent<engine::Canvas>();
    canvas.SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceOverlay);
    canvas.SetSortingOrder(sortingOrder);
    auto& scaler = object.AddComponent<engine::CanvasScaler>();
    scaler.SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution(kDesignSize);
    scaler.SetMatchWidthOrHeight(0.5f);
    return object;
}

engine::GameObject& LocalPanelBuilder::Rect(const std::string& name, engine::Transform& parent, const Place& place) {
    engine::GameObject& object = engine::GameObject::Create<engine::RectTransform>(name, &parent);
    auto& rect = static_cast<engine::RectTransform&>(object.transform());
    rect.SetAnchors(place.anchorMin, place.anchorMax);
    rect.SetSizeDelta(place.size);
    rect.SetAnchoredPosition(place.position);
    return object;
}

engine::Image& LocalPanelBuilder::Panel(const std::string& name, engine::Transform& parent, const Place& place,
                                        engine::Color color) {
    auto& image = Rect(name, parent, place).AddComponent<engine::Image>();
    image.SetColor(color);
    return image;
}

engine::Text& LocalPanelBuilder::Label(const std::string& name, engine::Transform& parent, const Place& place,
                                       const std::string& text, int fontSize, engine::Color color,
                                       engine::TextAnchor alignment) {
    auto& label = Rect(name, parent, place).AddComponent<engine::Text>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetColor(color);
    label.SetAlignment(alignment);
    label.SetRaycastTarget(false);
    return label;
}

engine::Button& LocalPanelBuilder::Button(const std::string& name, engine::Transform& parent, const Place& place,
                                          const std::string& caption, engine::Color color,
                                          engine::Color captionColor) {
    engine::Image& background = Panel(name, parent, place, color);
    auto& button = background.gameObject().AddComponent<engine::Button>();
    button.SetTargetGraphic(&background);
    Label("Caption", background.transform(), Place::Fill(), caption, static_cast<int>(place.size.y * 0.45f),
          captionColor)
        .SetFontStyle(engine::Text::FontStyle::Bold);
    return button;
}

}  // namespace game
