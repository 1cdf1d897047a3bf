#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace Tonvale::UI {

// Waits `seconds` of frame time counted only on frames where `*pause` (a flag of `owner`) is off, so a
// pause lengthens the wait by its length. Ends early when the owner is destroyed.
engine::Task<void> WaitUnpausedSeconds(engine::Ref<engine::Component> owner, const bool* pause, float seconds);

}  // namespace Tonvale::UI
