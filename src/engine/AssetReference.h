#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>

#include "engine/AssetLoader.h"
#include "engine/AsyncOperationHandle.h"

namespace engine {

/// What a load function returns: the asset it made, or why it could not.
template <typename T>
struct AssetLoad {
    std::shared_ptr<const T> asset;
    std::string error;

    static AssetLoad Made(std::shared_ptr<const T> made) { return {std::move(made), {}}; }
    static AssetLoad Failed(std::string reason) { return {nullptr, std::move(reason)}; }
};

/// Names an asset by its key and knows how to make it. The load function runs on the loader's worker
/// thread, so it may only read what no one changes meanwhile (files, immutable data it captured).
template <typename T>
class AssetReference {
  public:
    using LoadFunction = std::function<AssetLoad<T>()>;

    AssetReference() = default;
    AssetReference(std::string key, LoadFunction load) : key_(std::move(key)), load_(std::move(load)) {}

    const std::string& key() const { return key_; }
    bool RuntimeKeyIsValid() const { return !key_.empty() && static_cast<bool>(load_); }

    /// Starts (or joins) the load of this key. An empty reference fails like any other load.
    /// Main thread only. Every handle it returns must be released once its asset is no longer used, or
    /// the asset stays loaded for the life of the world.
    [[nodiscard]] AsyncOperationHandle<T> LoadAssetAsync() const {
        AssetLoader& loader = AssetLoader::Current();
        if (!RuntimeKeyIsValid()) {
            auto entry = std::make_shared<detail::AssetEntry>(key_, std::type_index(typeid(T)));
            AsyncOperationHandle<T> handle(entry);
            loader.Fail(*entry, "the reference names no asset");
            return handle;
        }
        LoadFunction load = load_;
        return AsyncOperationHandle<T>(loader.Acquire(key_, typeid(T), [load]() -> detail::LoadOutcome {
            AssetLoad<T> made = load();
            return {std::move(made.asset), std::move(made.error)};
        }));
    }

  private:
    std::string key_;
    LoadFunction load_;
};

}  // namespace engine
