#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace Tonvale {

// The performer experience overlay of a play's end for the result screens of other features.
class PerformerEXPHelper {
public:
    // The overlay over the whole of `parent`, hidden until it presents.
    static engine::Component& BuildPerformerEXP(engine::GameObject& parent);
    // Shows the change of the performer experience; ends at once unless `overlay` is one.
    static engine::Task<void> ShowPerformerEXPAsync(engine::Ref<engine::Component> overlay);
};

}  // namespace Tonvale
