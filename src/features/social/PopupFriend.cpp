/*
 * Runs the friends popup with its tabs for friends, requests, search, rooms and mail. Choosing a
 * tab hides the rows and starts ChangeTabAsync, which loads what the tab needs, fills it and calls
 * RefreshUI to show the right panel. The friend tabs share one cached FriendList and one pool of
 * row widgets; row actions send a request, change the state of the local record and recount from
 * the list. Rooms are sorted and paged here, then joined through a popup or created over a socket
 * whose answer comes back to OnResponse. The popup can disappear during a wait, so the coroutines
 * that use it afterwards hold an engine::Ref to it and test that first.
 */
#include "features/social/PopupFriend.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "features/lobby/mail/CommunityMailHelper.h"
#include "features/social/ControlFriendBoxItem.h"
#include "features/social/ControlFriendTab.h"
#include "features/social/ControlMultiPlayRoomItem.h"
#include "features/social/PopupOtherUserProfile.h"
#include "features/social/PopupPlayWithFriendJoinRoom.h"
#include "features/social/PopupPlayWithFriendRoom.h"
#include "features/social/PlayWithFriendHelper.h"
#include "features/social/SocketHelper.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/toasts/ToastMessage.h"
#include "frame/toasts/ToastMessageManager.h"
#include "frame/util/Global.h"
#include "models/account/Friend.h"
#include "models/account/UserProfile.h"
#include "net/MetaData.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/social/ApiFriendChangeNewFriendRequest.h"
#include "net/social/ApiFriendRequestAccept.h"
#include "net/social/ApiFriendRequestReject.h"
#include "net/social/ApiFriendRequestSend.h"
#include "net/social/ApiFriendSearchUID.h"
#include "net/social/ApiGetFriend.h"
#include "net/social/ApiGetMultiPlayRooms.h"
#include "net/socket/SocketIOBase.h"
#include "net/socket/SocketPlayWithFriend.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/LoadingType.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

using Models::FriendState;
using VodiVoza::LoomTaskExtension;
using VodiVoza::LoomTaskLevel;
using VodiVoza::UI::IndicatorFlags;
using VodiVoza::UI::SceneManager;

namespace {

// Without a user the token is empty, and a request built with it is still sent.
std::string FriendsToken() {
    const auto user = Global::User();
    return user ? user->Token : std::string();
}

// Zero without metadata. AtFriendCap then holds even with an empty list, so accepting and sending
// requests are refused.
int32_t FriendsMaxFriendCount() {
    const auto metaData = Global::MetaData();
    return metaData ? metaData->MaxFriendCount : 0;
}

// Missing metadata counts as "cannot play": the room tab is hidden, and creating a room or opening
// the join popup by button is refused.
bool FriendsCanNotPlayWithFriend() {
    const auto metaData = Global::MetaData();
    return !metaData || metaData->IsCanNotPlayPlayWithFriend;
}

// Returns at once without waiting for the alert. Use FriendsShowAlertAsync where the next step has
// to come after it.
void FriendsShowAlert(std::string text) {
    PopupManager::ShowPopup<PopupAlert>(PopupAlertArgs(std::move(text)), true, IndicatorFlags::DO_NOT_OVERRIDE);
}

engine::Task<void> FriendsShowAlertAsync(std::string text) {
    auto alert = PopupManager::ShowPopupAsync<PopupAlert>(PopupAlertArgs(std::move(text)), true, IndicatorFlags::DO_NOT_OVERRIDE);
    co_await alert;
}

// Empty when no response arrived, so callers need no check of their own.
std::string FriendsMessageOf(const VodiVoza::WebRequest& request) { return request.Response ? request.Response->Message : std::string(); }

// A request without a response counts as failed.
bool FriendsSucceeded(const VodiVoza::WebRequest& request) { return request.Response && request.Response->IsSucceed; }

// Sends under the loading overlay of `type`.
engine::Task<void> FriendsSendUnderLoading(std::shared_ptr<VodiVoza::WebRequest> request, LoadingType type) {
    // The overlay is switched on and off with the same type, and nothing returns in between. The
    // outcome is not returned: the caller keeps its own pointer to the request and reads the
    // response from it.
    SceneManager::SetLoading(true, type);
    auto task = request->Send();
    co_await task;
    SceneManager::SetLoading(false, type);
}

void FriendsShow(const engine::Ref<CButton>& button, bool on) {
    if (button) button->GetGameObject().SetActive(on);
}

// The object the rows are parented to, or null when the view or its content is missing.
engine::GameObject* FriendsContentOf(const engine::Ref<engine::ScrollRect>& view) {
    return view && view->content ? &view->content->GetGameObject() : nullptr;
}

// The view as a whole, which RefreshUI shows or hides, as opposed to the content inside it.
engine::GameObject* FriendsPanelOf(const engine::Ref<engine::ScrollRect>& view) { return view ? &view->GetGameObject() : nullptr; }

// The room popup's refresh, which it runs when the player leaves the room; nothing once this popup is gone.
engine::Task<void> FriendsRefreshRooms(engine::Ref<PopupFriend> popup) {
    // A free function taking a Ref, so the popup is tested before a member is called on it.
    if (!popup) co_return;
    auto task = popup->RefreshRoomListAsync();
    co_await task;
}

}  // namespace

// ---- Creation ----

void PopupFriend::Awake() { InitUI(); }

