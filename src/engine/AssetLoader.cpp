/*
 * Turns load requests into shared entries and carries each result back to the main thread. Acquire
 * joins an existing entry or queues a job, the worker or MakeWaitingJobs makes it, and Deliver
 * moves the result into its entry and calls the listeners. mutex_ guards jobs_, finished_, busy_
 * and stopping_, while entries_ and due_ belong to the main thread. Jobs and results refer to
 * entries weakly, so a queue does not keep an abandoned entry alive.
 */
#include "engine/AssetLoader.h"

#include <exception>
#include <utility>

#include "engine/Debug.h"
#include "engine/PerWorld.h"
#include "engine/Threads.h"

namespace engine {

AssetLoader::AssetLoader() = default;

AssetLoader::~AssetLoader() {
    {
        // Set under the mutex, so the worker cannot test its condition, miss the change and sleep
        // through the notify. A load already running is finished before the join returns.
        std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    if (worker_.joinable())
        worker_.join();
    // Listeners hold their loads, and the loads their entries: drop them so nothing outlives the world.
    for (auto& [key, entry] : entries_)
        entry->listeners.clear();
    for (auto& weak : due_)
        if (auto entry = weak.lock())
            entry->listeners.clear();
}

AssetLoader& AssetLoader::Current() {
    return PerWorld<AssetLoader>::Current(FramePhase::BeginFrame,
                                          [](AssetLoader& loader) { loader.Deliver(); });
}

std::shared_ptr<detail::AssetEntry> AssetLoader::Acquire(const std::string& key, std::type_index type,
                                                         std::function<detail::LoadOutcome()> load) {
    if (auto it = entries_.find(key); it != entries_.end()) {
        // A failed entry is joined as well: the load is not tried again until its holders have
        // released it.
        if (it->second->type == type) {
            ++it->second->loads;
            return it->second;
        }
        // The clash entry stays out of entries_, so the asset already loaded under this key is
        // untouched.
        auto clash = std::make_shared<detail::AssetEntry>(key, type);
        Fail(*clash, "it is already loaded as another type");
        return clash;
    }
    auto entry = std::make_shared<detail::AssetEntry>(key, type);
    entry->loads = 1;
    entries_.emplace(key, entry);
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back({entry, std::move(load)});
        // The thread starts with the first job and waits for mutex_ until this block ends.
        if (Threads::available() && !worker_.joinable())
            worker_ = std::thread([this] { WorkerLoop(); });
    }
    wake_.notify_one();
    return entry;
}

void AssetLoader::Fail(detail::AssetEntry& entry, std::string reason) {
    entry.status = AsyncOperationStatus::Failed;
    entry.error = "asset \"" + entry.key + "\" failed to load: " + reason;
    Debug::LogError(entry.error);
}

void AssetLoader::Listen(const std::shared_ptr<detail::AssetEntry>& entry,
                         detail::AssetEntry::Listener listener) {
    entry->listeners.push_back(std::move(listener));
    // A finished entry gets no further Complete to queue it, so it is queued here; a pending one
    // is queued by Deliver.
    if (entry->status != AsyncOperationStatus::None)
        due_.push_back(entry);
}

void AssetLoader::Release(const std::shared_ptr<detail::AssetEntry>& entry) {
    if (--entry->loads > 0)
        return;
    entry->released = true;
    // The key may belong to a different entry, as after a type clash, and that one must stay.
    if (auto it = entries_.find(entry->key); it != entries_.end() && it->second == entry)
        entries_.erase(it);
    entry->listeners.clear();
}

void AssetLoader::WaitUntilIdle() {
    if (!Threads::available()) {
        MakeWaitingJobs(true);
        return;
    }
    std::unique_lock lock(mutex_);
    // An empty queue is not enough: the last job has left it while it is still being made.
    idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void AssetLoader::Deliver() {
    if (!Threads::available())
        MakeWaitingJobs(deterministic_);
    else if (deterministic_)
        WaitUntilIdle();
    std::vector<Finished> finished;
    {
        std::lock_guard lock(mutex_);
        // Taken out in one swap, so the worker is not held up while callbacks run.
        finished.swap(finished_);
    }
    for (Finished& done : finished) {
        if (auto entry = done.entry.lock()) {
            Complete(*entry, std::move(done.outcome));
            if (!entry->listeners.empty())
                due_.push_back(entry);
        }
    }
    // Callbacks that ask for more callbacks on done loads are served in the next frame.
    std::vector<std::weak_ptr<detail::AssetEntry>> due;
    due.swap(due_);
    for (auto& weak : due) {
        auto entry = weak.lock();
        if (!entry)
            continue;
        std::vector<detail::AssetEntry::Listener> listeners;
        // Moved out first, so a callback may add listeners to this entry or release it without
        // disturbing the loop. An entry queued twice finds its list empty the second time.
        listeners.swap(entry->listeners);
        for (auto& listener : listeners) {
            // A listener that never had an owner is called; one whose owner is gone is skipped.
            if (listener.hasOwner && !listener.owner)
                continue;
            listener.call();
        }
    }
}

void AssetLoader::Complete(detail::AssetEntry& entry, detail::LoadOutcome outcome) {
    if (outcome.asset && outcome.error.empty()) {
        entry.status = AsyncOperationStatus::Succeeded;
        entry.asset = std::move(outcome.asset);
        return;
    }
    Fail(entry, outcome.error.empty() ? "its load made nothing" : std::move(outcome.error));
}

detail::LoadOutcome AssetLoader::RunJob(const Job& job) {
    // An exception cannot cross back to the main thread by itself: it becomes the load's failure.
    try {
        return job.load();
    } catch (const std::exception& e) {
        return {nullptr, e.what()};
    } catch (...) {
        return {nullptr, "an unknown exception was thrown"};
    }
}

std::optional<AssetLoader::Finished> AssetLoader::Make(const Job& job) {
    // A load released before the worker reached it is not made at all.
    bool wanted = false;
    if (auto entry = job.entry.lock())
        wanted = !entry->released;
    if (!wanted)
        return std::nullopt;
    return Finished{job.entry, RunJob(job)};
}

void AssetLoader::MakeWaitingJobs(bool all) {
    // With all set, the loop ends only at an empty queue, so jobs added meanwhile are made too.
    // Otherwise one job is taken, even if it proves to be released.
    do {
        Job job;
        {
            std::lock_guard lock(mutex_);
            if (jobs_.empty())
                return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        if (std::optional<Finished> done = Make(job)) {
            std::lock_guard lock(mutex_);
            finished_.push_back(std::move(*done));
        }
    } while (all);
}

void AssetLoader::WorkerLoop() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (stopping_)
            return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        // Unlocked during the load, so the main thread can go on queuing and delivering.
        lock.unlock();
        std::optional<Finished> done = Make(job);
        lock.lock();
        if (done)
            finished_.push_back(std::move(*done));
        // Cleared only after the result is stored, so whoever waits for idle finds it in
        // finished_.
        busy_ = false;
        if (jobs_.empty())
            idle_.notify_all();
    }
}

}  // namespace engine
