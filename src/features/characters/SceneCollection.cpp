/*
 * Runs the character collection: a list of released characters, the chosen one's figure, info
 * tabs, reverse state and story, and the popups opened from them. SetupUI routes the child
 * controls' callbacks to the OnClick methods, which check the press and start a coroutine for the
 * longer work. The selection is not stored here but read through Selected from the character view.
 * Longer transitions block touch, wait for the children, refresh what depends on them and then
 * release touch. Since the scene can be destroyed during a wait, coroutines that go on to use it
 * hold a reference and test it afterwards.
 */
#include "features/characters/SceneCollection.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/reactive/Observable.h"
#include "engine/render/Sprite.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/ScrollRect.h"
#include "features/characters/CharacterHelper.h"
#include "features/characters/CharacterRecords.h"
#include "features/characters/CollectionHelper.h"
#include "features/characters/collection/ControlCollectionCharacter.h"
#include "features/characters/collection/ControlCollectionInfo.h"
#include "features/characters/collection/ControlCollectionReverse.h"
#include "features/characters/collection/ControlCollectionScroll.h"
#include "features/characters/collection/ControlCollectionStoryItems.h"
#include "features/characters/PopupDressRoom.h"
#include "features/characters/PopupFavoriteSong.h"
#include "features/characters/PopupReverseReady.h"
#include "features/characters/PopupReverseReward.h"
#include "features/gacha/PopupReward3.h"
#include "features/lobby/SceneLobby.h"
#include "features/songs/ScenePlayList.h"
#include "frame/localisation/L.h"
#include "frame/popups/Indicator.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/scenes/SceneParameters.h"
#include "frame/tasks/LoomTask.h"
#include "frame/toasts/ToastMessage.h"
#include "frame/toasts/ToastMessageManager.h"
#include "frame/util/Global.h"
#include "frame/util/InvalidCastException.h"
#include "frame/util/Log.h"
#include "models/account/UserProfile.h"
#include "models/characters/CharacterAwaken.h"
#include "models/characters/CharacterConnection.h"
#include "models/characters/CharacterRewardSystem.h"
#include "models/characters/CharacterStory.h"
#include "models/characters/UserConstellationCharacter.h"
#include "models/items/Item.h"
#include "models/items/ProfileItemType.h"
#include "models/items/RewardItem.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/profile/ApiUserProfileSet.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/ControlPreventTouch.h"
#include "ui/kit/widgets/LoadingType.h"

