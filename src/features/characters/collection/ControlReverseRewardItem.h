#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace engine {
class ScrollRect;
}

namespace Tonvale::Models {
class RewardItem;
}

namespace Tonvale::UI {

class CRichText;
class ControlItem;

// One row of the reverse reward list: the awakening and reverse step it names, its reward slots and a
// line of text per reward.
class ControlReverseRewardItem : public engine::Component {
public:
    static constexpr std::string_view LineBreak = "\n";

    // Set in the template.
    engine::Ref<CRichText> TextTitle;
    engine::Ref<CRichText> TextInfo;
    engine::Ref<engine::ScrollRect> ScrollViewItem;
    engine::Ref<ControlItem> ItemTemplate;
    std::vector<engine::Ref<ControlItem>> CTR_ItemList;
    // The info text holds at least this many lines (with filler line breaks).
    int32_t MinSlotSize = 3;

    // `reverseIndex` counts from 0.
    engine::Task<void> SetupAsync(std::vector<Models::RewardItem> itemList, int32_t awakenIndex, int32_t reverseIndex);
    // The description line of one reward, or none for a kind without one.
    static std::optional<std::string> AddDescription(const Models::RewardItem& reward);
};

}  // namespace Tonvale::UI
