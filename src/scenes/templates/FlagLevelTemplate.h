#pragma once

#include <memory>

#include "content/PictureArt.h"
#include "engine/GameObject.h"
#include "engine/Template.h"

namespace scenes {

// The table of assets/tables.json that lists the flags, in flag order.
inline constexpr const char* kFlagTable = "flag";

// A flag level: the main-mode level of the flag's picture whose stroke controller reports its
// completion to the flag screen.
engine::GameObject& BuildFlagLevel(const content::PictureArt& art, engine::Transform* parent);

engine::Template FlagLevelTemplate(std::shared_ptr<const content::PictureArt> art);

}  // namespace scenes