namespace Tonvale::UI {

namespace {

using Helper::CharacterHelper;
using Helper::CollectionHelper;
using VodiVoza::UI::IndicatorFlags;
using VodiVoza::UI::SceneManager;
namespace SceneRecords = Helper::CharacterRecords;

// Matched by position with AnimationControllerList: controller 0 plays the first name, and so on.
// Reordering one without the other gives controllers the wrong animation.
constexpr std::array<std::string_view, 3> kCollectionAnimationNames = {"CTR_BACKBUTTON", "SCENE_COLLECTION_LEFT", "SCENE_COLLECTION_RIGHT"};

engine::Task<void> CollectionCountedTask(engine::Task<void> task, std::shared_ptr<size_t> finished) {
    co_await task;
    ++*finished;
}

// Starts the tasks in the same frame and ends when each has.
engine::Task<void> CollectionTogether(std::vector<engine::Task<void>> tasks) {
    // The counter is shared so that it lives as long as the longest holder, be it a started task
    // or this coroutine. An empty task list makes the count 0 and the loop ends without waiting a
    // frame.
    auto finished = std::make_shared<size_t>(0);
    const size_t count = tasks.size();
    for (engine::Task<void>& task : tasks) VodiVoza::LoomTaskExtension::Run(CollectionCountedTask(std::move(task), finished), VodiVoza::LoomTaskLevel::LEVEL_0);
    while (*finished < count) co_await engine::NextFrame{};
}

// The connection comes in as a shared pointer and stays in this coroutine's frame, so the object
// passed by reference to the dialog lives until the dialog ends, even if the pressed entry has
// been given another one.
engine::Task<void> CollectionConnectionDialog(engine::Ref<ControlCollectionCharacter> view, std::shared_ptr<const Models::CharacterConnection> connection) {
    if (!view || !connection) co_return;
    auto dialog = view->ConnectionDialog(*connection);
    co_await dialog;
}

void BindCollectionButton(engine::Component& owner, const engine::Ref<CButton>& button, std::function<void()> action) {
    if (button) owner.AddSubscription(button->OnClickAsObservable().Subscribe([action = std::move(action)](const engine::Unit&) { action(); }));
}

}  // namespace

std::string SceneCollection::AnimationName(size_t index) {
    return index < kCollectionAnimationNames.size() ? std::string(kCollectionAnimationNames[index]) : std::string();
}

IndicatorFlags SceneCollection::IndicatorFlags() const { return IndicatorFlags::VISIBLE_CURRENCY_ALL_INDICATOR; }

void SceneCollection::OnInit(const VodiVoza::UI::ISceneParameters& parameters) {
    // -1 stands for no target, and StartIndex then falls back to the representative character. A
    // missing value and one of the wrong type both end there, so a bad parameter does not keep the
    // scene from opening.
    int64_t target = -1;
    try {
        if (!parameters.GetData("constellationID", target)) target = -1;
    } catch (const VodiVoza::InvalidCastException&) {
        Log::Error("constellationID is not a 64-bit number");
        target = -1;
    }
    targetConstellationCharacterID = target;
    SceneManager::PlayBGM("bgm/constellation");
    // The controls get their callbacks and starting animation state before loading begins, since
    // InitialLoading plays those animations.
    SetupUI();
    Run(InitialLoading());
}

void SceneCollection::Run(engine::Task<void> task) { VodiVoza::LoomTaskExtension::Run(std::move(task), VodiVoza::LoomTaskLevel::LEVEL_0); }

void SceneCollection::SetPreventTouch(bool on) {
    if (ControlPreventTouch) ControlPreventTouch->SetPreventTouch(on);
}

// Null without a character view or before that view has a character, so callers test the result.
// The shared pointer keeps the old character alive if the selection changes during a caller's
// wait.
std::shared_ptr<const Models::ConstellationCharacter> SceneCollection::Selected() const {
    return ControlCollectionCharacter ? ControlCollectionCharacter->ConstellationCharacter : nullptr;
}

void SceneCollection::SetupUI() {
    // Puts the controllers at time 0 with speed -1, the direction AnimationFadeOut uses, so the
    // later fade in has somewhere to start from.
    for (size_t i = 0; i < AnimationControllerList.size(); ++i)
        if (AnimationControllerList[i]) AnimationControllerList[i]->AnimationInit(0.0f, AnimationName(i), -1.0f);
    if (ControlPreventTouch) ControlPreventTouch->AnimationInit(0.0f, -1.0f);

    if (ControlCollectionCharacter) ControlCollectionCharacter->SetOnClickAction([this] { Run(RefreshAllUI()); });
    if (ControlCollectionScroll) ControlCollectionScroll->InitAction([this](ControlCollectionScrollItem& entry) { OnClickSelectCharacter(entry); });
    if (ControlCollectionInfo)
        ControlCollectionInfo->SetOnClickAction([this](CollectionTabType tab) { OnClickChangeInfoTab(tab); },
                                                [this](ControlCollectionConnectionItem& entry) { OnClickConnection(entry); },
                                                [this](ControlCollectionStoryItem& entry) { OnClickStoryItem(entry); });
    if (ControlCollectionStory) ControlCollectionStory->SetOnClickAction([this] { OnClickCloseStory(); });

    BindCollectionButton(*this, ButtonBack, [this] { OnClickBackLobby(); });
    BindCollectionButton(*this, ButtonRepresentative, [this] { OnClickRepresentative(); });
    BindCollectionButton(*this, ButtonDressRoom, [this] { OnClickDressRoom(); });
    BindCollectionButton(*this, ButtonFavoriteSong, [this] { OnClickFavoriteSong(); });
    BindCollectionButton(*this, ButtonReverseReward, [this] { OnClickReverseReward(); });
    BindCollectionButton(*this, ButtonReverseReady, [this] { Run(ShowPopupReverseReady()); });
}

// Returns copies, so the list does not depend on the user's records staying as they are. The sort
// is stable: characters of equal Order keep the sequence they have in those records.
std::vector<Models::ConstellationCharacter> SceneCollection::ListedCharacters() {
    std::vector<Models::ConstellationCharacter> list;
    const auto user = Global::User();
    if (!user || !user->ConstellationCharacters) return list;
    for (const Models::ConstellationCharacter& character : *user->ConstellationCharacters)
        if (character.State == Models::StateType::RELEASED) list.push_back(character);
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.Order < b.Order; });
    return list;
}

