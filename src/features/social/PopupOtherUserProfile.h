#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"
#include "models/account/FriendState.h"
#include "models/characters/UserConstellationCharacter.h"
#include "models/course/DarkAreaBestScores.h"
#include "models/items/UserItem.h"

namespace engine {
class Component;
class GameObject;
class RectTransform;
}  // namespace engine

namespace Tonvale::Models {
class UserProfileBase;
class UserPublicProfile;
}  // namespace Tonvale::Models

class AnimationController;

namespace Tonvale::UI {

class CButton;
class ControlBackgroundGenerator;
class ControlCopyUID;
class ControlProfileConstellItem;
class ControlUserProfileUI;
class PopupOtherUserProfile;

struct PopupOtherUserProfileArgs : VodiVoza::IPopupArgs<PopupOtherUserProfile> {
    explicit PopupOtherUserProfileArgs(int64_t otherUserID) : OtherUserID(otherUserID) {}
    int64_t OtherUserID;
};

// Another player's public profile: the card, character and background, the UID, one finger mode's
// statistics, the course bests and the characters owned; between friends, the way to end the friendship.
class PopupOtherUserProfile : public Popup, public VodiVoza::IPopupSetupAsync<PopupOtherUserProfile> {
public:
    static constexpr std::string_view TypeName = "PopupOtherUserProfile";

    // The clip each animation controller plays, by its place; the clip's name is the member's.
    enum class AnimationUiType : int32_t { CTR_USERPROFILE_TAB_HOME = 0, CTR_USERPROFILE_PROFILE = 1, CTR_USERPROFILE_UID = 2 };
    static constexpr size_t AnimationCount = 3;
    static std::string_view ClipName(AnimationUiType type);

    // Shown for a missing number.
    static constexpr std::string_view NONE = "-";
    static constexpr float CharacterAnimDelay = 0.3f;
    // The card's icon, border, title and two badges, the page, the character and the background.
    static constexpr int32_t LoadCount = 8;

    std::string PopupTitle() const override { return "other_user_profile"; }
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupOtherUserProfile>> popupArgs) override;

    void ClickButtonHomePlayInfo(bool sound);
    void ClickButtonReverseInfo();
    void OnClickDeleteFriend();
    engine::Task<void> DeleteFriendAsync();
    // The statistics, or "-" everywhere without a public profile, and the course bests.
    void SetPlayInfo();

    std::shared_ptr<Models::UserProfileBase> OtherUserProfileSimple;
    std::shared_ptr<Models::UserPublicProfile> OtherUserPublicProfile;
    std::vector<Models::UserItem> OtherUserRootCharacterItems;
    std::vector<Models::UserConstellationCharacter> OtherUserConstellCharacters;
    Models::DarkAreaBestScores DarkAreaBestScores;
    Models::FriendState friendState = Models::FriendState::NONE;
    // Set once the friendship was ended here; read by the opener after the popup closed.
    bool IsDeleteFriend = false;
    // True once the opening animation has ended.
    bool IsOpened = false;

    engine::Ref<ControlUserProfileUI> UI;
    engine::Ref<engine::RectTransform> RectCharacter;
    engine::Ref<ControlBackgroundGenerator> Background;
    engine::Ref<engine::GameObject> GroupDeleteFriend;
    engine::Ref<CButton> ButtonDeleteFriend;
    engine::Ref<CButton> ButtonBack;
    engine::Ref<UI::ControlCopyUID> ControlCopyUID;
    std::array<engine::Ref<::AnimationController>, AnimationCount> AnimationUI;
    engine::Ref<ControlProfileConstellItem> StellarItemTemplate;
    std::vector<engine::Ref<ControlProfileConstellItem>> CTR_StellarItemList;
    // The character view shown, or none.
    engine::Ref<engine::Component> Character;

protected:
    void Awake() override;

private:
    engine::Task<void> SetupOtherUserProfile();
    engine::Task<void> LoadOtherUserProfile();
    engine::Task<void> LoadOtherUserCharacter();
    engine::Task<void> LoadOtherUserBackground();
    void SetUIFriend();
    void CharacterLoadAnim();
    void BackgroundLoadAnim();
    void SetPreventTouch(bool on);
    void MoveHomeMarker(const engine::Ref<engine::RectTransform>& target);
};

}  // namespace Tonvale::UI
