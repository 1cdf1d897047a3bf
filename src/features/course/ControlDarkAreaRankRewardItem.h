#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "models/course/DarkAreaRankingInfo.h"
#include "models/course/DarkAreaReward.h"
#include "ui/kit/screen/IRebuild.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace Tonvale::UI {

class CRichText;
class ControlDarkAreaRank;
class ControlDarkAreaUpdateItem;
class RectRebuildLayout;

// A reward band on one line: its label, an arrow at the own band, its reward icons two to a line and a
// mark when it also gives catalogue items; it sizes itself to what it shows.
class ControlDarkAreaRankRewardItem : public engine::Component, public IRebuild {
public:
    static constexpr float UpdateItemWidth = 150;
    static constexpr float UpdateItemHeight = 50;

    void InitItem(ControlDarkAreaRank* board, const Models::DarkAreaReward& band, const Models::DarkAreaRankingInfo& ranking);
    void RebuildAction() override;
    // 50 for up to two reward lines, 50 more for each further two.
    static float HeightOf(int32_t rewardCount);

    engine::Ref<CRichText> TextNormal;
    engine::Ref<CRichText> TextCurrent;
    engine::Ref<engine::GameObject> UpdateItemTemplate;
    engine::Ref<engine::RectTransform> RectSelf;
    engine::Ref<engine::GameObject> RectUpdateItemGrid;
    engine::Ref<engine::RectTransform> RectUpdateItem;
    engine::Ref<engine::GameObject> RectArrowLeft;
    engine::Ref<engine::GameObject> RectOtherItems;
    engine::Ref<RectRebuildLayout> RebuildLaytou;

    std::vector<engine::Ref<ControlDarkAreaUpdateItem>> UpdateItemList;
    bool IsMyPosition = false;
    bool IsOtherRewardItem = false;
    float RectHeight = UpdateItemHeight;
    std::optional<Models::DarkAreaReward> DarkAreaReward;
    std::optional<Models::DarkAreaRankingInfo> DarkAreaRankInfo;
    engine::Ref<ControlDarkAreaRank> DarkAreaRank;
};

}  // namespace Tonvale::UI
