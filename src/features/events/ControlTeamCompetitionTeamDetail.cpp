/*
 * Loads and shows one competition team, and plays its panel in and out. SetupAsync looks the team
 * up, keeps a copy in CurrentCompetitionTeam for the two popup buttons, and starts up to four
 * loads side by side that share one counter. It ends when the counter reaches the number of loads
 * started. DoAnimationOpen and DoAnimationHide play the same clip with opposite signs and fade the
 * symbol character alongside.
 */
#include "features/events/ControlTeamCompetitionTeamDetail.h"

#include <algorithm>
#include <memory>
#include <string>
#include <unordered_set>

#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "engine/render/Sprite.h"
#include "features/events/teamcompetition/ControlCompetitionTeamSuperBonusTrackSimple.h"
#include "features/events/teamcompetition/ControlTeamCompetitionSymbolCharacter.h"
#include "features/events/teamcompetition/PopupCompetitionTeamRankingReward.h"
#include "features/events/teamcompetition/PopupCompetitionTeamRewardSimple.h"
#include "features/events/teamcompetition/TeamCompetitionRows.h"
#include "features/story/characters/CharacterViewHelper.h"
#include "frame/assets/LoadAsset.h"
#include "frame/indicator/ControlUserProfile.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "frame/util/Util.h"
#include "models/events/CompetitionTeamRankingReward.h"
#include "models/items/Item.h"
#include "net/User.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

using VodiVoza::LoomTaskExtension;
using VodiVoza::LoomTaskLevel;
using VodiVoza::UI::IndicatorFlags;
using VodiVoza::UI::SceneManager;

namespace {

// Null when there is no symbol character, which lets both animations skip the fade.
engine::Ref<engine::Component> DetailViewOf(const engine::Ref<ControlTeamCompetitionSymbolCharacter>& character) {
    return character ? Story::CharacterViewHelper::AsView(character->ControlCharacterBase) : nullptr;
}

}  // namespace

void ControlCompetitionTeamDetail::Awake() {
    if (AnimationControllerDetail) AnimationControllerDetail->AnimationInit(0.0f, std::string(AnimationClip), -1.0f);
    if (ButtonShowRankingRewardDetail)
        AddSubscription(ListenTo(*ButtonShowRankingRewardDetail, ButtonShowRankingRewardDetail->onClick, [this] { OnClickShowRankingRewardDetail(); }));
    if (ButtonShowTeamRewardSimple)
        AddSubscription(ListenTo(*ButtonShowTeamRewardSimple, ButtonShowTeamRewardSimple->onClick, [this] { OnClickShowTeamRewardSimple(); }));
}

void ControlCompetitionTeamDetail::OnClickShowRankingRewardDetail() {
    if (!CurrentCompetitionTeam) return;
    SceneManager::PlaySfx("sfx/sfx_open");
    PopupManager::ShowPopup<PopupCompetitionTeamRankingReward>(PopupCompetitionTeamRankingRewardArgs(CurrentCompetitionTeam->ID), true,
                                                               IndicatorFlags::DO_NOT_OVERRIDE);
}

void ControlCompetitionTeamDetail::OnClickShowTeamRewardSimple() {
    if (!CurrentCompetitionTeam) return;
    SceneManager::PlaySfx("sfx/sfx_open");
    PopupManager::ShowPopup<PopupCompetitionTeamRewardSimple>(PopupCompetitionTeamRewardSimpleArgs(CurrentCompetitionTeam->ID), true,
                                                             IndicatorFlags::DO_NOT_OVERRIDE);
}

engine::Task<void> ControlCompetitionTeamDetail::SetupAsync(int32_t teamID) {
    engine::Ref<ControlCompetitionTeamDetail> self = this;
    // An unknown ID leaves this empty, so the buttons do nothing rather than open the previous
    // team's popups.
    CurrentCompetitionTeam.reset();
    const std::shared_ptr<User> user = Global::User();
    if (user && user->CompetitionTeams) {
        const auto found = std::find_if(user->CompetitionTeams->begin(), user->CompetitionTeams->end(), [teamID](const auto& team) { return team.ID == teamID; });
        if (found != user->CompetitionTeams->end()) CurrentCompetitionTeam = *found;
    }
    // Empty for an unknown team; LoadRewardPictureAsync then returns at once.
    const std::string teamKey = CurrentCompetitionTeam ? CurrentCompetitionTeam->TeamKey : std::string();

    // Shared between the started tasks and the wait, because the tasks run on their own and may
    // still hold the counter after this coroutine's frame is gone.
    auto finished = std::make_shared<int32_t>(0);
    int32_t expected = 0;
    const auto start = [&](engine::Task<void> task) {
        ++expected;
        LoomTaskExtension::Run(TeamCompetitionRows::Counted(std::move(task), finished), LoomTaskLevel::LEVEL_0);
    };
    if (ControlTeamCompetitionSymbolCharacter) start(ControlTeamCompetitionSymbolCharacter->SetupAsync(teamID, true));
    if (ControlCompetitionTeamSuperBonusTrackSimple) start(ControlCompetitionTeamSuperBonusTrackSimple->SetupAsync(teamKey));
    start(LoadBandTitlesAsync(teamID));
    start(LoadRewardPictureAsync(teamKey));
    // Captures expected by value, so it has to be built after the last start call. Both optional
    // controls present make it 4, neither makes it 2.
    auto wait = engine::WaitUntil([finished, expected] { return *finished >= expected; });
    co_await wait;
    (void)self;
}

