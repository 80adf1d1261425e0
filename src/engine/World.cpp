/*
 * Runs a tree of game objects frame by frame: it owns the objects, lists their behaviours,
 * routines and deferred calls, and walks these lists in a fixed order from Step. Code called
 * during a walk may add, stop or destroy things, so walks go by index up to a count taken at the
 * start. Removal from these lists only marks or nulls an entry, and CompactRegistries sweeps
 * later. Destroy marks its target at once, while FlushDestroyed sends the last moments and frees
 * it. The newest world is the current one.
 */
#include "engine/World.h"

#include <algorithm>

#include "engine/Behaviour.h"
#include "engine/Debug.h"
#include "engine/Input.h"
#include "engine/InputTape.h"
#include "engine/Time.h"

namespace engine {

namespace {
// The top of a stack of worlds, linked through previous_.
World* current = nullptr;
}

// The world that was current is remembered and put back by the destructor, so nested worlds must
// be destroyed in the reverse order of their creation.
World::World() : previous_(current) {
    current = this;
    StructureChanged();
    Time::Reset();
    Input::Reset();
}

World::~World() {
    // Tear down every object with its moments, as a scene unload would.
    for (auto& object : objects_) {
        // Roots are enough, since Destroy marks the whole subtree.
        if (!object->transform().parent())
            Destroy(*object);
    }
    // Done while this world is still current, so OnDisable and OnDestroy can still reach it
    // through Current().
    FlushDestroyed();
    for (auto& entry : routines_) {
        // A coroutine handle does not free its frame by itself, so those left over are destroyed
        // here.
        if (entry.handle)
            entry.handle.destroy();
    }
    current = previous_;
    StructureChanged();
}

// Ends the program when there is no world; ask HasCurrent first where that can happen.
World& World::Current() {
    if (!current) {
        Debug::LogError("No engine world exists");
        std::abort();
    }
    return *current;
}

bool World::HasCurrent() {
    return current != nullptr;
}

GameObject& World::CreateGameObject(std::string name, Transform* parent,
                                    std::unique_ptr<Transform> transform) {
    auto object = std::make_unique<GameObject>(*this, std::move(name), std::move(transform));
    // Stays valid after the move, because the vector owns a pointer and the object itself does not
    // change address.
    GameObject& ref = *object;
    objects_.push_back(std::move(object));
    if (parent)
        ref.transform().SetParent(parent, false);
    return ref;
}

// ---- lifecycle -------------------------------------------------------------------------------

void World::OnComponentAdded(Component& component) {
    StructureChanged();
    auto* behaviour = dynamic_cast<Behaviour*>(&component);
    if (!behaviour)
        return;
    // RunStarts compares this with the frame number to hold Start back until a later frame.
    behaviour->createdFrame_ = Time::frameCount();
    behaviours_.push_back(behaviour);
    // During a build Awake waits for EndBuild, so it can find objects and components that are
    // created after its own.
    if (buildDepth_ > 0) {
        behaviour->deferredAwake_ = true;
        pendingWake_.push_back(behaviour);
        return;
    }
    // On an inactive object nothing is called yet; PropagateActivation wakes the behaviour when
    // the object is first activated. A disabled behaviour on an active object gets Awake but not
    // OnEnable.
    if (component.gameObject().activeInHierarchy()) {
        Wake(*behaviour);
        if (behaviour->enabled_)
            Enable(*behaviour);
    }
}

void World::EndBuild() {
    // Only the outermost EndBuild wakes anything, and one without a matching BeginBuild is
    // ignored.
    if (buildDepth_ == 0 || --buildDepth_ > 0)
        return;
    std::vector<Behaviour*> pending;
    // Taken out first, so a build started from an Awake fills a fresh list instead of the one
    // being walked.
    pending.swap(pendingWake_);
    // Cleared for all before the first Awake: if that Awake activates or enables a later
    // behaviour, the call must not be ignored as still deferred.
    for (Behaviour* behaviour : pending)
        behaviour->deferredAwake_ = false;
    for (Behaviour* behaviour : pending) {
        // Those on inactive objects are left out here and wake when their object is activated.
        if (behaviour->IsDestroyPending() || !behaviour->gameObject().activeInHierarchy())
            continue;
        Wake(*behaviour);
        if (behaviour->enabled_ && !behaviour->enableCalled_)
            Enable(*behaviour);
    }
}

void World::Wake(Behaviour& behaviour) {
    if (behaviour.awoken_)
        return;
    // Set before the call, so an Awake that leads back here does not run a second time.
    behaviour.awoken_ = true;
    behaviour.Awake();
}

void World::Enable(Behaviour& behaviour) {
    if (behaviour.enableCalled_)
        return;
    // Also set first, for the same reason. The flag pairs the moments: OnDisable comes only after
    // an OnEnable, and neither comes twice in a row.
    behaviour.enableCalled_ = true;
    behaviour.OnEnable();
}

void World::Disable(Behaviour& behaviour) {
    if (!behaviour.enableCalled_)
        return;
    behaviour.enableCalled_ = false;
    behaviour.OnDisable();
}

void World::PropagateActivation(GameObject& object, bool active) {
    // Snapshot: the moments may add components or re-parent children.
    std::vector<Component*> components;
    for (auto& c : object.components_)
        components.push_back(c.get());
    for (Component* c : components) {
        auto* behaviour = dynamic_cast<Behaviour*>(c);
        // Behaviours still waiting for EndBuild are woken there.
        if (!behaviour || behaviour->deferredAwake_)
            continue;
        if (active) {
            // An earlier Awake or OnEnable in this loop may have switched the object off again;
            // the rest and the children are then left alone.
            if (!object.activeInHierarchy())
                return;
            Wake(*behaviour);
            if (behaviour->enabled_)
                Enable(*behaviour);
        } else {
            Disable(*behaviour);
            // Deactivating an object ends its routines for good, while merely disabling a
            // behaviour through SetBehaviourEnabled lets them run on.
            StopRoutines(*behaviour);
        }
    }
    std::vector<Transform*> children = object.transform().children();
    for (Transform* child : children) {
        GameObject& childObject = child->gameObject();
        // A child that is itself switched off is unaffected by its parent. The second test skips
        // children whose state changed again, or who were moved elsewhere, during the moments
        // above.
        if (childObject.activeSelf_ && childObject.activeInHierarchy() == active)
            PropagateActivation(childObject, active);
    }
}

void World::SetBehaviourEnabled(Behaviour& behaviour, bool enabled) {
    if (behaviour.enabled_ == enabled)
        return;
    behaviour.enabled_ = enabled;
    StructureChanged();
    // Only the flag is recorded here; EndBuild or PropagateActivation reads it when the
    // behaviour's turn comes.
    if (behaviour.deferredAwake_ || !behaviour.gameObject().activeInHierarchy())
        return;
    if (enabled) {
        Wake(behaviour);
        Enable(behaviour);
    } else {
        Disable(behaviour);
    }
}

void World::ForEachBehaviour(const std::function<void(Behaviour&)>& call, bool requireStarted) {
    // Calls may add behaviours and so reallocate the vector, which would break iterators. Those
    // added during the walk lie past count and wait for the next one.
    std::size_t count = behaviours_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = behaviours_[i];
        // Entries are null where a behaviour was freed but the list not yet swept. The checks are
        // made just before each call, so a behaviour destroyed or disabled by an earlier one is
        // skipped in the same walk.
        if (!b || b->IsDestroyPending() || !b->enableCalled_ || (requireStarted && !b->started_))
            continue;
        if (!b->isActiveAndEnabled())
            continue;
        call(*b);
    }
}

