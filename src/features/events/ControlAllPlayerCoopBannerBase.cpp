/*
 * Fills the page of one cooperative event and reacts to its buttons. InitBannerAsync picks the
 * event by ID, fills the shared texts and gauges, then awaits the variant's LoadEventAsync, which
 * sets the wide gauge, reward slots, bonus badge and ranking. Event and Info are the state these
 * steps share, so both must be set before the variant's part runs. Template parts are tested for
 * null before use, since a template may leave them out.
 */
#include "features/events/ControlAllPlayerCoopBannerBase.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/base/Format.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/events/AllPlayerCoopPointGatheringEventHelper.h"
#include "features/lobby/notices/NoticeHelper.h"
#include "features/songs/ScenePlayList.h"
#include "frame/indicator/ControlUserProfile.h"
#include "frame/localisation/L.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupBigAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "frame/util/Util.h"
#include "models/events/AllPlayerCoopPointGatheringEventInfo.h"
#include "models/items/RewardItem.h"
#include "models/items/RewardState.h"
#include "net/User.h"
#include "ui/kit/items/ControlItem.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

namespace {

void CoopSetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

// The share of `value` in `max`; none when there is no target.
double CoopRatio(int64_t value, int64_t max) { return max > 0 ? static_cast<double>(value) / static_cast<double>(max) : 0.0; }

std::string CoopGaugeText(int64_t value, int64_t max) {
    return engine::Format("{0} / {1}", Util::FormatNumberWithComma(value), Util::FormatNumberWithComma(max));
}

}  // namespace

void ControlAllPlayerCoopBannerBase::Awake() {
    if (ButtonRTLink) AddSubscription(ListenTo(*ButtonRTLink, ButtonRTLink->onClick, [this] { OnClickRTLink(); }));
}

// Does nothing until InitBannerAsync has found an event. A link that fails the check is logged and
// not opened, and the log text leaves the link out.
void ControlAllPlayerCoopBannerBase::OnClickRTLink() const {
    if (!Event) return;
    if (!Helper::NoticeHelper::IsOpenableLink(Event->RTHyperLink)) {
        Log::Warning("a co-operative event link that is not a web address with a host was not opened");
        return;
    }
    engine::Application::OpenURL(Event->RTHyperLink);
}

// Both dates are converted to local time before their parts are read, so the day shown can differ
// from the UTC one: 20:00 UTC on 5 March 2024 reads 2024.03.06 on a device at UTC+9. Month and day
// are padded to two digits.
std::string ControlAllPlayerCoopBannerBase::PeriodText(const std::string& title, engine::DateTime from, engine::DateTime to) {
    const engine::DateTime start = from.ToLocalTime();
    const engine::DateTime end = to.ToLocalTime();
    return engine::Format("{0} : {1}.{2:D2}.{3:D2}~{4}.{5:D2}.{6:D2}", title, start.Year(), start.Month(), start.Day(), end.Year(), end.Month(),
                          end.Day());
}

engine::Task<void> ControlAllPlayerCoopBannerBase::InitBannerAsync(int32_t eventID,
                                                                   std::shared_ptr<const Models::AllPlayerCoopPointGatheringEventInfo> info) {
    engine::Ref<ControlAllPlayerCoopBannerBase> self = this;
    // Cleared first so that a page filled a second time with an unknown ID does not keep the
    // previous event. A match is copied, which leaves the page independent of later changes to the
    // user's list.
    Event.reset();
    if (const auto user = Global::User())
        if (const auto* found = FirstOf(user->AllPlayerCoopPointGatheringEvents,
                                        [eventID](const Models::AllPlayerCoopPointGatheringEvent& e) { return e.EventID == eventID; }))
            Event = *found;
    Info = std::move(info);
    // Without an event or its information the texts and gauges keep what they showed before, and
    // the variant's loading is not started.
    if (!Event || !Info) co_return;

    CoopSetText(TextEventTime, PeriodText(L::Get("popup.allplayercoop.eventtime"), Event->OpenDate, Event->RewardEndDate));
    CoopSetText(TextPlayEventTime, PeriodText(L::Get("popup.allplayercoop.playeventtime"), Event->OpenDate, Event->CloseDate));
    if (ImageRTGauge) ImageRTGauge->SetFillAmount(static_cast<float>(CoopRatio(Info->RTCount, Event->RTMaxCount)));
    CoopSetText(TextRTGauge, CoopGaugeText(Info->RTCount, Event->RTMaxCount));
    if (ImageEventGauge) ImageEventGauge->SetFillAmount(static_cast<float>(CoopRatio(Info->EventPoint, Event->EventMaxPoint)));
    CoopSetText(TextEventGauge, CoopGaugeText(Info->EventPoint, Event->EventMaxPoint));
    // This figure comes from the information stored on the current user, not from the Info passed
    // in, and is 0 when that user has no record.
    CoopSetText(TextMyPoint, Util::FormatNumberWithComma(Helper::AllPlayerCoopPointGatheringEventHelper::GetUserEventPoint()));

    engine::Task<void> load = LoadEventAsync();
    co_await load;
}

