#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "models/events/AllPlayerCoopPointGatheringEvent.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Tonvale::Models {
class AllPlayerCoopPointGatheringEventInfo;
}

namespace Tonvale::UI {

class ControlItem;
class ControlUserProfile;

// The page of one cooperative event inside its popup: the play and event periods, the player's points,
// the shared gauge and the second gauge with its link. Each event has its own variant. Any part its
// template lacks is skipped.
class ControlAllPlayerCoopBannerBase : public engine::Component {
public:
    engine::Task<void> InitBannerAsync(int32_t eventID, std::shared_ptr<const Models::AllPlayerCoopPointGatheringEventInfo> info);
    // The variant's own loading, after the shared parts.
    virtual engine::Task<void> LoadEventAsync() = 0;
    virtual void ShowPopupInfoGuide() = 0;

    // "{title} : y.MM.dd~y.MM.dd" in local time.
    static std::string PeriodText(const std::string& title, engine::DateTime from, engine::DateTime to);
    // Opens the second gauge's link when it is a web address.
    void OnClickRTLink() const;

    engine::Ref<engine::Text> TextPlayEventTime;
    engine::Ref<engine::Text> TextEventTime;
    engine::Ref<engine::Text> TextMyPoint;
    engine::Ref<engine::Image> ImageRTGauge;
    engine::Ref<engine::Text> TextRTGauge;
    engine::Ref<engine::Image> ImageEventGauge;
    engine::Ref<engine::Text> TextEventGauge;
    engine::Ref<engine::Button> ButtonRTLink;

    std::optional<Models::AllPlayerCoopPointGatheringEvent> Event;
    std::shared_ptr<const Models::AllPlayerCoopPointGatheringEventInfo> Info;

protected:
    void Awake() override;
};

// The page of the event "coopevent.dedo": the first-placed player once the shared total reaches 30 %
// of its target, the reached reward marks, the fixed rewards and the x2 badge.
class ControlAllPlayerCoopBannerDedo : public ControlAllPlayerCoopBannerBase {
public:
    static constexpr float MaxGauge = 555.0f;
    static constexpr double MinRankPointPercent = 0.3;
    static constexpr std::array<int32_t, 5> RTRewardrequiredPoint{100, 300, 500, 700, 1000};
    // The RT slot that also needs the player's own record.
    static constexpr size_t RTSlotNeedingRecord = 2;

    engine::Task<void> LoadEventAsync() override;
    void ShowPopupInfoGuide() override;
    void SetUIItemReward();
    engine::Task<void> LoadRank();

    engine::Ref<engine::RectTransform> RectRankNone;
    engine::Ref<engine::RectTransform> RectRank1st;
    engine::Ref<ControlUserProfile> ControlUserProfile1st;
    engine::Ref<engine::RectTransform> RectEventGauge;
    engine::Ref<engine::RectTransform> RectPointBonus;
    std::vector<engine::Ref<ControlItem>> RTRewardItemList;
    std::vector<engine::Ref<ControlItem>> EventRewardItemList;
    engine::Ref<engine::Button> ButtonInfo;
    engine::Ref<engine::Button> ButtonGoPlayList;
    engine::Ref<engine::Button> ButtonGoAdPlayList;

    engine::Ref<ControlItem> ControlItemStickerMorefuwafuwachaos;
    engine::Ref<ControlItem> ControlItemTrack_m1llion_pp;
    engine::Ref<ControlItem> ControlItemTrack_velmark_sprint_remix;
    engine::Ref<ControlItem> ControlItemGachaBasic;
    engine::Ref<ControlItem> ControlItemTrack_black_region;
    engine::Ref<ControlItem> ControlItemStickerFuwafuwachaos;
    engine::Ref<ControlItem> ControlItemGachaPremium;
    engine::Ref<ControlItem> ControlItemTrack_ojousama_no_bass_house;
    engine::Ref<ControlItem> ControlItemDarkMatter;
    engine::Ref<ControlItem> ControlItemFragement;
    engine::Ref<ControlItem> ControlItemTrack_once_again_vip;

protected:
    void Awake() override;

private:
    void SetFixedRewards();
    static void GoToPlayList();
};

}  // namespace Tonvale::UI