// Connects the widgets once, from Awake. Room rows and the mail helper get a Ref to the popup,
// which they test when called, while the button handlers capture `this` and are registered through
// the popup's own AddSubscription.
void PopupFriend::InitUI() {
    engine::Ref<PopupFriend> self = this;
    for (const auto& room : MultiPlayRoomItems)
        if (room)
            room->SetAction([self](ControlMultiPlayRoomItem& item) {
                if (self) self->ActionJoinRoom(item);
            });
    if (MailManager)
        Lobby::CommunityMailHelper::SetRefreshAction(*MailManager, [self] {
            if (self) self->RefreshUI();
        });

    const auto user = Global::User();
    // The label keeps its text if there is no user or no profile yet.
    if (TextUID && user && user->Profile()) TextUID->SetText(std::to_string(user->Profile()->UID));

    // For clicks that start a coroutine. The lambdas passed in are not coroutines themselves but
    // return the task of a member function, so the running task does not depend on their captures.
    const auto bindTask = [this](const engine::Ref<CButton>& button, std::function<engine::Task<void>()> operation) {
        if (!button) return;
        AddSubscription(ListenTo(*button, button->onClick, [operation = std::move(operation)] {
            LoomTaskExtension::Run(operation(), LoomTaskLevel::LEVEL_0);
        }));
    };
    // For plain handlers. A missing button is skipped, so a layout may leave one out.
    const auto bindCall = [this](const engine::Ref<CButton>& button, std::function<void()> operation) {
        if (button) AddSubscription(ListenTo(*button, button->onClick, std::move(operation)));
    };
    bindCall(ButtonRefreshRoom, [this] { OnClickRefreshRoom(); });
    bindTask(ButtonJoinRoom, [this] { return ShowPopupJoinRoom(); });
    bindTask(ButtonCreateRoom, [this] { return PlayWithFriendCreatRoomAsync(); });
    bindCall(ButtonNextPage, [this] { OnClickNextPage(); });
    bindCall(ButtonPrevPage, [this] { OnClickPrevPage(); });
    bindCall(ButtonSearchRefresh, [this] { OnClickRefreshRecommend(); });
    bindCall(ButtonSearchCancel, [this] { OnClickSearchCancel(); });
    bindCall(ButtonSearch, [this] { OnClickSearchUID(); });
    bindCall(ButtonBack, [this] {
        SceneManager::PlaySfx("sfx/sfx_button_back");
        Close();
    });

    // The tab array is indexed by the enum's value here, so its order has to match FriendTabType.
    // The loops below read the tab's own FriendTabState instead.
    const size_t roomTab = static_cast<size_t>(FriendTabType::FRIEND_MULTIPLAY_ROOMLIST);
    if (ControlFriendTabs[roomTab] && FriendsCanNotPlayWithFriend()) ControlFriendTabs[roomTab]->GetGameObject().SetActive(false);
    for (const auto& tab : ControlFriendTabs) {
        if (!tab) continue;
        // Nothing is selected yet; SetupAsync picks the first tab.
        tab->SetUIUnselected();
        tab->RefreshAlarm();
        // Copied out of the tab, so the handler keeps the value the tab had when it was bound.
        const FriendTabType state = tab->FriendTabState;
        bindCall(tab->ButtonTabSelf, [this, state] { OnClickTabButton(state); });
    }
}

// ---- Tabs ----

engine::Task<void> PopupFriend::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupFriend>> popupArgs) {
    // The cast gives null for missing arguments and for arguments of another type. Both cases open
    // the friend list.
    const auto* args = dynamic_cast<const PopupFriendArgs*>(popupArgs.get());
    if (RectMain) RectMain->SetActive(true);
    // The loading runs in a task of its own that is not awaited, so the setup ends without waiting
    // for the list.
    SetUITabState(args ? args->FriendTabState : FriendTabType::FRIEND_LIST);
    co_return;
}

// Does not test whether the tab is already open, because cancelling a search and refreshing the
// recommendations re-enter the current tab through it.
void PopupFriend::SetUITabState(FriendTabType tab) {
    // Must be set before ChangeTabAsync starts, which reads it to know its tab and compares
    // against it after loading.
    currentFriendTabState = tab;
    for (const auto& control : ControlFriendTabs) {
        if (!control) continue;
        if (control->FriendTabState == tab) control->SetUISelected();
        else control->SetUIUnselected();
    }
    // The tabs draw from the same rows, so the old tab's rows have to go back to the pool before
    // the new tab takes some.
    HideAllFriendBoxItems();
    LoomTaskExtension::Run(ChangeTabAsync(), LoomTaskLevel::LEVEL_0);
}

// The sound plays for the open tab too, but that tab is not loaded again.
void PopupFriend::OnClickTabButton(FriendTabType tab) {
    SceneManager::PlaySfx("sfx/sfx_tab");
    if (tab != currentFriendTabState) SetUITabState(tab);
}