void ControlAllPlayerCoopBannerDedo::Awake() {
    // This override replaces the base one, so the base must be called here or the link button
    // would get no listener.
    ControlAllPlayerCoopBannerBase::Awake();
    if (ButtonInfo) AddSubscription(ListenTo(*ButtonInfo, ButtonInfo->onClick, [this] { ShowPopupInfoGuide(); }));
    if (ButtonGoPlayList) AddSubscription(ListenTo(*ButtonGoPlayList, ButtonGoPlayList->onClick, [] { GoToPlayList(); }));
    if (ButtonGoAdPlayList) AddSubscription(ListenTo(*ButtonGoAdPlayList, ButtonGoAdPlayList->onClick, [] { GoToPlayList(); }));
}

void ControlAllPlayerCoopBannerDedo::GoToPlayList() {
    // The playlist's event toggle is switched on before the scene change, so the new scene can
    // already find it set.
    UserConfigs::PlayListEventToggleOn.SetValue(true);
    PopupManager::CloseAllPopup();
    VodiVoza::UI::SceneManager::SceneTo<ScenePlayList>();
}

void ControlAllPlayerCoopBannerDedo::ShowPopupInfoGuide() {
    PopupManager::ShowPopup<PopupBigAlert>(PopupBigAlertArgs(L::Get("popup.allplayercoop.dedo_info"), std::string()), true,
                                           VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
}

engine::Task<void> ControlAllPlayerCoopBannerDedo::LoadEventAsync() {
    engine::Ref<ControlAllPlayerCoopBannerDedo> self = this;
    if (!Event || !Info) co_return;
    if (RectEventGauge) {
        // The share is clamped because points may pass the target, which would stretch the bar
        // beyond MaxGauge. With 300 of 1000 points the width is 0.3 * 555 = 166.5; with 1200 of
        // 1000 it stays at 555. A target of 0 gives width 0. The height is kept.
        const auto width = static_cast<float>(std::clamp(CoopRatio(Info->EventPoint, Event->EventMaxPoint), 0.0, 1.0) * MaxGauge);
        RectEventGauge->SetSizeDelta({width, RectEventGauge->SizeDelta().y});
    }
    SetFixedRewards();
    SetUIItemReward();
    if (RectPointBonus)
        RectPointBonus->GetGameObject().SetActive(Helper::AllPlayerCoopPointGatheringEventHelper::IsPointBonusTypeOpen(
            *Event, Helper::AllPlayerCoopPointGatheringEventPointBonusType::BONUS_X2));
    engine::Task<void> rank = LoadRank();
    co_await rank;
}

void ControlAllPlayerCoopBannerDedo::SetFixedRewards() {
    // Each entry pairs the address of a slot member with its reward key, so a new fixed reward
    // needs one more line here. The order has no effect, as every slot is filled on its own.
    const std::pair<engine::Ref<ControlItem>*, const char*> slots[] = {
        {&ControlItemStickerMorefuwafuwachaos, "playdeco.morefuwafuwachaos"},
        {&ControlItemTrack_m1llion_pp, "track.m1llion_pp"},
        {&ControlItemTrack_velmark_sprint_remix, "track.velmark_sprint_remix"},
        {&ControlItemGachaBasic, "gachaticket.basic"},
        {&ControlItemTrack_black_region, "track.black_region"},
        {&ControlItemStickerFuwafuwachaos, "playdeco.fuwafuwachaos"},
        {&ControlItemGachaPremium, "gachaticket.premium"},
        {&ControlItemTrack_ojousama_no_bass_house, "track.ojousama_no_bass_house"},
        {&ControlItemDarkMatter, "darkmatter"},
        {&ControlItemFragement, "fragment"},
        {&ControlItemTrack_once_again_vip, "track.once_again_vip"},
    };
    for (const auto& [slot, key] : slots)
        if (*slot) {
            (*slot)->SetRewardItem(Models::RewardItem(key, 1));
            (*slot)->IsShowItemTooltip = true;
        }
}

void ControlAllPlayerCoopBannerDedo::SetUIItemReward() {
    if (!Info) return;
    const bool hasOwnRecord = Info->UserAllPlayerCoopPointGahteringEvent.has_value();
    // Only slots that have a threshold are marked.
    const size_t rtSlots = std::min(RTRewardItemList.size(), RTRewardrequiredPoint.size());
    for (size_t i = 0; i < rtSlots; ++i) {
        if (!RTRewardItemList[i]) continue;
        // With an RTCount of 720, slots 0, 1 and 3 (100, 300 and 700) are reached, while slot 2
        // (500) also needs the player's own record. Slot 4 (1000) is not reached.
        const bool reached = Info->RTCount >= RTRewardrequiredPoint[i] && (i != RTSlotNeedingRecord || hasOwnRecord);
        // Slots are only ever moved to COMPLETED here; one that is not reached keeps the state it
        // had.
        if (reached) RTRewardItemList[i]->SetUIState(Models::RewardState::COMPLETED);
    }
    // The marks of the event rewards below all depend on the player having a record, even though
    // they compare the shared EventPoint.
    if (!hasOwnRecord) return;
    std::vector<int32_t> required;
    required.reserve(Info->AllPlayerCoopPointGatheringEventRewards.size());
    for (const auto& step : Info->AllPlayerCoopPointGatheringEventRewards) required.push_back(step.RequiredPoint);
    // Slots are matched to thresholds by rank, so the steps must be in ascending order whatever
    // order they arrive in. Steps of 300, 100 and 200 with an EventPoint of 250 mark slots 0 and
    // 1.
    std::sort(required.begin(), required.end());
    const size_t eventSlots = std::min(EventRewardItemList.size(), required.size());
    for (size_t i = 0; i < eventSlots; ++i)
        if (EventRewardItemList[i] && Info->EventPoint >= required[i]) EventRewardItemList[i]->SetUIState(Models::RewardState::COMPLETED);
}

engine::Task<void> ControlAllPlayerCoopBannerDedo::LoadRank() {
    engine::Ref<ControlAllPlayerCoopBannerDedo> self = this;
    // A missing target counts as a share of 0 and so never shows a ranking. At a target of 1000,
    // 299 points still show the empty panel and 300 show the first player.
    const bool ranked = Event && Info && !Info->RankingUserProfileList.empty() &&
                        CoopRatio(Info->EventPoint, Event->EventMaxPoint) >= MinRankPointPercent;
    if (RectRankNone) RectRankNone->GetGameObject().SetActive(!ranked);
    if (RectRank1st) RectRank1st->GetGameObject().SetActive(ranked);
    if (!ranked || !ControlUserProfile1st) co_return;
    const Models::UserProfile& first = Info->RankingUserProfileList.front();
    // The counter is shared with the callbacks, so one that arrives after this coroutine has ended
    // still writes to valid memory.
    auto ended = std::make_shared<int>(0);
    const auto onEnd = [ended] { ++*ended; };
    ControlUserProfile1st->StartTask(ControlUserProfile1st->LoadBorder(first.IconBorderKey, onEnd));
    ControlUserProfile1st->StartTask(ControlUserProfile1st->LoadIcon(first.IconKey, onEnd));
    ControlUserProfile1st->StartTask(ControlUserProfile1st->LoadTitle(first.TitleKey, onEnd));
    ControlUserProfile1st->SetNickname(first.Nickname);
    // The 3 must match the number of loads started above that receive onEnd; a higher number would
    // keep waiting after all had finished. The test of self ends the wait when the page is gone
    // before its pictures have loaded.
    engine::WaitUntil loaded([ended, self] { return *ended >= 3 || !self; });
    co_await loaded;
}

}  // namespace Tonvale::UI