// With a target of 0 or more the ID decides; below that, the root key of the profile's skin does.
// For target 7 in a list with IDs 3, 7 and 9 the result is 1. A character that is not listed gives
// 0, which is a valid index only if the list has entries, so the caller tests for an empty one
// first.
int32_t SceneCollection::StartIndex(const std::vector<Models::ConstellationCharacter>& list, int64_t targetID) {
    std::string rootKey;
    if (targetID < 0) {
        const auto user = Global::User();
        const Models::Item* skin = user && user->Profile() ? user->ItemOfKey(user->Profile()->CharacterSkinKey) : nullptr;
        if (!skin) return 0;
        rootKey = skin->RootCharacterKey;
    }
    for (size_t i = 0; i < list.size(); ++i)
        if (targetID >= 0 ? list[i].ID == targetID : list[i].RootCharacterKey == rootKey) return static_cast<int32_t>(i);
    return 0;
}

engine::Task<void> SceneCollection::InitialLoading() {
    engine::Ref<SceneCollection> self = this;
    loading = true;
    SetPreventTouch(true);
    constellationCharacterList = ListedCharacters();
    if (!constellationCharacterList.empty()) {
        const int32_t startIndex = StartIndex(constellationCharacterList, targetConstellationCharacterID);
        // A copy, since it is used again after the waits below.
        const Models::ConstellationCharacter first = constellationCharacterList[static_cast<size_t>(startIndex)];
        std::vector<engine::Task<void>> tasks;
        if (ControlCollectionScroll) tasks.push_back(ControlCollectionScroll->InitScrollList(constellationCharacterList, startIndex));
        if (ControlCollectionCharacter) tasks.push_back(ControlCollectionCharacter->RefreshCharacterAsync(first));
        if (ControlCollectionInfo) tasks.push_back(ControlCollectionInfo->RefreshInfoAsync(first));
        auto together = CollectionTogether(std::move(tasks));
        // List, figure and info load side by side, so the wait is as long as the slowest of them.
        // The reverse view and the buttons follow, because the buttons depend on the character
        // view having its character.
        co_await together;
        if (!self) co_return;
        if (ControlCollectionReverse) ControlCollectionReverse->RefreshReverse(first);
        if (ControlCollectionScroll && ControlCollectionScroll->ScrollCharacterList) {
            engine::ScrollRect& scroll = *ControlCollectionScroll->ScrollCharacterList;
            // The entries were just made: their layout first, so the position reads the list's real height.
            if (scroll.content) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*scroll.content);
            // Position 1 is the top of the list and 0 the bottom. Index 0 gives 1, and index 3 of
            // 12 gives 1 - 3/12 = 0.75. The divisor is not zero because this branch needs a list
            // with entries.
            scroll.SetVerticalNormalizedPosition(1.0f - static_cast<float>(startIndex) / static_cast<float>(constellationCharacterList.size()));
        }
        RefreshUI();
    }
    // The touch cover's own fade is started and left running; the scene's controllers begin one
    // interval later. This part runs for an empty list too, so the back button still becomes
    // usable.
    if (ControlPreventTouch) Run(ControlPreventTouch->AnimationFadeIn(nullptr));
    co_await engine::Delay(AnimationInterval);
    if (!self) co_return;
    auto fade = AnimationFadeIn(nullptr);
    co_await fade;
    if (!self) co_return;
    SetPreventTouch(false);
    loading = false;
}

