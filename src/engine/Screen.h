#pragma once

namespace engine {

/// How long the display may stay lit without input: the device's own setting, or never dimmed.
struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

/// The display the frame driver renders to, in pixels. The driver sets the size; headless runs keep
/// a portrait phone resolution.
class Screen {
  public:
    static int width() { return width_; }
    static int height() { return height_; }
    /// Dots per inch of the display, for sizes meant in physical length.
    static float dpi() { return dpi_; }
    static void SetResolution(int width, int height) {
        width_ = width > 0 ? width : 1;
        height_ = height > 0 ? height : 1;
    }
    static void SetDpi(float dpi) { dpi_ = dpi; }
    /// The driver keeps the display awake while this is SleepTimeout::NeverSleep.
    static int sleepTimeout() { return sleepTimeout_; }
    static void SetSleepTimeout(int timeout) { sleepTimeout_ = timeout; }

  private:
    static inline int width_ = 1080;
    static inline int height_ = 1920;
    static inline float dpi_ = 420.0f;
    static inline int sleepTimeout_ = SleepTimeout::SystemSetting;
};

}  // namespace engine