void World::RunStarts() {
    std::int64_t frame = Time::frameCount();
    ForEachBehaviour(
        [frame](Behaviour& b) {
            // One added during frame 5, or between frames 5 and 6, starts in frame 6 at the
            // earliest.
            if (b.started_ || b.createdFrame_ >= frame)
                return;
            // Set before Start and needed for Update, FixedUpdate and LateUpdate, so none of them
            // comes before it.
            b.started_ = true;
            b.Start();
        },
        false);
}

void World::RunFixedSteps() {
    float frameDelta = Time::deltaTime_;
    // Catches fixed time up with game time: with steps of 0.02, fixed time 0.10 and game time
    // 0.15, it runs at 0.12 and 0.14 and leaves the rest for a later frame. The 1e-6 keeps
    // rounding from putting off a step that is just due.
    while (Time::fixedTime_ + Time::fixedDeltaTime_ <= Time::time_ + 1e-6) {
        Time::fixedTime_ += Time::fixedDeltaTime_;
        // FixedUpdate sees the fixed step as the delta time; the frame's own value is put back
        // after the loop.
        Time::deltaTime_ = Time::fixedDeltaTime_;
        ForEachBehaviour([](Behaviour& b) { b.FixedUpdate(); }, true);
    }
    Time::deltaTime_ = frameDelta;
}

