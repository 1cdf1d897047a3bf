#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"
#include "models/social/FriendTabType.h"
#include "models/social/MultiPlayRoom.h"

namespace engine {
class Component;
class GameObject;
class InputField;
class ScrollRect;
}  // namespace engine

namespace Tonvale::Models {
class Friend;
}

namespace VodiVoza {
class WebRequest;
}

namespace Tonvale::UI {

class CButton;
class CRichText;
class ControlFriendBoxItem;
class ControlFriendTab;
class ControlMultiPlayRoomItem;
class PopupFriend;

struct PopupFriendArgs : VodiVoza::IPopupArgs<PopupFriend> {
    explicit PopupFriendArgs(FriendTabType friendTabState) : FriendTabState(friendTabState) {}
    FriendTabType FriendTabState;
};

// The social hub: friends, requests received, the search by UID, the open friend rooms and the mailbox.
// Only its back button closes it.
class PopupFriend : public Popup, public VodiVoza::IPopupSetupAsync<PopupFriend> {
public:
    static constexpr std::string_view TypeName = "PopupFriend";

    // Rooms a page, players a room, seconds between manual refreshes of the rooms.
    static constexpr int32_t ROOM_MAX_COUNT = 5;
    static constexpr int32_t MAX_PLAYER_COUNT = 2;
    static constexpr float MAX_MANUALLTY_REFRESH_TIME = 1.0f;
    static constexpr std::string_view FORMAT_DELAY_MONOSPACING = "<mspace=0.6em>{0}";
    static constexpr size_t SearchUIDLength = 8;
    static constexpr size_t TabCount = 5;

    std::string PopupTitle() const override { return "friend"; }
    // The UID the search field's text names: exactly SearchUIDLength decimal digits; none for any other text.
    static std::optional<int32_t> ParseSearchUID(std::string_view text);
    // The back key leaves the popup open: only its back button closes it.
    void ClosePopup() override {}
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupFriend>> popupArgs) override;

    void SetUITabState(FriendTabType tab);
    void OnClickTabButton(FriendTabType tab);
    // The frame: the friend count, the current tab's panel, the description and the tab badges.
    void RefreshUI();

    // Friends in state RECEIVED, requests waiting in state REQUESTED.
    int32_t FriendCount() const;
    int32_t RequestCount() const;

    // The row actions.
    void OnClickFriendBoxItem(ControlFriendBoxItem& item);
    void OnClickFriendBoxItemRefuse(ControlFriendBoxItem& item);
    void OnClickFriendBoxItemAcceptFriend(ControlFriendBoxItem& item);
    void OnClickFriendBoxItemRequestSend(ControlFriendBoxItem& item);

    // The search by UID.
    void OnClickSearchUID();
    void OnClickSearchCancel();
    void OnClickRefreshRecommend();

    // The rooms.
    engine::Task<void> RefreshRoomListAsync();
    void RefreshUIMultiPlay();
    void OnClickPrevPage();
    void OnClickNextPage();
    void OnClickRefreshRoom();
    void ActionJoinRoom(ControlMultiPlayRoomItem& item);
    engine::Task<void> ShowPopupJoinRoom();
    engine::Task<void> PlayWithFriendCreatRoomAsync();
    // The connection's handler while a room is being made.
    void OnResponse(const std::string& eventName, const std::string& payload);

    // Every player record the server sent, changed here after each answer; the rows share the records.
    std::vector<std::shared_ptr<Models::Friend>> FriendList;
    bool isFriendInitialized = false;
    FriendTabType currentFriendTabState = FriendTabType::FRIEND_LIST;
    // Made on demand, reused while hidden, kept while the popup lives.
    std::vector<engine::Ref<ControlFriendBoxItem>> friendBoxItems;
    std::shared_ptr<Models::Friend> currentFriendSearched;
    std::vector<Models::MultiPlayRoom> multiPlayRoomList;
    int32_t currentRoomPage = 0;
    float delayRefreshRoom = 0.0f;

    // From the template.
    engine::Ref<engine::GameObject> RectMain;
    std::array<engine::Ref<ControlFriendTab>, TabCount> ControlFriendTabs;
    engine::Ref<ControlFriendBoxItem> FriendBoxItemTemplate;
    engine::Ref<engine::ScrollRect> ScrollViewFriendList;
    engine::Ref<engine::ScrollRect> ScrollViewRequestedList;
    engine::Ref<engine::ScrollRect> ScrollViewSearchList;
    engine::Ref<engine::GameObject> RectSearch;
    engine::Ref<engine::InputField> InputSearchUID;
    engine::Ref<CButton> ButtonSearch;
    engine::Ref<CButton> ButtonSearchCancel;
    engine::Ref<CButton> ButtonSearchRefresh;
    engine::Ref<CRichText> TextUID;
    engine::Ref<CRichText> TextFriendCount;
    engine::Ref<CRichText> TextMainDescription;
    engine::Ref<engine::GameObject> RectMultiPlay;
    std::array<engine::Ref<ControlMultiPlayRoomItem>, ROOM_MAX_COUNT> MultiPlayRoomItems;
    engine::Ref<CRichText> TextRoomPage;
    engine::Ref<CButton> ButtonPrevPage;
    engine::Ref<CButton> ButtonNextPage;
    engine::Ref<CButton> ButtonJoinRoom;
    engine::Ref<CButton> ButtonCreateRoom;
    engine::Ref<CButton> ButtonRefreshRoom;
    engine::Ref<CRichText> TextRefreshDelay;
    // The mailbox panel of the mail tab.
    engine::Ref<engine::Component> MailManager;
    engine::Ref<CButton> ButtonBack;

protected:
    void Awake() override;
    void Update() override;

private:
    void InitUI();
    engine::Task<void> ChangeTabAsync();
    // Loads the list once; false when that load failed and the popup is closing.
    engine::Task<bool> InitFriend();
    void SetUIToFriendList();
    void RefreshRequestedUI();
    void ListFriends(FriendTabType tab, engine::ScrollRect* list);
    engine::Ref<ControlFriendBoxItem> GetControlFriendBoxItem();
    void HideAllFriendBoxItems();
    std::shared_ptr<Models::Friend> EntryOfUID(int32_t uid) const;
    // Alerts when the friend cap is reached.
    bool AtFriendCap() const;
    // Sends a row's request under the loading overlay; a refusal redraws and shows the server's message.
    engine::Task<bool> SendRowRequest(std::shared_ptr<VodiVoza::WebRequest> request);
    engine::Task<void> AcceptFrinedAsync(engine::Ref<ControlFriendBoxItem> item);
    engine::Task<void> RejectAsync(engine::Ref<ControlFriendBoxItem> item);
    engine::Task<void> RequestSendFriendAsync(engine::Ref<ControlFriendBoxItem> item);
    engine::Task<void> ShowFriendProfile(engine::Ref<ControlFriendBoxItem> item);
    engine::Task<void> RemoveNewFriendAlert();
    engine::Task<void> SearchFriendByUID(int32_t uid);
    engine::Task<void> AddSearchFriendBoxItem(std::shared_ptr<Models::Friend> result);
    engine::Task<void> OnResponseCreateRoomAsync(std::string payload);
    engine::Task<void> ShowPopupPlayWithFriendAsync(bool isHost);
    void ShowPopupPlayWithFriend();
    void SetDescription(std::string_view key);
    void ShowRefreshDelay();
};

}  // namespace Tonvale::UI
