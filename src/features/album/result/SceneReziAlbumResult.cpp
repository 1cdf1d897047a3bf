/*
 * Takes the finished run out of the parameter bag and plays it back in one coroutine: the widgets
 * are filled, then revealed, then the popups follow. Each stage waits for the one before it, and
 * data passes between them through the fields, so the order counts: the lamp rewards worked out
 * for the item strip are used again by the lamp display. The scene can go away during a wait,
 * which is why a reference to it is tested before its members are used again.
 */
#include "features/album/result/SceneReziAlbumResult.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "features/album/ReziAlbumHelper.h"
#include "features/album/list/PopupAquaLevelUp.h"
#include "features/album/result/ControlReziAlbumResultLamp.h"
#include "features/album/result/ControlReziAlbumResultScore.h"
#include "features/album/result/ControlReziAlbumResultStage.h"
#include "features/album/scene/ControlReziAlbumCharacterDialogue.h"
#include "features/album/scene/SceneReziAlbum.h"
#include "features/gacha/PopupReward3.h"
#include "features/missions/PerformerEXPHelper.h"
#include "features/story/characters/CharacterViewHelper.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/toasts/ToastMessage.h"
#include "frame/toasts/ToastMessageManager.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "frame/util/Util.h"
#include "models/items/Item.h"
#include "net/User.h"
#include "play/field/IngameLogic.h"
#include "play/result/ResultWidgetHelper.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/ControlPreventTouch.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

using VodiVoza::LoomTaskExtension;
using VodiVoza::UI::IndicatorFlags;
using VodiVoza::UI::SceneManager;

namespace {

// Reads into a local first, so a key the bag lacks leaves the field at the default from its
// declaration.
template <class T>
void ReadResultParameter(const VodiVoza::UI::ISceneParameters& bag, std::string_view key, T& field) {
    T value{};
    if (bag.GetData(key, value)) field = std::move(value);
}

// Runs the task on its own and sets the flag once it has ended.
engine::Task<void> Flagged(engine::Task<void> task, std::shared_ptr<bool> ended) {
    co_await task;
    *ended = true;
}

}  // namespace

// Relies on the order of the enum: values below CLEAR count as a failed end.
const char* SceneReziAlbumResult::ResultMusic(IngameEndState state) {
    if (state < IngameEndState::CLEAR) return "bgm/result_fail";
    return state == IngameEndState::PERFECT_CLEAR ? "bgm/result_ap" : "bgm/result_common";
}

void SceneReziAlbumResult::ReadParameters(const VodiVoza::UI::ISceneParameters& bag) {
    OpenedWith = VodiVoza::UI::SceneParameters::Create();
    // The copy needs the concrete bag type; with another implementation of the interface
    // OpenedWith stays an empty bag.
    if (const auto* parameters = dynamic_cast<const VodiVoza::UI::SceneParameters*>(&bag)) OpenedWith->AddAll(*parameters);
    int32_t albumID = 0;
    ReadResultParameter(bag, "albumID", albumID);
    ReadResultParameter(bag, "ingameLogics", ingameLogicList);
    ReadResultParameter(bag, "endState", endState);
    ReadResultParameter(bag, "isNewRecord", isNewRecord);
    ReadResultParameter(bag, "oldLampCount", oldLampCount);
    ReadResultParameter(bag, "newLampCount", newLampCount);
    ReadResultParameter(bag, "levelReward", levelRewardItemlist);
    Models::UserAlbum before{};
    // Assigned only when the bag has the value, so an empty optional means that no earlier record
    // was passed.
    if (bag.GetData("oldUserAlbum", before)) oldUserAlbum = std::move(before);
    ReadResultParameter(bag, "updatedLevel", updatedLevel);
    ReadResultParameter(bag, "updatedUserItems", PlayRewardItemList);
    ReadResultParameter(bag, "teamCompetitionPoint", teamCompetitionPoint);
    const auto user = Global::User();
    // Without a user or a matching album the optional stays empty; the later steps test it and
    // skip what depends on it.
    if (const Models::Album* found = user ? FirstOf(user->Albums, [albumID](const Models::Album& a) { return a.AlbumID == albumID; }) : nullptr)
        album = *found;
    else
        Log::Error("album result: album {0} is not in the catalogue", albumID);
}

void SceneReziAlbumResult::OnInit(const VodiVoza::UI::ISceneParameters& sceneParameters) {
    if (AnimationReziAlbumResult) AnimationReziAlbumResult->AnimationInit(0.0f, std::string(ResultClipName), -1.0f);
    if (ButtonOK) AddSubscription(ListenTo(*ButtonOK, ButtonOK->onClick, [this] { GoSceneReziAlbum(); }));
    if (ControlPreventTouch) ControlPreventTouch->SetPreventTouch(true);
    // Has to come before the music and the coroutine, as both use the fields it fills: endState
    // picks the track.
    ReadParameters(sceneParameters);
    SceneManager::InitBGMTime();
    SceneManager::PlayBGM(ResultMusic(endState));
    SceneManager::SetBgmPause(false);
    LoomTaskExtension::Run(SetupAsync(), VodiVoza::LoomTaskLevel::LEVEL_0);
}

