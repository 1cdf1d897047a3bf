// The popups the shared folders open: the routes of notices, the shops, the settings, the guides, the
// stories of lab missions, the item tooltips.
#include "frame/routes/Routes.h"

#include <memory>
#include <utility>

#include "engine/base/Strings.h"
#include "engine/core/Task.h"
#include "features/events/AllPlayerCoopPointGatheringEventHelper.h"
#include "features/events/PopupAllPlayerCoopPointGatheringEvent.h"
#include "features/events/PopupTeamCompetitionEvent.h"
#include "features/events/TeamCompetitionEventHelper.h"
#include "features/gacha/items/PopupItemTooltip.h"
#include "features/gacha/items/PopupRandomBoxDetail.h"
#include "features/lobby/tutorials/GuidePopups.h"
#include "features/missions/BattlePassHelper.h"
#include "features/missions/PopupBattlePass.h"
#include "features/missions/PopupMissionResearchable.h"
#include "features/missions/PopupPerformerLevel.h"
#include "features/settings/PopupPlayCustomize.h"
#include "features/settings/PopupSetting3.h"
#include "features/shop/PopupBuyVeziraDovova.h"
#include "features/shop/PopupShopManager.h"
#include "features/social/PopupFriend.h"
#include "features/story/PopupLabStory.h"
#include "features/story/player/PopupStory2.h"
#include "frame/popups/Guide.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupRoot.h"
#include "frame/scenes/SceneManager.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/Track.h"
#include "models/events/AllPlayerCoopPointGatheringEvent.h"
#include "models/items/RewardItem.h"
#include "models/lab/LabMission.h"
#include "models/lab/LabMissionStoryCategory.h"
#include "models/missions/BattlePass.h"
#include "net/User.h"

