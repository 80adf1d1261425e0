/*
 * Keeps two process-wide tables, shaders by name and property names by number, each built on first
 * use. Only the number table takes a lock. Find hands out shared ownership, so a shader stays
 * alive for its holders even after Register puts another under its name.
 */
#include "engine/Shader.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "engine/Debug.h"
#include "engine/shaders/MaskShaders.h"

namespace engine {

namespace {
std::map<std::string, std::shared_ptr<Shader>, std::less<>>& Registry() {
    // The initialiser runs once, on the first call, so the built-in shaders are present before the
    // first lookup or registration and a later Register can replace them.
    static std::map<std::string, std::shared_ptr<Shader>, std::less<>> registry = [] {
        std::map<std::string, std::shared_ptr<Shader>, std::less<>> builtIn;
        for (auto& shader : MaskShaders::Create())
            builtIn[shader->name()] = shader;
        return builtIn;
    }();
    return registry;
}
}  // namespace

Shader::Shader(std::string name, std::vector<std::string> properties,
               std::shared_ptr<const ShaderProgram> program)
    : name_(std::move(name)), properties_(std::move(properties)), program_(std::move(program)) {}

bool Shader::HasProperty(const std::string& property) const {
    return std::find(properties_.begin(), properties_.end(), property) != properties_.end();
}

std::shared_ptr<Shader> Shader::Find(const std::string& name) {
    auto& registry = Registry();
    auto it = registry.find(name);
    if (it == registry.end()) {
        Debug::LogError("Shader \"" + name + "\" not found");
        return nullptr;
    }
    return it->second;
}

int Shader::PropertyToID(std::string_view name) {
    static std::mutex lock;
    static std::map<std::string, int, std::less<>> ids;
    std::lock_guard<std::mutex> guard(lock);
    auto it = ids.find(name);
    // The size is read before the insertion, so new names get 0, 1, 2 and so on in order of first
    // request. Entries are never removed, which keeps numbers unique.
    if (it == ids.end())
        it = ids.emplace(std::string(name), static_cast<int>(ids.size())).first;
    return it->second;
}

void Shader::Register(std::shared_ptr<Shader> shader) {
    // A null shader is ignored.
    if (shader)
        Registry()[shader->name()] = std::move(shader);
}

}  // namespace engine
