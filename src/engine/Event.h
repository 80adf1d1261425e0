#pragma once

#include <algorithm>
#include <functional>
#include <vector>

namespace engine {

/// A listener list. Listeners added or removed while the event runs take effect on the next Invoke.
/// The event does not watch what a listener captures: remove it (by the id Add returns) before that dies.
template <typename... Args>
class Event {
  public:
    using Listener = std::function<void(Args...)>;

    int Add(Listener listener) {
        int id = nextId_++;
        listeners_.push_back({id, std::move(listener)});
        return id;
    }
    void Remove(int id) {
        listeners_.erase(
            std::remove_if(listeners_.begin(), listeners_.end(), [id](const Entry& e) { return e.id == id; }),
            listeners_.end());
    }
    void RemoveAll() { listeners_.clear(); }
    bool HasListeners() const { return !listeners_.empty(); }
    std::size_t Count() const { return listeners_.size(); }

    void Invoke(Args... args) const {
        auto snapshot = listeners_;
        for (const Entry& entry : snapshot)
            entry.listener(args...);
    }

  private:
    struct Entry {
        int id;
        Listener listener;
    };
    std::vector<Entry> listeners_;
    int nextId_ = 1;
};

}  // namespace engine
