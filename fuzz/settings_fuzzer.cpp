// A settings file given with --settings, merged over the shipped defaults and read as the game reads it.
#include <cstddef>
#include <cstdint>

#include "FuzzInput.h"
#include "game/core/GameSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::ScratchFile overrides("settings.json", data, size);
    if (!game::GameSettings::Load(TRACETINT_SOURCE_ASSETS "/settings.json", overrides.path()).empty())
        return 0;
    game::GameSettings::Text("fontFile");
    game::GameSettings::Text("privacyPolicyUrl");
    game::GameSettings::Flag("ads.fallback.useTestUnit");
    game::GameSettings::Number("remoteConfig.throttleSeconds");
    game::GameSettings::Set({});
    return 0;
}