// Loads, fills and then shows the current tab. RefreshUI comes last, so a friend tab's panel
// appears once its list has arrived.
engine::Task<void> PopupFriend::ChangeTabAsync() {
    engine::Ref<PopupFriend> self = this;
    // The tab this run works for. The member may change during the wait.
    const FriendTabType tab = currentFriendTabState;
    // These three tabs need FriendList. Rooms and mail fetch their own data.
    if (tab == FriendTabType::FRIEND_LIST || tab == FriendTabType::FRIEND_REQUESTED_LIST || tab == FriendTabType::FRIEND_SEARCH_LIST) {
        auto load = InitFriend();
        const bool loaded = co_await load;
        // False means the load failed, in which case InitFriend closes the popup, or that the
        // popup is gone.
        if (!self || !loaded) co_return;
        // Another tab was chosen while the list loaded: that tab draws itself.
        if (tab != currentFriendTabState) co_return;
    }
    switch (tab) {
        case FriendTabType::FRIEND_LIST: SetUIToFriendList(); break;
        case FriendTabType::FRIEND_REQUESTED_LIST:
            RefreshRequestedUI();
            // Runs alongside and refreshes the popup again by itself when it succeeds.
            LoomTaskExtension::Run(RemoveNewFriendAlert(), LoomTaskLevel::LEVEL_0);
            break;
        // The search tab starts empty; its row is added by SearchFriendByUID.
        case FriendTabType::FRIEND_SEARCH_LIST: break;
        case FriendTabType::FRIEND_MULTIPLAY_ROOMLIST: LoomTaskExtension::Run(RefreshRoomListAsync(), LoomTaskLevel::LEVEL_0); break;
        case FriendTabType::FRIEND_MAIL:
            if (MailManager) LoomTaskExtension::Run(Lobby::CommunityMailHelper::SetupAsync(MailManager), LoomTaskLevel::LEVEL_0);
            break;
    }
    // For rooms and mail this does not wait for their data, so the panel can show before they are
    // filled.
    RefreshUI();
}

// Redraws the count, the panels and the tab alarms from the current tab and FriendList. It also
// hides the search cancel button and clears the description, so code that wants either visible has
// to set it after this call.
void PopupFriend::RefreshUI() {
    if (TextFriendCount) TextFriendCount->SetText(engine::Format("{0}/{1}", FriendCount(), FriendsMaxFriendCount()));
    const auto showPanel = [this](engine::GameObject* panel, FriendTabType tab) {
        // One comparison both shows the current panel and hides the others.
        if (panel) panel->SetActive(currentFriendTabState == tab);
    };
    showPanel(FriendsPanelOf(ScrollViewFriendList), FriendTabType::FRIEND_LIST);
    showPanel(FriendsPanelOf(ScrollViewRequestedList), FriendTabType::FRIEND_REQUESTED_LIST);
    showPanel(RectSearch.Get(), FriendTabType::FRIEND_SEARCH_LIST);
    showPanel(RectMultiPlay.Get(), FriendTabType::FRIEND_MULTIPLAY_ROOMLIST);
    showPanel(MailManager ? &MailManager->GetGameObject() : nullptr, FriendTabType::FRIEND_MAIL);
    FriendsShow(ButtonSearchCancel, false);
    // Cleared first, then set again for an empty list. At most one of the two conditions holds,
    // since they ask for different tabs.
    SetDescription({});
    if (currentFriendTabState == FriendTabType::FRIEND_REQUESTED_LIST && RequestCount() == 0) SetDescription("popup.friend.norequest");
    if (currentFriendTabState == FriendTabType::FRIEND_LIST && FriendCount() == 0) SetDescription("popup.friend.nofriend");
    for (const auto& tab : ControlFriendTabs)
        if (tab) tab->RefreshAlarm();
}

// An empty key clears the label and is not looked up as a translation.
void PopupFriend::SetDescription(std::string_view key) {
    if (TextMainDescription) TextMainDescription->SetText(key.empty() ? std::string() : L::Get(key));
}

// Counts accepted friends, whose state is RECEIVED. Null entries are skipped.
int32_t PopupFriend::FriendCount() const {
    return static_cast<int32_t>(
        std::count_if(FriendList.begin(), FriendList.end(), [](const auto& entry) { return entry && entry->FriendState == FriendState::RECEIVED; }));
}

// Counts requests waiting for an answer. Entries in state REQUEST_SENT or REFUSE are in neither
// count.
int32_t PopupFriend::RequestCount() const {
    return static_cast<int32_t>(
        std::count_if(FriendList.begin(), FriendList.end(), [](const auto& entry) { return entry && entry->FriendState == FriendState::REQUESTED; }));
}

// ---- The friend lists ----

engine::Task<bool> PopupFriend::InitFriend() {
    // Returns true once FriendList is loaded. It returns false when the popup has gone or the load
    // failed, and the second case also closes the popup.
    engine::Ref<PopupFriend> self = this;
    // The list is fetched once per popup. Later changes are made on the local records, so a tab
    // change does not ask the server again.
    if (isFriendInitialized) co_return true;
    auto request = std::make_shared<Api::ApiGetFriend>(FriendsToken());
    {
        auto task = FriendsSendUnderLoading(request, LoadingType::BASIC);
        co_await task;
    }
    if (!self) co_return false;
    // Changing tabs during the load can start a second request. The list that arrived first is
    // kept, because rows may already hold its records and a new list would cut them off from the
    // counts.
    if (isFriendInitialized) co_return true;
    if (FriendsSucceeded(*request) && request->Friends) {
        FriendList = std::move(*request->Friends);
        isFriendInitialized = true;
        co_return true;
    }
    {
        // Waits for the alert before closing, so the message is not lost with the popup.
        auto task = FriendsShowAlertAsync(FriendsMessageOf(*request));
        co_await task;
    }
    // The popup may have gone while the alert was open.
    if (self) Close();
    co_return false;
}

void PopupFriend::SetUIToFriendList() { ListFriends(FriendTabType::FRIEND_LIST, ScrollViewFriendList.Get()); }

void PopupFriend::RefreshRequestedUI() { ListFriends(FriendTabType::FRIEND_REQUESTED_LIST, ScrollViewRequestedList.Get()); }

