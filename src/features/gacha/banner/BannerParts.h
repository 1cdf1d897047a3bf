#pragma once

#include "engine/anim/Sequence.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/render/Color.h"

namespace engine {
class Component;
class Object;
}  // namespace engine

// Small steps the lottery banners share.
namespace Tonvale::UI::Banner {

// A new sequence bound to `owner`, so that it dies with it.
engine::Sequence NewSequence(engine::Object& owner);
// Tints a character view and its decorations from their colour to `colour` over `duration`.
engine::Task<void> TintCharacter(engine::Ref<engine::Component> view, engine::Color colour, float duration);

}  // namespace Tonvale::UI::Banner
