/*
 * Counts the wait down frame by frame; zero or negative `seconds` finishes without waiting a
 * frame.
 */
#include "play/field/actions/UnpausedWait.h"

#include "engine/core/Time.h"

namespace Tonvale::UI {

engine::Task<void> WaitUnpausedSeconds(engine::Ref<engine::Component> owner, const bool* pause, float seconds) {
    float remaining = seconds;
    while (remaining > 0.0f) {
        co_await engine::NextFrame();
        // Tested before `*pause` is read, since the flag belongs to the owner.
        if (!owner) co_return;
        if (!*pause) remaining -= engine::Time::DeltaTime();
    }
}

}  // namespace Tonvale::UI
