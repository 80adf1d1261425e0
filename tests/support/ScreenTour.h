#pragma once

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/AssetLoader.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "scenes/SceneRegistry.h"
#include "support/TestWorld.h"

namespace testsupport {

// Visits every scene of the game, built from the shipped assets on a 1080 x 1920 portrait screen,
// with the skin shop filled, and lists their components whether shown or not.
struct ScreenTour {
    static constexpr const char* kScenes[] = {"Loading",  "GameMask",  "Game",
                                              "MegaGame", "GameMagic", "FlagGame"};
    static constexpr int kWidth = 1080;
    static constexpr int kHeight = 1920;

    ScreenTour() {
        engine::Screen::SetResolution(kWidth, kHeight);
        engine::Application::SetStreamingAssetsPath(TRACETINT_SOURCE_ASSETS);
        engine::AssetLoader::Current().SetDeterministic(true);
        scenes::RegisterScenes(tw.world.scenes());
    }

    void Visit(const std::string& scene) {
        engine::SceneManager::LoadScene(scene);
        tw.world.LoadPendingScene();
        tw.Frames(3);
        Press("Skin Shop");
    }

    // Every component T in the scene, on shown and hidden objects alike.
    template <typename T>
    std::vector<T*> All() const {
        std::vector<T*> found;
        for (engine::GameObject* root : tw.world.RootObjects())
            Collect(root->transform(), found);
        return found;
    }

    TestWorld tw;

  private:
    template <typename T>
    static void Collect(engine::Transform& at, std::vector<T*>& found) {
        for (T* component : at.gameObject().GetComponents<T>())
            found.push_back(component);
        for (engine::Transform* child : at.children())
            Collect(*child, found);
    }

    void Press(const std::string& name) {
        for (auto* button : All<engine::Button>()) {
            if (button->gameObject().name() == name && button->gameObject().activeInHierarchy()) {
                button->onClick.Invoke();
                tw.Frames(2);
                return;
            }
        }
    }
};

}  // namespace testsupport
