/*
 * Opens the popup in two stages and shows its ranking on demand. SetupAsync blocks touches, hides
 * the main panel and has the User update the event's info; LoadBannerAsync then loads the page for
 * the event's key, initialises it, scales the panel up and lets touches through. A missing user,
 * event, info or page closes the popup instead. The coroutines hold `self`, a Ref to this popup,
 * because it can be destroyed while they wait.
 */
#include "features/events/PopupAllPlayerCoopPointGatheringEvent.h"

#include <utility>

#include "engine/anim/Tween.h"
#include "engine/anim/TweenShortcuts.h"
#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/events/AllPlayerCoopPointGatheringEventHelper.h"
#include "features/events/ControlAllPlayerCoopBannerBase.h"
#include "frame/assets/InstantiateAsset.h"
#include "frame/indicator/ControlUserProfile.h"
#include "frame/localisation/L.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "models/events/AllPlayerCoopPointGatheringEventInfo.h"
#include "net/User.h"
#include "ui/kit/widgets/ControlLoading.h"
#include "ui/kit/widgets/ControlPreventTouch.h"
#include "ui/kit/widgets/LoadingType.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

namespace {

void CoopPopupSetActive(const engine::Ref<engine::RectTransform>& rect, bool active) {
    if (rect) rect->GetGameObject().SetActive(active);
}

}  // namespace

void PopupAllPlayerCoopPointGatheringEvent::Awake() {
    if (ButtonClose) AddSubscription(ListenTo(*ButtonClose, ButtonClose->onClick, [this] { OnClickClose(); }));
    if (ButtonRanking) AddSubscription(ListenTo(*ButtonRanking, ButtonRanking->onClick, [this] { OnClickRanking(); }));
    if (ButtonRankingClose) AddSubscription(ListenTo(*ButtonRankingClose, ButtonRankingClose->onClick, [this] { OnClickRankingClose(); }));
}

void PopupAllPlayerCoopPointGatheringEvent::SetPreventTouch(bool on) {
    if (CtrPreventTouch) CtrPreventTouch->SetPreventTouch(on);
}

engine::Task<void> PopupAllPlayerCoopPointGatheringEvent::SetupAsync(
    std::shared_ptr<const VodiVoza::IPopupArgs<PopupAllPlayerCoopPointGatheringEvent>> popupArgs) {
    engine::Ref<PopupAllPlayerCoopPointGatheringEvent> self = this;
    // With null or another kind of arguments, EventID keeps the value it had.
    if (const auto* args = dynamic_cast<const PopupAllPlayerCoopPointGatheringEventArgs*>(popupArgs.get())) EventID = args->EventID;
    SetPreventTouch(true);
    if (ControlLoading) ControlLoading->SetLoading(true, LoadingType::BASIC);
    // At scale zero the panel is invisible but still active, and it is the start of the opening
    // tween in LoadBannerAsync.
    if (RectMain) RectMain->SetLocalScale({0, 0, 0});
    CoopPopupSetActive(RectRanking, false);

    const auto user = Global::User();
    if (!user) {
        Close();
        co_return;
    }
    // The flag lives in shared memory because the callback may outlast this coroutine's frame.
    auto succeeded = std::make_shared<bool>(false);
    engine::Task<void> update = user->UpdateAllPlayerCoopPointGatheringEventInfo(EventID, [succeeded](bool ok) { *succeeded = ok; });
    co_await update;
    // EventID and the other members may be read only after this check.
    if (!self) co_return;
    // Looked up after the wait, so no pointer into the user's list is held across the update.
    const Models::AllPlayerCoopPointGatheringEvent* event = FirstOf(
        user->AllPlayerCoopPointGatheringEvents, [id = EventID](const Models::AllPlayerCoopPointGatheringEvent& e) { return e.EventID == id; });
    if (!*succeeded || !event || !user->AllPlayerCoopPointGatheringEventInfo) {
        Close();
        co_return;
    }
    // Started without being awaited, so this setup can complete while the page is still loading;
    // touches stay blocked until LoadBannerAsync lifts the block.
    StartTask(LoadBannerAsync(event->EventKey));
}

