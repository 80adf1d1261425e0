#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine {

/// Process-level settings and requests the frame driver acts on.
class Application {
  public:
    /// Frames per second the driver aims for; -1 means the platform default.
    static int targetFrameRate() { return targetFrameRate_; }
    static void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    /// The writable data folder (store, log, analytics record); empty until the app sets it.
    static const std::string& persistentDataPath() { return dataPath_; }
    static void SetPersistentDataPath(std::string path) { dataPath_ = std::move(path); }

    /// The read-only assets folder shipped with the game (pictures, tables, settings).
    static const std::string& streamingAssetsPath() { return assetsPath_; }
    static void SetStreamingAssetsPath(std::string path) { assetsPath_ = std::move(path); }

    static bool isFocused() { return focused_; }
    static void SetFocused(bool focused) { focused_ = focused; }

    /// Asks the driver to stop after this frame with the given exit status; the last request wins.
    static void Quit(int status = 0) { quitStatus_ = status; }
    static const std::optional<int>& quitRequested() { return quitStatus_; }
    static void ClearQuit() { quitStatus_.reset(); }

    /// Opens a web address in the user's browser through the platform's handler. Only http and https
    /// addresses are passed on; anything else is refused with an error in the log. Without a handler
    /// (headless) nothing opens.
    static void OpenURL(const std::string& url);
    using UrlHandler = std::function<void(const std::string&)>;
    static void SetUrlHandler(UrlHandler handler) { urlHandler_ = std::move(handler); }

  private:
    static bool IsWebAddress(const std::string& url);
    static inline int targetFrameRate_ = -1;
    static inline std::string dataPath_;
    static inline std::string assetsPath_;
    static inline bool focused_ = true;
    static inline std::optional<int> quitStatus_;
    static inline UrlHandler urlHandler_;
};

}  // namespace engine