engine::Task<void> SceneCollection::AnimationFadeIn(std::function<void()> onFinish) { return Fade(1.0f, std::move(onFinish)); }

engine::Task<void> SceneCollection::AnimationFadeOut(std::function<void()> onFinish) { return Fade(-1.0f, std::move(onFinish)); }

// Starts the controllers one interval apart and ends when the started ones have reported back.
// With three of them the starts fall at 0, 1 and 2 intervals. `onFinish` is not called if the
// scene goes away in between.
engine::Task<void> SceneCollection::Fade(float speed, std::function<void()> onFinish) {
    engine::Ref<SceneCollection> self = this;
    auto finished = std::make_shared<size_t>(0);
    size_t started = 0;
    // A copy, because the loop waits between entries and a change to the member would upset the
    // iteration. Empty entries are left out of `started`, or the wait below would never end.
    const std::vector<engine::Ref<::AnimationController>> controllers = AnimationControllerList;
    for (const auto& controller : controllers) {
        if (!controller) continue;
        ++started;
        Run(controller->ForcePlay(speed, std::string(), true, [finished] { ++*finished; }));
        co_await engine::Delay(AnimationInterval);
        if (!self) co_return;
    }
    while (*finished < started) {
        co_await engine::NextFrame{};
        if (!self) co_return;
    }
    if (onFinish) onFinish();
}

void SceneCollection::OnClickBackLobby() {
    SceneManager::PlaySfx("sfx/sfx_button_back");
    Run(BackLobbyAsync());
}

// The mirror of the opening: cover first, then the controllers, then the change of scene. Touch
// stays blocked on purpose of the order, as nothing here should be pressed once leaving has begun.
engine::Task<void> SceneCollection::BackLobbyAsync() {
    engine::Ref<SceneCollection> self = this;
    SetPreventTouch(true);
    if (ControlPreventTouch) Run(ControlPreventTouch->AnimationFadeOut(nullptr));
    co_await engine::Delay(AnimationInterval);
    if (!self) co_return;
    auto fade = AnimationFadeOut(nullptr);
    co_await fade;
    if (!self) co_return;
    SceneManager::SceneTo<SceneLobby>(nullptr, VodiVoza::UI::SceneLoadingType::NONE, true);
}

void SceneCollection::RefreshUI() {
    RefreshRepresentative();
    RefreshReverseReady();
}

void SceneCollection::RefreshRepresentative() {
    const auto selected = Selected();
    if (!ImageRepresentative) return;
    const bool representative = selected && CharacterHelper::IsCharacterRepresentative(selected->RootCharacterKey);
    ImageRepresentative->SetSprite(representative ? SpirteRepresentative : SpriteNotRepresentative);
}

// Shows the reverse entry while the current awakening has released steps left: at reverse 2 of 5
// it shows, at 5 of 5 it does not. A character the user does not own hides it. Costs are not
// looked at here; the popup has its own readiness test for its button.
void SceneCollection::RefreshReverseReady() {
    if (!RectReverseReady) return;
    const auto selected = Selected();
    const auto user = Global::User();
    bool shown = false;
    if (selected && user) {
        const Models::UserConstellationCharacter* owned = SceneRecords::OwnedOf(*user, selected->ID);
        const Models::CharacterAwaken* awaken = owned ? SceneRecords::AwakenOfRoot(*user, selected->RootCharacterKey, owned->CurrentAwaken) : nullptr;
        // `awaken` is non-null only when `owned` is, so the right side may read `owned` without
        // another test.
        shown = awaken && owned->CurrentReverse < awaken->ReleasedReverse;
    }
    RectReverseReady->GetGameObject().SetActive(shown);
}

void SceneCollection::OnClickRepresentative() {
    SceneManager::PlaySfx("sfx/sfx_cons_story");
    const auto selected = Selected();
    if (!selected || CharacterHelper::IsCharacterRepresentative(selected->RootCharacterKey)) return;
    Run(RepresentativeAsync());
}