// Fills the friends or the requests list from FriendList. A tab other than FRIEND_LIST is treated
// as the requests list.
void PopupFriend::ListFriends(FriendTabType tab, engine::ScrollRect* list) {
    const FriendState state = tab == FriendTabType::FRIEND_LIST ? FriendState::RECEIVED : FriendState::REQUESTED;
    std::vector<std::shared_ptr<Models::Friend>> entries;
    for (const auto& entry : FriendList)
        if (entry && entry->FriendState == state) entries.push_back(entry);
    // Ascending, because the rows are placed in reverse below: dates 3, 1, 2 sort to 1, 2, 3 and
    // end on screen as 3, 2, 1. The comparison may dereference freely, as null entries were left
    // out above.
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a->LastActiveDate < b->LastActiveDate; });
    engine::GameObject* parent = list && list->content ? &list->content->GetGameObject() : nullptr;
    // Each row goes first, so the most recently active ends on top.
    for (const auto& entry : entries) {
        engine::Ref<ControlFriendBoxItem> row = GetControlFriendBoxItem();
        // Without a row now there would be none for the remaining entries either.
        if (!row) break;
        engine::GameObject& object = row->GetGameObject();
        // A pooled row may still be in another tab's list, so it is moved on each use.
        if (parent) object.SetParent(parent, false);
        object.SetAsFirstSibling();
        object.GetTransform().SetLocalScale(engine::Vector3::One());
        // A new copy arrives inactive. It has to be active before the next pass, or the pool would
        // take it for a free row and hand it out again.
        object.SetActive(true);
        // Each row fills itself in its own task, so a slow one does not hold up the others.
        LoomTaskExtension::Run(row->SetupAsync(entry, currentFriendTabState), LoomTaskLevel::LEVEL_0);
    }
}

// Takes a free row from the pool or makes one. An inactive row counts as free. A reused row is
// returned active and a new one inactive, so the caller has to set the state it wants.
engine::Ref<ControlFriendBoxItem> PopupFriend::GetControlFriendBoxItem() {
    for (const auto& row : friendBoxItems)
        if (row && !row->GetGameObject().ActiveSelf()) {
            row->GetGameObject().SetActive(true);
            return row;
        }
    if (!FriendBoxItemTemplate) return {};
    // The copy starts beside the template, and the caller moves it into a list.
    engine::Ref<engine::GameObject> copy = engine::Instantiate(FriendBoxItemTemplate->GetGameObject(), FriendBoxItemTemplate->GetGameObject().Parent());
    if (!copy) return {};
    copy->SetActive(false);
    engine::Ref<ControlFriendBoxItem> row = copy->GetComponent<ControlFriendBoxItem>();
    if (!row) return {};
    engine::Ref<PopupFriend> self = this;
    // Bound once, when the row is made, and kept through reuse. The handlers receive the row and
    // read its current friend at the click. Their order is profile, refuse, accept, send request.
    row->InitButtonActions(
        [self](ControlFriendBoxItem& item) {
            if (self) self->OnClickFriendBoxItem(item);
        },
        [self](ControlFriendBoxItem& item) {
            if (self) self->OnClickFriendBoxItemRefuse(item);
        },
        [self](ControlFriendBoxItem& item) {
            if (self) self->OnClickFriendBoxItemAcceptFriend(item);
        },
        [self](ControlFriendBoxItem& item) {
            if (self) self->OnClickFriendBoxItemRequestSend(item);
        });
    friendBoxItems.push_back(row);
    return row;
}

// Hiding a row is what returns it to the pool.
void PopupFriend::HideAllFriendBoxItems() {
    for (const auto& row : friendBoxItems)
        if (row) row->GetGameObject().SetActive(false);
}

// Finds the record in the list itself, which can be a different object from the one a search row
// holds. Null if the UID is not in the list.
std::shared_ptr<Models::Friend> PopupFriend::EntryOfUID(int32_t uid) const {
    for (const auto& entry : FriendList)
        if (entry && entry->UID == uid) return entry;
    return nullptr;
}

// ---- Row actions ----

void PopupFriend::OnClickFriendBoxItem(ControlFriendBoxItem& item) { LoomTaskExtension::Run(ShowFriendProfile(&item), LoomTaskLevel::LEVEL_0); }

// The row is handed over as a Ref, so the task can tell after the reply whether it still exists.
void PopupFriend::OnClickFriendBoxItemRefuse(ControlFriendBoxItem& item) { LoomTaskExtension::Run(RejectAsync(&item), LoomTaskLevel::LEVEL_0); }

void PopupFriend::OnClickFriendBoxItemAcceptFriend(ControlFriendBoxItem& item) {
    LoomTaskExtension::Run(AcceptFrinedAsync(&item), LoomTaskLevel::LEVEL_0);
}

void PopupFriend::OnClickFriendBoxItemRequestSend(ControlFriendBoxItem& item) {
    LoomTaskExtension::Run(RequestSendFriendAsync(&item), LoomTaskLevel::LEVEL_0);
}

// Shows the alert itself, so callers just return. The limit is inclusive: with a maximum of 50,
// the 50th friend already blocks a further one.
bool PopupFriend::AtFriendCap() const {
    if (FriendCount() < FriendsMaxFriendCount()) return false;
    FriendsShowAlert(L::Get("popup.friend.maxfriend"));
    return true;
}

