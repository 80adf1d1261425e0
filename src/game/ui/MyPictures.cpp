/*
 * Builds a grid of cells from the stored picture records and runs the full-screen viewer over it.
 * Cells and records share one index, which a tap passes to Open and which open_ then holds for the
 * viewer's actions. Each frame Update follows a running video first, then, unless the viewer is
 * showing, handles dragging and loads a few visible thumbnails. Activation rebuilds everything, so
 * the list is as fresh as the last time the screen was enabled.
 */
#include "game/ui/MyPictures.h"

#include <algorithm>
#include <cmath>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Debug.h"
#include "engine/Input.h"
#include "engine/PictureAlbum.h"
#include "engine/PictureVideo.h"
#include "engine/UiBuilder.h"
#include "engine/World.h"
#include "game/core/PictureKeeping.h"
#include "game/core/Strings.h"
#include "game/ui/ReplayWatch.h"
#include "game/ui/ScreenFlow.h"

namespace game {

using engine::UiBuilder;
using Place = UiBuilder::Place;

namespace {

constexpr float kPictureShare = 0.9f;

engine::SpritePtr SpriteOf(const engine::Texture2DPtr& image) {
    return image ? engine::Sprite::Create(image) : nullptr;
}

}  // namespace

void MyPictures::OnEnable() {
    Rebuild();
    // Also resets open_, which pointed into the list that Rebuild has just replaced.
    CloseViewer();
}

void MyPictures::Rebuild() {
    for (Cell& cell : cells_) {
        if (cell.object)
            engine::Destroy(*cell.object);
    }
    cells_.clear();
    records_ = engine::PictureStore::Newest();
    thumbnailsRead_ = 0;
    if (!content)
        return;
    // Rounds up to whole rows: 7 pictures give (7 + 2) / 3 = 3 rows, and none give 0.
    const int rows = (static_cast<int>(records_.size()) + kColumns - 1) / kColumns;
    content->SetSizeDelta({content->sizeDelta().x, static_cast<float>(rows) * kCellStep});
    for (std::size_t i = 0; i < records_.size(); ++i) {
        const int index = static_cast<int>(i);
        // Columns are centred on the content's top middle and rows run downwards: index 4 is
        // column 1 of row 1, so it sits at x = 0, y = -1.5 * 310 = -465.
        const engine::Vector2 position{
            (static_cast<float>(index % kColumns) - (kColumns - 1) / 2.0f) * kCellStep,
            -(static_cast<float>(index / kColumns) + 0.5f) * kCellStep};
        engine::GameObject& object =
            UiBuilder::Node("Picture " + std::to_string(index + 1), *content,
                            Place::At({0.5f, 1.0f}, position, {kCellSize, kCellSize}));
        // The click holds a checked reference to the screen, so it does nothing once the screen is
        // gone.
        UiBuilder::AddButton(object, cellFace).onClick.Add([self = engine::Ref<MyPictures>(this), index] {
            if (self)
                self->Tapped(index);
        });
        engine::GameObject& picture = UiBuilder::Node(
            "Thumbnail", object.transform(),
            Place::At({0.5f, 0.5f}, {}, {kCellSize * kPictureShare, kCellSize * kPictureShare}));
        // Starts transparent because it has no sprite yet; loading the thumbnail turns it white.
        engine::Image& thumbnail = UiBuilder::AddImage(picture, nullptr, engine::Color::clear());
        thumbnail.SetPreserveAspect(true);
        cells_.push_back({&object, &thumbnail, false});
    }
    if (emptyNote)
        emptyNote->SetActive(records_.empty());
    SetScroll(0.0f);
}

void MyPictures::Update() {
    // Comes before the early return so that the progress bar keeps moving while the viewer is
    // open.
    FollowVideo();
    if (viewer && viewer->activeSelf())
        return;
    Drag();
    ReadVisibleThumbnails();
}

void MyPictures::Drag() {
    engine::Canvas* canvas = GetComponentInParent<engine::Canvas>();
    const float scale = canvas && canvas->scaleFactor() > 0.0f ? canvas->scaleFactor() : 1.0f;
    // Turns screen pixels into canvas units, the units of the scroll and the tap limit: at a scale
    // of 2, a drag of 100 pixels moves the content by 50.
    const float y = engine::Input::mousePosition().y / scale;
    // The grid is interface, which owns the presses on it.
    if (engine::Input::PointerPressedThisFrame()) {
        lastY_ = y;
        // Cleared at the press and not at the release, so Tapped can still read how far the press
        // travelled.
        moved_ = 0.0f;
    } else if (engine::Input::PointerHeld()) {
        // Content follows the finger: dragging up shows later rows.
        SetScroll(scroll_ + (y - lastY_));
        // Distances add up whatever their direction, so 15 up and 15 down count as 30 and pass the
        // tap limit of 24 although the grid ends where it began.
        moved_ += std::fabs(y - lastY_);
        lastY_ = y;
    }
}

float MyPictures::MaxScroll() const {
    if (!content || !window)
        return 0.0f;
    // Content that fits in the window gives 0 and cannot scroll; 930 of content in a window of 800
    // leaves 130.
    return std::max(0.0f, content->sizeDelta().y - window->rect().height);
}

void MyPictures::SetScroll(float scroll) {
    scroll_ = std::clamp(scroll, 0.0f, MaxScroll());
    if (content)
        content->SetAnchoredPosition({0.0f, scroll_});
}

void MyPictures::ReadVisibleThumbnails() {
    if (!window)
        return;
    // Rows that are partly visible count too: scrolled by 400 in a window 900 high, the range runs
    // from 400 / 310 = 1 to 1300 / 310 = 4.
    const int firstRow = static_cast<int>(scroll_ / kCellStep);
    const int lastRow = static_cast<int>((scroll_ + window->rect().height) / kCellStep);
    int reads = 0;
    for (int row = firstRow; row <= lastRow && reads < kReadsPerFrame; ++row) {
        for (int column = 0; column < kColumns && reads < kReadsPerFrame; ++column) {
            const auto index = static_cast<std::size_t>(row * kColumns + column);
            // The last row may be incomplete, and the range may reach below it, so the index can
            // pass the end.
            if (index >= cells_.size() || cells_[index].read)
                continue;
            Cell& cell = cells_[index];
            // Set before loading, so a picture that fails is logged once and not tried again every
            // frame; the failure still uses up one of the frame's reads.
            cell.read = true;
            ++reads;
            std::string error;
            const engine::Texture2DPtr image = engine::PictureAlbum::Load(records_[index], error);
            if (!image) {
                engine::Debug::LogError("Picture \"" + records_[index].name + "\" cannot be shown: " + error);
                continue;
            }
            // Counts successful loads only, unlike the per-frame counter.
            ++thumbnailsRead_;
            if (cell.thumbnail) {
                cell.thumbnail->SetSprite(
                    SpriteOf(engine::PictureAlbum::Shrink(image, kThumbnailPixels, kThumbnailPixels)));
                cell.thumbnail->SetColor(engine::Color::white());
            }
        }
    }
}

void MyPictures::Tapped(int index) {
    // A press that travelled exactly the limit still opens the picture.
    if (moved_ > kTapSlop)
        return;
    Open(index);
}

void MyPictures::Open(int index) {
    if (index < 0 || index >= static_cast<int>(records_.size()) || !viewer)
        return;
    ScreenFlow::PlayClick();
    open_ = index;
    const engine::PictureRecord& record = records_[static_cast<std::size_t>(index)];
    std::string error;
    // The picture is loaded again at full size, since the grid keeps just a shrunken copy. If that
    // fails the viewer opens anyway, with no sprite and the error as its status.
    const engine::Texture2DPtr image = engine::PictureAlbum::Load(record, error);
    if (viewerImage)
        viewerImage->SetSprite(SpriteOf(image));
    // A record's name may be a key in the string table, which is then translated; other names are
    // shown as they are.
    if (viewerCaption)
        viewerCaption->SetText(Strings::Has(record.name) ? Strings::Get(record.name) : record.name);
    if (viewerStatus)
        viewerStatus->SetText(image ? std::string() : error);
    if (watchButton)
        watchButton->SetActive(!record.replayFile.empty());
    // The backend is asked because a video started from another picture may still be in progress.
    ShowVideoControls(engine::PictureVideo::backend() && engine::PictureVideo::backend()->Progress());
    if (videoButton)
        videoButton->SetActive(videoButton->activeSelf() && !record.replayFile.empty());
    viewer->SetActive(true);
}

void MyPictures::CloseViewer() {
    // With -1 the viewer's actions return at once, so none of them can index the records.
    open_ = -1;
    if (viewer)
        viewer->SetActive(false);
}

void MyPictures::Save() {
    if (open_ < 0)
        return;
    ScreenFlow::PlayClick();
    std::string error;
    // No path means failure, and error then holds the reason for both the log and the status.
    const auto path = engine::PictureAlbum::Save(records_[static_cast<std::size_t>(open_)], error);
    if (!path)
        engine::Debug::LogError("Picture not saved: " + error);
    else
        engine::Debug::Log("Picture saved to " + *path);
    if (viewerStatus)
        viewerStatus->SetText(path ? Strings::Get(TextKeys::SavedTo) + *path
                                   : Strings::Get(TextKeys::NotSaved) + error);
}

void MyPictures::ColourAgain() {
    if (open_ < 0)
        return;
    ScreenFlow::PlayClick();
    PictureKeeping::ColourAgain(records_[static_cast<std::size_t>(open_)]);
}

void MyPictures::Watch() {
    if (open_ < 0)
        return;
    ScreenFlow::PlayClick();
    std::string error;
    // Only a refusal is reported here; a successful start leaves the status alone.
    if (!ReplayWatch::Begin(records_[static_cast<std::size_t>(open_)], error)) {
        engine::Debug::LogError("Picture cannot be watched: " + error);
        if (viewerStatus)
            viewerStatus->SetText(Strings::Get(TextKeys::CannotWatch) + error);
    }
}

void MyPictures::SaveVideo() {
    const std::shared_ptr<engine::PictureVideoBackend>& videos = engine::PictureVideo::backend();
    if (open_ < 0 || !videos)
        return;
    ScreenFlow::PlayClick();
    const engine::PictureRecord& record = records_[static_cast<std::size_t>(open_)];
    std::string error;
    const std::optional<std::string> path = engine::PictureAlbum::FreshSavePath(record, ".webp", error);
    // Start reports failure through the text it returns, so a missing path and a refused start
    // share the branch below, and past it the path is known to exist.
    if (path)
        error = videos->Start(record, *path);
    if (!error.empty()) {
        engine::Debug::LogError("Video not saved: " + error);
        if (viewerStatus)
            viewerStatus->SetText(Strings::Get(TextKeys::NotSaved) + error);
        return;
    }
    // A path that is not empty is what makes FollowVideo poll the backend from the next frame on.
    videoPath_ = *path;
    if (videoProgressFill)
        videoProgressFill->SetFillAmount(0.0f);
    if (viewerStatus)
        viewerStatus->SetText(Strings::Get(TextKeys::SavingVideo));
    ShowVideoControls(true);
}

void MyPictures::FollowVideo() {
    const std::shared_ptr<engine::PictureVideoBackend>& videos = engine::PictureVideo::backend();
    if (!videos || videoPath_.empty())
        return;
    if (const std::optional<float> progress = videos->Progress(); progress && videoProgressFill)
        videoProgressFill->SetFillAmount(*progress);
    // There is no value while the video is still being written; once there is, an empty text means
    // success and anything else is the error.
    const std::optional<std::string> result = videos->TakeResult();
    if (!result)
        return;
    if (result->empty())
        engine::Debug::Log("Video saved to " + videoPath_);
    else
        engine::Debug::LogError("Video not saved: " + *result);
    if (viewerStatus)
        viewerStatus->SetText(result->empty() ? Strings::Get(TextKeys::VideoSavedTo) + videoPath_
                                              : Strings::Get(TextKeys::NotSaved) + *result);
    // Cleared only after the messages have used it; later frames then return early until another
    // video starts.
    videoPath_.clear();
    ShowVideoControls(false);
}

// The button and the bar are never switched on together, and without a backend the button stays
// hidden.
void MyPictures::ShowVideoControls(bool writing) {
    if (videoButton)
        videoButton->SetActive(!writing && engine::PictureVideo::backend());
    if (videoProgress)
        videoProgress->SetActive(writing);
}

}  // namespace game
