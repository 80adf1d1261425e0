/*
 * Drives the asset loader through a world whose frames are run by hand, so a test decides when a
 * finished load is delivered. An AssetReference pairs a key with a function that makes the asset;
 * LoadAssetAsync returns a handle, and the outcome reaches that handle and its callbacks when a
 * frame runs. The usual order is to ask, wait for the worker thread, run a frame and then check,
 * while a gated load holds the worker back where timing matters.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/AssetLoader.h"
#include "engine/AssetReference.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Threads.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

struct Loaded {
    int value;
};

// A reference whose load counts its runs and makes {value}.
AssetReference<Loaded> Counting(const std::string& key, std::atomic<int>& runs, int value = 7) {
    // runs is held by reference and must outlive the load; it is atomic because the load may count
    // on the worker thread.
    return {key, [&runs, value] {
                ++runs;
                return AssetLoad<Loaded>::Made(std::make_shared<Loaded>(Loaded{value}));
            }};
}

struct AssetLoaderTest : ::testing::Test {
    // Lets the worker finish, then runs the frame that delivers its results.
    void Settle() {
        // The order matters: a frame run while the worker is still busy could pass before the
        // result is ready, and the load would stay undelivered.
        AssetLoader::Current().WaitUntilIdle();
        test.Frames(1);
    }
    testsupport::TestWorld test;
    LogCapture log;
};

TEST_F(AssetLoaderTest, LoadsOnTheWorkerAndCallsBackOnTheMainThreadInALaterFrame) {
    // Written on the worker and read only after WaitUntilIdle has returned.
    std::thread::id loadThread;
    AssetReference<Loaded> reference("level/apple", [&loadThread] {
        loadThread = std::this_thread::get_id();
        return AssetLoad<Loaded>::Made(std::make_shared<Loaded>(Loaded{42}));
    });
    auto handle = reference.LoadAssetAsync();
    std::vector<std::thread::id> callbackThreads;
    handle.Completed([&](const AsyncOperationHandle<Loaded>& done) {
        callbackThreads.push_back(std::this_thread::get_id());
        EXPECT_EQ(done.Status(), AsyncOperationStatus::Succeeded);
        ASSERT_NE(done.Result(), nullptr);
        EXPECT_EQ(done.Result()->value, 42);
    });
    AssetLoader::Current().WaitUntilIdle();
    EXPECT_FALSE(handle.IsDone()) << "completion waits for the frame loop";
    EXPECT_TRUE(callbackThreads.empty());
    test.Frames(1);
    ASSERT_EQ(callbackThreads.size(), 1u);
    EXPECT_EQ(callbackThreads[0], std::this_thread::get_id());
    EXPECT_NE(loadThread, std::this_thread::get_id());
    test.Frames(3);
    EXPECT_EQ(callbackThreads.size(), 1u) << "a callback runs once";
}

TEST_F(AssetLoaderTest, CallbackAddedToADoneLoadRunsInTheNextFrameNotAtOnce) {
    std::atomic<int> runs = 0;
    auto handle = Counting("sprite", runs).LoadAssetAsync();
    Settle();
    ASSERT_TRUE(handle.IsDone());
    int calls = 0;
    // The load was delivered in Settle, so this callback comes too late for that frame and has to
    // wait for the next one.
    handle.Completed([&](const auto&) { ++calls; });
    EXPECT_EQ(calls, 0);
    test.Frames(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(AssetLoaderTest, LoadsOfTheSameKeyShareOneLoadAndOneAsset) {
    std::atomic<int> runs = 0;
    auto first = Counting("shared", runs, 1).LoadAssetAsync();
    // The two loads would make 1 and 2, so the value 1 found below shows that the first request's
    // function made the shared asset.
    auto second = Counting("shared", runs, 2).LoadAssetAsync();
    int calls = 0;
    first.Completed([&](const auto&) { ++calls; });
    second.Completed([&](const auto&) { ++calls; });
    Settle();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(first.Result(), second.Result());
    EXPECT_EQ(first.Result()->value, 1);
}

TEST_F(AssetLoaderTest, ReleasingEveryLoadDropsTheAssetSoTheNextLoadMakesItAgain) {
    std::atomic<int> runs = 0;
    auto first = Counting("released", runs).LoadAssetAsync();
    auto second = Counting("released", runs).LoadAssetAsync();
    Settle();
    first.Release();
    EXPECT_FALSE(first.IsValid());
    EXPECT_EQ(first.Result(), nullptr);
    EXPECT_NE(second.Result(), nullptr) << "still held by the other load";
    // The second handle still holds the asset, so asking again starts no new load and the count
    // stays at 1. Once the second and third are released, the fourth request runs the function
    // again and takes the count to 2.
    auto third = Counting("released", runs).LoadAssetAsync();
    Settle();
    EXPECT_EQ(runs, 1);
    second.Release();
    third.Release();
    third.Release();  // a second release of the same load gives nothing back twice
    auto fourth = Counting("released", runs).LoadAssetAsync();
    Settle();
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(fourth.Status(), AsyncOperationStatus::Succeeded);
}

// A load that does not finish before Open().
struct GatedLoad {
    // Declared before opened, whose initialiser takes its future from this promise. A promise can
    // be set just once, so Open may be called once per gate.
    std::promise<void> gate;
    std::shared_future<void> opened = gate.get_future().share();
    AssetReference<Loaded> Reference(const std::string& key) {
        // The load gets its own copy of the shared future and blocks the worker on it, so Open has
        // to come before Settle, or the wait for the worker would not end.
        return {key, [opened = opened] {
                    opened.wait();
                    return AssetLoad<Loaded>::Made(std::make_shared<Loaded>(Loaded{1}));
                }};
    }
    void Open() { gate.set_value(); }
};

TEST_F(AssetLoaderTest, ALoadReleasedBeforeItIsDoneNeverCallsBack) {
    GatedLoad slow;
    auto handle = slow.Reference("slow").LoadAssetAsync();
    bool called = false;
    handle.Completed([&](const auto&) { called = true; });
    handle.Release();
    slow.Open();
    Settle();
    test.Frames(2);
    EXPECT_FALSE(called);
    EXPECT_EQ(handle.Status(), AsyncOperationStatus::None);
}

TEST_F(AssetLoaderTest, CallbackWithADestroyedOwnerIsSkipped) {
    GatedLoad slow;
    GameObject& owner = GameObject::Create("LevelLoader");
    auto handle = slow.Reference("owned").LoadAssetAsync();
    bool called = false;
    handle.Completed(owner, [&](const auto&) { called = true; });
    Destroy(owner);
    // Runs a frame with the owner destroyed while the load is still blocked, so the owner is gone
    // before there is a result. The load itself still succeeds; only the callback is dropped.
    test.Frames(1);
    slow.Open();
    Settle();
    EXPECT_FALSE(called);
    EXPECT_EQ(handle.Status(), AsyncOperationStatus::Succeeded);
}

struct FailureCase {
    const char* name;
    AssetReference<Loaded> reference;
    const char* reason;
};

TEST_F(AssetLoaderTest, FailedLoadsReportTheKeyAndTheReason) {
    // Covers a load that reports an error, one that returns an empty AssetLoad, one that throws
    // and a default-made reference. The throwing lambda spells out its return type because a body
    // that only throws would be deduced as void.
    std::vector<FailureCase> cases = {
        {"error",
         {"pictures/cat", [] { return AssetLoad<Loaded>::Failed("pictures/cat.json: strokes: empty"); }},
         "asset \"pictures/cat\" failed to load: pictures/cat.json: strokes: empty"},
        {"nothing",
         {"pictures/dog", [] { return AssetLoad<Loaded>{}; }},
         "asset \"pictures/dog\" failed to load: its load made nothing"},
        {"throw",
         {"pictures/owl", []() -> AssetLoad<Loaded> { throw std::runtime_error("out of memory"); }},
         "asset \"pictures/owl\" failed to load: out of memory"},
        {"empty", {}, "asset \"\" failed to load: the reference names no asset"},
    };
    for (FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case so that a message from an earlier one cannot satisfy the log
        // check.
        log.Clear();
        auto handle = c.reference.LoadAssetAsync();
        std::string reported;
        AsyncOperationStatus status = AsyncOperationStatus::None;
        handle.Completed([&](const AsyncOperationHandle<Loaded>& done) {
            status = done.Status();
            reported = done.OperationException();
        });
        Settle();
        EXPECT_EQ(status, AsyncOperationStatus::Failed);
        EXPECT_EQ(reported, c.reason);
        EXPECT_EQ(handle.Result(), nullptr);
        EXPECT_TRUE(log.Contains(c.reason));
    }
}

TEST_F(AssetLoaderTest, TheSameKeyAskedForAsAnotherTypeFailsWithoutTouchingTheFirst) {
    std::atomic<int> runs = 0;
    auto picture = Counting("thing", runs).LoadAssetAsync();
    AssetReference<std::string> other("thing", [] { return AssetLoad<std::string>::Made(nullptr); });
    auto clash = other.LoadAssetAsync();
    Settle();
    EXPECT_EQ(clash.Status(), AsyncOperationStatus::Failed);
    EXPECT_EQ(clash.OperationException(),
              "asset \"thing\" failed to load: it is already loaded as another type");
    EXPECT_EQ(picture.Status(), AsyncOperationStatus::Succeeded);
}

TEST_F(AssetLoaderTest, DeterministicFramesDeliverEveryLoadInTheFrameAfterItWasAsked) {
    AssetLoader::Current().SetDeterministic(true);
    std::atomic<int> runs = 0;
    std::vector<AsyncOperationHandle<Loaded>> handles;
    // Five different keys, so no load is shared. No wait for the worker comes before the single
    // frame, which must deliver all five by itself.
    for (int i = 0; i < 5; ++i)
        handles.push_back(Counting("key" + std::to_string(i), runs).LoadAssetAsync());
    test.Frames(1);
    for (const auto& handle : handles)
        EXPECT_EQ(handle.Status(), AsyncOperationStatus::Succeeded);
}

// Where the platform has no threads: each frame makes one waiting load on the main thread, before it
// delivers, and a released load is not made at all.
TEST_F(AssetLoaderTest, WithoutThreadsEachFrameMakesOneLoadOnTheMainThread) {
    Threads::SetAvailable(false);
    std::vector<std::thread::id> loadThreads;
    auto recording = [&loadThreads](const std::string& key) {
        return AssetReference<Loaded>(key, [&loadThreads] {
            loadThreads.push_back(std::this_thread::get_id());
            return AssetLoad<Loaded>::Made(std::make_shared<Loaded>(Loaded{1}));
        });
    };
    auto first = recording("first").LoadAssetAsync();
    auto second = recording("second").LoadAssetAsync();
    auto dropped = recording("dropped").LoadAssetAsync();
    dropped.Release();
    EXPECT_TRUE(loadThreads.empty()) << "nothing is made inside the call that asks";
    test.Frames(1);
    EXPECT_EQ(first.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(second.Status(), AsyncOperationStatus::None) << "one load a frame";
    // The first of these frames makes the second load, and the other leaves room for the dropped
    // one to show up. Exactly two recorded thread ids, both of this thread, prove that it was not
    // made.
    test.Frames(2);
    EXPECT_EQ(second.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(loadThreads, std::vector<std::thread::id>(2, std::this_thread::get_id()));
    // The setting is static and would carry over to later tests. The checks above are EXPECTs,
    // which go on after a failure, so this line is still reached.
    Threads::SetAvailable(true);
}

TEST(AssetLoader, AWorldEndingWithLoadsInFlightStopsCleanly) {
    // Declared outside both worlds, because the first world's load may still be counting while
    // that world is being torn down.
    std::atomic<int> runs = 0;
    {
        testsupport::TestWorld test;
        auto handle = Counting("in flight", runs).LoadAssetAsync();
        handle.Completed([](const auto&) { FAIL() << "no callback after the world ends"; });
    }
    testsupport::TestWorld next;
    auto handle = Counting("in flight", runs).LoadAssetAsync();
    AssetLoader::Current().WaitUntilIdle();
    next.Frames(1);
    EXPECT_EQ(handle.Status(), AsyncOperationStatus::Succeeded) << "a new world has its own loader";
}

}  // namespace
}  // namespace engine
