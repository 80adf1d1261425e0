#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/RenderQueue.h"
#include "engine/Screen.h"
#include "engine/SpriteRenderer.h"
#include "support/TestWorld.h"

namespace uitest {

using namespace engine;

// A portrait screen with canvases and buttons that record their clicks, tapped through the input queue.
struct UITest : ::testing::Test {
    UITest() { Screen::SetResolution(1080, 1920); }

    static Canvas& MakeCanvas(const char* name, int sortingOrder = 0) {
        GameObject& object = GameObject::Create<RectTransform>(name);
        Canvas& canvas = object.AddComponent<Canvas>();
        canvas.SetSortingOrder(sortingOrder);
        return canvas;
    }
    // A button with an image covering the rectangle centred at (x, y) pixels from the canvas centre.
    Button& MakeButton(Canvas& canvas, const std::string& name, Vector2 centre, Vector2 size) {
        GameObject& object = GameObject::Create<RectTransform>(name, &canvas.transform());
        auto& rect = static_cast<RectTransform&>(object.transform());
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(centre);
        object.AddComponent<Image>();
        Button& button = object.AddComponent<Button>();
        button.onClick.Add([this, name] { clicks.push_back(name); });
        return button;
    }
    void Tap(Vector2 screen) {
        Input::QueuePointer({PointerAction::Press, screen});
        Input::QueuePointer({PointerAction::Release, screen});
        tw.Frames(2);
    }

    testsupport::TestWorld tw;
    std::vector<std::string> clicks;
};

}  // namespace uitest