namespace Tonvale::Routes {

namespace {

using UI::PopupManager;
using VodiVoza::UI::IndicatorFlags;

// Coroutine behind the routes that end when their popup closes. The arguments come in by value, so
// they belong to the coroutine and stay valid after the caller's temporaries are gone; a reference
// parameter would not give that. ShowPopup below makes the same request without the wait.
template <class T, class A>
engine::Task<void> ShowAndWait(A args, bool blind = true) {
    // Kept as a local because the operation has to stay alive while the coroutine is suspended on
    // it.
    auto operation = PopupManager::ShowPopupAsync<T>(std::move(args), blind, IndicatorFlags::DO_NOT_OVERRIDE);
    co_await operation;
}

// For callers that go on at once: it returns after the request and gives no sign of when the popup
// closes. Both helpers pass DO_NOT_OVERRIDE, so a route that calls the popup manager directly has
// to pass it too.
template <class T, class A>
void ShowPopup(A args, bool blind = true) {
    PopupManager::ShowPopup<T>(std::move(args), blind, IndicatorFlags::DO_NOT_OVERRIDE);
}

}  // namespace

// A plain function, not a coroutine: the release checks and the search for an open shop run during
// the call itself, before the caller awaits anything. Where there is something to show it hands
// back the task of ShowAndWait, otherwise an empty one, so the caller can await the result without
// knowing which it got.
engine::Task<void> ShowPopupRoot(PopupRoot popupRoot) {
    const std::shared_ptr<Tonvale::User> user = Global::User();
    switch (popupRoot) {
        case PopupRoot::POPUP_BATTLEPASS:
            if (!user) return {};
            // The first released pass in list order wins, so with two released passes the later
            // one is never opened here. The pointer leads into the user's list and is used only to
            // read the ID.
            if (const auto* pass = FirstOf(user->BattlePasses, [](const Models::BattlePass& p) {
                    return Helper::BattlePassHelper::IsBattlePassReleased(&p);
                }))
                return ShowAndWait<UI::PopupBattlePass>(UI::PopupBattlePassArgs(pass->ID), true);
            return {};
        case PopupRoot::POPUP_MEMBERSHIP:
            // An open shop is switched to the membership tab instead of being requested again. The
            // task is then empty, so awaiting it ends at once and does not last until the shop
            // closes, unlike the branch below.
            if (UI::PopupShopManager* shop = PopupManager::GetPopupFromOpenPopup<UI::PopupShopManager>()) {
                shop->ChangeShopTabFromTabType(ShopTabType::MEMBERSHIP);
                return {};
            }
            return ShowAndWait<UI::PopupShopManager>(UI::PopupShopManagerArgs(ShopTabType::MEMBERSHIP, "none", 0), true);
        case PopupRoot::POPUP_COOP:
            if (!user) return {};
            // Picks the first event whose reward period counts as released; its EventID, not the
            // event itself, goes to the popup. This is the one case here that passes false for
            // `blind`.
            if (const auto* event = FirstOf(user->AllPlayerCoopPointGatheringEvents, [](const Models::AllPlayerCoopPointGatheringEvent& e) {
                    return Helper::AllPlayerCoopPointGatheringEventHelper::IsAllPlayerCoopPointGatheringRewardEventReleased(&e);
                }))
                return ShowAndWait<UI::PopupAllPlayerCoopPointGatheringEvent>(UI::PopupAllPlayerCoopPointGatheringEventArgs(event->EventID, false), false);
            return {};
        case PopupRoot::POPUP_TEAMCOMPETITION:
            // The check takes no event and no user, so this case has no sign-in test of its own,
            // unlike the battle pass and the coop event.
            if (!Helper::TeamCompetitionEventHelper::IsTeamCompetitionRewardEventReleased()) return {};
            return ShowAndWait<UI::PopupTeamCompetitionEvent>(UI::PopupTeamCompetitionEventArgs(), true);
        case PopupRoot::POPUP_ENERGY_SHOP:
            // Same tab as POPUP_CURRENCY_SHOP; only the section differs, "currency_energy" here
            // against "none" there.
            return ShowAndWait<UI::PopupShopManager>(UI::PopupShopManagerArgs(ShopTabType::CURRENCY, "currency_energy", 0), true);
        case PopupRoot::POPUP_TRADE_SHOP:
            return ShowAndWait<UI::PopupShopManager>(UI::PopupShopManagerArgs(ShopTabType::TRADE, "none", 0), true);
        case PopupRoot::POPUP_CURRENCY_SHOP:
            return ShowAndWait<UI::PopupShopManager>(UI::PopupShopManagerArgs(ShopTabType::CURRENCY, "none", 0), true);
        case PopupRoot::POPUP_MUSICPACK_SHOP:
            return ShowAndWait<UI::PopupShopManager>(UI::PopupShopManagerArgs(ShopTabType::MUSIC, "music_pack", 0), true);
        case PopupRoot::POPUP_FRIEND:
            return ShowAndWait<UI::PopupFriend>(UI::PopupFriendArgs(FriendTabType::FRIEND_LIST), true);
        case PopupRoot::POPUP_PERFORMERLEVEL:
            return ShowAndWait<UI::PopupPerformerLevel>(UI::PopupPerformerLevelArgs(), true);
        // A value without a case is not an error: the caller gets an empty task and nothing opens.
        default:
            return {};
    }
}

// Each guide is a popup class of its own, and the class must be known at compile time, so a new
// tooltip guide needs its own case. Any other guide is ignored silently, whereas ShowPagedGuide
// reports it through its result.
void ShowTooltipGuide(Guide guide) {
    switch (guide) {
        case Guide::GLOBALPLAYOPTION_OPTION: ShowPopup<UI::PopupGuideGlobalPlayOptionTooltipOption>(UI::PopupGuideGlobalPlayOptionTooltipOptionArgs()); break;
        case Guide::GLOBALPLAYOPTION_PATTERN: ShowPopup<UI::PopupGuideGlobalPlayOptionTooltipPatternType>(UI::PopupGuideGlobalPlayOptionTooltipPatternTypeArgs()); break;
        case Guide::GLOBALPLAYOPTION_PLAYTYPE: ShowPopup<UI::PopupGuideGlobalPlayOptionTooltipPlayType>(UI::PopupGuideGlobalPlayOptionTooltipPlayTypeArgs()); break;
        case Guide::GLOBALPLAYOPTION_RATING: ShowPopup<UI::PopupGuideGlobalPlayOptionTooltipRatingApply>(UI::PopupGuideGlobalPlayOptionTooltipRatingApplyArgs()); break;
        default: break;
    }
}

// True means that a popup was requested, not that the player has read or closed it. On false
// nothing was opened, so the caller can treat the guide in another way.
bool ShowPagedGuide(Guide guide) {
    switch (guide) {
        case Guide::ZOVE_CHAPTER_SELECT: ShowPopup<UI::PopupGuideZoveChapterSelect>(UI::PopupGuideZoveChapterSelectArgs(0)); return true;
        case Guide::ZOVE_PART_SELECT: ShowPopup<UI::PopupGuideZovePartSelect>(UI::PopupGuideZovePartSelectArgs(0)); return true;
        case Guide::ZOVE_STAGE_SELECT: ShowPopup<UI::PopupGuideZoveStageSelect>(UI::PopupGuideZoveStageSelectArgs(0)); return true;
        case Guide::REZI_ALBUM: ShowPopup<UI::PopupGuideReziAlbum>(UI::PopupGuideReziAlbumArgs(0)); return true;
        default: return false;
    }
}

// Goes straight to the popup manager even when a shop is already open; only the membership case of
// ShowPopupRoot reuses the open one. A caller that cares can ask IsShopOpen first.
void ShowShop(ShopTabType tab, std::string targetAction, bool blind) {
    ShowPopup<UI::PopupShopManager>(UI::PopupShopManagerArgs(tab, std::move(targetAction), 0), blind);
}

// Asks by popup class, so the answer is the same whichever tab is showing and whichever route
// opened the shop.
bool IsShopOpen() { return PopupManager::IsPopupOpend<UI::PopupShopManager>(); }

void ShowVeziraDovovaRefill(bool blind) { ShowPopup<UI::PopupBuyVeziraDovova>(UI::PopupBuyVeziraDovovaArgs(), blind); }

// Same popup and arguments as ShowVeziraDovovaRefill; only the helper differs, so a change to the
// arguments belongs in both.
engine::Task<void> ShowVeziraDovovaRefillAndWait(bool blind) {
    return ShowAndWait<UI::PopupBuyVeziraDovova>(UI::PopupBuyVeziraDovovaArgs(), blind);
}

bool IsVeziraDovovaRefillOpen() { return PopupManager::IsPopupOpend<UI::PopupBuyVeziraDovova>(); }

void ShowSettings() { ShowPopup<UI::PopupSetting3>(UI::PopupSetting3Args(0)); }

bool IsSettingsOrCustomiseOpen() {
    return PopupManager::IsPopupOpend<UI::PopupPlayCustomize>() || PopupManager::IsPopupOpend<UI::PopupSetting3>();
}

// The mission is taken by value because its Order is read again after the audio load has suspended
// the coroutine. Each category picks its popup and its sound, and the task ends when that popup
// closes.
engine::Task<void> ShowLabMissionStory(Models::LabMission labMission) {
    using Models::LabMissionStoryCategory;
    using VodiVoza::UI::SceneManager;
    // Held for the whole coroutine, so the user object outlives the waits even if another user
    // signs in meanwhile.
    const auto user = Global::User();
    std::shared_ptr<const Models::Pack> pack;
    if (user) {
        const Models::Pack* found = FirstOf(user->Packs, [&](const Models::Pack& p) { return p.PackID == labMission.PackID; });
        // The story gets its own copy of the pack, because `found` points into the user's list and
        // should not be relied on across the waits.
        if (found != nullptr) pack = std::make_shared<const Models::Pack>(*found);
    }
    // Covers both a missing user and an unknown pack. Past this point `user` is therefore known to
    // be set, which the track search below relies on.
    if (!pack) {
        Log::Warning("no pack {0} for the story of a lab mission", labMission.PackID);
        co_return;
    }
    // The lower-casing ignores the player's locale, so a key like "PackA" becomes "packa" on every
    // system. A pack without a key gives an empty one. Only the two lab story cases use it.
    const std::string packKey = engine::strings::ToLowerInvariant(pack->PackItemKey.value_or(""));
    switch (labMission.StoryCategory) {
        case LabMissionStoryCategory::LAB_TYPE:
            SceneManager::PlayBGM("bgm/rozezuz");
            // The pause is a switch apart from the choice of music, and the simulation case also
            // sets it, so it is cleared explicitly here.
            SceneManager::SetBgmPause(false);
            co_await ShowAndWait<UI::PopupLabStory>(UI::PopupLabStoryArgs("labstory", packKey, labMission.Order, false));
            break;
        case LabMissionStoryCategory::CALM_LAB_TYPE:
            // Leaves the background music as it is; the last argument, true, is what tells this
            // story from the LAB_TYPE one.
            co_await ShowAndWait<UI::PopupLabStory>(UI::PopupLabStoryArgs("labstory", packKey, labMission.Order, true));
            break;
        case LabMissionStoryCategory::SIMULATION:
        case LabMissionStoryCategory::CALM_SIMULATION: {
            // The music stops before the preview is loaded and stays paused until the story has
            // closed.
            SceneManager::SetBgmPause(true);
            // The calm simulation keeps this fixed name; the plain simulation replaces it with the
            // preview of its stage. For example, a mission with PackID 7 and Order 3 takes the
            // first track with PackID 7 and StageNum 3.
            std::string audio = "calm";
            if (labMission.StoryCategory == LabMissionStoryCategory::SIMULATION) {
                const Models::Track* track = FirstOf(user->Tracks, [&](const Models::Track& t) {
                    return t.PackID == pack->PackID && t.StageNum == labMission.Order;
                });
                // Without the stage's track the story plays without a preview.
                audio = track ? track->AudioPreviewFileName : std::string();
            }
            // An empty name, from a missing track or a track without a preview file, skips the
            // load but not the story.
            if (!audio.empty()) co_await SceneManager::LoadTrackAudio(audio, false);
            co_await ShowAndWait<UI::PopupStory2>(UI::PopupStory2Args("labstory", pack, labMission.Order, true, true));
            // Runs after the story closes. The preview is paused before the music resumes, so that
            // the two do not sound together; this undoes the pause set at the start of the case.
            SceneManager::SetPreviewPause(true);
            SceneManager::SetBgmPause(false);
            break;
        }
        // Other categories end the task with no popup and no change to the music.
        default: break;
    }
}

engine::Task<void> ShowMissionResearchable() { return ShowAndWait<UI::PopupMissionResearchable>(UI::PopupMissionResearchableArgs()); }

void ShowItemTooltip(const Models::RewardItem& rewardItem) { ShowPopup<UI::PopupItemTooltip>(UI::PopupItemTooltipArgs(rewardItem)); }

void ShowRandomBoxDetail(std::string itemKey) { ShowPopup<UI::PopupRandomBoxDetail>(UI::PopupRandomBoxDetailArgs(std::move(itemKey))); }

}  // namespace Tonvale::Routes
