#pragma once

#include <vector>

#include "engine/render/Vector.h"
#include "models/play/RestrictionMode.h"

namespace engine {
class Component;
class GameObject;
class HorizontalLayoutGroup;
class RectTransform;
class Text;
}  // namespace engine

namespace Tonvale::Models {
class Map;
}

namespace Tonvale {

// The parts of a chart badge that a screen lays out in a look of its own.
struct DifficultyMarkParts {
    engine::HorizontalLayoutGroup* LayoutGroup = nullptr;
    engine::RectTransform* RectLunatic = nullptr;
    // One a mode.
    std::vector<engine::RectTransform*> RectDifficulty;
    // One a rule set, from the first after none.
    std::vector<engine::RectTransform*> RectMode;
    engine::RectTransform* RectLevel = nullptr;
    engine::Text* TextLevel = nullptr;
};

// The chart badge for the screens of other features: they place it and show a chart on it.
class DifficultyMarkHelper {
public:
    // A centred badge under `parent`: one tinted frame a difficulty mode with its title, then the level.
    static engine::Component& BuildMark(engine::GameObject& parent, engine::Vector2 position);
    // A bare badge on `object`, for a screen that lays out its parts and then hands them over.
    static engine::Component& AddMark(engine::GameObject& object);
    // Nothing unless `mark` is a badge.
    static void SetParts(engine::Component& mark, const DifficultyMarkParts& parts);
    // Nothing unless `mark` is a badge.
    static void SetMark(engine::Component* mark, const Models::Map& map, bool isLunatic, RestrictionMode restrictionMode);
    // Covers the badge's level, or its mode; nothing unless `mark` is a badge.
    static void SetHiddenDifficulty(engine::Component* mark, bool value);
    static void SetHiddenMode(engine::Component* mark, bool value);
};

}  // namespace Tonvale
