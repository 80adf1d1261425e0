#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <utility>

#include "engine/Sprite.h"

namespace content {

// Art drawn once per run and shared by everything that asks for the same piece: screens ask for the
// same pieces many times (a card behind each flag), and level screens are built again on every visit.
// Safe to ask from any thread: the loader's worker draws art too.
template <typename Key>
class KeptArt {
  public:
    engine::SpritePtr Get(const Key& key, const std::function<engine::SpritePtr()>& draw) {
        {
            const std::lock_guard<std::mutex> lock(guard_);
            if (auto found = kept_.find(key); found != kept_.end())
                return found->second;
        }
        // Drawn unlocked, so that asks for other pieces do not wait; the first one kept wins.
        engine::SpritePtr drawn = draw();
        const std::lock_guard<std::mutex> lock(guard_);
        return kept_.emplace(key, std::move(drawn)).first->second;
    }

  private:
    std::mutex guard_;
    std::map<Key, engine::SpritePtr> kept_;
};

}  // namespace content
