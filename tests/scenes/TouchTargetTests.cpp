/*
 * Tours the screens and measures each button in screen pixels, against a smallest size and against
 * the pictures it shows. World corners are turned into a pixel rectangle through the button's
 * canvas, and failures name the scene and the object's path.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "support/ScreenTour.h"

namespace {

// 9 mm on a 6-inch 1080 x 1920 phone.
constexpr float kSmallestTarget = 130.0f;

struct ScreenRect {
    float left = 0, bottom = 0, right = 0, top = 0;
    float width() const { return right - left; }
    float height() const { return top - bottom; }
    bool Contains(const ScreenRect& other) const {
        // Half a pixel of tolerance, so rounding in the conversion to pixels does not fail an
        // exact fit.
        constexpr float kSlack = 0.5f;
        return other.left >= left - kSlack && other.right <= right + kSlack &&
               other.bottom >= bottom - kSlack && other.top <= top + kSlack;
    }
};

// Where the object's rectangle lies on the screen, in pixels.
ScreenRect OnScreen(const engine::RectTransform& rect, const engine::Canvas& canvas) {
    // Starts inside out, so the first corner sets all four sides.
    ScreenRect box{1e9f, 1e9f, -1e9f, -1e9f};
    for (const engine::Vector3& corner : rect.GetWorldCorners()) {
        const engine::Vector2 p = canvas.WorldToScreen(corner);
        box.left = std::min(box.left, p.x);
        box.right = std::max(box.right, p.x);
        box.bottom = std::min(box.bottom, p.y);
        box.top = std::max(box.top, p.y);
    }
    return box;
}

std::string PathOf(const engine::GameObject& object) {
    std::string path = object.name();
    // Walks up to the root and puts each parent in front, giving for example Canvas/Panel/Button.
    for (const engine::Transform* t = object.transform().parent(); t; t = t->parent())
        path = t->gameObject().name() + "/" + path;
    return path;
}

// Every button of every screen is big enough for a thumb, and what it shows of itself can be hit:
// a picture of its face that reaches past its own rectangle must catch the pointer as well.
TEST(TouchTargets, EveryButtonOfEveryScreenIsAtLeastNineMillimetresAndHitWhereItShows) {
    testsupport::ScreenTour tour;
    int checked = 0;
    for (const char* scene : testsupport::ScreenTour::kScenes) {
        tour.Visit(scene);
        for (engine::Button* button : tour.All<engine::Button>()) {
            auto* rect = dynamic_cast<engine::RectTransform*>(&button->transform());
            auto* face = button->gameObject().GetComponent<engine::Graphic>();
            // Stops here if a part is missing, as the measurements below dereference all three.
            ASSERT_TRUE(rect && face && face->canvas()) << PathOf(button->gameObject());
            const ScreenRect hit = OnScreen(*rect, *face->canvas());
            const std::string where = std::string(scene) + ": " + PathOf(button->gameObject());
            EXPECT_GE(hit.width(), kSmallestTarget - 0.5f) << where;
            EXPECT_GE(hit.height(), kSmallestTarget - 0.5f) << where;
            for (engine::Graphic* shown :
                 button->gameObject().GetComponentsInChildren<engine::Graphic>(true)) {
                // Hidden graphics are looked at too. Skipped are those without a rectangle, those
                // that catch the pointer themselves, and those whose nearest button is another one
                // nested inside.
                auto* part = dynamic_cast<engine::RectTransform*>(&shown->transform());
                if (!part || shown->raycastTarget() ||
                    shown->GetComponentInParent<engine::Button>() != button)
                    continue;
                EXPECT_TRUE(hit.Contains(OnScreen(*part, *face->canvas())))
                    << where << " shows " << shown->gameObject().name() << " outside its hit area";
            }
            ++checked;
        }
    }
    // Without buttons the loops would pass without checking anything, so a minimum number is asked
    // for.
    EXPECT_GT(checked, 60);
}

}  // namespace
