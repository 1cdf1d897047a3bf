#pragma once

#include <cstdint>

#include "engine/render/Vector.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace Tonvale::Characters {

// The reverse badge of a character for other features' templates and widgets, which do not name its class.
class ReverseBadgeHelper {
public:
    // The badge as a child of `parent`, showing reverse 0.
    static engine::Component& BuildReverseBadge(engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size);
    // Shows picture `reverse` of the badge; nothing for a component that is no badge.
    static void SetReverse(engine::Component& badge, int32_t reverse);
    // The number the badge shows, -1 for a component that is no badge.
    static int32_t Reverse(const engine::Component& badge);
};

}  // namespace Tonvale::Characters
