#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ShaderProgram.h"

namespace engine {

/// A named shader: the properties it declares and the program that draws with it. Shaders are
/// found by name in a registry that starts with the device's built-in programs. The registry is
/// process-wide and unlocked: register and find on the main thread.
class Shader {
  public:
    Shader(std::string name, std::vector<std::string> properties,
           std::shared_ptr<const ShaderProgram> program);

    const std::string& name() const { return name_; }
    bool HasProperty(const std::string& property) const;
    /// Empty for shaders that only describe how the platform composes a surface.
    const ShaderProgram* program() const { return program_.get(); }

    /// Null, with an error naming the shader, when no shader of that name is registered.
    [[nodiscard]] static std::shared_ptr<Shader> Find(const std::string& name);
    /// Replaces any shader of the same name.
    static void Register(std::shared_ptr<Shader> shader);
    /// A number standing for a property name, the same for the whole run, so that per-draw reads of
    /// materials compare integers instead of strings. Safe on any thread.
    static int PropertyToID(std::string_view name);

  private:
    std::string name_;
    std::vector<std::string> properties_;
    std::shared_ptr<const ShaderProgram> program_;
};

using ShaderPtr = std::shared_ptr<Shader>;

}  // namespace engine