// The common part of accept, reject and send. True means that the request succeeded and the popup
// still exists; a failure has already been reported to the player.
engine::Task<bool> PopupFriend::SendRowRequest(std::shared_ptr<VodiVoza::WebRequest> request) {
    engine::Ref<PopupFriend> self = this;
    {
        auto task = FriendsSendUnderLoading(request, LoadingType::BASIC);
        co_await task;
    }
    // With the popup gone, the outcome is dropped without an alert.
    if (!self) co_return false;
    if (FriendsSucceeded(*request)) co_return true;
    RefreshUI();
    FriendsShowAlert(FriendsMessageOf(*request));
    co_return false;
}

engine::Task<void> PopupFriend::AcceptFrinedAsync(engine::Ref<ControlFriendBoxItem> item) {
    engine::Ref<PopupFriend> self = this;
    // The cap is tested last because the test can open an alert, which would be out of place for
    // an empty row.
    if (!item || !item->FriendSelf || AtFriendCap()) co_return;
    // Kept separately because the row may be hidden and given to another friend while the request
    // runs.
    const std::shared_ptr<Models::Friend> record = item->FriendSelf;
    auto send = SendRowRequest(std::make_shared<Api::ApiFriendRequestAccept>(record->UserID, FriendsToken()));
    if (!co_await send || !self) co_return;
    // The list's own entry is changed, since the counts are taken from the list. It is looked up
    // by UID because a row from a search holds its own Friend object.
    if (const auto entry = EntryOfUID(record->UID)) entry->FriendState = FriendState::RECEIVED;
    // The friend no longer belongs among the requests, and the hidden row is free for reuse.
    if (item) item->GetGameObject().SetActive(false);
    LoomTaskExtension::Run(ToastMessageManager::ToastMessageNormal(ToastMessage(L::Get("popup.friend.acceptedfriend"), 0.2f)),
                           LoomTaskLevel::LEVEL_0);
    RefreshUI();
}

// Follows the same steps as accepting, but without the cap test, as a refusal adds no friend.
engine::Task<void> PopupFriend::RejectAsync(engine::Ref<ControlFriendBoxItem> item) {
    engine::Ref<PopupFriend> self = this;
    if (!item || !item->FriendSelf) co_return;
    const std::shared_ptr<Models::Friend> record = item->FriendSelf;
    auto send = SendRowRequest(std::make_shared<Api::ApiFriendRequestReject>(record->UserID, FriendsToken()));
    if (!co_await send || !self) co_return;
    // Neither count includes REFUSE, so RefreshUI shows one request fewer and its empty text if
    // this was the last.
    record->FriendState = FriendState::REFUSE;
    if (item) item->GetGameObject().SetActive(false);
    RefreshUI();
}

engine::Task<void> PopupFriend::RequestSendFriendAsync(engine::Ref<ControlFriendBoxItem> item) {
    engine::Ref<PopupFriend> self = this;
    // Plays before the checks, so it is heard even when the cap stops the request.
    SceneManager::PlaySfx("sfx/sfx_agm_reward");
    if (!item || !item->FriendSelf || AtFriendCap()) co_return;
    const std::shared_ptr<Models::Friend> record = item->FriendSelf;
    auto send = SendRowRequest(std::make_shared<Api::ApiFriendRequestSend>(record->UserID, FriendsToken()));
    if (!co_await send || !self) co_return;
    // Not yet a friend, so the friend count does not rise. The row stays visible, unlike after
    // accepting or refusing.
    record->FriendState = FriendState::REQUEST_SENT;
    // The row's button now says "sent"; no toast: its touch blocker would take the next tap.
    if (item) item->SetUIByFriendSelf();
    RefreshUI();
}

// Opens the other player's profile and waits for it, because the player can delete the friend
// there.
engine::Task<void> PopupFriend::ShowFriendProfile(engine::Ref<ControlFriendBoxItem> item) {
    engine::Ref<PopupFriend> self = this;
    if (!item || !item->FriendSelf) co_return;
    const std::shared_ptr<Models::Friend> record = item->FriendSelf;
    auto operation = PopupManager::ShowPopupAsync<PopupOtherUserProfile>(PopupOtherUserProfileArgs(record->UserID), true,
                                                                         IndicatorFlags::DO_NOT_OVERRIDE);
    co_await operation;
    if (!self) co_return;
    // The popup can be missing from the finished operation, hence the null test below.
    const PopupOtherUserProfile* profile = operation.Popup();
    if (profile && profile->IsDeleteFriend) {
        // The deletion is carried into the local record, so the list need not be fetched again.
        record->FriendState = FriendState::REFUSE;
        if (item) item->GetGameObject().SetActive(false);
    }
    // Redraws the count alone. RefreshUI would also hide the search cancel button and clear the
    // description under an open search.
    if (TextFriendCount) TextFriendCount->SetText(engine::Format("{0}/{1}", FriendCount(), FriendsMaxFriendCount()));
}

engine::Task<void> PopupFriend::RemoveNewFriendAlert() {
    engine::Ref<PopupFriend> self = this;
    const auto user = Global::User();
    // Nothing is sent unless the user is marked as having a new request, so opening the tab again
    // need not cost a call.
    if (!user || !user->isNewFriendRequest) co_return;
    auto request = std::make_shared<Api::ApiFriendChangeNewFriendRequest>(FriendsToken());
    {
        auto task = FriendsSendUnderLoading(request, LoadingType::SIMPLE);
        co_await task;
    }
    if (!self) co_return;
    // RefreshUI has the tabs redraw their alarms.
    if (FriendsSucceeded(*request)) RefreshUI();
    else FriendsShowAlert(FriendsMessageOf(*request));
}

