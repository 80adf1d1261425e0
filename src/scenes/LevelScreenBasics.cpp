/*
 * Creates the objects that level screens share, each through a small builder that makes a named
 * object, adds its components and fills in their fields. Nothing is returned, so the scene
 * builders that call this hold no references to these objects. LevelScenes and MagicScene both
 * call it before they build anything else.
 */
#include "scenes/LevelScreenBasics.h"

#include "content/SoundBank.h"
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
// Under an orthographic projection the distance does not change how large things look; it only
// keeps the camera away from the plane at z 0.
constexpr float kCameraDepth = -10.0f;

void BuildCamera() {
    GameObject& object = GameObject::Create("Main Camera");
    object.SetTag("MainCamera");
    object.transform().SetPosition({0.0f, 0.0f, kCameraDepth});
    auto& camera = object.AddComponent<engine::Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(kLevelCameraSize);
    camera.SetBackgroundColor(kBackdrop);
    object.AddComponent<game::CameraFocus>();
}

void BuildAudio() {
    GameObject& object = GameObject::Create("GameAudio");
    auto& audio = object.AddComponent<game::GameAudio>();
    // Music and effects get separate sources, so looping can be set for the music alone.
    auto& music = GameObject::Create("Music", &object.transform()).AddComponent<engine::AudioSource>();
    music.SetLoop(true);
    audio.musicSource = &music;
    audio.soundSource = &GameObject::Create("Sound", &object.transform()).AddComponent<engine::AudioSource>();
    // The fields are filled after AddComponent has returned, so the constructor of GameAudio
    // cannot count on the sources or the clips.
    const content::GameSounds& sounds = content::SoundBank::Sounds();
    audio.gameBGM = sounds.gameBGM;
    audio.sfx_drawingOutline = sounds.sfx_drawingOutline;
    audio.sfx_coloring = sounds.sfx_coloring;
    audio.sfx_buttonClick = sounds.sfx_buttonClick;
    audio.sfx_levelComplete = sounds.sfx_levelComplete;
    audio.sfx_tipPlaced = sounds.sfx_tipPlaced;
    audio.sfx_colorPicked = sounds.sfx_colorPicked;
    audio.sfx_tipUp = sounds.sfx_tipUp;
    audio.sfx_done = sounds.sfx_done;
}

}  // namespace

void BuildLevelScreenBasics() {
    GameObject::Create("AdCaller").AddComponent<game::AdCaller>();
    BuildCamera();
    BuildAudio();
    GameObject::Create("TimerControl").AddComponent<game::TimerControl>();
}

}  // namespace scenes
