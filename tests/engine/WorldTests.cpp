/*
 * Exercises the life of game objects in a stepped world: the order of moments, activation,
 * destruction, routines, delayed calls, scene loads and transforms. Recorder components write each
 * moment into a list reached through a file-wide pointer, which a test must set before creating
 * them and clear before the list dies. The usual pattern is to build objects, clear the list, act
 * or step some frames, then compare the whole list, so that extra moments fail a test as surely as
 * missing ones. The last test replaces hand-written cases with a long seeded run of random
 * changes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Debug.h"
#include "engine/Ref.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

// Null means that nothing is recorded, so recorders can exist outside a test that listens.
std::vector<std::string>* journal = nullptr;

// Records every moment it receives as "name:Moment".
class Recorder : public Behaviour {
  public:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override {
        if (recordFixed)
            Note("FixedUpdate");
    }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    // Off by default because the number of fixed steps in a frame depends on its length, which
    // would make the expected lists depend on timing.
    bool recordFixed = false;

  private:
    void Note(const char* moment) {
        if (journal)
            journal->push_back(gameObject().name() + ":" + moment);
    }
};

class WorldTest : public ::testing::Test {
  protected:
    void SetUp() override { journal = &events; }
    // Runs before the members are destroyed, so moments raised while the world goes down are
    // dropped.
    void TearDown() override { journal = nullptr; }
    std::vector<std::string> events;
    testsupport::TestWorld tw;
};

using Lines = std::vector<std::string>;

// Awake and OnEnable run inside AddComponent, while Start waits for the frame. The step of 0.02 s
// equals one fixed step, so FixedUpdate appears exactly once, after Start and before Update.
TEST_F(WorldTest, MomentsRunInEngineOrder) {
    GameObject::Create("a").AddComponent<Recorder>().recordFixed = true;
    EXPECT_EQ(events, (Lines{"a:Awake", "a:OnEnable"}));
    events.clear();
    tw.world.Step(0.02f);
    EXPECT_EQ(events, (Lines{"a:Start", "a:FixedUpdate", "a:Update", "a:LateUpdate"}));
}

// Each row acts on a parent and child that both carry a recorder. Only a change of activity in the
// hierarchy raises a moment, and the parent's comes before the child's.
TEST_F(WorldTest, ActivationTableForObjectsAndChildren) {
    struct Case {
        const char* what;
        std::function<void(GameObject&, GameObject&)> act;
        Lines expected;
    };
    std::vector<Case> cases = {
        {"deactivate parent",
         [](GameObject& p, GameObject&) { p.SetActive(false); },
         {"parent:OnDisable", "child:OnDisable"}},
        {"deactivate child only",
         [](GameObject&, GameObject& c) { c.SetActive(false); },
         {"child:OnDisable"}},
        {"deactivate then reactivate parent",
         [](GameObject& p, GameObject&) {
             p.SetActive(false);
             p.SetActive(true);
         },
         {"parent:OnDisable", "child:OnDisable", "parent:OnEnable", "child:OnEnable"}},
        {"inactive child stays quiet when parent toggles",
         [](GameObject& p, GameObject& c) {
             // The child's own flag is now off, so turning the parent off and on changes nothing
             // for it, and only the parent is heard from again.
             c.SetActive(false);
             p.SetActive(false);
             p.SetActive(true);
         },
         {"child:OnDisable", "parent:OnDisable", "parent:OnEnable"}},
        {"disable component",
         [](GameObject&, GameObject& c) { c.GetComponent<Recorder>()->SetEnabled(false); },
         {"child:OnDisable"}},
    };
    for (const Case& c : cases) {
        // A fresh world for each row keeps the activation state of one row from reaching the next.
        testsupport::TestWorld local;
        GameObject& parent = GameObject::Create("parent");
        parent.AddComponent<Recorder>();
        GameObject& child = GameObject::Create("child", &parent.transform());
        child.AddComponent<Recorder>();
        // Drops the Awake and OnEnable lines of the set-up, along with whatever the previous row
        // left behind.
        events.clear();
        c.act(parent, child);
        EXPECT_EQ(events, c.expected) << c.what;
    }
}

// Adding a component to an inactive object holds back Awake as well as OnEnable; both then run
// inside the SetActive call.
TEST_F(WorldTest, AwakeWaitsForFirstActivation) {
    GameObject& object = GameObject::Create("a");
    object.SetActive(false);
    object.AddComponent<Recorder>();
    EXPECT_TRUE(events.empty());
    object.SetActive(true);
    EXPECT_EQ(events, (Lines{"a:Awake", "a:OnEnable"}));
}

// What is created in Update wakes at once but gets no Start, Update or LateUpdate until the next
// frame. The spawner itself is no recorder, so the list holds only lines from "late".
TEST_F(WorldTest, ComponentCreatedDuringFrameStartsNextFrame) {
    struct Spawner : Behaviour {
        void Update() override {
            if (!spawned)
                GameObject::Create("late").AddComponent<Recorder>();
            spawned = true;
        }
        bool spawned = false;
    };
    GameObject::Create("spawner").AddComponent<Spawner>();
    tw.Frames(1);
    EXPECT_EQ(events, (Lines{"late:Awake", "late:OnEnable"}));
    events.clear();
    tw.Frames(1);
    EXPECT_EQ(events, (Lines{"late:Start", "late:Update", "late:LateUpdate"}));
}

// Button clicks and asset completions are delivered in the begin-frame phase, before the frame's
// starts: what they create still starts in the next frame.
TEST_F(WorldTest, ComponentCreatedInTheBeginFramePhaseStartsNextFrame) {
    bool spawned = false;
    // The system stays registered and runs in both frames, so the flag is what keeps the second
    // frame from creating another object.
    tw.world.AddSystem(FramePhase::BeginFrame, [&] {
        if (!spawned)
            GameObject::Create("clicked").AddComponent<Recorder>();
        spawned = true;
    });
    tw.Frames(1);
    EXPECT_EQ(events, (Lines{"clicked:Awake", "clicked:OnEnable"}));
    events.clear();
    tw.Frames(1);
    EXPECT_EQ(events, (Lines{"clicked:Start", "clicked:Update", "clicked:LateUpdate"}));
}

// The builder sets the fields after AddComponent returns, so Awake has to wait until the whole
// tree is built. Then it sees value 7 and one child: 7 + 1 * 100 = 107.
TEST_F(WorldTest, TemplateWakesTreeOnlyWhenComplete) {
    int seenField = -1;
    struct Reader : Behaviour {
        // Run any earlier, this would write through a null pointer, since the builder assigns out
        // last.
        void Awake() override { *out = value + (transform().childCount() * 100); }
        int value = 0;
        int* out = nullptr;
    };
    Template tree("tree", [&](Transform* parent) -> GameObject& {
        GameObject& root = GameObject::Create("root", parent);
        Reader& reader = root.AddComponent<Reader>();
        GameObject::Create("child", &root.transform());
        reader.value = 7;
        reader.out = &seenField;
        return root;
    });
    GameObject* made = Instantiate(tree);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(seenField, 107);
    // Capture starts after the good instantiation, so the one error counted belongs to the empty
    // template, which yields null.
    LogCapture log;
    EXPECT_EQ(Instantiate(Template{}), nullptr);
    EXPECT_EQ(log.errors().size(), 1u);
}

// Objects are handled one at a time, parent first, each getting OnDisable and then OnDestroy. This
// differs from deactivation, where OnDisable passes down the tree with nothing between. The child
// goes with its parent, and refs to objects and components alike become empty.
TEST_F(WorldTest, DestroyTakesEffectAtEndOfFrameAndEmptiesRefs) {
    GameObject& parent = GameObject::Create("parent");
    parent.AddComponent<Recorder>();
    GameObject& child = GameObject::Create("child", &parent.transform());
    Ref<Recorder> childRecorder = &child.AddComponent<Recorder>();
    Ref<GameObject> parentRef = &parent;
    events.clear();
    Destroy(parent);
    EXPECT_TRUE(parentRef);  // still there until the end of the frame
    tw.Frames(1);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRecorder);
    EXPECT_EQ(events, (Lines{"parent:OnDisable", "parent:OnDestroy", "child:OnDisable", "child:OnDestroy"}));
    EXPECT_EQ(tw.world.ObjectCount(), 0u);
}

// What a destruction covers is settled when Destroy is called, not at the end of the frame, so
// moving the child to the root afterwards does not save it.
TEST_F(WorldTest, AChildMovedOutOfADestroyedParentInTheSameFrameIsDestroyedToo) {
    GameObject& parent = GameObject::Create("parent");
    GameObject& child = GameObject::Create("child", &parent.transform());
    child.AddComponent<Recorder>();
    Ref<GameObject> childRef = &child;
    events.clear();
    Destroy(parent);
    child.transform().SetParent(nullptr);
    tw.Frames(1);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(events, (Lines{"child:OnDisable", "child:OnDestroy"}));
    EXPECT_EQ(tw.world.ObjectCount(), 0u);
}

// Notes when it is freed, to show the order objects are freed in.
class FreeNote : public Behaviour {
  public:
    // Reads the owner's name while being freed, so an object must still be intact when its
    // components go.
    ~FreeNote() override {
        if (journal)
            journal->push_back(gameObject().name() + ":freed");
    }
};

// The objects are made as grandchild, parent, child, so neither creation order nor its reverse
// gives the expected list. Only the tree built afterwards does.
TEST_F(WorldTest, DestroyedObjectsAreFreedChildrenFirstWhateverOrderTheyWereMadeIn) {
    GameObject& grandchild = GameObject::Create("grandchild");
    GameObject& parent = GameObject::Create("parent");
    GameObject& child = GameObject::Create("child");
    for (GameObject* object : {&grandchild, &parent, &child})
        object->AddComponent<FreeNote>();
    child.transform().SetParent(&parent.transform());
    grandchild.transform().SetParent(&child.transform());
    events.clear();
    Destroy(parent);
    tw.Frames(1);
    EXPECT_EQ(events, (Lines{"grandchild:freed", "child:freed", "parent:freed"}));
    EXPECT_EQ(tw.world.ObjectCount(), 0u);
}

// The killer destroys other objects while the world is running updates, so the loop must cope with
// objects being marked under it. After two frames only the killer is left, hence a count of 1.
TEST_F(WorldTest, DestroyDuringUpdateLoopIsSafe) {
    struct Killer : Behaviour {
        void Update() override {
            for (auto* r : FindObjectsOfType<Recorder>())
                Destroy(r->gameObject());
        }
    };
    for (int i = 0; i < 5; ++i)
        GameObject::Create("victim" + std::to_string(i)).AddComponent<Recorder>();
    GameObject::Create("killer").AddComponent<Killer>();
    tw.Frames(2);
    EXPECT_EQ(FindObjectsOfType<Recorder>().size(), 0u);
    EXPECT_EQ(tw.world.ObjectCount(), 1u);
}

// The checks fall on either side of the delay: at 0.4 s the object lives, and at 0.6 s it is gone.
TEST_F(WorldTest, DelayedDestroy) {
    Ref<GameObject> object = &GameObject::Create("a");
    Destroy(*object, 0.5f);
    tw.Seconds(0.4f);
    EXPECT_TRUE(object);
    tw.Seconds(0.2f);
    EXPECT_FALSE(object);
}

// A hundred frames of 0.01 s make 1 s of game time, and 1 / 0.02 = 50 fixed steps, one for every
// second frame. Inside FixedUpdate the delta is the fixed step, not the length of the frame.
TEST_F(WorldTest, FixedStepsFollowGameTime) {
    struct Counter : Behaviour {
        void FixedUpdate() override {
            ++fixed;
            EXPECT_FLOAT_EQ(Time::deltaTime(), 0.02f);
        }
        int fixed = 0;
    };
    Counter& counter = GameObject::Create("c").AddComponent<Counter>();
    tw.Frames(1, 0.01f);  // Start frame; no whole step yet
    tw.Frames(99, 0.01f);
    EXPECT_EQ(counter.fixed, 50);
}

// ---- routines ----

class Stepper : public Behaviour {
  public:
    // Passes through each kind of wait in turn, logging after each one, so the length of the log
    // tells how far the routine got.
    Routine Run() {
        log.push_back("begin");
        co_await NextFrame{};
        log.push_back("next frame");
        co_await WaitForSeconds{0.5f};
        log.push_back("half second");
        co_await WaitForEndOfFrame{};
        log.push_back("end of frame");
    }
    std::vector<std::string> log;
};

TEST_F(WorldTest, RoutineRunsToFirstWaitAtOnceThenByFrameAndTime) {
    Stepper& s = GameObject::Create("s").AddComponent<Stepper>();
    // The body runs up to its first wait inside this call, which is why "begin" is there before
    // any frame.
    s.StartCoroutine(s.Run());
    EXPECT_EQ(s.log, (Lines{"begin"}));
    tw.Frames(1);
    EXPECT_EQ(s.log.size(), 2u);
    tw.Seconds(0.45f);
    EXPECT_EQ(s.log.size(), 2u);
    // The wait began in the first frame. After 0.45 s it is still pending, and at 0.55 s it has
    // passed; the end-of-frame wait that follows is over by the time stepping returns.
    tw.Seconds(0.1f);
    EXPECT_EQ(s.log, (Lines{"begin", "next frame", "half second", "end of frame"}));
}

TEST_F(WorldTest, RoutinesStopOnDeactivationAndDestruction) {
    GameObject& parent = GameObject::Create("parent");
    Stepper& inChild = GameObject::Create("child", &parent.transform()).AddComponent<Stepper>();
    inChild.StartCoroutine(inChild.Run());
    parent.SetActive(false);
    // Reactivation does not resume a stopped routine, so a full second, long enough for the whole
    // body, adds nothing after "begin".
    parent.SetActive(true);
    tw.Seconds(1.0f);
    EXPECT_EQ(inChild.log, (Lines{"begin"}));

    Stepper& doomed = GameObject::Create("doomed").AddComponent<Stepper>();
    doomed.StartCoroutine(doomed.Run());
    Destroy(doomed.gameObject());
    tw.Seconds(1.0f);  // would crash if the routine outlived its owner
    LogCapture log;
    GameObject& inactive = GameObject::Create("inactive");
    inactive.SetActive(false);
    Stepper& sleeping = inactive.AddComponent<Stepper>();
    // On an inactive object the start is refused with an empty handle and one logged error.
    EXPECT_FALSE(sleeping.StartCoroutine(sleeping.Run()));
    EXPECT_EQ(log.errors().size(), 1u);
}

// Deactivating the owner from inside its routine must not free the routine while it is still
// executing.
TEST_F(WorldTest, RoutineMayDeactivateItsOwnObject) {
    struct SelfStopper : Behaviour {
        Routine Run() {
            co_await NextFrame{};
            gameObject().SetActive(false);
            // Still runs, since the stop takes hold only at the next wait. The second increment is
            // never reached, so the count stays at 1.
            ++after;
            co_await NextFrame{};
            ++after;
        }
        int after = 0;
    };
    SelfStopper& s = GameObject::Create("s").AddComponent<SelfStopper>();
    Coroutine handle = s.StartCoroutine(s.Run());
    EXPECT_TRUE(handle);
    tw.Frames(3);
    EXPECT_EQ(s.after, 1);
}

// ---- deferred calls ----

class Caller : public Behaviour {
  public:
    // Delayed calls find their method by text, so a name has to be registered before Invoke can
    // use it.
    Caller() { RegisterMethod("Ping", &Caller::Ping); }
    void Ping() {
        times.push_back(Time::time());
        if (sink)
            sink->push_back(gameObject().name());
    }
    std::vector<float> times;
    // Shared by several callers, so calls can be counted after a caller and its own times are
    // gone.
    std::vector<std::string>* sink = nullptr;  // outlives the caller
};

// Unlike a routine, a pending call goes on when its object is deactivated. Once made, it is no
// longer reported as pending.
TEST_F(WorldTest, InvokeRunsOnceAfterDelayAndSurvivesDeactivation) {
    Caller& c = GameObject::Create("c").AddComponent<Caller>();
    c.Invoke("Ping", 0.5f);
    EXPECT_TRUE(c.IsInvoking("Ping"));
    c.gameObject().SetActive(false);
    tw.Seconds(1.0f);
    ASSERT_EQ(c.times.size(), 1u);
    // The call waits for a frame boundary, so the tolerance allows one frame at 60 per second plus
    // rounding.
    EXPECT_NEAR(c.times[0], 0.5f, 1.0f / 60.0f + 1e-4f);
    EXPECT_FALSE(c.IsInvoking("Ping"));
}

TEST_F(WorldTest, InvokeRepeatingAndCancel) {
    Caller& c = GameObject::Create("c").AddComponent<Caller>();
    c.InvokeRepeating("Ping", 0.12f, 0.27f);
    // Due at 0.12, 0.39, 0.66 and 0.93, each call in the first 0.05 s frame at or after it. The next
    // call is due a period after the last due time, not after the frame that made the call.
    tw.Seconds(1.0f, 0.05f);
    // Counting the period from the actual call would drift: 0.15 + 0.27 = 0.42 would run at 0.45,
    // then 0.72 at 0.75, leaving three calls within the second, not four.
    const std::vector<float> expected = {0.15f, 0.40f, 0.70f, 0.95f};
    ASSERT_EQ(c.times.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(c.times[i], expected[i], 1e-3f) << i;
    c.CancelInvoke("Ping");
    // Another second without a fifth call shows that the cancel removed the repetition and not
    // just the next call.
    tw.Seconds(1.0f);
    EXPECT_EQ(c.times.size(), 4u);
    EXPECT_FALSE(c.IsInvoking());
}

// Time runs well past the delay, so this covers both the scheduling and the moment the call would
// be due. The one message names the object and the method.
TEST_F(WorldTest, UnknownMethodNameIsLoggedNotCalled) {
    LogCapture log;
    Caller& c = GameObject::Create("c").AddComponent<Caller>();
    c.Invoke("Pong", 0.1f);
    tw.Seconds(0.5f);
    EXPECT_TRUE(c.times.empty());
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_EQ(log.errors()[0], "Trying to Invoke method: c.Pong couldn't be called.");
}

TEST_F(WorldTest, InvokeDiesWithItsOwner) {
    std::vector<std::string> calls;
    Caller& destroyed = GameObject::Create("destroyed").AddComponent<Caller>();
    Caller& kept = GameObject::Create("kept").AddComponent<Caller>();
    for (Caller* caller : {&destroyed, &kept}) {
        caller->sink = &calls;
        caller->Invoke("Ping", 0.5f);
        // With no delay this is due in the very first frame, when the destroyed object still
        // exists. Its absence from the list shows that Destroy stops calls at once, before the
        // object is removed.
        caller->InvokeRepeating("Ping", 0.0f, 0.1f);
    }
    Destroy(destroyed.gameObject());
    tw.Seconds(1.0f);
    // Without this check the counts below would also hold for an empty list.
    EXPECT_FALSE(calls.empty());
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "destroyed"), 0);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "kept"), static_cast<long>(calls.size()));
}

// ---- scenes ----

TEST_F(WorldTest, SceneLoadAtEndOfFrameKeepsSurvivors) {
    LogCapture log;
    tw.world.scenes().Register(0, "First", [] {
        GameObject::Create("scene object").AddComponent<Recorder>();
        GameObject& keeper = GameObject::Create("keeper");
        keeper.AddComponent<Recorder>();
        // Marks the object to outlive the next load; its recorder later proves that it received no
        // OnDestroy.
        DontDestroyOnLoad(keeper);
    });
    tw.world.scenes().Register(1, "Second",
                               [] { GameObject::Create("second object").AddComponent<Recorder>(); });
    SceneManager::LoadScene("First");
    tw.Frames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "First");
    EXPECT_TRUE(log.Contains("Loaded scene \"First\""));
    events.clear();
    // Loads by index this time, where the first load went by name. Either way the request is only
    // noted, and the switch comes at the end of the frame.
    SceneManager::LoadScene(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "First");  // not before the end of the frame
    tw.Frames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
    std::vector<std::string> names;
    for (GameObject* root : tw.world.RootObjects())
        names.push_back(root->name());
    // The survivor stays ahead of the new scene's object among the roots, and "scene object" is
    // gone.
    EXPECT_EQ(names, (Lines{"keeper", "second object"}));
    EXPECT_NE(std::find(events.begin(), events.end(), "scene object:OnDestroy"), events.end());
    EXPECT_EQ(std::find(events.begin(), events.end(), "keeper:OnDestroy"), events.end());
}

// A bad name and a bad index each log one error, and since no scene was ever loaded the active
// scene stays invalid.
TEST_F(WorldTest, UnknownSceneIsAnErrorNotALoad) {
    LogCapture log;
    SceneManager::LoadScene("Nowhere");
    SceneManager::LoadScene(9);
    tw.Frames(1);
    EXPECT_EQ(log.errors().size(), 2u);
    EXPECT_FALSE(SceneManager::GetActiveScene().IsValid());
}

// ---- transforms ----

TEST(TransformTest, WorldAndLocalSpaceRoundTrip) {
    testsupport::TestWorld tw;
    GameObject& parent = GameObject::Create("parent");
    parent.transform().SetPosition({1, 2, 0});
    parent.transform().SetLocalScale({2, 2, 1});
    parent.transform().SetLocalEulerAngles({0, 0, 90});
    GameObject& child = GameObject::Create("child", &parent.transform());
    child.transform().SetLocalPosition({1, 0, 0});
    // Scale applies first, then rotation, then position: (1, 0) becomes (2, 0), turns to (0, 2),
    // and adding (1, 2) gives (1, 4).
    Vector3 world = child.transform().position();
    EXPECT_NEAR(world.x, 1.0f, 1e-5f);
    EXPECT_NEAR(world.y, 4.0f, 1e-5f);
    // Changing the parent keeps the place in the world and recomputes the local values, so the
    // child takes over the scale of 2 here and gets its old local position back on return.
    child.transform().SetParent(nullptr);
    EXPECT_EQ(child.transform().position(), world);
    EXPECT_NEAR(child.transform().lossyScale().x, 2.0f, 1e-5f);
    child.transform().SetParent(&parent.transform());
    EXPECT_EQ(child.transform().localPosition(), (Vector3{1, 0, 0}));
    EXPECT_EQ(parent.transform().Find("child"), &child.transform());
}

TEST(TransformTest, ReparentingUnderInactiveParentDeactivatesInHierarchy) {
    testsupport::TestWorld tw;
    std::vector<std::string> events;
    journal = &events;
    GameObject& sleeping = GameObject::Create("sleeping");
    sleeping.SetActive(false);
    GameObject& mover = GameObject::Create("mover");
    mover.AddComponent<Recorder>();
    events.clear();
    // The mover's own flag stays on, yet it gets OnDisable because its activity in the hierarchy
    // changed.
    mover.transform().SetParent(&sleeping.transform());
    EXPECT_FALSE(mover.activeInHierarchy());
    EXPECT_EQ(events, (Lines{"mover:OnDisable"}));
    // The list is declared after the world and so dies first. Left set, the pointer would dangle
    // while the world is taken down.
    journal = nullptr;
}

// Activity in the hierarchy is kept, not walked: after any sequence of activations, re-parentings,
// creations under parents and destructions it agrees with the walk up the parents.
TEST(ActiveInHierarchyTest, KeptActivityAgreesWithTheWalkUpTheParentsAfterAnyChanges) {
    testsupport::TestWorld tw;
    // The fixed seed makes every run the same, so a failing step number can be reproduced.
    std::mt19937 random(17);
    std::vector<Ref<GameObject>> objects;
    // Picks a live object, trying at most eight times because refs to destroyed objects stay in
    // the list. The result may be null, so callers check it.
    auto pick = [&]() -> GameObject* {
        for (int tries = 0; tries < 8 && !objects.empty(); ++tries)
            if (GameObject* object = objects[random() % objects.size()].get())
                return object;
        return nullptr;
    };
    // The slow reference answer: an object is active only if its own flag and those of all its
    // ancestors are on.
    auto walked = [](const GameObject& object) {
        for (const Transform* t = &object.transform(); t; t = t->parent())
            if (!t->gameObject().activeSelf())
                return false;
        return true;
    };
    for (int step = 0; step < 3000; ++step) {
        GameObject* a = pick();
        GameObject* b = pick();
        switch (random() % 6) {
            case 0:
                objects.emplace_back(GameObject::Create("object", b ? &b->transform() : nullptr));
                break;
            case 1:
            case 2:
                if (a)
                    a->SetActive(!a->activeSelf());
                break;
            case 3:
                if (a)
                    a->transform().SetParent(b && b != a ? &b->transform() : nullptr);
                break;
            case 4:
                // Only one in four of these draws destroys, which lets trees build up faster than
                // they are removed.
                if (a && random() % 4 == 0)
                    engine::Destroy(*a);
                break;
            default:
                // Stepping a frame carries out the pending destructions, which empties their refs.
                tw.Frames(1);
        }
        for (const Ref<GameObject>& ref : objects) {
            const GameObject* object = ref.get();
            // Objects awaiting destruction are left out, so the rule is checked only for those
            // that will stay.
            if (object && !object->IsDestroyPending()) {
                ASSERT_EQ(object->activeInHierarchy(), walked(*object)) << "step " << step;
            }
        }
    }
}

}  // namespace