// ---- routines --------------------------------------------------------------------------------

Coroutine World::StartRoutine(Behaviour& owner, Routine routine) {
    if (!owner.gameObject().activeInHierarchy()) {
        Debug::LogError("Coroutine couldn't be started because the game object '" +
                        owner.gameObject().name() + "' is inactive!");
        return {};
    }
    // From here on the world must destroy the coroutine frame.
    Routine::Handle handle = routine.Release();
    if (!handle)
        return {};
    std::uint64_t id = nextRoutineId_++;
    // The shared life record shows whether the owner still exists, which the bare pointer cannot.
    routines_.push_back({id, &owner, owner.life(), handle});
    // Run the body up to its first wait now, as a started routine does.
    RoutineEntry entry = routines_.back();
    ResumeRoutine(entry);
    // Looked up again by id, since the body may have started other routines and moved the entries.
    auto it =
        std::find_if(routines_.begin(), routines_.end(), [id](const RoutineEntry& e) { return e.id == id; });
    if (it != routines_.end()) {
        it->stopped = entry.stopped;
        it->handle = entry.handle;
    }
    return {id};
}

void World::ResumeRoutine(RoutineEntry& entry) {
    // Saved and restored because a running routine may start another, which resumes inside it.
    const RoutineEntry* outer = running_;
    running_ = &entry;
    std::uint64_t id = entry.id;
    entry.handle.resume();
    running_ = outer;
    // A stop requested while the body ran is carried out now that it is suspended.
    auto it =
        std::find_if(routines_.begin(), routines_.end(), [id](const RoutineEntry& e) { return e.id == id; });
    // A stop may have been noted in the list while this copy was running, so both are checked.
    bool stopped = entry.stopped || (it != routines_.end() && it->stopped);
    if (stopped || entry.handle.done()) {
        entry.handle.destroy();
        entry.handle = {};
        entry.stopped = true;
        if (it != routines_.end()) {
            it->handle = {};
            it->stopped = true;
        }
        needsCompaction_ = true;
    }
}

void World::StopRoutine(Coroutine routine) {
    for (auto& entry : routines_) {
        if (entry.id != routine.id || entry.stopped)
            continue;
        entry.stopped = true;
        // A routine stopping itself is still inside resume(), where its frame must not be
        // destroyed; ResumeRoutine does that after it suspends.
        if (running_ && running_->id == entry.id)
            continue;  // destroyed once it suspends
        if (entry.handle)
            entry.handle.destroy();
        entry.handle = {};
        needsCompaction_ = true;
    }
}

void World::StopRoutines(const Behaviour& owner) {
    for (auto& entry : routines_) {
        if (entry.owner == &owner && !entry.stopped)
            StopRoutine({entry.id});
    }
}

void World::ResumeRoutines(Routine::Wait which) {
    std::size_t count = routines_.size();
    std::int64_t frame = Time::frameCount();
    double now = Time::time_;
    for (std::size_t i = 0; i < count; ++i) {
        // Whether the owner is enabled does not matter here, only that it still exists.
        if (routines_[i].stopped || !routines_[i].handle || !routines_[i].ownerLife->target)
            continue;
        auto& promise = routines_[i].handle.promise();
        if (promise.wait != which)
            continue;
        // A routine that suspended in this frame is not due again for NextFrame or Seconds until a
        // later one, so moving from one wait to another cannot run it twice in a frame. EndOfFrame
        // waits have no such limit, as their pass comes once, at the end.
        bool due = which == Routine::Wait::EndOfFrame ||
                   (promise.suspendedFrame < frame &&
                    (which == Routine::Wait::NextFrame || now >= promise.resumeAt));
        if (!due)
            continue;
        // A copy, because the body may start routines and reallocate routines_.
        RoutineEntry entry = routines_[i];
        ResumeRoutine(entry);
    }
}

