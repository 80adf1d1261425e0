#pragma once

namespace engine {

/// How a sprite is cut by the sprite masks that cover its sorting range.
enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

}  // namespace engine
