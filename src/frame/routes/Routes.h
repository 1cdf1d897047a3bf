#pragma once

// Every way the shared folders (frame, net, models, ui/kit) and the play field reach a feature or the
// play session. Only shared types appear here; the sources of this folder are the only shared sources
// that include features, and each entry says who calls it.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "models/items/ItemCategoryType.h"
#include "models/shop/MembershipType.h"
#include "models/shop/ShopTabType.h"

namespace engine {
enum class KeyCode : int32_t;
struct Color;
class GameObject;
template <class T>
class Task;
}  // namespace engine

namespace Tonvale {
class SocketIOBase;
enum class Guide : int32_t;
enum class PopupRoot : int32_t;
enum class SceneRoot : int32_t;
}  // namespace Tonvale

namespace Tonvale::Models {
class Album;
class AlbumPlayConstraint;
class CompetitionTeamPointReward;
class Gacha;
class ItemObtainCondition;
class LabMission;
class Map;
class RewardItem;
class Track;
class StickerInfoList;
struct KioskPlayRecord;
}  // namespace Tonvale::Models

namespace Tonvale::UI {
class PopupManager;
}

namespace Tonvale::Routes {

// ---- The root (GameTemplates.cpp, which also registers every template) ----

// The popup manager's event-popup frame under `host`, handed to the manager.
void BuildEventPopup(engine::GameObject& host, UI::PopupManager& manager);

// ---- Scenes (SceneRoutes.cpp) ----

// The start-up scene (the scene manager's start).
void SceneToStart();
// The title scene (a client action that signs out).
void SceneToTitle();
// The scene a notice or a route names (the scene manager).
void SceneToSceneRoot(SceneRoot sceneRoot);
// The home scene is the current scene (the back key asks before quitting there).
bool IsHomeSceneCurrent();
// The home scene's own-profile popup, when the home scene is current and ready (the top bar's profile).
void OpenOwnProfileFromHome();
// The real-time sessions hear that the game went to the background or came back (the scene manager).
void OnApplicationPause(bool paused);
// The friend-room connection's registry (the connection of net/socket): a new connection becomes the
// current one; the room code its connect announces; leaving the room; the lost-connection flow.
void SetCurrentSocket(std::shared_ptr<SocketIOBase> connection);
std::string SocketRoomCode();
void DisConnectSocket();
engine::Task<void> SocketDisConnectedAsync();
// Forgets the connection and the room code (the static reset between runs).
void ResetSocketStatics();
// The scene manager's play-loading screen: a single track, or a course or album run at `currentIndex`.
engine::Task<void> PlayLoading(Models::Track track);
engine::Task<void> PlayLoading(std::vector<Models::Track> trackList, int32_t currentIndex, int32_t albumID);
engine::Task<void> PlayLoadingWait(std::vector<Models::Track> trackList, int32_t currentIndex, int32_t albumID);
engine::Task<void> PlayLoadingAnimation();
engine::Task<void> PlayLoadingOff();

// ---- Sign-in (SceneRoutes.cpp) ----

// The login popup, over the top bar as it is (guests' taps, the 403 handler, the scene access check).
void ShowLoginPopup();
// The nickname and the e-mail verification popups of the sign-in; true when the player finished them.
engine::Task<bool> AskNickname();
engine::Task<bool> AskEmailVerification();

// ---- Popups (PopupRoutes.cpp) ----

// The popup a notice or a route names; an empty task when there is none to show.
engine::Task<void> ShowPopupRoot(PopupRoot popupRoot);
// The shop at a tab (the top bar's slots, the not-enough questions); `targetAction` names the section.
void ShowShop(ShopTabType tab, std::string targetAction, bool blind);
bool IsShopOpen();
// The astral melody refill; the second ends when it closes.
void ShowVeziraDovovaRefill(bool blind);
engine::Task<void> ShowVeziraDovovaRefillAndWait(bool blind);
bool IsVeziraDovovaRefillOpen();
// The settings popup (the top bar), and whether it or the customise popup is open.
void ShowSettings();
bool IsSettingsOrCustomiseOpen();
// The first-time guides: the paged guide of a selection screen (false for other guides), and the
// option popup's tooltips.
bool ShowPagedGuide(Guide guide);
void ShowTooltipGuide(Guide guide);
// The story of a lab mission; ends when it closes.
engine::Task<void> ShowLabMissionStory(Models::LabMission labMission);
// The notice that a research became possible (the ad-play end); ends when it closes.
engine::Task<void> ShowMissionResearchable();
// The item tooltip popup of a reward line, and the contents popup of a random box.
void ShowItemTooltip(const Models::RewardItem& rewardItem);
void ShowRandomBoxDetail(std::string itemKey);

// ---- Rules (RuleRoutes.cpp) ----

// Items: an amount in its compact form, names, and the places an item is obtained.
std::string ItemAmountText(int64_t value);
std::string RewardItemName(std::string_view itemKey);
std::string RewardItemCategoryName(std::string_view itemKey);
std::string RewardItemCategoryName(const Models::RewardItem& rewardItem);
std::string ObtainPlaceText(const Models::ItemObtainCondition& condition);
bool CanOpenObtainPlace(const Models::ItemObtainCondition& condition);
engine::Task<void> AskAndOpenObtainPlace(Models::ItemObtainCondition condition, std::function<void()> endCall);
// A chart's level text (the item tooltip of a track).
std::string TrackLevelText(const Models::Map* map);
// Albums.
bool IsAlbumOpenByDate(const Models::Album& album);
std::string AlbumPlayConstraintText(const Models::AlbumPlayConstraint& constraint);
bool IsMapAlbumHidden(const Models::Album& album, int32_t index);
const engine::Color& AlbumProgressColor(bool active);
void SaveUnlockedAlbumIDs(const std::vector<int32_t>& albumIDs);
// The album is one the unlock announcement names: in the catalogue and not temporary.
bool IsAlbumShowNewAlbum(int32_t albumID);
// Events and lotteries.
bool IsTeamPointRewardReceived(int32_t rewardID);
std::optional<Models::CompetitionTeamPointReward> NextCompetitionTeamPointReward();
std::vector<Models::CompetitionTeamPointReward> TeamPointRewardsBetween(int64_t minPoint, int64_t maxPoint);
// Keeps `day` as the team competition's result day last shown to the signed-in user.
void SaveTeamCompetitionEventUserDay(int32_t day);
bool IsGachaReleased(const Models::Gacha& gacha);
// The shop and the membership.
bool IsMembershipBenefit(Models::MembershipType membershipType);
// The player's performer level.
int32_t UserPerformerLevel();
// The character key of a root character key ("profile{key}" pictures).
std::string CharacterKeyOfRootCharacterKey(std::string_view rootCharacterKey);
// The triggered skill of a play, and the play statics it keeps (reset between runs).
bool IsSkillActive(std::string_view skillConditionKey);
// The course popup: a character-skill toast for each effective skill of the condition, in order, then all shown.
engine::Task<void> ShowEffectiveSkillToasts(std::string_view skillConditionKey);
int32_t SkillComboMultiplier();
float SkillMaxHp();
void ResetPlayStatics();
// Play-skin parts: the default key of a category, and the part of the current preset.
std::string SkinDefaultKey(Models::ItemCategoryType category);
std::string SkinPartKey(Models::ItemCategoryType category);
// Stickers: the player's layout and a festival layout.
Models::StickerInfoList UserStickerLayout();
Models::StickerInfoList FestivalStickerLayout(int32_t index);
// The player's lane keys, a list a lane.
std::vector<std::vector<engine::KeyCode>> LaneKeyCodes();

// ---- The exhibition kiosk (SceneRoutes.cpp) ----
// The exhibition tools install these when the exhibition build registers their templates; in the store
// build nothing is installed and the entries do nothing.
struct KioskRoutes {
    void (*sceneToFestival)() = nullptr;
    engine::Task<void> (*logPlay)(Models::KioskPlayRecord play) = nullptr;
};
void SetKioskRoutes(KioskRoutes routes);
// The kiosk's front scene (the title's start and the result's confirmation of the exhibition build).
void SceneToFestival();
// Appends a kiosk play to the exhibition play log (the play scene's kiosk play end); ends when it is written.
engine::Task<void> LogKioskPlay(Models::KioskPlayRecord play);

}  // namespace Tonvale::Routes
