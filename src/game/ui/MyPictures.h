#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/PictureStore.h"
#include "engine/RectTransform.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "engine/Text.h"

namespace game {

// The "My pictures" screen: a grid of every kept picture, newest first, scrolled by dragging, whose
// thumbnails are read only as their rows come into view; a tap opens the picture full screen with
// Save, Colour again and, when its play was recorded, Watch and Save video.
class MyPictures : public engine::Behaviour {
  public:
    static constexpr int kColumns = 3;
    static constexpr float kCellSize = 290.0f;
    static constexpr float kCellStep = 310.0f;
    // Thumbnails read per frame, so opening the screen never stalls.
    static constexpr int kReadsPerFrame = 2;
    static constexpr int kThumbnailPixels = 256;
    // A press that moves more than this (canvas units) scrolls instead of tapping.
    static constexpr float kTapSlop = 24.0f;

    // The grid's content, moved up and down by scrolling; its parent is the visible window.
    engine::Ref<engine::RectTransform> content;
    engine::Ref<engine::RectTransform> window;
    engine::Ref<engine::GameObject> emptyNote;
    engine::SpritePtr cellFace;
    // The full-screen view.
    engine::Ref<engine::GameObject> viewer;
    engine::Ref<engine::Image> viewerImage;
    engine::Ref<engine::Text> viewerCaption;
    engine::Ref<engine::Text> viewerStatus;
    engine::Ref<engine::GameObject> watchButton;
    // "Save video" and, in its place while a video is written, the bar of its progress.
    engine::Ref<engine::GameObject> videoButton;
    engine::Ref<engine::GameObject> videoProgress;
    engine::Ref<engine::Image> videoProgressFill;

    void OnEnable() override;
    void Update() override;

    // The full-screen view of the index-th newest picture.
    void Open(int index);
    void CloseViewer();
    void Save();
    void ColourAgain();
    void Watch();
    // Writes the open picture's time-lapse as an animated WebP into the save folder, in the background.
    void SaveVideo();

    // Read by tests and the screen: what the grid lists and how far it is scrolled.
    const std::vector<engine::PictureRecord>& records() const { return records_; }
    float scroll() const { return scroll_; }
    int thumbnailsRead() const { return thumbnailsRead_; }

  private:
    struct Cell {
        engine::Ref<engine::GameObject> object;
        engine::Ref<engine::Image> thumbnail;
        bool read = false;
    };

    void Rebuild();
    void Drag();
    void SetScroll(float scroll);
    float MaxScroll() const;
    void ReadVisibleThumbnails();
    void Tapped(int index);
    // Follows a video being written: its bar while it runs, then what became of it.
    void FollowVideo();
    void ShowVideoControls(bool writing);

    std::vector<engine::PictureRecord> records_;
    std::vector<Cell> cells_;
    float scroll_ = 0.0f;
    int thumbnailsRead_ = 0;
    int open_ = -1;
    // The pointer's last height while a press is held, and how far it has moved since the press.
    float lastY_ = 0.0f;
    float moved_ = 0.0f;
    // Where the video being written goes; empty when none is.
    std::string videoPath_;
};

}  // namespace game
