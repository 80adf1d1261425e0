#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct Scene {
    std::string name;
    int buildIndex = -1;
    /// Counts every load of the process, so a scene loaded again is told from the one before.
    int loadNumber = 0;
    bool IsValid() const { return buildIndex >= 0; }
};

/// The scene registry and loader. A scene is a builder that creates its objects; loads take
/// effect at the end of the frame, keeping only objects marked to survive scene loads.
class SceneManager {
  public:
    using Builder = std::function<void()>;

    /// Registers a scene under its build index.
    void Register(int buildIndex, std::string name, Builder builder);
    int sceneCountInBuildSettings() const { return static_cast<int>(scenes_.size()); }
    [[nodiscard]] std::optional<int> BuildIndexOf(const std::string& name) const;

    /// Static facade over the current world's scene manager, as the game calls it.
    /// Main thread only. The load happens at the end of the frame; an unknown name or index is logged
    /// as an error and the current scene stays.
    static void LoadScene(const std::string& name);
    static void LoadScene(int buildIndex);
    static Scene GetActiveScene();
    /// Whether a scene of that name is registered in the current world, so loading it would work.
    [[nodiscard]] static bool Exists(const std::string& name);

    /// Load requested for the end of this frame, if any.
    const std::optional<int>& pending() const { return pending_; }
    void RequestLoad(const std::string& name);
    void RequestLoad(int buildIndex);

  private:
    friend class World;
    struct Entry {
        std::string name;
        Builder builder;
    };
    std::vector<Entry> scenes_;
    std::optional<int> pending_;
    Scene active_;
};

}  // namespace engine
