#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "models/play/RestrictionMode.h"

namespace engine {
class GameObject;
class HorizontalLayoutGroup;
class RectTransform;
class Text;
}  // namespace engine

namespace Tonvale::Models {
class Map;
}

namespace Tonvale::UI {

// The compact badge of one chart: its mode, its level text, the lunatic badge and the rule-set badge,
// laid out from the left or centred.
class ControlDifficultyMark : public engine::Component {
public:
    enum class MarkType : int32_t { LEFT = 0, CENTER = 1 };

    static constexpr int32_t PaddingInterval = 2;

    MarkType markType = MarkType::LEFT;
    engine::Ref<engine::RectTransform> RectLunatic;
    engine::Ref<engine::RectTransform> RectLevel;
    engine::Ref<engine::Text> TextLevel;
    // Entry i stands for the rule set i + 1.
    std::vector<engine::Ref<engine::RectTransform>> RectMode;
    // Entry i stands for mode i, except entry ExtraLevelIndex.
    std::vector<engine::Ref<engine::RectTransform>> RectDifficulty;
    // The badge of the modes 10 to 19.
    int32_t ExtraLevelIndex = 8;
    engine::Ref<engine::GameObject> ObjectHiddenMode;
    engine::Ref<engine::GameObject> ObjectHiddenDifficulty;
    engine::Ref<engine::HorizontalLayoutGroup> LayoutGroup;

    void SetMark(const Models::Map& map, bool lunatic, RestrictionMode restrictionMode);
    // Covers the level; the badges stay.
    void SetHiddenDifficulty(bool value);
    // Covers the mode and rule-set badges; the level stays.
    void SetHiddenMode(bool value);
};

}  // namespace Tonvale::UI
