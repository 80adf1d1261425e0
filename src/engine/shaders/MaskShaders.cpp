/*
 * Builds the list of mask shaders, joining each name to its property names and the program that
 * draws it. The two progress shaders use one program class, told apart by its constructor flag,
 * and the one that passes true also lists "_SourceTex".
 */
#include "engine/shaders/MaskShaders.h"

#include "engine/Shader.h"
#include "engine/shaders/BrushProgram.h"
#include "engine/shaders/ProgressProgram.h"

namespace engine {

// Each call makes new objects, so a new brush program starts with an empty stamp cache.
std::vector<std::shared_ptr<Shader>> MaskShaders::Create() {
    return {
        std::make_shared<Shader>(kBrush, std::vector<std::string>{"_MainTex", "_BlendOpValue"},
                                 std::make_shared<BrushProgram>()),
        // Composed by the platform (MaskSurface), never drawn into a render texture.
        std::make_shared<Shader>(kSurface, std::vector<std::string>{"_MainTex", "_MaskTex"}, nullptr),
        std::make_shared<Shader>(kProgress, std::vector<std::string>{"_MainTex"},
                                 std::make_shared<ProgressProgram>(false)),
        std::make_shared<Shader>(kProgressCutOff, std::vector<std::string>{"_MainTex", "_SourceTex"},
                                 std::make_shared<ProgressProgram>(true)),
    };
}

}  // namespace engine
