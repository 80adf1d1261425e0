#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/Ref.h"

namespace engine {

/// Where an asynchronous load stands.
enum class AsyncOperationStatus { None, Succeeded, Failed };

namespace detail {

// What a load function made: the asset, or the reason there is none.
struct LoadOutcome {
    std::shared_ptr<const void> asset;
    std::string error;
};

// One asset shared by every load of its key. Touched only on the main thread; the worker sees
// nothing but the job it runs.
struct AssetEntry {
    using Callback = std::function<void()>;
    struct Listener {
        Ref<Object> owner;
        bool hasOwner = false;
        Callback call;
    };

    std::string key;
    std::type_index type;
    AsyncOperationStatus status = AsyncOperationStatus::None;
    std::shared_ptr<const void> asset;
    std::string error;
    int loads = 0;                      // loads not yet released
    std::atomic<bool> released{false};  // every load given back: the worker need not make it
    std::vector<Listener> listeners;

    explicit AssetEntry(std::string k, std::type_index t) : key(std::move(k)), type(t) {}
};

}  // namespace detail

/// Loads assets by reference on a worker thread and delivers their completions on the main thread,
/// at the start of a frame after the load finished (never inside the call that asked). Where threads
/// are not available (engine::Threads) the loads are made on the main thread instead, one at the start
/// of each frame before the deliveries (every waiting one when deterministic). Loads of the same
/// key share one asset until every one of them is released. One loader per world.
class AssetLoader {
  public:
    AssetLoader();
    ~AssetLoader();
    AssetLoader(const AssetLoader&) = delete;
    AssetLoader& operator=(const AssetLoader&) = delete;

    /// The loader of the current world, made (and hooked into its frame) on first use.
    static AssetLoader& Current();

    /// Blocks the calling (main) thread until the worker has nothing left to do; its results are
    /// delivered by the next frame.
    void WaitUntilIdle();
    /// When set, every frame first waits for the loads asked for in earlier frames, so a run on a
    /// deterministic clock sees each completion in the frame after the request, however slow the load.
    void SetDeterministic(bool deterministic) { deterministic_ = deterministic; }
    bool deterministic() const { return deterministic_; }

    /// Internal hooks for AsyncOperationHandle and AssetReference; main thread only.
    std::shared_ptr<detail::AssetEntry> Acquire(const std::string& key, std::type_index type,
                                                std::function<detail::LoadOutcome()> load);
    void Fail(detail::AssetEntry& entry, std::string reason);
    void Listen(const std::shared_ptr<detail::AssetEntry>& entry, detail::AssetEntry::Listener listener);
    void Release(const std::shared_ptr<detail::AssetEntry>& entry);
    /// Delivers finished loads and due callbacks; called by the frame.
    void Deliver();

  private:
    struct Job {
        std::weak_ptr<detail::AssetEntry> entry;
        std::function<detail::LoadOutcome()> load;
    };
    struct Finished {
        std::weak_ptr<detail::AssetEntry> entry;
        detail::LoadOutcome outcome;
    };

    void WorkerLoop();
    // Makes a job's asset unless every load of it was released first; main thread or worker.
    static std::optional<Finished> Make(const Job& job);
    // The main thread's share of the work without a worker: the first waiting job, or all of them.
    void MakeWaitingJobs(bool all);
    static detail::LoadOutcome RunJob(const Job& job);
    void Complete(detail::AssetEntry& entry, detail::LoadOutcome outcome);

    std::unordered_map<std::string, std::shared_ptr<detail::AssetEntry>> entries_;
    // Entries that are done and have listeners waiting for the next delivery.
    std::vector<std::weak_ptr<detail::AssetEntry>> due_;
    bool deterministic_ = false;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> jobs_;
    std::vector<Finished> finished_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace engine