engine::Task<void> SceneCollection::RepresentativeAsync() {
    engine::Ref<SceneCollection> self = this;
    const auto selected = Selected();
    const auto user = Global::User();
    if (!selected || !user || !ControlCollectionCharacter) co_return;
    SceneManager::SetLoading(true, LoadingType::SIMPLE);
    // Taken before the request and used again after it, so the profile is set to the skin that was
    // sent, even if the figure shows another by then.
    const std::string skinKey = ControlCollectionCharacter->GetCharacterSkinKey();
    Api::ApiUserProfileSet request(Models::ProfileItemType::PROFILE_CHARACTER, skinKey, user->Token);
    co_await request.Send();
    SceneManager::SetLoading(false, LoadingType::SIMPLE);
    if (!self) co_return;
    if (!request.Response || !request.Response->IsSucceed) {
        auto alert = PopupManager::ShowPopupAsync<PopupAlert>(PopupAlertArgs(request.Response ? request.Response->Message : std::string()), true,
                                                              IndicatorFlags::DO_NOT_OVERRIDE);
        co_await alert;
        co_return;
    }
    // The user is fetched again after the wait, and the local profile is changed before the
    // redraws below, so that they can pick up the new choice.
    if (const auto current = Global::User()) current->ChangeProfileItem(Models::ProfileItemType::PROFILE_CHARACTER, skinKey);
    if (ControlCollectionScroll) ControlCollectionScroll->RefreshScrollItems();
    const std::string name = CharacterHelper::GetCharacterNameFromCharacterKey(selected->RootCharacterKey);
    Run(ToastMessageManager::ToastMessageNormal(ToastMessage(L::Get("scene.constellation.representativeapply", name), 0.5f)));
    RefreshRepresentative();
    RefreshReverseReady();
}

void SceneCollection::OnClickDressRoom() { Run(ShowPopupDressRoom()); }

void SceneCollection::OnClickFavoriteSong() { Run(ShowPopupFavoriteSong()); }

engine::Task<void> SceneCollection::ShowPopupDressRoom() {
    engine::Ref<SceneCollection> self = this;
    const auto selected = Selected();
    const auto user = Global::User();
    if (!selected || !user) co_return;
    const Models::ConstellationCharacter character = *selected;
    // The root key's word is the fallback for a character that is not owned; for an owned one the
    // skin being worn replaces it.
    std::string skinName(CharacterHelper::CharacterWord(character.RootCharacterKey));
    if (const Models::UserConstellationCharacter* owned = SceneRecords::OwnedOf(*user, character.ID))
        skinName = std::string(CharacterHelper::CharacterWord(owned->CharacterSkinKey));
    SetPreventTouch(true);
    auto popup = PopupManager::ShowPopupAsync<PopupDressRoom>(PopupDressRoomArgs(skinName), true, IndicatorFlags::DO_NOT_OVERRIDE);
    co_await popup;
    if (!self) co_return;
    // The figure is reloaded only if the popup applied something. Touch stays blocked through the
    // reload, too, so no other character can be picked in the middle of it.
    if (popup.Popup() && popup.Popup()->IsApply && ControlCollectionCharacter) {
        auto refresh = ControlCollectionCharacter->RefreshCharacterAsync(character);
        co_await refresh;
        if (!self) co_return;
    }
    SetPreventTouch(false);
}

engine::Task<void> SceneCollection::ShowPopupFavoriteSong() {
    engine::Ref<SceneCollection> self = this;
    const auto selected = Selected();
    if (!selected) co_return;
    auto popup = PopupManager::ShowPopupAsync<PopupFavoriteSong>(PopupFavoriteSongArgs(selected->ID, L::Get("scene.constellation.gotoplaylist")), true,
                                                                 IndicatorFlags::DO_NOT_OVERRIDE);
    co_await popup;
    // Closing without a confirmed track leaves the scene as it is. Otherwise the track's ID
    // travels to the song list under the name "trackID".
    if (!self || !popup.Popup() || !popup.Popup()->Result) co_return;
    auto parameters = VodiVoza::UI::SceneParameters::Create();
    parameters->AddData("trackID", popup.Popup()->SelectedTrackID);
    SceneManager::SceneTo<ScenePlayList>(parameters, VodiVoza::UI::SceneLoadingType::NONE, true);
}

