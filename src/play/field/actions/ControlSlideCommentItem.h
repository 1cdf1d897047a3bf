#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace Tonvale::UI {

class RectRebuildLayout;

// One sliding comment: once laid out it rides its row's container until its right edge passes the left
// bound, then frees itself and tells the effect.
class ControlSlideCommentItem : public engine::Component {
public:
    static constexpr int32_t MinFontSize = 40;
    static constexpr int32_t MaxFontSize = 80;

    // Shows `comment` in a random size, waits for its layout and starts sliding.
    engine::Task<void> SetupComment(std::string comment, int32_t index, int32_t itemCountIndex,
                                    engine::Ref<engine::RectTransform> rectParent, std::function<void(int32_t)> actionReset);

    engine::Ref<engine::Text> TextSelf;
    engine::Ref<engine::RectTransform> RectTextRightPivot;
    engine::Ref<UI::RectRebuildLayout> RebuildLayout;
    std::function<void(int32_t)> ActionReset;
    bool isSlide = false;
    // Its row, the row's running number when it was placed, and the rect whose position bounds the slide.
    int32_t itemIndex = 0;
    int32_t itemCountIndex = 0;
    engine::Ref<engine::RectTransform> RectParent;

protected:
    void Update() override;
};

}  // namespace Tonvale::UI