engine::Task<void> ControlCompetitionTeamDetail::LoadBandTitlesAsync(int32_t teamID) {
    engine::Ref<ControlCompetitionTeamDetail> self = this;
    const std::shared_ptr<User> user = Global::User();
    if (!user || !user->CompetitionTeamRankingRewards) co_return;
    // Copies, so the bands stay as picked even if the user's list changes during the waits below.
    std::vector<Models::CompetitionTeamRankingReward> bands;
    for (const auto& band : *user->CompetitionTeamRankingRewards)
        if (band.CompetitionTeamID == teamID) bands.push_back(band);
    // Puts the best band first to match the blocks: starts of 11, 1 and 4 become 1, 4 and 11.
    // Equal starts keep their list order.
    std::stable_sort(bands.begin(), bands.end(), [](const auto& a, const auto& b) { return a.StartPosition < b.StartPosition; });
    // Picks the titles out of a band's rewards: only keys of items in the PROFILE_TITLE category
    // pass. Without an item list the set stays empty and no title is loaded.
    std::unordered_set<std::string> titles;
    if (user->Items)
        for (const auto& item : *user->Items)
            if (item.Category == Models::ItemCategoryType::PROFILE_TITLE) titles.insert(item.Key);

    const size_t blocks = ControlUserFrofileList.size();
    // Stops at the shorter list. With five bands and three blocks the last two bands go unshown;
    // blocks beyond the last band aren't touched.
    for (size_t i = 0; i < blocks && i < bands.size(); ++i) {
        // Several titles in one band load one after the other into its block: the last one stays.
        for (const auto& reward : bands[i].RewardItems) {
            if (!titles.contains(reward.Key())) continue;
            // Tested for each title, since the load below may have outlasted the panel and the
            // block list is a member.
            if (!self) co_return;
            engine::Ref<ControlUserProfile> block = ControlUserFrofileList[i];
            if (!block) break;
            auto load = block->LoadTitle(reward.Key(), nullptr);
            co_await load;
        }
    }
}

// The key is taken by value: the coroutine keeps its own copy across the wait and doesn't depend
// on the caller's string.
engine::Task<void> ControlCompetitionTeamDetail::LoadRewardPictureAsync(std::string teamKey) {
    engine::Ref<ControlCompetitionTeamDetail> self = this;
    if (teamKey.empty()) co_return;
    // The key forms the end of the asset name, so a key of blue would load
    // teamcompetition_image_reward.blue.
    auto loader = std::make_shared<VodiVoza::LoadAssetSprite>(engine::Format("teamcompetition_image_reward.{0}", teamKey));
    auto load = loader->Load();
    co_await load;
    // A missing picture leaves the image as it was.
    if (self && ImageTeamReward && loader->Result) ImageTeamReward->SetSprite(loader->Result);
}

engine::Task<void> ControlCompetitionTeamDetail::DoAnimationOpen() {
    engine::Ref<ControlCompetitionTeamDetail> self = this;
    // Not awaited, so the fade runs beside the clip and the caller waits for the clip alone.
    if (auto view = DetailViewOf(ControlTeamCompetitionSymbolCharacter))
        LoomTaskExtension::Run(Story::CharacterViewHelper::FadeShowCharacterAndDecoration(view, engine::Color::White(), FadeDuration, 1.0f),
                               LoomTaskLevel::LEVEL_0);
    if (AnimationControllerDetail) {
        auto play = AnimationControllerDetail->ForcePlay(1.0f, std::string(AnimationClip), true, nullptr);
        co_await play;
    }
    // Dialogue starts only once the clip is over, or straight away when there is no controller.
    if (self && ControlTeamCompetitionSymbolCharacter) ControlTeamCompetitionSymbolCharacter->SetDialogueActive(true);
}

engine::Task<void> ControlCompetitionTeamDetail::DoAnimationHide() {
    // Reverse of opening: dialogue goes off first, before the fade and the clip begin.
    if (ControlTeamCompetitionSymbolCharacter) ControlTeamCompetitionSymbolCharacter->SetDialogueActive(false);
    if (auto view = DetailViewOf(ControlTeamCompetitionSymbolCharacter))
        LoomTaskExtension::Run(Story::CharacterViewHelper::FadeShowCharacterAndDecoration(view, Util::ColorTransparentWhite, FadeDuration, 0.0f),
                               LoomTaskLevel::LEVEL_0);
    if (AnimationControllerDetail) {
        auto play = AnimationControllerDetail->ForcePlay(-1.0f, std::string(AnimationClip), true, nullptr);
        co_await play;
    }
}

}  // namespace Tonvale::UI