void SceneCollection::OnClickReverseReward() {
    SceneManager::PlaySfx("sfx/sfx_cons_info");
    Run(ReverseRewardAsync());
}

// Nothing of the scene is touched after the wait, so no reference to it is kept.
engine::Task<void> SceneCollection::ReverseRewardAsync() {
    const auto selected = Selected();
    if (!selected) co_return;
    auto popup = PopupManager::ShowPopupAsync<PopupReverseReward>(PopupReverseRewardArgs(selected->RootCharacterKey), true, IndicatorFlags::DO_NOT_OVERRIDE);
    co_await popup;
}

// Opens the reverse popup and, if a step was taken, plays the result: animation, rewards, then the
// redraws. The order lets the player see the step and its rewards before the info and the reverse
// view change. Without a step it ends with touch never having been blocked.
engine::Task<void> SceneCollection::ShowPopupReverseReady() {
    engine::Ref<SceneCollection> self = this;
    const auto selected = Selected();
    if (!selected) co_return;
    const Models::ConstellationCharacter character = *selected;
    auto popup = PopupManager::ShowPopupAsync<PopupReverseReady>(PopupReverseReadyArgs(character.RootCharacterKey), true, IndicatorFlags::DO_NOT_OVERRIDE);
    co_await popup;
    if (!self || !popup.Popup() || !popup.Popup()->IsReversed) co_return;

    SetPreventTouch(true);
    // The indicator is blocked separately from the scene; both are released together at the end,
    // after the last redraw.
    Indicator::SetPreventTouchIndiciatorAll(true);
    // Read after the popup, when CurrentReverse is taken to include the new step. The step itself
    // is therefore `reverse - 1`: going from 1 to 2 gives 2 here, animates step 1 and shows
    // RewardsForShow[1]. Both numbers are copied, so `owned` is not needed after the waits.
    const auto user = Global::User();
    const Models::UserConstellationCharacter* owned = user ? SceneRecords::OwnedOf(*user, character.ID) : nullptr;
    const int32_t reverse = owned ? owned->CurrentReverse : 0;
    const int32_t awakenNumber = owned ? owned->CurrentAwaken : 0;
    if (ControlCollectionReverse) {
        auto animation = ControlCollectionReverse->AnimationReverse(reverse - 1);
        co_await animation;
        if (!self) co_return;
    }
    const Models::CharacterAwaken* awaken = user ? SceneRecords::AwakenOfRoot(*user, character.RootCharacterKey, awakenNumber) : nullptr;
    const Models::CharacterRewardSystem* rewards = awaken ? SceneRecords::RewardSystemOf(*user, awaken->CharacterRewardSystemPk) : nullptr;
    // `reverse >= 1` comes first because 0 - 1 cast to size_t would be a huge index. Missing
    // rewards are logged, and the redraws below still take place.
    if (rewards && reverse >= 1 && static_cast<size_t>(reverse - 1) < rewards->RewardsForShow.size()) {
        const std::vector<Models::RewardItem> list = rewards->RewardsForShow[static_cast<size_t>(reverse - 1)];
        auto reward = PopupManager::ShowPopupAsync<PopupReward3>(PopupReward3Args(list), true, IndicatorFlags::DO_NOT_OVERRIDE);
        co_await reward;
        if (!self) co_return;
    } else {
        Log::Error("no rewards of reverse step {0} of {1}", reverse, character.RootCharacterKey);
    }
    if (ControlCollectionInfo) {
        auto info = ControlCollectionInfo->RefreshInfoAsync(character);
        co_await info;
        if (!self) co_return;
    }
    if (ControlCollectionReverse) ControlCollectionReverse->RefreshReverse(character);
    if (ControlCollectionScroll)
        if (ControlCollectionScrollItem* entry = ControlCollectionScroll->CurrentCollectionScrollItem()) entry->RefreshUI();
    RefreshRepresentative();
    RefreshReverseReady();
    Indicator::SetPreventTouchIndiciatorAll(false);
    SetPreventTouch(false);
}

