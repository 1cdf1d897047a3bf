#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace engine {
class RectTransform;
}

namespace Tonvale::UI {

class CRichText;
class ControlAquaLevelImage;

// One level of the aqua level detail: its badge, its name and the share of players who reached it.
class ControlAquaLevelDetailItem : public engine::Component {
public:
    static constexpr std::string_view ShareFormat = "{0} {1}%";

    // Set in the template.
    engine::Ref<UI::ControlAquaLevelImage> ControlAquaLevelImage;
    engine::Ref<CRichText> TextTitle;
    engine::Ref<CRichText> TextShare;
    engine::Ref<engine::RectTransform> RectSelected;

    engine::Task<void> SetupAsync(bool isThumb, int32_t level, float percentage);
    void SetUISelected(bool value);

    // "aqua.level.thumb.{0}" or "aqua.level.multi.{0}" of the level.
    static std::string LevelName(bool isThumb, int32_t level);
    // The share text of a percentage, with one decimal.
    static std::string ShareText(float percentage);
};

}  // namespace Tonvale::UI
