#include "scenes/LevelScreenBasics.h"

#include "engine/AudioSource.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "game/core/AdCaller.h"
#include "game/level/CameraFocus.h"
#include "game/ui/GameAudio.h"
#include "game/ui/TimerControl.h"

namespace scenes {

using engine::GameObject;

namespace {

// Warm paper behind the picture.
constexpr engine::Color kBackdrop{0.98f, 0.95f, 0.9f, 1.0f};
constexpr float kCameraSize = 5.0f;
constexpr float kCameraDepth = -10.0f;

void BuildCamera() {
    GameObject& object = GameObject::Create("Main Camera");
    object.SetTag("MainCamera");
    object.transform().SetPosition({0.0f, 0.0f, kCameraDepth});
    auto& camera = object.AddComponent<engine::Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(kCameraSize);
    camera.SetBackgroundColor(kBackdrop);
    object.AddComponent<game::CameraFocus>();
}

void BuildAudio() {
    GameObject& object = GameObject::Create("GameAudio");
    auto& audio = object.AddComponent<game::GameAudio>();
    auto& music = GameObject::Create("Music", &object.transform()).AddComponent<engine::AudioSource>();
    music.SetLoop(true);
    audio.musicSource = &music;
    audio.soundSource = &GameObject::Create("Sound", &object.transform()).AddComponent<engine::AudioSource>();
}

}  // namespace

void BuildLevelScreenBasics() {
    GameObject::Create("AdCaller").AddComponent<game::AdCaller>();
    BuildCamera();
    BuildAudio();
    GameObject::Create("TimerControl").AddComponent<game::TimerControl>();
}

}  // namespace scenes
