#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "models/course/DarkAreaRankingInfo.h"
#include "models/course/DarkAreaReward.h"

namespace engine {
class GameObject;
class Image;
class ScrollRect;
}  // namespace engine

namespace Tonvale::UI {

class CImage;
class CRichText;
class ControlItem;

// One band of the season reward panel: its range, the own-band mark and one item slot per reward.
class ControlDarkAreaRewardItem : public engine::Component {
public:
    // Fills the row, the slots one after another; `onFinished` at the end.
    engine::Task<void> InitAsync(Models::DarkAreaReward band, Models::DarkAreaRankingInfo ranking, std::function<void()> onFinished);

    engine::Ref<CRichText> TextRanking;
    engine::Ref<engine::Image> ImageMyPosition;
    engine::Ref<engine::GameObject> RectMyPosition;
    engine::Ref<engine::ScrollRect> ScrollViewReward;
    engine::Ref<engine::GameObject> ItemTemplate;

    std::vector<engine::Ref<ControlItem>> ItemList;
    std::optional<Models::DarkAreaReward> DarkAreaReward;
    std::optional<Models::DarkAreaRankingInfo> DarkAreaRankInfo;
    bool IsMyPosition = false;

private:
    // Slot i, made from the template under the scroll view's content when it does not exist yet.
    ControlItem* SlotAt(std::size_t i);
};

}  // namespace Tonvale::UI
