#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

namespace Tonvale::UI {

class ControlAllPlayerCoopBannerBase;
class ControlLoading;
class ControlPreventTouch;
class ControlUserProfile;

class PopupAllPlayerCoopPointGatheringEvent;
struct PopupAllPlayerCoopPointGatheringEventArgs : VodiVoza::IPopupArgs<PopupAllPlayerCoopPointGatheringEvent> {
    // The second argument has no effect.
    PopupAllPlayerCoopPointGatheringEventArgs(int32_t eventID, bool isDailyOpen) : EventID(eventID) { (void)isDailyOpen; }
    int32_t EventID;
};

// One row of the contributors' ranking.
class ControlAllPlayerCoopRankingItem : public engine::Component {
public:
    engine::Ref<engine::Text> TextRank;
    engine::Ref<engine::Text> TextScore;
    engine::Ref<Tonvale::UI::ControlUserProfile> ControlUserProfile;
};

// A cooperative event: its page (the event's own banner template), loaded after the event's live
// information, and the contributors' ranking. Only its close button closes it.
class PopupAllPlayerCoopPointGatheringEvent : public Popup, public VodiVoza::IPopupSetupAsync<PopupAllPlayerCoopPointGatheringEvent> {
public:
    static constexpr std::string_view TypeName = "PopupAllPlayerCoopPointGatheringEvent";
    static constexpr float OpenSeconds = 0.25f;

    std::string PopupTitle() const override { return "allplaycooppointgatheringevent"; }
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupAllPlayerCoopPointGatheringEvent>> popupArgs) override;
    // The back key does nothing here.
    void ClosePopup() override {}

    void OnClickRanking();
    void OnClickRankingClose();
    void OnClickClose();

    int32_t EventID = 0;
    engine::Ref<ControlPreventTouch> CtrPreventTouch;
    engine::Ref<Tonvale::UI::ControlLoading> ControlLoading;
    engine::Ref<engine::RectTransform> RectMain;
    engine::Ref<engine::RectTransform> RectEvent;
    engine::Ref<engine::RectTransform> RectRanking;
    engine::Ref<engine::Text> TextRankingMyPoint;
    std::vector<engine::Ref<ControlAllPlayerCoopRankingItem>> RainkingItemList;
    engine::Ref<engine::Button> ButtonClose;
    engine::Ref<engine::Button> ButtonRanking;
    engine::Ref<engine::Button> ButtonRankingClose;
    // The event's page once loaded.
    engine::Ref<ControlAllPlayerCoopBannerBase> Banner;

protected:
    void Awake() override;

private:
    engine::Task<void> LoadBannerAsync(std::string eventKey);
    engine::Task<void> ShowRankingAsync();
    void SetPreventTouch(bool on);
};

}  // namespace Tonvale::UI
