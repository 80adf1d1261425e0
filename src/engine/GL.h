#pragma once

namespace engine {

/// The device's projection for command-buffer draws: which world rectangle spans the whole target.
class GL {
  public:
    /// x and y from 0 to 1 span the target (the starting state).
    static void LoadOrtho();
    /// x from left to right and y from bottom to top span the target.
    static void LoadPixelMatrix(float left, float right, float bottom, float top);

    struct Projection {
        float left = 0.0f;
        float right = 1.0f;
        float bottom = 0.0f;
        float top = 1.0f;
    };
    static const Projection& projection() { return projection_; }

  private:
    static Projection projection_;
};

/// Inline and without LoadPixelMatrix's check (its rectangle has an area): every brush and progress
/// draw asks for it.
inline void GL::LoadOrtho() {
    projection_ = {0.0f, 1.0f, 0.0f, 1.0f};
}

}  // namespace engine