engine::Task<void> SceneReziAlbumResult::SetupAsync() {
    engine::Ref<SceneReziAlbumResult> self(*this);
    if (ControlReziAlbumResultScore) ControlReziAlbumResultScore->SetupScore(ingameLogicList, endState, isNewRecord, oldUserAlbum);
    // The maximum falls by one for each newly reached lamp: going from 1 lamp to 3 gives 3 + 1 - 3
    // = 1, and with no new lamp it stays 3.
    PlayResult::ResultWidgetHelper::SetRewardStripMaxItemCount(ControlScrollRewardItemSimple, MaxLampItemCount + oldLampCount - newLampCount);
    // Goes before SetUILamp because it fills lampRewardList, which that step hands to the lamp
    // widget.
    auto rewards = SetRewardItemSimple();
    co_await rewards;
    if (!self) co_return;
    auto stages = SetUIStages();
    co_await stages;
    if (!self) co_return;
    auto dialogue = SetUIDialogue();
    co_await dialogue;
    if (!self) co_return;
    auto lamps = SetUILamp();
    co_await lamps;
    if (!self) co_return;
    auto result = ShowResult();
    co_await result;
    if (!self) co_return;
    auto levelUp = ShowLevelUp();
    co_await levelUp;
    if (!self) co_return;
    auto unlock = ShowUnlockAlbum();
    co_await unlock;
    if (!self) co_return;
    auto performer = PerformerEXPHelper::ShowPerformerEXPAsync(ControlPerformerEXP);
    co_await performer;
    // The reference is tested before the member is touched, since the scene may have been
    // destroyed during the last wait.
    if (self && ControlPreventTouch) ControlPreventTouch->SetPreventTouch(false);
}

// Gained items carry an ID and rewards a key, so each entry is looked up in the catalogue to
// compare keys. With a gain of 50 and a lamp reward of 30 under the same key, 20 stays. A reward
// of 50 or more removes the entry, and what exceeds the gain is not taken from another one.
void SceneReziAlbumResult::TakeLampRewardsOff(std::vector<Models::UpdatedUserItem>& items, const std::vector<Models::RewardItem>& lampRewards,
                                              const std::vector<Models::Item>& catalogue) {
    for (const Models::RewardItem& reward : lampRewards) {
        for (auto entry = items.begin(); entry != items.end(); ++entry) {
            const int64_t itemID = entry->UserItem.ItemID;
            const Models::Item* item = nullptr;
            for (const Models::Item& candidate : catalogue)
                if (candidate.ItemID == itemID) {
                    item = &candidate;
                    break;
                }
            // An ID the catalogue lacks gives no key to compare, so the entry is left as it is.
            if (!item) continue;
            if (item->Key != reward.Key() && !(reward.Key() == "fragment.soft" && item->Key == "fragment")) continue;
            entry->ItemAmount.AddAmount(-reward.Value);
            // Erasing invalidates the iterator; the break below leaves the loop before it could be
            // advanced.
            if (entry->ItemAmount.TotalAmount < 1) items.erase(entry);
            // Once per lamp reward: a soft fragment is not taken off a second entry as well.
            break;
        }
    }
}

engine::Task<void> SceneReziAlbumResult::SetRewardItemSimple() {
    // Without an album the list stays empty, and nothing is then taken off the gains.
    if (album) lampRewardList = Helper::ReziAlbumHelper::GetLampRewradList(*album, oldLampCount, newLampCount);
    if (const auto user = Global::User(); user && user->Items) TakeLampRewardsOff(PlayRewardItemList, lampRewardList, *user->Items);
    std::optional<Models::ItemAmount> point;
    if (teamCompetitionPoint) point = *teamCompetitionPoint;
    auto strip = PlayResult::ResultWidgetHelper::SetupRewardStrip(ControlScrollRewardItemSimple, PlayRewardItemList, std::move(point));
    co_await strip;
}

engine::Task<void> SceneReziAlbumResult::SetUIStages() {
    if (!album || !ControlReziAlbumResultStage) co_return;
    auto stages = ControlReziAlbumResultStage->SetupAsync(ingameLogicList, album->MapIDList, endState, *album);
    co_await stages;
}

engine::Task<void> SceneReziAlbumResult::SetUIDialogue() {
    engine::Ref<SceneReziAlbumResult> self(*this);
    engine::Ref<UI::ControlReziAlbumCharacterDialogue> dialogue = ControlReziAlbumCharacterDialogue;
    if (!album || !dialogue) co_return;
    // Set before CharacterKey is read for the load below. The line follows the same boundary as
    // the music: CLEAR and above is a success.
    dialogue->SetReziAlbumScriptItem(album->AlbumKey, endState >= IngameEndState::CLEAR ? "result_clear" : "result_fail");
    auto character = dialogue->SetCharacter(dialogue->CharacterKey(), false, nullptr);
    co_await character;
    // Both can disappear while the character loads, so both are tested.
    if (!self || !dialogue) co_return;
    // Invisible until it fades in beside the reveal.
    Story::CharacterViewHelper::SetCharacterAndDecorationColor(dialogue->ControlCharacter(), Util::ColorTransparentWhite);
}

