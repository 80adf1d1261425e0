#pragma once

#include <vector>

#include "content/PictureArt.h"
#include "engine/Rect.h"
#include "engine/Vector2.h"

namespace scenes {

// How a level places its picture: scaled and moved so that the whole outline stays inside the part of
// the screen the furniture leaves free (between the top bar and the palette band while playing,
// between the ribbon and the next button once finished) at every position the camera reaches.
struct PictureFraming {
    // The camera's drift depends on the mode: toward each stroke in both, and one unit toward the
    // next group at each group change in the mask mode.
    enum class Drift { Strokes, StrokesAndGroups };

    float scale = 1.0f;
    engine::Vector2 centre;   // world position of the picture's origin
    float endScale = 1.0f;    // picture scale on the completion screen
    float endCameraY = 0.0f;  // camera height on the completion screen

    static PictureFraming For(const content::PictureArt& art, Drift drift);

    // Everything the picture draws, in picture coordinates.
    static engine::Rect Bounds(const content::PictureArt& art);
    // The free part of the screen in world units, relative to the camera, while playing and once finished.
    static engine::Rect PlayView();
    static engine::Rect CompletionView();
    // Every camera position (x, y) of play for a picture placed at `centre` and `scale`: home, each
    // stroke's focus and, with group drift, each step of the walk from group to group. The camera only
    // eases between these, so a picture inside the view at each of them is inside all along.
    static std::vector<engine::Vector2> PlayCameras(const content::PictureArt& art, Drift drift, float scale,
                                                    engine::Vector2 centre);
};

}  // namespace scenes
