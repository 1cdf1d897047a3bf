/*
 * Runs the ranking panel from opening to drawn rows. OpenRanking keeps the chosen row and awaits
 * LoadRanking, which fetches three lists in one request and hands them to Setup. Setup copies the
 * list of the current tab into ListRankInfo and refreshes the scroll view, whose row callback,
 * InfiniteScrollItemInit, fills one row at a time from that copy. A tab press enters at Setup
 * again and reuses the fetched lists, while the refresh button goes back through OpenRanking and
 * asks the server anew.
 */
#include "features/songs/ranking/ControlPlayListRanking.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "features/lobby/signin/PopupLogin2.h"
#include "features/songs/PlayListRules.h"
#include "features/songs/PlayListTrack.h"
#include "net/songs/ApiGetPlayListRanking.h"
#include "features/songs/ranking/ControlPlayListRankingItem.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "models/catalogue/Map.h"
#include "models/catalogue/Track.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "ui/kit/scroll/ControlInfinitieScrollView.h"
#include "ui/kit/scroll/UIExtendInfiniteScrollView.h"
#include "ui/kit/widgets/ControlLoading.h"
#include "ui/kit/widgets/LoadingType.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

using VodiVoza::UI::IndicatorFlags;

void ControlPlayListRanking::Awake() {
    const auto tab = [this](engine::Ref<engine::Button>& button, PlayListRankingType type) {
        // The handler outlives this call, so it captures `type` by value; the button reference is
        // used only while Awake runs.
        if (button) AddSubscription(ListenTo(*button, button->onClick, [this, type] { OnClickTab(type); }));
    };
    tab(ButtonFriend, PlayListRankingType::FRIEND);
    tab(ButtonTop, PlayListRankingType::TOP_25);
    tab(ButtonMy, PlayListRankingType::MY);
    if (ButtonClose) AddSubscription(ListenTo(*ButtonClose, ButtonClose->onClick, [this] { SetRankingActive(false); }));
    // The row goes in as a shared_ptr copy, so the move inside OpenRanking puts the same row back
    // into currentPlayListTrack.
    if (ButtonRefresh)
        AddSubscription(ListenTo(*ButtonRefresh, ButtonRefresh->onClick,
                                 [this] { VodiVoza::LoomTaskExtension::Run(OpenRanking(currentPlayListTrack)); }));
}

void ControlPlayListRanking::SetRankingActive(bool on) {
    if (RectMain) RectMain->SetActive(on);
}

bool ControlPlayListRanking::IsRankingActive() const { return RectMain && RectMain->ActiveSelf(); }

engine::Task<void> ControlPlayListRanking::OpenRanking(std::shared_ptr<PlayListTrack> row) {
    const std::shared_ptr<User> user = Global::User();
    // Checked before anything changes, so a guest's press leaves the panel and the remembered row
    // as they were.
    if (!user || user->IsGuest) {
        PopupManager::ShowPopup<PopupLogin2>(PopupLoginArgs(), true, IndicatorFlags::DO_NOT_OVERRIDE);
        co_return;
    }
    // The component can be destroyed while the request is pending, so this reference is tested
    // after the await, before members are touched again.
    engine::Ref<ControlPlayListRanking> self(*this);
    SetRankingActive(true);
    currentPlayListTrack = std::move(row);
    if (ControlLoading) ControlLoading->SetLoading(true, LoadingType::BASIC);
    // Rows of the previous chart stay hidden until the load has ended.
    SetListActive(false);
    co_await LoadRanking();
    if (!self) co_return;
    if (ControlLoading) ControlLoading->SetLoading(false, LoadingType::BASIC);
    SetListActive(true);
}

// Reads the live selection instead of a stored id: LoadRanking calls it once to build the request
// and again after the reply, and a difference between the two means the selection has moved on.
int64_t ControlPlayListRanking::ShownMapID() const {
    const std::shared_ptr<User> user = Global::User();
    if (!user || !currentPlayListTrack || !currentPlayListTrack->Track) return 0;
    const int64_t trackID = currentPlayListTrack->Track->TrackID;
    const int32_t mode = currentPlayListTrack->CurrentMode;
    const Models::Map* map = PlayListRules().MapOf(trackID, mode);
    return map ? map->MapID() : 0;
}

