#pragma once

#include <memory>
#include <vector>

namespace engine {

class Shader;

// The device's built-in shaders for masked surfaces, registered under these names.
struct MaskShaders {
    static constexpr const char* kBrush = "Tracetint/MaskBrush";
    static constexpr const char* kSurface = "Tracetint/MaskSurface";
    static constexpr const char* kProgress = "Tracetint/MaskProgress";
    static constexpr const char* kProgressCutOff = "Tracetint/MaskProgressCutOff";

    static std::vector<std::shared_ptr<Shader>> Create();
};

}  // namespace engine