// ---- Search ----

void PopupFriend::OnClickSearchUID() {
    SceneManager::PlaySfx("sfx/sfx_prof_button");
    // A missing field is read as empty text. Input that does not parse is dropped without a
    // message, and the previous result stays on screen.
    const std::optional<int32_t> uid = ParseSearchUID(InputSearchUID ? InputSearchUID->GetText() : std::string());
    if (!uid) return;
    currentFriendSearched = nullptr;
    LoomTaskExtension::Run(SearchFriendByUID(*uid), LoomTaskLevel::LEVEL_0);
}

// Accepts text of exactly SearchUIDLength digits and turns it into a number. Leading zeros count
// towards the length.
std::optional<int32_t> PopupFriend::ParseSearchUID(std::string_view text) {
    if (text.size() != SearchUIDLength) return std::nullopt;
    // Needed beside from_chars, which would accept a leading minus sign.
    if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    int32_t uid = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), uid);
    // from_chars reports a value above 2147483647 as an error, so a number too large for int32_t
    // is refused and does not wrap. The test on `end` makes sure the whole text was read.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return uid;
}

// Ends in one of four ways: the player's own card, a failed request, a found friend or no match.
engine::Task<void> PopupFriend::SearchFriendByUID(int32_t uid) {
    engine::Ref<PopupFriend> self = this;
    HideAllFriendBoxItems();
    // Switched by hand and not through FriendsSendUnderLoading, because the overlay should also
    // cover the filling of the row. Each exit below therefore has to switch it off.
    SceneManager::SetLoading(true, LoadingType::SIMPLE);
    const auto user = Global::User();
    // The player's own UID is answered locally, without a request.
    if (user && user->Profile() && user->Profile()->UID == uid) {
        SetDescription("popup.friend.searchself");
        auto me = std::make_shared<Models::Friend>();
        me->SetFreindSelf();
        currentFriendSearched = me;
        FriendsShow(ButtonSearchCancel, true);
        {
            auto task = AddSearchFriendBoxItem(me);
            co_await task;
        }
        SceneManager::SetLoading(false, LoadingType::SIMPLE);
        co_return;
    }
    auto request = std::make_shared<Api::ApiFriendSearchUID>(uid, FriendsToken());
    {
        auto task = request->Send();
        co_await task;
    }
    if (!self) {
        // The overlay belongs to the scene and outlives the popup, so it has to be switched off
        // here too.
        SceneManager::SetLoading(false, LoadingType::SIMPLE);
        co_return;
    }
    // Has to come before the description and the cancel button are set, since it resets both.
    RefreshUI();
    if (!FriendsSucceeded(*request)) {
        // The overlay goes before the alert opens, so it does not cover the message.
        SceneManager::SetLoading(false, LoadingType::SIMPLE);
        SetDescription("popup.friend.nosearch");
        FriendsShowAlert(FriendsMessageOf(*request));
        co_return;
    }
    // Both are required: a request can succeed without finding a player.
    if (request->IsSearchSuccessed && request->SearchFriend) {
        currentFriendSearched = request->SearchFriend;
        auto task = AddSearchFriendBoxItem(request->SearchFriend);
        co_await task;
        if (!self) {
            SceneManager::SetLoading(false, LoadingType::SIMPLE);
            co_return;
        }
    } else {
        SetDescription("popup.friend.nosearch");
    }
    // Shown after an empty search as well, so the player can clear the "no match" text.
    FriendsShow(ButtonSearchCancel, true);
    SceneManager::SetLoading(false, LoadingType::SIMPLE);
}

// Shows one search result. Without a row it returns quietly and the list stays empty.
engine::Task<void> PopupFriend::AddSearchFriendBoxItem(std::shared_ptr<Models::Friend> result) {
    engine::Ref<ControlFriendBoxItem> row = GetControlFriendBoxItem();
    if (!row) co_return;
    engine::GameObject& object = row->GetGameObject();
    if (engine::GameObject* parent = FriendsContentOf(ScrollViewSearchList)) object.SetParent(parent, false);
    object.GetTransform().SetLocalScale(engine::Vector3::One());
    // Kept hidden while it is filled, so a reused row does not flash the previous friend's data.
    object.SetActive(false);
    {
        auto task = row->SetupAsync(std::move(result), currentFriendTabState);
        co_await task;
    }
    // The row may have been destroyed during the wait.
    if (row) row->GetGameObject().SetActive(true);
}

void PopupFriend::OnClickSearchCancel() {
    SceneManager::PlaySfx("sfx/sfx_next");
    // Entering the same tab again hides the result row, and the RefreshUI at its end clears the
    // text and the button.
    SetUITabState(currentFriendTabState);
}

void PopupFriend::OnClickRefreshRecommend() {
    SceneManager::PlaySfx("sfx/sfx_open");
    SetUITabState(currentFriendTabState);
    // 1 is the top of the list.
    if (ScrollViewSearchList) ScrollViewSearchList->SetVerticalNormalizedPosition(1.0f);
}

// ---- Rooms ----

