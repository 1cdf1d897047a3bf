#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/base/TimeSpan.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/render/Color.h"
#include "models/social/FriendTabType.h"

namespace Tonvale::Models {
class Friend;
}

namespace Tonvale::UI {

class CButton;
class CRichText;
class ControlUserProfile;

// One player row of the friend, request and search lists: the profile, the buttons the tab offers and
// when the player was last active. It draws and reports clicks; the friends popup decides.
class ControlFriendBoxItem : public engine::Component {
public:
    using FriendAction = std::function<void(ControlFriendBoxItem&)>;

    // Minutes, minutes, hours, days.
    static constexpr int32_t ConnectingLimitTime = 10;
    static constexpr int32_t JustBeforeLimitTime = 60;
    static constexpr int32_t HoursAgoLimitTime = 24;
    static constexpr int32_t DaysAgoLimitTime = 1000;

    // The last-active text for a time since the last activity: its key, its number when it has one,
    // and whether it counts as connected.
    struct LastActive {
        std::string_view Key;
        std::optional<int32_t> Value;
        bool IsConnecting = false;
    };
    static LastActive LastActiveOf(engine::TimeSpan elapsed);

    // Row click, reject, accept, request, in this order.
    void InitButtonActions(FriendAction self, FriendAction reject, FriendAction accept, FriendAction requestSend);
    // Draws the record for the tab; ends once the five profile loads have called back.
    engine::Task<void> SetupAsync(std::shared_ptr<Models::Friend> friendRecord, FriendTabType tab);
    void SetUIByFriendTabState(FriendTabType tab);
    // The request button takes taps only where a request can be sent.
    void SetUIByFriendSelf();
    // On the engine's UTC clock.
    void SetLastActiveState();
    // No relation, or a refused one: a friend, a request pending either way and the player himself are
    // not asked again.
    bool IsCanRequestSend() const;

    engine::Ref<UI::ControlUserProfile> ControlUserProfile;
    engine::Ref<CButton> ButtonSelf;
    // Always hidden.
    engine::Ref<CButton> ButtonGift;
    engine::Ref<CButton> ButtonRealTimePlay;
    engine::Ref<CButton> ButtonReject;
    engine::Ref<CButton> ButtonAccept;
    engine::Ref<CButton> ButtonRequest;
    // The request button's label: "sent" once this player's request is on its way.
    engine::Ref<CRichText> TextRequest;
    engine::Ref<CRichText> TextLastActive;
    engine::Color ColorConnecting{0.32f, 1.0f, 0.64f, 1.0f};
    engine::Color ColorNotConnected{0.61f, 0.6f, 0.67f, 1.0f};

    // Shared with the popup's list, so a state either side changes is the other's too.
    std::shared_ptr<Models::Friend> FriendSelf;

protected:
    void Awake() override;

private:
    void Invoke(const FriendAction& action);

    FriendAction actionSelf;
    FriendAction actionRejectFriend;
    FriendAction actionAcceptFriend;
    FriendAction actionRequestSendFriend;
};

}  // namespace Tonvale::UI