void SceneCollection::OnClickChangeInfoTab(CollectionTabType tab) {
    if (!ControlCollectionInfo || ControlCollectionInfo->CurrentTab() == tab) return;
    SceneManager::PlaySfx("sfx/sfx_cons_button");
    Run(ChangeTabAsync(tab));
}

// ControlCollectionInfo is used without a test here; OnClickChangeInfoTab has made sure of it, and
// any new caller must do the same.
engine::Task<void> SceneCollection::ChangeTabAsync(CollectionTabType tab) {
    engine::Ref<SceneCollection> self = this;
    SetPreventTouch(true);
    auto change = ControlCollectionInfo->SetUITabAsync(tab);
    co_await change;
    if (self) SetPreventTouch(false);
}

// A press on the character already shown does nothing, not even a sound. The comparison uses the
// root key. The character is handed on by value, so the coroutine does not depend on the list
// entry.
void SceneCollection::OnClickSelectCharacter(ControlCollectionScrollItem& entry) {
    const auto selected = Selected();
    if (!entry.ConstellationCharacter || (selected && selected->RootCharacterKey == entry.ConstellationCharacter->RootCharacterKey)) return;
    SceneManager::PlaySfx("sfx/sfx_cons_button");
    Run(SelectCharacterAsync(*entry.ConstellationCharacter));
}

engine::Task<void> SceneCollection::SelectCharacterAsync(Models::ConstellationCharacter character) {
    engine::Ref<SceneCollection> self = this;
    SetPreventTouch(true);
    std::vector<engine::Task<void>> tasks;
    if (ControlCollectionCharacter) tasks.push_back(ControlCollectionCharacter->RefreshCharacterAsync(character));
    if (ControlCollectionInfo) tasks.push_back(ControlCollectionInfo->RefreshInfoAsync(character));
    // Called directly and before the wait, so the list marks the new character at once while
    // figure and info are still loading.
    if (ControlCollectionScroll) ControlCollectionScroll->SetSelectedItem(character);
    auto together = CollectionTogether(std::move(tasks));
    co_await together;
    if (!self) co_return;
    if (ControlCollectionInfo) {
        auto profile = ControlCollectionInfo->SetUITabAsync(CollectionTabType::PROFILE);
        co_await profile;
        if (!self) co_return;
    }
    if (ControlCollectionReverse) ControlCollectionReverse->RefreshReverse(character);
    // These read Selected, so they wait until the character view has finished its refresh.
    RefreshRepresentative();
    RefreshReverseReady();
    SetPreventTouch(false);
}

void SceneCollection::OnClickStoryItem(ControlCollectionStoryItem& entry) {
    // While a dialog runs, or for an entry without a story, the press is answered with a different
    // sound and changes nothing.
    if (!ControlCollectionCharacter || ControlCollectionCharacter->IsDialogProgressing || !entry.CurrentCharacterStory) {
        SceneManager::PlaySfx("sfx/sfx_keyboard_f");
        return;
    }
    SceneManager::PlaySfx("sfx/sfx_cons_story");
    if (ControlCollectionCharacter->RectLock) ControlCollectionCharacter->RectLock->GetGameObject().SetActive(false);
    if (ControlCollectionStory) ControlCollectionStory->SetStory(*entry.CurrentCharacterStory);
    // Saved before the redraws: the entry, the list item and the alarm below can then reflect that
    // the story has been seen.
    CollectionHelper::SaveStoryShown(*entry.CurrentCharacterStory);
    entry.RefreshUI();
    ControlCollectionCharacter->ResetCharacter();
    if (ControlCollectionScroll)
        if (ControlCollectionScrollItem* item = ControlCollectionScroll->CurrentCollectionScrollItem()) item->RefreshUI();
    if (ControlCollectionInfo) ControlCollectionInfo->RefreshAlarm();
    Run(OpenStoryAsync());
}

