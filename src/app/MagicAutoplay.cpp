/*
 * Steers play of the magic pictures one step at a time. Play deals with a covering window first,
 * then works on the open picture when the magic scene is active, or looks for the button that
 * leads to one. Finished watches the completed panel from inside that scene and counts the picture
 * once the scene has been left, so the two methods meet only through the state of the game.
 */
#include "app/MagicAutoplay.h"

#include <array>
#include <cmath>
#include <sstream>

#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "game/core/Preferences.h"
#include "game/core/SceneNames.h"
#include "game/level/Marker.h"
#include "game/modes/MagicGallery.h"
#include "game/modes/MagicLevel.h"
#include "game/modes/MagicManager.h"
#include "game/modes/MaskPaint.h"

namespace app {

namespace {

// Whatever covers the screen is closed first.
const std::array<const char*, 3> kCovers = {"Close Advert", "Consent Agree", "No Thanks"};
const std::array<const char*, 2> kPictureButtons = {"Tick", "Next"};
const std::array<const char*, 1> kGalleryOpener = {"Magic Gallery"};
// Sweep rows as far apart as the magic stamps colour, since every stamp counts.
constexpr float kMagicSweepRow = 0.75f;

bool InMagicScene() {
    return engine::SceneManager::GetActiveScene().name == game::SceneNames::GameMagic;
}

bool Shown(const engine::GameObject& object) {
    return object.activeInHierarchy();
}

// The first picture not yet completed, or the first one when every picture is.
int WantedPicture(const game::MagicGallery& gallery) {
    for (std::size_t i = 0; i < gallery.Btns.size(); ++i)
        if (game::Preferences::GetMagicLevelComplete(static_cast<int>(i)) == 0)
            return static_cast<int>(i);
    // An empty gallery gives 0 as well, so the caller has to check the index against the button
    // list.
    return 0;
}

}  // namespace

void MagicAutoplay::Play() {
    if (engine::Button* cover = FirstOf(kCovers)) {
        PressAfterReading(cover);
        return;
    }
    if (InMagicScene())
        PlayPicture();
    else
        PressAfterReading(PictureToOpen());
}

// The flag is overwritten on every call inside the magic scene, so it holds what the last such
// call saw. A picture left with its panel up is counted once, and one left unfinished is not
// counted.
bool MagicAutoplay::Finished() {
    if (InMagicScene()) {
        const auto& manager = game::MagicManager::instance;
        finishedShown_ = manager && manager->completedPanel && Shown(*manager->completedPanel);
        return false;
    }
    if (finishedShown_) {
        ++played_;
        finishedShown_ = false;
    }
    // Reached only outside the magic scene, so the run quits after the last picture has been left,
    // not while its panel is still up.
    if (played_ < levelsToPlay)
        return false;
    engine::Debug::Log("Autoplay: " + std::to_string(played_) + " magic pictures played");
    engine::Application::Quit(0);
    return true;
}

std::string MagicAutoplay::ProgressSignature() const {
    std::ostringstream out;
    out << Autoplay::ProgressSignature() << " played " << played_;
    if (const auto& manager = game::MagicManager::instance) {
        if (manager->paint)
            out << " stamps " << manager->paint->maskCounter;
        // Positions are written in hundredths of a world unit: 1.234 becomes 123, and movements
        // that round to the same hundredth leave the text unchanged.
        if (manager->marker)
            out << " marker " << std::lround(manager->marker->transform().position().x * 100.0f) << ','
                << std::lround(manager->marker->transform().position().y * 100.0f);
    }
    return out.str();
}

void MagicAutoplay::PlayPicture() {
    if (PressAfterReading(FirstOf(kPictureButtons)))
        return;
    if (auto colouring = PictureColouring()) {
        Drag(*colouring);
        return;
    }
    // With nothing to press or colour, the points left in the path are dropped so that they are
    // not carried into the next picture.
    path_.clear();
    Release();
}

engine::Button* MagicAutoplay::PictureToOpen() const {
    for (const game::MagicGallery* gallery : engine::FindObjectsOfType<game::MagicGallery>()) {
        const auto index = static_cast<std::size_t>(WantedPicture(*gallery));
        // For an empty gallery the index is 0 and 0 < 0 fails, so the search goes on and ends at
        // the opener, as it does for a null entry.
        if (index < gallery->Btns.size() && gallery->Btns[index])
            return gallery->Btns[index]->GetComponent<engine::Button>();
    }
    return FirstOf(kGalleryOpener);
}

std::optional<Autoplay::Colouring> MagicAutoplay::PictureColouring() const {
    const auto& manager = game::MagicManager::instance;
    if (!manager || manager->isCompleted || !manager->level || !manager->level->boundingCollider ||
        !manager->marker || !Shown(manager->marker->gameObject()))
        return std::nullopt;
    const engine::Vector3 marker = manager->marker->transform().position();
    // The collider goes out as a raw pointer that the level still owns, so the result must not be
    // kept beyond the level.
    return Colouring{manager->level->boundingCollider.get(), {marker.x, marker.y}, kMagicSweepRow};
}

}  // namespace app