// ---- deferred calls --------------------------------------------------------------------------

void World::ScheduleInvoke(Behaviour& owner, const std::string& method, float delay, float repeatRate) {
    // A negative delay counts as zero, and the recorded frame keeps even a zero delay from running
    // before the next frame.
    invokes_.push_back(
        {&owner, owner.life(), method, Time::time_ + std::max(delay, 0.0f), repeatRate, Time::frameCount()});
}

void World::CancelInvokes(const Behaviour& owner, const std::string* method) {
    for (auto& entry : invokes_) {
        // Marked rather than erased, since RunInvokes may be walking the list. A null method
        // matches all calls of the owner.
        if (entry.owner == &owner && (!method || entry.method == *method))
            entry.cancelled = true;
    }
    needsCompaction_ = true;
}

bool World::IsInvoking(const Behaviour& owner, const std::string* method) const {
    return std::any_of(invokes_.begin(), invokes_.end(), [&](const InvokeEntry& e) {
        return !e.cancelled && e.owner == &owner && e.ownerLife->target && (!method || e.method == *method);
    });
}

void World::RunInvokes() {
    std::size_t count = invokes_.size();
    std::int64_t frame = Time::frameCount();
    for (std::size_t i = 0; i < count; ++i) {
        InvokeEntry& entry = invokes_[i];
        if (entry.cancelled || !entry.ownerLife->target || entry.owner->IsDestroyPending())
            continue;
        if (entry.addedFrame >= frame || Time::time_ < entry.due)
            continue;
        Behaviour* owner = entry.owner;
        std::string method = entry.method;
        if (entry.repeatRate > 0.0f) {
            // Counted from the previous due time, so repeats do not drift. At most one call is
            // made per frame: due at 1.0 with rate 0.5, a frame at 1.7 calls once and sets 1.5,
            // and the next frame catches up.
            entry.due += entry.repeatRate;
        } else {
            // Marked before the call, so within the method IsInvoking no longer reports it and the
            // method can schedule itself again.
            entry.cancelled = true;
            needsCompaction_ = true;
        }
        owner->CallMethod(method);  // may grow invokes_: no references kept past this call
    }
}

// ---- systems, destruction, scenes ------------------------------------------------------------

int World::AddSystem(FramePhase phase, std::function<void()> tick) {
    int id = nextSystemId_++;
    systems_.push_back({id, phase, std::move(tick)});
    return id;
}

void World::RemoveSystem(int id) {
    systems_.erase(
        std::remove_if(systems_.begin(), systems_.end(), [id](const SystemEntry& s) { return s.id == id; }),
        systems_.end());
}

void World::RunSystems(FramePhase phase) {
    // A copy, so a tick may add or remove systems. Such changes take effect from the next pass;
    // one removed during this pass may still be ticked.
    auto snapshot = systems_;
    for (auto& system : snapshot) {
        if (system.phase == phase)
            system.tick();
    }
}

void World::Destroy(Object& target, float delay) {
    // Only notes the due time in game time, which timeScale stretches. The life record lets the
    // target die earlier without harm.
    if (delay > 0.0f) {
        delayedDestroys_.push_back({target.life(), Time::time_ + delay});
        return;
    }
    if (target.IsDestroyPending())
        return;
    if (dynamic_cast<Transform*>(&target)) {
        Debug::LogError("Destroying the transform component is not allowed; destroy its object instead");
        return;
    }
    // From here on the frame walks skip it, though it stays in memory until FlushDestroyed.
    target.MarkDestroyPending();
    StructureChanged();
    if (auto* object = dynamic_cast<GameObject*>(&target)) {
        std::vector<GameObject*> subtree;
        CollectSubtree(*object, subtree);
        for (GameObject* o : subtree) {
            o->MarkDestroyPending();
            for (auto& c : o->components_)
                c->MarkDestroyPending();
        }
        // Each marked object is asked for on its own, so one moved out of the subtree before the end
        // of the frame is still freed; those still in it go with the first.
        destroyRequests_.insert(destroyRequests_.end(), subtree.begin(), subtree.end());
        return;
    }
    destroyRequests_.push_back(&target);
}