engine::Task<void> SceneCollection::OpenStoryAsync() {
    engine::Ref<SceneCollection> self = this;
    SetPreventTouch(true);
    std::vector<engine::Task<void>> tasks;
    // The scene's controls fade out while the story opens and the figure moves to its story place.
    // CloseStoryAsync reverses the three and also resets the lock that OnClickStoryItem hid.
    tasks.push_back(AnimationFadeOut(nullptr));
    if (ControlCollectionStory) tasks.push_back(ControlCollectionStory->AnimationOpenStory(nullptr));
    if (ControlCollectionCharacter) tasks.push_back(ControlCollectionCharacter->CharacterMoveStoryPivot(nullptr));
    auto together = CollectionTogether(std::move(tasks));
    co_await together;
    if (self) SetPreventTouch(false);
}

void SceneCollection::OnClickCloseStory() {
    SceneManager::PlaySfx("sfx/sfx_cons_story");
    Run(CloseStoryAsync());
}

engine::Task<void> SceneCollection::CloseStoryAsync() {
    engine::Ref<SceneCollection> self = this;
    SetPreventTouch(true);
    std::vector<engine::Task<void>> tasks;
    tasks.push_back(AnimationFadeIn(nullptr));
    if (ControlCollectionCharacter) tasks.push_back(ControlCollectionCharacter->CharacterMoveDefaultPivot(nullptr));
    if (ControlCollectionStory) tasks.push_back(ControlCollectionStory->AnimationCloseStory(nullptr));
    if (ControlCollectionCharacter) tasks.push_back(ControlCollectionCharacter->CharacterResetLock());
    auto together = CollectionTogether(std::move(tasks));
    co_await together;
    if (self) SetPreventTouch(false);
}

void SceneCollection::OnClickConnection(ControlCollectionConnectionItem& entry) {
    if (!ControlCollectionCharacter || ControlCollectionCharacter->IsDialogProgressing || !entry.CharacterConnection) {
        SceneManager::PlaySfx("sfx/sfx_keyboard_f");
        return;
    }
    SceneManager::PlaySfx("sfx/sfx_scroll_con");
    if (ControlCollectionInfo) ControlCollectionInfo->SetSelectedConnectionItem(entry);
    // Held by its own pointer, as the dialog runs on after this method has returned.
    const std::shared_ptr<const Models::CharacterConnection> connection = entry.CharacterConnection;
    CollectionHelper::SaveConnectionShown(*connection);
    entry.RefreshUI();
    if (ControlCollectionScroll)
        if (ControlCollectionScrollItem* item = ControlCollectionScroll->CurrentCollectionScrollItem()) item->RefreshUI();
    // Not awaited, and touch is not blocked: further connections or stories are turned away by the
    // IsDialogProgressing test as long as the view reports a dialog.
    Run(CollectionConnectionDialog(ControlCollectionCharacter, connection));
    if (ControlCollectionInfo) ControlCollectionInfo->RefreshAlarm();
}

// Run when the character view reports a change through its click action. The character is copied
// so the info refresh keeps a steady object over its wait.
engine::Task<void> SceneCollection::RefreshAllUI() {
    engine::Ref<SceneCollection> self = this;
    const auto selected = Selected();
    if (!selected) co_return;
    const Models::ConstellationCharacter character = *selected;
    SceneManager::SetLoading(true, LoadingType::SIMPLE);
    if (ControlCollectionReverse) ControlCollectionReverse->RefreshReverse(character);
    if (ControlCollectionScroll)
        if (ControlCollectionScrollItem* item = ControlCollectionScroll->CurrentCollectionScrollItem()) item->RefreshUI();
    if (ControlCollectionCharacter) ControlCollectionCharacter->RefreshUI();
    RefreshRepresentative();
    RefreshReverseReady();
    if (ControlCollectionInfo) {
        auto info = ControlCollectionInfo->RefreshInfoAsync(character);
        co_await info;
    }
    // Reached whether or not the scene still exists, since the call needs no member; leaving early
    // after the wait would keep the loading cover up.
    SceneManager::SetLoading(false, LoadingType::SIMPLE);
    (void)self;
}

}  // namespace Tonvale::UI
