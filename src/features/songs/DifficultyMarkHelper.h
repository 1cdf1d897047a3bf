#pragma once

#include "engine/render/Vector.h"
#include "models/play/RestrictionMode.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace Tonvale::Models {
class Map;
}

namespace Tonvale {

// The chart badge for the screens of other features: they place it and show a chart on it.
class DifficultyMarkHelper {
public:
    // A centred badge under `parent`: one tinted frame a difficulty mode with its title, then the level.
    static engine::Component& BuildMark(engine::GameObject& parent, engine::Vector2 position);
    // Nothing unless `mark` is a badge.
    static void SetMark(engine::Component* mark, const Models::Map& map, bool isLunatic, RestrictionMode restrictionMode);
    // Covers the badge's level, or its mode; nothing unless `mark` is a badge.
    static void SetHiddenDifficulty(engine::Component* mark, bool value);
    static void SetHiddenMode(engine::Component* mark, bool value);
};

}  // namespace Tonvale