void World::DontDestroyOnLoad(GameObject& object) {
    // The mark goes on the root, because a scene load looks only at root objects.
    object.transform().root().gameObject().dontDestroyOnLoad_ = true;
}

// Parents come before their children in out, an order DestroyNow relies on.
void World::CollectSubtree(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    for (Transform* child : object.transform().children())
        CollectSubtree(child->gameObject(), out);
}

void World::DestroyNow(GameObject& object) {
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    // Read before any moment runs, while the subtree still hangs in its place.
    bool active = object.activeInHierarchy();
    for (GameObject* o : subtree) {
        for (auto& c : o->components_) {
            auto* behaviour = dynamic_cast<Behaviour*>(c.get());
            if (!behaviour)
                continue;
            if (active)
                Disable(*behaviour);
            StopRoutines(*behaviour);
            CancelInvokes(*behaviour, nullptr);
            // A behaviour that never woke gets no OnDestroy. The objects are freed only after the
            // whole subtree has had its moments, so these can still reach each other.
            if (behaviour->awoken_)
                behaviour->OnDestroy();
        }
    }
    object.transform().Detach();
    for (GameObject* o : subtree)
        o->transform().children_.clear();
    // Nulled rather than erased, so the positions of the other behaviours do not shift.
    for (GameObject* o : subtree) {
        for (auto& c : o->components_) {
            auto it = std::find(behaviours_.begin(), behaviours_.end(), c.get());
            if (it != behaviours_.end())
                *it = nullptr;
        }
    }
    // Kept in hierarchy order and freed from the back, so children go before their parents whatever
    // order they were created in, and no object outlives the one it hangs from.
    std::vector<std::unique_ptr<GameObject>> freed(subtree.size());
    for (auto& p : objects_) {
        if (!p)
            continue;
        auto at = std::find(subtree.begin(), subtree.end(), p.get());
        if (at != subtree.end())
            freed[static_cast<std::size_t>(at - subtree.begin())] = std::move(p);
    }
    // The emptied slots go before the destructors run, so code that walks objects_ from there
    // meets no null.
    objects_.erase(std::remove(objects_.begin(), objects_.end(), nullptr), objects_.end());
    while (!freed.empty())
        freed.pop_back();
    needsCompaction_ = true;
}

void World::FlushDestroyed() {
    double now = Time::time_;
    for (auto& delayed : delayedDestroys_) {
        // Destroy only queues the target here; the loop below frees it in the same flush.
        if (delayed.life && delayed.life->target && now >= delayed.due) {
            Destroy(*delayed.life->target);
            delayed.life.reset();
        }
    }
    std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) { return !d.life || !d.life->target; });

    // Repeats because an OnDestroy may ask for more objects to be destroyed.
    while (!destroyRequests_.empty()) {
        // Life records are taken up front, since freeing one object may free others in the same
        // batch and leave their raw pointers dangling.
        std::vector<std::shared_ptr<detail::Life>> requests;
        for (Object* o : destroyRequests_)
            requests.push_back(o->life());
        destroyRequests_.clear();
        for (auto& life : requests) {
            Object* target = life->target;
            if (!target)
                continue;  // already freed with its parent
            if (auto* object = dynamic_cast<GameObject*>(target)) {
                DestroyNow(*object);
                continue;
            }
            auto* component = static_cast<Component*>(target);
            GameObject& owner = component->gameObject();
            if (auto* behaviour = dynamic_cast<Behaviour*>(component)) {
                if (owner.activeInHierarchy())
                    Disable(*behaviour);
                StopRoutines(*behaviour);
                CancelInvokes(*behaviour, nullptr);
                if (behaviour->awoken_)
                    behaviour->OnDestroy();
                std::replace(behaviours_.begin(), behaviours_.end(), behaviour,
                             static_cast<Behaviour*>(nullptr));
            }
            // Erasing the owning pointer frees the component, so this must come after its last
            // moments.
            std::erase_if(owner.components_, [component](const auto& c) { return c.get() == component; });
            needsCompaction_ = true;
        }
    }
}