engine::Task<void> SceneReziAlbumResult::SetUILamp() {
    if (!ControlReziAlbumResultLamp) co_return;
    // ShowResult repeats this condition, so lamps hidden here are not revealed later.
    if (endState < IngameEndState::CLEAR || !album) {
        ControlReziAlbumResultLamp->GetGameObject().SetActive(false);
        co_return;
    }
    auto lamp = ControlReziAlbumResultLamp->SetupLampAsync(*album, oldUserAlbum, lampRewardList);
    co_await lamp;
}

engine::Task<void> SceneReziAlbumResult::ShowResult() {
    engine::Ref<SceneReziAlbumResult> self(*this);
    // Starts as true, so that without an animation the wait at the end is over at once. It is
    // shared with the running task, which may still set it after this coroutine has returned
    // early.
    auto clipEnded = std::make_shared<bool>(true);
    if (AnimationReziAlbumResult) {
        *clipEnded = false;
        LoomTaskExtension::Run(Flagged(AnimationReziAlbumResult->ForcePlay(1.0f, std::string(ResultClipName), true, nullptr), clipEnded),
                               VodiVoza::LoomTaskLevel::LEVEL_0);
    }
    // Not awaited: the character fades in while the stages, the score and the lamps take their
    // turns below.
    LoomTaskExtension::Run(ShowCharacterAndDialogue(), VodiVoza::LoomTaskLevel::LEVEL_0);
    if (ControlReziAlbumResultStage) {
        auto stages = ControlReziAlbumResultStage->ShowStages();
        co_await stages;
        if (!self) co_return;
    }
    if (ControlReziAlbumResultScore) {
        auto score = ControlReziAlbumResultScore->ShowResult();
        co_await score;
        if (!self) co_return;
    }
    if (endState >= IngameEndState::CLEAR && ControlReziAlbumResultLamp && album) {
        auto lamp = ControlReziAlbumResultLamp->ShowLamp();
        co_await lamp;
        if (!self) co_return;
    }
    while (self && !*clipEnded) co_await engine::NextFrame();
}

engine::Task<void> SceneReziAlbumResult::ShowCharacterAndDialogue() {
    engine::Ref<UI::ControlReziAlbumCharacterDialogue> dialogue = ControlReziAlbumCharacterDialogue;
    if (!album || !dialogue) co_return;
    dialogue->ShowAutoScrollDialogue();
    auto fade = dialogue->ShowCharacterFadeIn();
    co_await fade;
}

engine::Task<void> SceneReziAlbumResult::ShowLevelUp() {
    engine::Ref<SceneReziAlbumResult> self(*this);
    // The default of 0 means no level-up; the level rewards are then not shown either, even if the
    // bag held some.
    if (updatedLevel <= 0) co_return;
    const bool isThumb = album && album->AlbumFingerMode == Models::AlbumFingerMode::THUMB;
    auto levelUp = PopupManager::ShowPopupAsync<PopupAquaLevelUp>(PopupAquaLevelUpArgs(isThumb, updatedLevel), true, IndicatorFlags::DO_NOT_OVERRIDE);
    co_await levelUp;
    if (!self || levelRewardItemlist.empty()) co_return;
    // Opened after the wait on the level-up popup, so the two come one after the other.
    auto rewards = PopupManager::ShowPopupAsync<PopupReward3>(PopupReward3Args(levelRewardItemlist), true, IndicatorFlags::DO_NOT_OVERRIDE);
    co_await rewards;
}

engine::Task<void> SceneReziAlbumResult::ShowUnlockAlbum() {
    if (Helper::ReziAlbumHelper::GetUnlockAlbumIDList().empty()) co_return;
    auto toast = ToastMessageManager::ToastMessageNormal(ToastMessage(L::Get("popup.unlockalbum.title"), 0.5f));
    co_await toast;
}

void SceneReziAlbumResult::GoSceneReziAlbum() {
    auto parameters = VodiVoza::UI::SceneParameters::Create();
    parameters->AddData("isNotUpdateInit", true);
    SceneManager::SceneTo<SceneReziAlbum>(parameters, VodiVoza::UI::SceneLoadingType::NONE, true);
}

void SceneReziAlbumResult::OnBackKey() {
    // Without a blocker in the template the key passes straight on to the button.
    if (ControlPreventTouch && ControlPreventTouch->IsPreventActive()) return;
    CButton::ClickIfShown(ButtonOK.Get());
}

}  // namespace Tonvale::UI
