#pragma once

#include <future>
#include <utility>

namespace engine {

/// Whether this process may start threads of its own. Some platforms have none (a browser page that is
/// not cross-origin isolated): the app says so at start, before anything runs aside; main thread only.
/// The asset loader and work run through RunAside follow it.
class Threads {
  public:
    [[nodiscard]] static bool available() { return available_; }
    static void SetAvailable(bool available) { available_ = available; }

    /// Runs work on a thread of its own when threads are available; otherwise it runs on the thread
    /// that first asks the future for its result.
    template <typename Work>
    [[nodiscard]] static auto RunAside(Work&& work) {
        return std::async(available_ ? std::launch::async : std::launch::deferred, std::forward<Work>(work));
    }

  private:
    static inline bool available_ = true;
};

}  // namespace engine
