/*
 * Subscribes ApplyAccess to accessibility changes while enabled; the direct call in OnEnable
 * catches up on changes made while it was disabled.
 */
#include "game/ui/AccessFollower.h"

#include "engine/Ref.h"
#include "game/core/Accessibility.h"

namespace game {

void AccessFollower::OnEnable() {
    listener_ = Accessibility::Changed().Add([self = engine::Ref<AccessFollower>(*this)] {
        if (self)
            self->ApplyAccess();
    });
    ApplyAccess();
}

void AccessFollower::OnDisable() {
    Accessibility::Changed().Remove(listener_);
}

}  // namespace game