engine::Task<void> PopupFriend::RefreshRoomListAsync() {
    engine::Ref<PopupFriend> self = this;
    auto request = std::make_shared<Api::ApiGetMultiPlayRooms>(FriendsToken());
    {
        auto task = FriendsSendUnderLoading(request, LoadingType::SIMPLE);
        co_await task;
    }
    if (!self) co_return;
    // On failure the old rooms and page stay, and no delay is started, so the player can try again
    // at once.
    if (!FriendsSucceeded(*request) || !request->MultiPlayRooms) {
        FriendsShowAlert(FriendsMessageOf(*request));
        co_return;
    }
    // Starts the wait between manual refreshes, which is enforced in OnClickRefreshRoom. Refreshes
    // from a tab change or from the room popup ignore it.
    delayRefreshRoom = MAX_MANUALLTY_REFRESH_TIME;
    ShowRefreshDelay();
    std::vector<Models::MultiPlayRoom> rooms = std::move(*request->MultiPlayRooms);
    // Rooms with fewer players come first, and equal ones by CreateIndex. Rooms with 2 players at
    // index 1, 1 player at index 5 and 1 player at index 3 end in the order 3, 5, 1.
    std::stable_sort(rooms.begin(), rooms.end(), [](const Models::MultiPlayRoom& a, const Models::MultiPlayRoom& b) {
        if (a.PlayerNicknameList.size() != b.PlayerNicknameList.size()) return a.PlayerNicknameList.size() < b.PlayerNicknameList.size();
        return a.CreateIndex < b.CreateIndex;
    });
    multiPlayRoomList = std::move(rooms);
    RefreshUIMultiPlay();
}

// Draws the current page from multiPlayRoomList. It expects the list to be sorted already.
void PopupFriend::RefreshUIMultiPlay() {
    const int32_t count = static_cast<int32_t>(multiPlayRoomList.size());
    // If the page is not full, it moves to the last page that has rooms, which may be the same
    // one. With 5 per page and page index 2, 11 rooms give (11 - 1) / 5 = 2 and the page stays,
    // while 8 rooms give 1.
    if (count < currentRoomPage * ROOM_MAX_COUNT + ROOM_MAX_COUNT) currentRoomPage = count == 0 ? 0 : (count - 1) / ROOM_MAX_COUNT;
    for (int32_t i = 0; i < ROOM_MAX_COUNT; ++i) {
        const engine::Ref<ControlMultiPlayRoomItem>& row = MultiPlayRoomItems[static_cast<size_t>(i)];
        if (!row) continue;
        const int32_t index = currentRoomPage * ROOM_MAX_COUNT + i;
        // Rows past the end of the list are hidden, or they would keep the rooms of the page
        // before.
        if (index < count) row->Setup(multiPlayRoomList[static_cast<size_t>(index)]);
        else row->HideItem();
    }
    // Truncating toward zero: no rooms is still page 1 of 1.
    if (TextRoomPage) TextRoomPage->SetText(engine::Format("{0}/{1}", currentRoomPage + 1, (count - 1) / ROOM_MAX_COUNT + 1));
    FriendsShow(ButtonPrevPage, currentRoomPage != 0);
    // Shown if at least one room follows this page.
    FriendsShow(ButtonNextPage, currentRoomPage * ROOM_MAX_COUNT + ROOM_MAX_COUNT < count);
}

void PopupFriend::OnClickPrevPage() {
    if (currentRoomPage <= 0) return;
    --currentRoomPage;
    RefreshUIMultiPlay();
}

void PopupFriend::OnClickNextPage() {
    // The same limit that decides whether the button is shown, so the page index cannot pass the
    // last page.
    if (currentRoomPage * ROOM_MAX_COUNT + ROOM_MAX_COUNT >= static_cast<int32_t>(multiPlayRoomList.size())) return;
    ++currentRoomPage;
    RefreshUIMultiPlay();
}

void PopupFriend::Update() {
    Popup::Update();
    // Once the delay has run out, a frame costs nothing more here.
    if (delayRefreshRoom <= 0.0f) return;
    delayRefreshRoom -= engine::Time::DeltaTime();
    // Also called in the frame that reaches zero. That last call hides the label, which would
    // otherwise keep its final number.
    ShowRefreshDelay();
}

void PopupFriend::ShowRefreshDelay() {
    if (!TextRefreshDelay) return;
    if (delayRefreshRoom > 0.0f) {
        TextRefreshDelay->GetGameObject().SetActive(true);
        // Formatted in two steps: the seconds with two decimals, so 2.5 becomes "2.50", and then
        // the result inside the display format.
        TextRefreshDelay->SetText(engine::Format(FORMAT_DELAY_MONOSPACING, engine::Format("{0:F2}", delayRefreshRoom)));
    } else {
        TextRefreshDelay->GetGameObject().SetActive(false);
    }
}

void PopupFriend::OnClickRefreshRoom() {
    // A click during the delay is ignored without sound or message.
    if (delayRefreshRoom > 0.0f) return;
    SceneManager::PlaySfx("sfx/sfx_button_alter");
    LoomTaskExtension::Run(RefreshRoomListAsync(), LoomTaskLevel::LEVEL_0);
}

// Joins from a row of the room list. A row without a room and a full room are ignored silently.
void PopupFriend::ActionJoinRoom(ControlMultiPlayRoomItem& item) {
    if (!item.CurrentMutiPlayRoom) return;
    if (static_cast<int32_t>(item.CurrentMutiPlayRoom->PlayerNicknameList.size()) >= MAX_PLAYER_COUNT) return;
    SceneManager::PlaySfx("sfx/sfx_button_enter");
    engine::Ref<PopupFriend> self = this;
    // The row's room code goes along, so the join popup knows which room was chosen. The callback
    // opens the room popup as a guest.
    PopupManager::ShowPopup<PopupPlayWithFriendJoinRoom>(PopupPlayWithFriendJoinRoomArgs(
                                                             [self] {
                                                                 if (self) self->ShowPopupPlayWithFriend();
                                                             },
                                                             item.CurrentMutiPlayRoom->RoomCode),
                                                         false, IndicatorFlags::DO_NOT_OVERRIDE);
}

