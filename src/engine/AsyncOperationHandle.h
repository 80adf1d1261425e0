#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/AssetLoader.h"
#include "engine/Object.h"
#include "engine/World.h"

namespace engine {

/// One load of an asset: its status, its result once succeeded, the reason once failed, and the
/// completion callbacks. Copies stand for the same load; Release gives it back once, whichever copy
/// calls it, and from then on the handle is invalid and its callbacks no longer run. Main thread only.
template <typename T>
class AsyncOperationHandle {
  public:
    AsyncOperationHandle() = default;

    bool IsValid() const { return load_ && !load_->released; }
    bool IsDone() const { return IsValid() && entry().status != AsyncOperationStatus::None; }
    AsyncOperationStatus Status() const { return IsValid() ? entry().status : AsyncOperationStatus::None; }
    /// The asset, or null unless the load succeeded. Owned by the load: valid until it is released.
    const T* Result() const {
        return Status() == AsyncOperationStatus::Succeeded ? static_cast<const T*>(entry().asset.get())
                                                           : nullptr;
    }
    /// Why the load failed ("asset \"KEY\" failed to load: REASON"); empty otherwise.
    std::string OperationException() const {
        return Status() == AsyncOperationStatus::Failed ? entry().error : std::string();
    }

    /// Runs on the main thread in a later frame, once the load is done (at once in the next frame when
    /// it is done already).
    void Completed(std::function<void(const AsyncOperationHandle&)> callback) const {
        Listen({}, false, std::move(callback));
    }
    /// The same, skipped when owner has been destroyed by then.
    void Completed(Object& owner, std::function<void(const AsyncOperationHandle&)> callback) const {
        Listen(Ref<Object>(owner), true, std::move(callback));
    }

    void Release() const {
        if (!IsValid())
            return;
        load_->released = true;
        // A handle given back while its world is torn down has nothing left to tell.
        if (World::HasCurrent())
            AssetLoader::Current().Release(load_->entry);
    }

  private:
    template <typename U>
    friend class AssetReference;

    struct Load {
        std::shared_ptr<detail::AssetEntry> entry;
        bool released = false;
    };

    explicit AsyncOperationHandle(std::shared_ptr<detail::AssetEntry> entry)
        : load_(std::make_shared<Load>(Load{std::move(entry), false})) {}

    const detail::AssetEntry& entry() const { return *load_->entry; }

    void Listen(Ref<Object> owner, bool hasOwner,
                std::function<void(const AsyncOperationHandle&)> callback) const {
        if (!IsValid() || !callback)
            return;
        AsyncOperationHandle self = *this;
        AssetLoader::Current().Listen(load_->entry,
                                      {std::move(owner), hasOwner, [self, callback = std::move(callback)] {
                                           if (self.IsValid())
                                               callback(self);
                                       }});
    }

    std::shared_ptr<Load> load_;
};

}  // namespace engine