engine::Task<void> ControlPlayListRanking::LoadRanking() {
    engine::Ref<ControlPlayListRanking> self(*this);
    const std::shared_ptr<User> user = Global::User();
    if (!user) co_return;
    if (ControlLoading) ControlLoading->SetLoading(true, LoadingType::BASIC);
    // The request keeps the map id and the lunatic flag it was sent with, which the check after
    // the await compares with the current ones.
    Api::ApiGetPlayListRanking request(ShownMapID(), isLunatic, user->Token);
    co_await request.Send();
    if (!self) co_return;
    if (ControlLoading) ControlLoading->SetLoading(false, LoadingType::BASIC);
    // Replies are not cancelled: one that arrives after another chart was selected is not shown.
    if (request.MapID != ShownMapID() || request.IsLunatic != isLunatic) {
        Log::Trace("ranking reply of another chart dropped");
        co_return;
    }
    // A missing response counts as a failure with an empty message. The panel closes and the lists
    // of the last successful load stay in place, since nothing has been assigned yet.
    if (!request.Response || !request.Response->IsSucceed) {
        const std::string message = request.Response ? request.Response->Message : std::string();
        PopupManager::ShowPopup<PopupAlert>(PopupAlertArgs(message), true, IndicatorFlags::DO_NOT_OVERRIDE);
        SetRankingActive(false);
        co_return;
    }
    // StartIndex is the number of places before the first row of the player's list; the row adds
    // it to its own position to get the rank.
    StartIndex = request.StartIndex;
    RankingsTop = std::move(request.TopRankings);
    RankingsMy = std::move(request.MyRankings);
    RankingsFriend = std::move(request.FriendRankings);
    MyRankingIndex = static_cast<int32_t>(request.MyRankingIndex);
    Setup();
}

void ControlPlayListRanking::Setup() {
    // Builds the row components once. IsInitialize is set only when both the view and the row
    // template exist, so a call without them leaves the set-up to a later one.
    if (!IsInitialize && ControlInfinitieScrollView && ObjectRankingItem) {
        ControlInfinitieScrollView->InitScroll<ControlPlayListRankingItem>(this, *ObjectRankingItem,
                                                                          ControlPlayListRankingItemList, 0);
        IsInitialize = true;
        const auto* view = ControlInfinitieScrollView->infiniteScrollView.Get();
        if (view && view->content) {
            // Rows take the width of the scroll content and keep their own height.
            const float width = view->content->Rect().width;
            for (const auto& item : ControlPlayListRankingItemList) {
                if (!item) continue;
                if (auto* rect = engine::RectTransformOf(item->GetGameObject()))
                    rect->SetSizeDelta({width, rect->SizeDelta().y});
            }
        }
    }
    // A copy, not a move: the three fetched lists must survive for later tab presses.
    switch (playListRankingType) {
        case PlayListRankingType::FRIEND: ListRankInfo = RankingsFriend; break;
        case PlayListRankingType::TOP_25: ListRankInfo = RankingsTop; break;
        case PlayListRankingType::MY: ListRankInfo = RankingsMy; break;
    }
    // The friend and top tabs start at row 0. The player's tab aims at the first row bearing the
    // user's nickname, for example 2 when it is the third row, or -1 when no row matches.
    // MyRankingIndex only decides whether this search runs; its value is not the target.
    int32_t target = 0;
    if (playListRankingType == PlayListRankingType::MY && MyRankingIndex >= -1) {
        target = -1;
        const std::shared_ptr<User> user = Global::User();
        for (std::size_t i = 0; user && i < ListRankInfo.size(); ++i) {
            if (ListRankInfo[i].NickName != user->NickName) continue;
            target = static_cast<int32_t>(i);
            break;
        }
    }
    if (ControlInfinitieScrollView) {
        // ListRankInfo has to be final by now, because filling the rows reads it. The new row
        // count goes in before the rows are redrawn and the position is set.
        ControlInfinitieScrollView->RefreshScroll(static_cast<int32_t>(ListRankInfo.size()), 0);
        ControlInfinitieScrollView->RefreshAllItem();
        VodiVoza::LoomTaskExtension::Run(ControlInfinitieScrollView->SetScrollIndexAsync(target, false, 0.0f));
    }
    if (ObjectMarkFriend) ObjectMarkFriend->SetActive(playListRankingType == PlayListRankingType::FRIEND);
    if (ObjectMarkTop) ObjectMarkTop->SetActive(playListRankingType == PlayListRankingType::TOP_25);
    if (ObjectMarkMy) ObjectMarkMy->SetActive(playListRankingType == PlayListRankingType::MY);
}

void ControlPlayListRanking::OnClickTab(PlayListRankingType type) {
    // Pressing the tab already shown neither plays the sound nor resets the scroll position.
    if (playListRankingType == type) return;
    VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_scroll_con");
    playListRankingType = type;
    Setup();
}

void ControlPlayListRanking::InfiniteScrollItemInit(int32_t index) {
    // `index` is a position in the data, `slot` one in the row components. They have separate
    // ranges, so each is checked against its own container.
    if (!ControlInfinitieScrollView || index < 0 || index >= static_cast<int32_t>(ListRankInfo.size())) return;
    const int32_t slot = ControlInfinitieScrollView->GetItemIndex(index);
    if (slot < 0 || slot >= static_cast<int32_t>(ControlPlayListRankingItemList.size())) return;
    if (auto& item = ControlPlayListRankingItemList[static_cast<std::size_t>(slot)])
        item->Setup(ListRankInfo[static_cast<std::size_t>(index)], index, playListRankingType == PlayListRankingType::MY,
                    StartIndex);
}

void ControlPlayListRanking::SetListActive(bool on) {
    if (ControlInfinitieScrollView) ControlInfinitieScrollView->GetGameObject().SetActive(on);
}

}  // namespace Tonvale::UI
