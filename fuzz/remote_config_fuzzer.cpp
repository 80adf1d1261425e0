// A served remote configuration, fetched, activated and applied by the real manager in a headless world:
// the switches are read and the level order taken as the game does about five seconds after start.
#include <cstddef>
#include <cstdint>

#include "FuzzInput.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/World.h"
#include "game/core/GameSettings.h"
#include "game/services/RemoteConfigManager.h"
#include "game/services/Services.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Debug::SetEchoToStderr(false);
    fuzzing::ScratchFile served("remote_config.json", data, size);
    game::GameSettings::Load(TRACETINT_SOURCE_ASSETS "/settings.json");
    engine::PlayerPrefs::OpenInMemory();
    {
        engine::World world;
        game::Services::InstallLocal({served.path(), game::LocalAdMode::Fill});
        engine::GameObject::Create("RemoteConfigManager").AddComponent<game::RemoteConfigManager>();
        for (int frame = 0; frame < 6 * 60; ++frame)
            world.Step(1.0f / 60.0f);
    }
    game::Services::InstallLocal();
    game::GameSettings::Set({});
    return 0;
}
