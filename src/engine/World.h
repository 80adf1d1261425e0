#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"

namespace engine {

class Behaviour;

/// Engine services that run at fixed points of every frame (tweens, asset completions, drawing).
enum class FramePhase { BeginFrame, AfterUpdate, Render };

/// Owns every scene object and runs the frame loop. One world is current at a time;
/// static engine facades (Time, SceneManager, FindObjectOfType) act on it. Main thread only: the world
/// and everything in it are touched from the thread that steps it.
class World {
  public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// The current world; with none the fault is logged and the process aborts (test HasCurrent first).
    static World& Current();
    static bool HasCurrent();

    /// Runs one frame of deltaTime seconds (clamped to the engine's maximum).
    void Step(float deltaTime);

    GameObject& CreateGameObject(std::string name, Transform* parent, std::unique_ptr<Transform> transform);
    /// Destroys at the end of the frame, or delay seconds of game time later.
    void Destroy(Object& target, float delay = 0.0f);
    void DontDestroyOnLoad(GameObject& object);
    SceneManager& scenes() { return scenes_; }
    /// Carries out a requested scene load now instead of at the end of the frame (start-up).
    void LoadPendingScene() { PerformSceneLoad(); }

    /// Objects and components made between BeginBuild and EndBuild wake together at EndBuild,
    /// so a builder can wire fields before any Awake runs.
    void BeginBuild() { ++buildDepth_; }
    void EndBuild();

    /// Returns the id RemoveSystem takes. A system never removed runs for the life of the world, so its
    /// tick may capture only what lives as long (or what it owns).
    int AddSystem(FramePhase phase, std::function<void()> tick);
    void RemoveSystem(int id);

    void SetApplicationFocus(bool focused);
    void SetApplicationPause(bool paused);

    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& object : objects_) {
            if (object->IsDestroyPending() || (!includeInactive && !object->activeInHierarchy()))
                continue;
            if (T* found = object->GetComponent<T>())
                return found;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        for (const auto& object : objects_) {
            if (object->IsDestroyPending() || (!includeInactive && !object->activeInHierarchy()))
                continue;
            for (T* c : object->GetComponents<T>())
                found.push_back(c);
        }
        return found;
    }
    std::vector<GameObject*> RootObjects() const;

    // Moves whenever what FindObjectsOfType finds may change (objects destroyed, activity, enabled
    // flags, components, tags) or another world becomes current, so a search's result can be kept
    // while it stays.
    static std::uint64_t structureVersion() { return structureVersion_; }
    static void StructureChanged() { ++structureVersion_; }
    std::size_t ObjectCount() const { return objects_.size(); }

    /// Internal hooks for GameObject, Behaviour and the routine awaiters.
    void OnComponentAdded(Component& component);
    void PropagateActivation(GameObject& object, bool active);
    void SetBehaviourEnabled(Behaviour& behaviour, bool enabled);
    Coroutine StartRoutine(Behaviour& owner, Routine routine);
    void StopRoutine(Coroutine routine);
    void StopRoutines(const Behaviour& owner);
    void ScheduleInvoke(Behaviour& owner, const std::string& method, float delay, float repeatRate);
    void CancelInvokes(const Behaviour& owner, const std::string* method);
    bool IsInvoking(const Behaviour& owner, const std::string* method) const;

  private:
    struct RoutineEntry {
        std::uint64_t id;
        Behaviour* owner;
        std::shared_ptr<detail::Life> ownerLife;
        Routine::Handle handle;
        bool stopped = false;
    };
    struct InvokeEntry {
        Behaviour* owner;
        std::shared_ptr<detail::Life> ownerLife;
        std::string method;
        double due;
        float repeatRate;
        std::int64_t addedFrame;
        bool cancelled = false;
    };
    struct SystemEntry {
        int id;
        FramePhase phase;
        std::function<void()> tick;
    };
    struct DelayedDestroy {
        std::shared_ptr<detail::Life> life;
        double due;
    };

    void Wake(Behaviour& behaviour);
    void Enable(Behaviour& behaviour);
    void Disable(Behaviour& behaviour);
    void ForEachBehaviour(const std::function<void(Behaviour&)>& call, bool requireStarted);
    void RunStarts();
    void RunFixedSteps();
    void ResumeRoutines(Routine::Wait which);
    void ResumeRoutine(RoutineEntry& entry);
    void RunInvokes();
    void RunSystems(FramePhase phase);
    void FlushDestroyed();
    void DestroyNow(GameObject& object);
    void CollectSubtree(GameObject& object, std::vector<GameObject*>& out);
    void CompactRegistries();
    void PerformSceneLoad();

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Behaviour*> behaviours_;
    std::vector<Behaviour*> pendingWake_;
    std::vector<RoutineEntry> routines_;
    std::vector<InvokeEntry> invokes_;
    std::vector<SystemEntry> systems_;
    std::vector<Object*> destroyRequests_;
    std::vector<DelayedDestroy> delayedDestroys_;
    const RoutineEntry* running_ = nullptr;
    std::uint64_t nextRoutineId_ = 1;
    int nextSystemId_ = 1;
    int buildDepth_ = 0;
    bool needsCompaction_ = false;
    SceneManager scenes_;
    World* previous_;
    static inline std::uint64_t structureVersion_ = 1;
};

/// Engine-style free functions acting on the current world.
template <typename T>
T* FindObjectOfType(bool includeInactive = false) {
    return World::Current().FindObjectOfType<T>(includeInactive);
}
template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return World::Current().FindObjectsOfType<T>(includeInactive);
}
void Destroy(Object& target, float delay = 0.0f);
void Destroy(Object* target, float delay = 0.0f);
void DontDestroyOnLoad(GameObject& object);

}  // namespace engine