// Must not run during a walk by index, since erasing shifts the entries. A stopped routine that
// still has its handle is kept until the handle is destroyed.
void World::CompactRegistries() {
    if (!needsCompaction_)
        return;
    needsCompaction_ = false;
    std::erase(behaviours_, nullptr);
    std::erase_if(routines_, [](const RoutineEntry& e) { return e.stopped && !e.handle; });
    std::erase_if(invokes_, [](const InvokeEntry& e) { return e.cancelled || !e.ownerLife->target; });
}

std::vector<GameObject*> World::RootObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& object : objects_) {
        if (!object->transform().parent())
            roots.push_back(object.get());
    }
    return roots;
}

void World::PerformSceneLoad() {
    if (!scenes_.pending_)
        return;
    int index = *scenes_.pending_;
    // Cleared first, so a load requested while this one runs is kept for the next frame.
    scenes_.pending_.reset();
    for (GameObject* root : RootObjects()) {
        if (!root->dontDestroyOnLoad_)
            Destroy(*root);
    }
    // The old scene is freed before the new one is built, so the builder does not find its
    // objects.
    FlushDestroyed();
    CompactRegistries();
    const auto& entry = scenes_.scenes_[static_cast<std::size_t>(index)];
    // Set before the build, so the builder and the Awakes see the new scene as active. The number
    // also grows when the same scene is loaded again.
    scenes_.active_ = {entry.name, index, scenes_.active_.loadNumber + 1};
    BeginBuild();
    entry.builder();
    EndBuild();
    Debug::Log("Loaded scene \"" + entry.name + "\"");
}

void World::SetApplicationFocus(bool focused) {
    // Reaches enabled behaviours that have not started yet as well.
    ForEachBehaviour([focused](Behaviour& b) { b.OnApplicationFocus(focused); }, false);
}

void World::SetApplicationPause(bool paused) {
    ForEachBehaviour([paused](Behaviour& b) { b.OnApplicationPause(paused); }, false);
}

// ---- the frame -------------------------------------------------------------------------------

void World::Step(float givenDeltaTime) {
    const float deltaTime = InputTape::BeginStep(givenDeltaTime);
    // A negative time becomes zero, and a long hitch is cut to the maximum, which also limits how
    // many fixed steps follow.
    float unscaled = std::clamp(deltaTime, 0.0f, Time::maximumDeltaTime());
    float scaled = unscaled * Time::timeScale_;
    // Raised before anything runs, because starts, routines and deferred calls compare their
    // recorded frame with it.
    ++Time::frameCount_;
    Time::unscaledDeltaTime_ = unscaled;
    Time::deltaTime_ = scaled;
    Time::time_ += scaled;
    // A running average: with 0.010 before and 0.020 now it becomes 0.008 + 0.004 = 0.012. The
    // first frame has nothing to blend with.
    Time::smoothDeltaTime_ = Time::frameCount_ == 1 ? scaled : Time::smoothDeltaTime_ * 0.8f + scaled * 0.2f;

    InputTape::ApplyInput(deltaTime);
    RunSystems(FramePhase::BeginFrame);
    RunStarts();
    RunFixedSteps();
    ForEachBehaviour([](Behaviour& b) { b.Update(); }, true);
    ResumeRoutines(Routine::Wait::NextFrame);
    ResumeRoutines(Routine::Wait::Seconds);
    RunInvokes();
    // After Update and before LateUpdate, so LateUpdate sees the values that systems in this phase
    // have written.
    RunSystems(FramePhase::AfterUpdate);
    ForEachBehaviour([](Behaviour& b) { b.LateUpdate(); }, true);
    RunSystems(FramePhase::Render);
    ResumeRoutines(Routine::Wait::EndOfFrame);
    // Freeing, sweeping and scene loading come last, when none of the walks above is under way.
    FlushDestroyed();
    CompactRegistries();
    PerformSceneLoad();
}

void Destroy(Object& target, float delay) {
    World::Current().Destroy(target, delay);
}
// Null is ignored here, even when no world exists.
void Destroy(Object* target, float delay) {
    if (target)
        World::Current().Destroy(*target, delay);
}
void DontDestroyOnLoad(GameObject& object) {
    World::Current().DontDestroyOnLoad(object);
}

}  // namespace engine