// The key is taken by value so that the coroutine owns it; a reference into the event record could
// go stale during the waits.
engine::Task<void> PopupAllPlayerCoopPointGatheringEvent::LoadBannerAsync(std::string eventKey) {
    engine::Ref<PopupAllPlayerCoopPointGatheringEvent> self = this;
    VodiVoza::InstantiateGameObject loader(engine::Format("allplayercooppointgatheringevent_banner.{0}", eventKey));
    engine::Task<void> load = loader.Load();
    co_await load;
    if (!self) co_return;
    engine::Ref<engine::GameObject> object = loader.ResultGameObject;
    Banner = object ? object->GetComponent<ControlAllPlayerCoopBannerBase>() : nullptr;
    if (!Banner) {
        // The object has no parent in this popup yet, so closing the popup would not remove it.
        if (object) engine::Destroy(object.Get());
        Log::Warning("no page template for the co-operative event " + eventKey);
        Close();
        co_return;
    }
    if (RectEvent) object->SetParent(&RectEvent->GetGameObject(), false);
    // Set after the parent, so that both values count relative to RectEvent.
    object->GetTransform().SetLocalScale({1, 1, 1});
    object->GetTransform().SetLocalPosition({0, 0, 0});
    // Read again, since the current user may have changed during the load.
    const auto user = Global::User();
    engine::Task<void> init = Banner->InitBannerAsync(EventID, user ? user->AllPlayerCoopPointGatheringEventInfo : nullptr);
    // Awaited while the panel is still at scale zero, so the page is not seen half filled.
    co_await init;
    if (!self) co_return;

    if (RectMain) {
        engine::Tween open = engine::tweens::Scale(*RectMain, 1.0f, OpenSeconds);
        // The loading sign goes as the tween starts, but touches stay blocked until it has
        // finished.
        if (ControlLoading) ControlLoading->SetLoading(false, LoadingType::BASIC);
        engine::Task<void> opening = open.WaitForCompletion();
        co_await opening;
        if (!self) co_return;
    } else if (ControlLoading) {
        ControlLoading->SetLoading(false, LoadingType::BASIC);
    }
    SetPreventTouch(false);
    if (!Helper::AllPlayerCoopPointGatheringEventHelper::IsAllPlayerCoopPointGatheringEventShown(eventKey)) {
        // Saved before the guide is shown, so the guide opens by itself only the first time for
        // this key, even if the popup is closed in the middle of it.
        Helper::AllPlayerCoopPointGatheringEventHelper::SaveAllPlayerCoopPointGatheringEventKey(eventKey);
        if (Banner) Banner->ShowPopupInfoGuide();
    }
}

void PopupAllPlayerCoopPointGatheringEvent::OnClickRanking() { StartTask(ShowRankingAsync()); }

engine::Task<void> PopupAllPlayerCoopPointGatheringEvent::ShowRankingAsync() {
    engine::Ref<PopupAllPlayerCoopPointGatheringEvent> self = this;
    const auto user = Global::User();
    const auto info = user ? user->AllPlayerCoopPointGatheringEventInfo : nullptr;
    if (!info) co_return;
    const auto& ranking = info->RankingUserProfileList;
    // With nobody ranked an alert takes the place of the panel, which stays hidden.
    if (ranking.empty()) {
        PopupManager::ShowPopup<PopupAlert>(PopupAlertArgs(L::Get("popup.allplayercoop.ranknone")), true,
                                            VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
        co_return;
    }
    if (TextRankingMyPoint)
        TextRankingMyPoint->SetText(engine::Format("{0} : {1}", L::Get("popup.allplayercoop.mypoint"),
                                                   Helper::AllPlayerCoopPointGatheringEventHelper::GetUserEventPoint()));
    CoopPopupSetActive(RectRanking, true);
    // Shared with the load callbacks, which may still run after this coroutine has ended.
    auto pending = std::make_shared<int>(0);
    // Walks the rows, not the profiles. With 10 rows and 3 profiles, rows 0 to 2 are filled and
    // the rest hidden; with 12 profiles the last 2 are not shown.
    for (size_t i = 0; i < RainkingItemList.size(); ++i) {
        const auto& row = RainkingItemList[i];
        if (!row) continue;
        const bool shown = i < ranking.size();
        row->GetGameObject().SetActive(shown);
        if (!shown) continue;
        const Models::UserProfile& profile = ranking[i];
        // The rank is the place in the list, so it depends on the list's order, and equal points
        // still get different ranks.
        if (row->TextRank) row->TextRank->SetText(std::to_string(i + 1));
        if (row->TextScore) row->TextScore->SetText(std::to_string(profile.EventPoint));
        if (auto& view = row->ControlUserProfile) {
            view->SetNickname(profile.Nickname);
            *pending += 3;
            // Each filled profile view adds three to the count, one for each load below, so three
            // such rows make 9. The count rises before the loads start, because one of them may
            // finish at once. An added load must raise the 3 as well, and each load must report
            // its end or the wait below goes on.
            const auto onEnd = [pending] { --*pending; };
            view->StartTask(view->LoadIcon(profile.IconKey, onEnd));
            view->StartTask(view->LoadBorder(profile.IconBorderKey, onEnd));
            view->StartTask(view->LoadTitle(profile.TitleKey, onEnd));
        }
    }
    // Also ends when the popup is gone, as the remaining callbacks may then never come.
    engine::WaitUntil loaded([pending, self] { return *pending <= 0 || !self; });
    co_await loaded;
}

// Hides the ranking panel only; the rows are filled anew at the next opening.
void PopupAllPlayerCoopPointGatheringEvent::OnClickRankingClose() {
    VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_close");
    CoopPopupSetActive(RectRanking, false);
}

void PopupAllPlayerCoopPointGatheringEvent::OnClickClose() {
    VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_close");
    Close();
}

}  // namespace Tonvale::UI
