/*
 * Runs the scene around one mega picture. Start settles which picture is meant, creates it from
 * its template and keeps its MegaLevel. From then on the two call each other: MegaLevel shows the
 * tick button, TickPressed calls its Next, and after the last part it calls LevelComplete here.
 * NextLevel then writes the completion mark and leaves the scene.
 */
#include "game/modes/MegaManager.h"

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/SingleInstance.h"
#include "engine/World.h"
#include "game/core/AdCaller.h"
#include "game/core/PictureKeeping.h"
#include "game/core/Preferences.h"
#include "game/core/Static.h"
#include "game/modes/MegaLevel.h"
#include "game/modes/MegaMarks.h"
#include "game/ui/GameAudio.h"
#include "game/ui/ScreenFlow.h"

namespace game {

void MegaManager::Awake() {
    if (!engine::ClaimSingleInstance(instance, *this))
        return;
    engine::Application::SetTargetFrameRate(1000);
}

void MegaManager::Start() {
    if (GameAudio::instance)
        GameAudio::instance->PlayBGM();
    std::vector<std::string> names;
    for (const engine::Template& entry : megaLevels)
        names.push_back(entry.name());
    // May replace megaLevelIndex, so it runs before the index is read below. The names stand in
    // template order, which lets a position in the list serve as the picture index.
    if (const auto again = PictureKeeping::AgainIndex(PictureKeeping::kMega, names))
        Static::megaLevelIndex = *again;
    const int picture = Static::megaLevelIndex;
    if (picture < 0 || picture >= static_cast<int>(megaLevels.size())) {
        // A stale or corrupt index: nothing to colour, so the player goes back to the level screens.
        engine::Debug::LogError("Mega picture " + std::to_string(picture + 1) + " does not exist (" +
                                std::to_string(megaLevels.size()) + " pictures)");
        Static::LoadScene();
        return;
    }
    // A picture without a final sprite keeps the image as it is.
    if (finalimg && picture < static_cast<int>(finalsp.size()))
        finalimg->SetSprite(finalsp[static_cast<std::size_t>(picture)]);
    pictureName_ = names[static_cast<std::size_t>(picture)];
    if (engine::GameObject* object = engine::Instantiate(megaLevels[static_cast<std::size_t>(picture)])) {
        level = object->GetComponent<MegaLevel>();
        if (engine::Transform* drawn = object->transform().Find(kPictureChild))
            PictureKeeping::LevelStarted(*drawn);
    }
    if (!PictureKeeping::ColouringAgain())
        Static::GA_LevelStartEvent1(picture + 1);
    AdCaller::ispaint = true;
    AdCaller::isMegaLevel = true;
}

void MegaManager::TickPressed() {
    ScreenFlow::PlayClick();
    if (level)
        level->Next();
    // Next has already switched the progress check off, so the button stays hidden until the new
    // part is ready.
    ScreenFlow::SetActive(tickBtn, false);
}

void MegaManager::NextLevel() {
    if (ScreenFlow::FinishColourAgainOnNext())
        return;
    // The mark is keyed by the last finished part: a picture of 5 parts leaves draw index 4, the
    // value MegaMarks::IsFinished compares with its part count less 1.
    const int drawIndex = Preferences::GetMegaLevelDrawIndex(Static::megaLevelIndex);
    if (MegaMarks::Completion(drawIndex) == 0)
        MegaMarks::SetCompletion(drawIndex);
    Static::GA_LevelCompleteEvent1(Static::megaLevelIndex + 1);
    ScreenFlow::PlayClick();
    Static::LoadScene();
}

void MegaManager::BackPressed() {
    ScreenFlow::PlayClick();
    Static::LoadScene();
}

void MegaManager::Booster() {
    if (level)
        level->FillAll();
}

void MegaManager::LevelComplete() {
    // Kept under its template name, the same kind of name Start hands to AgainIndex to find the
    // picture again.
    if (engine::Transform* drawn = PictureKeeping::CurrentPicture())
        PictureKeeping::KeepFinished(*drawn, PictureKeeping::kMega, pictureName_);
    ScreenFlow::ShowCompletion(completePanel, bgsp, _bgcolor, flasheffect, uiPanel, particles);
}

}  // namespace game