// The way in through the button, with no row involved. Unlike the rows it checks first whether
// playing with friends is possible and says so if not.
engine::Task<void> PopupFriend::ShowPopupJoinRoom() {
    if (FriendsCanNotPlayWithFriend()) {
        FriendsShowAlert(L::Get("popup.playwithfreind.cannotplay"));
        co_return;
    }
    SceneManager::PlaySfx("sfx/sfx_button_enter");
    engine::Ref<PopupFriend> self = this;
    auto operation = PopupManager::ShowPopupAsync<PopupPlayWithFriendJoinRoom>(PopupPlayWithFriendJoinRoomArgs(
                                                                                   [self] {
                                                                                       if (self) self->ShowPopupPlayWithFriend();
                                                                                   },
                                                                                   ""),
                                                                               false, IndicatorFlags::DO_NOT_OVERRIDE);
    co_await operation;
}

// Connects a socket and asks for a new room. The room itself is not known when this ends: the
// answer comes through OnResponse, which opens the room popup.
engine::Task<void> PopupFriend::PlayWithFriendCreatRoomAsync() {
    engine::Ref<PopupFriend> self = this;
    if (FriendsCanNotPlayWithFriend()) {
        FriendsShowAlert(L::Get("popup.playwithfreind.cannotplay"));
        co_return;
    }
    const auto user = Global::User();
    // The socket is created from the player's profile, so there is nothing to connect without one.
    if (!user || !user->Profile()) co_return;
    SocketHelper::SetRoomCode("");
    SceneManager::PlaySfx("sfx/sfx_button_enter");
    auto connection = SocketIOBase::Create<SocketPlayWithFriend>(*user->Profile());
    // The callback writes to this local by reference. It lives in the coroutine's frame, which
    // exists for as long as the connection is awaited.
    bool connected = false;
    SceneManager::SetLoading(true, LoadingType::BASIC);
    {
        auto task = SocketHelper::ConnectSocketAsync(connection, [&connected](bool outcome) { connected = outcome; });
        co_await task;
    }
    // Before the test for the popup, so the overlay goes away even if the popup has.
    SceneManager::SetLoading(false, LoadingType::BASIC);
    if (!self) co_return;
    // Both are tested, as the connection may have dropped again since the callback reported
    // success.
    if (!connected || !connection->IsConnected()) {
        FriendsShowAlert(L::Get("socket.failconnected"));
        co_return;
    }
    connection->IsHost = true;
    // Set before "createRoom" is sent, or a quick answer could arrive with nobody listening.
    connection->SetActionOnResponse([self](const std::string& eventName, const std::string& payload) {
        if (self) self->OnResponse(eventName, payload);
    });
    SceneManager::SetLoading(true, LoadingType::BASIC);
    {
        auto task = connection->EmitAsync("createRoom", "", true);
        co_await task;
    }
    SceneManager::SetLoading(false, LoadingType::BASIC);
}

// Handles the answer to the room request and a lost connection. Other events are ignored here.
void PopupFriend::OnResponse(const std::string& eventName, const std::string& payload) {
    if (eventName == "createRoom") {
        LoomTaskExtension::Run(OnResponseCreateRoomAsync(payload), LoomTaskLevel::LEVEL_0);
    } else if (eventName == "disconnect") {
        // No room came of it: the player is told and may try again.
        SocketHelper::DisConnectSocket();
        // The connection can break while the request for a room still holds the overlay.
        SceneManager::SetLoading(false, LoadingType::BASIC);
        FriendsShowAlert(L::Get("socket.failconnected"));
    }
}

// Takes the payload by value, because a coroutine can outlive the event's reference to it.
engine::Task<void> PopupFriend::OnResponseCreateRoomAsync(std::string payload) {
    // The payload is the new room's code. It is stored before the room popup opens, so the popup
    // can find it on the socket.
    if (const auto connection = PlayWithFriendHelper::CurrentSocket()) connection->SetRoomCode(std::move(payload));
    auto task = ShowPopupPlayWithFriendAsync(true);
    co_await task;
}

// Refreshes the room list first and then opens the room popup. A failed refresh shows its alert
// but does not stop the popup from opening.
engine::Task<void> PopupFriend::ShowPopupPlayWithFriendAsync(bool isHost) {
    engine::Ref<PopupFriend> self = this;
    {
        auto task = RefreshRoomListAsync();
        co_await task;
    }
    if (!self) co_return;
    // The room popup gets a way to refresh this list later. It goes through a Ref, since this
    // popup may be gone by then.
    PopupManager::ShowPopup<PopupPlayWithFriendRoom>(PopupPlayWithFriendRoomArgs(isHost, [self] { return FriendsRefreshRooms(self); }), false,
                                                     IndicatorFlags::DO_NOT_OVERRIDE);
}

// The way in after joining: the player is a guest, so isHost is false. The callers are plain
// callbacks, so the task runs by itself.
void PopupFriend::ShowPopupPlayWithFriend() { LoomTaskExtension::Run(ShowPopupPlayWithFriendAsync(false), LoomTaskLevel::LEVEL_0); }

}  // namespace Tonvale::UI
