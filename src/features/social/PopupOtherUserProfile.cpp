/*
 * Shows another player's profile in a popup: it fetches the profile by user ID, fills the player
 * card, play counts, constellation characters, character view and background, then plays the
 * opening animations. SetupAsync sends the request and stores the answer in the members, and
 * SetupOtherUserProfile, started from there, reads those members and runs the loads side by side.
 * A shared counter tells it when the loads have ended, and the loading overlay stays up until
 * then. The popup may be destroyed during a wait, so the coroutines that touch it afterwards hold
 * a Ref to it and test that first. Two buttons switch the home page between play counts and
 * characters, and a friend can be removed after a yes/no question.
 */
#include "features/social/PopupOtherUserProfile.h"

#include <algorithm>
#include <utility>

#include "engine/anim/Tween.h"
#include "engine/anim/TweenShortcuts.h"
#include "engine/base/Strings.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "features/social/ControlProfileConstellItem.h"
#include "features/social/ControlUserProfileUI.h"
#include "features/social/ProfilePlayCounts.h"
#include "features/story/characters/CharacterViewHelper.h"
#include "frame/indicator/ControlUserProfile.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "models/account/UserProfileBase.h"
#include "models/account/UserPublicProfile.h"
#include "models/characters/ConstellationCharacter.h"
#include "models/characters/UserConstellationCharacter.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/social/ApiFriendDelete.h"
#include "net/social/ApiPublicGetUserProfile.h"
#include "ui/kit/interactive/ControlBackgroundGenerator.h"
#include "ui/kit/interactive/ControlCopyUID.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/LoadingType.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

using VodiVoza::LoomTaskExtension;
using VodiVoza::LoomTaskLevel;
using VodiVoza::UI::IndicatorFlags;
using VodiVoza::UI::SceneManager;

namespace {

// Indexed by AnimationUiType in ClipName and by the position in AnimationUI elsewhere, so the
// order here must match both. A longer AnimationUI would read past the end of this array.
constexpr std::string_view OtherkClips[] = {"CTR_USERPROFILE_TAB_HOME", "CTR_USERPROFILE_PROFILE", "CTR_USERPROFILE_UID"};

// Gives an empty token when there is no current user, so requests can be built without a null
// check.
std::string OtherToken() {
    const auto user = Global::User();
    return user ? user->Token : std::string();
}

// OtherCounted by callbacks that may come after the waiting task is gone.
struct OtherLoadCounter {
    // Held through a shared_ptr because each callback copies the pointer. A late callback then
    // still increments a live integer, even after the coroutine that made the counter has ended.
    std::shared_ptr<int32_t> count = std::make_shared<int32_t>(0);
    std::function<void()> Callback() const {
        return [count = count] { ++*count; };
    }
};

// Calls onEnd once the task has finished, including when the task left early through co_return. A
// load with nothing to do therefore still counts towards the total.
engine::Task<void> OtherCounted(engine::Task<void> task, std::function<void()> onEnd) {
    co_await task;
    onEnd();
}

void OtherWrite(const engine::Ref<CRichText>& text, const std::string& value) {
    if (text) text->SetText(value);
}

void OtherShow(const engine::Ref<engine::RectTransform>& rect, bool on) {
    if (rect) rect->GetGameObject().SetActive(on);
}

}  // namespace

std::string_view PopupOtherUserProfile::ClipName(AnimationUiType type) { return OtherkClips[static_cast<size_t>(type)]; }

// ---- Creation ----

void PopupOtherUserProfile::Awake() {
    if (ButtonDeleteFriend)
        AddSubscription(ListenTo(*ButtonDeleteFriend, ButtonDeleteFriend->onClick, [this] { OnClickDeleteFriend(); }));
    // The close sound belongs to this button alone; the Close after a failed request plays none
    // here.
    if (ButtonBack)
        AddSubscription(ListenTo(*ButtonBack, ButtonBack->onClick, [this] {
            SceneManager::PlaySfx("sfx/sfx_prof_button_close");
            Close();
        }));
    if (UI && UI->ButtonHomePlayInfo)
        AddSubscription(ListenTo(*UI->ButtonHomePlayInfo, UI->ButtonHomePlayInfo->onClick, [this] { ClickButtonHomePlayInfo(true); }));
    if (UI && UI->ButtonHomeStellarInfo)
        AddSubscription(ListenTo(*UI->ButtonHomeStellarInfo, UI->ButtonHomeStellarInfo->onClick, [this] { ClickButtonReverseInfo(); }));
}

// ---- Opening ----

engine::Task<void> PopupOtherUserProfile::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupOtherUserProfile>> popupArgs) {
    engine::Ref<PopupOtherUserProfile> self = this;
    // The cast gives null for missing arguments or arguments of another type, and the request then
    // goes out with user ID -1.
    const auto* args = dynamic_cast<const PopupOtherUserProfileArgs*>(popupArgs.get());
    SceneManager::SetLoading(true, LoadingType::SIMPLE);
    auto request = std::make_shared<Api::ApiPublicGetUserProfile>(args ? args->OtherUserID : -1, OtherToken());
    // Each animation gets the clip at its own index, before the request is awaited.
    for (size_t i = 0; i < AnimationUI.size(); ++i)
        if (AnimationUI[i]) AnimationUI[i]->AnimationInit(0.0f, std::string(OtherkClips[i]), -1.0f);
    {
        auto task = request->Send();
        co_await task;
    }
    // The overlay is switched on through SceneManager and not through this popup, so it has to be
    // switched off even when the popup is gone. Otherwise it would stay over the screen.
    if (!self) {
        SceneManager::SetLoading(false, LoadingType::SIMPLE);
        co_return;
    }
    // A reply without the player's profile has nothing to show.
    if (!request->Response || !request->Response->IsSucceed || !request->UserProfile) {
        SceneManager::SetLoading(false, LoadingType::SIMPLE);
        // With no response at all the message stays empty, and the alert is still shown.
        std::string message = request->Response ? request->Response->Message : std::string();
        auto alert = PopupManager::ShowPopupAsync<PopupAlert>(PopupAlertArgs(std::move(message)), true, IndicatorFlags::DO_NOT_OVERRIDE);
        // The popup closes after the alert's task has ended, and only if it still exists by then.
        co_await alert;
        if (self) Close();
        co_return;
    }
    OtherUserProfileSimple = request->UserProfile;
    OtherUserPublicProfile = request->UserPublicProfile;
    // A list missing from the answer becomes an empty one, so the character cells treat it as
    // nothing owned. Missing best scores likewise become a default record.
    OtherUserRootCharacterItems = request->UserRootCharacterItems.value_or(std::vector<Models::UserItem>{});
    OtherUserConstellCharacters = request->UserConstellCharacters.value_or(std::vector<Models::UserConstellationCharacter>{});
    DarkAreaBestScores = request->DarkAreaBestScores.value_or(Models::DarkAreaBestScores{});
    friendState = request->FriendState;
    // Not awaited, so SetupAsync ends while the loads are still running. The overlay stays on here
    // on purpose: SetupOtherUserProfile takes it down.
    LoomTaskExtension::Run(SetupOtherUserProfile(), LoomTaskLevel::LEVEL_0);
}

engine::Task<void> PopupOtherUserProfile::SetupOtherUserProfile() {
    engine::Ref<PopupOtherUserProfile> self = this;
    // No null check is needed because SetupAsync has already turned away an answer without a
    // profile. The reference is used only before the first co_await.
    const Models::UserProfileBase& profile = *OtherUserProfileSimple;
    engine::Ref<ControlUserProfile> card = UI ? UI->ControlUserProfile : nullptr;
    if (card) {
        card->SetNickname(profile.Nickname);
        card->SetActiveThumbAstralRating(profile.ShowThumbRating);
        card->SetActiveMultiAstralRating(profile.ShowMultiRating);
        card->SetThumbAstralRating(profile.ThumbAstralRating);
        card->SetMultiAstralRating(profile.MultiAstralRating);
    }
    SetUIFriend();

    OtherLoadCounter loads;
    // Capturing loads by reference is fine because run is called only within this coroutine, while
    // loads is alive. What outlives it is the callback, which holds its own share of the count.
    const auto run = [&loads](engine::Task<void> task) {
        LoomTaskExtension::Run(OtherCounted(std::move(task), loads.Callback()), LoomTaskLevel::LEVEL_0);
    };
    run(LoadOtherUserProfile());
    run(LoadOtherUserCharacter());
    run(LoadOtherUserBackground());
    // The card's five loads take the callback themselves instead of going through OtherCounted.
    // Without a card, 5 is added at once, so the count reaches 3 + 5 = 8 either way. A load added
    // or removed here must be matched in the 5 and in LoadCount, or the wait ends early or never.
    if (card) {
        LoomTaskExtension::Run(card->LoadIcon(profile.IconKey, loads.Callback()), LoomTaskLevel::LEVEL_0);
        LoomTaskExtension::Run(card->LoadBorder(profile.IconBorderKey, loads.Callback()), LoomTaskLevel::LEVEL_0);
        LoomTaskExtension::Run(card->LoadTitle(profile.TitleKey, loads.Callback()), LoomTaskLevel::LEVEL_0);
        LoomTaskExtension::Run(card->LoadAquaLevelThumb(profile.AquaThumbLevel, loads.Callback()), LoomTaskLevel::LEVEL_0);
        LoomTaskExtension::Run(card->LoadAquaLevelMulti(profile.AquaMultiLevel, loads.Callback()), LoomTaskLevel::LEVEL_0);
    } else {
        *loads.count += 5;
    }
    {
        // The condition captures the shared count, not this popup, so it can still be checked
        // after the popup is destroyed.
        auto task = engine::WaitUntil([count = loads.count] { return *count >= LoadCount; });
        co_await task;
    }
    // Closed while loading or not, the overlay goes.
    SceneManager::SetLoading(false, LoadingType::SIMPLE);
    if (!self) co_return;

    // Touches are blocked from here until the clip at index 0 has ended.
    SetPreventTouch(true);
    CharacterLoadAnim();
    BackgroundLoadAnim();
    // The clips from index 1 on are started without waiting. The one at index 0 is awaited below
    // and so sets how long the opening lasts; if it is missing, the touch block is lifted straight
    // away.
    for (size_t i = 1; i < AnimationUI.size(); ++i)
        if (AnimationUI[i]) LoomTaskExtension::Run(AnimationUI[i]->ForcePlay(1.0f, std::string(OtherkClips[i]), true, nullptr), LoomTaskLevel::LEVEL_0);
    if (AnimationUI[0]) {
        auto task = AnimationUI[0]->ForcePlay(1.0f, std::string(OtherkClips[0]), true, nullptr);
        co_await task;
    }
    if (!self) co_return;
    SetPreventTouch(false);
    // Set last, so it stays unset when the request failed or the popup went away during the
    // opening.
    IsOpened = true;
}

// RECEIVED is the state of an established friend, so the delete group shows only for those.
void PopupOtherUserProfile::SetUIFriend() {
    if (ControlCopyUID && OtherUserProfileSimple) ControlCopyUID->SetUID(OtherUserProfileSimple->UID);
    if (GroupDeleteFriend) GroupDeleteFriend->SetActive(friendState == Models::FriendState::RECEIVED);
}

// Opens the home page on the play counts without a sound, then gives a cell to each released
// character, sorted by Order. The list of characters comes from the current user's data, while
// what is owned comes from the viewed player's answer. It ends when the cells have reported back,
// which holds the loading overlay until then.
engine::Task<void> PopupOtherUserProfile::LoadOtherUserProfile() {
    engine::Ref<PopupOtherUserProfile> self = this;
    ClickButtonHomePlayInfo(false);
    SetPlayInfo();

    // All cells are hidden first, so those not used below stay out of sight.
    for (const auto& cell : CTR_StellarItemList)
        if (cell) cell->GetGameObject().SetActive(false);
    const auto user = Global::User();
    if (!user || !user->ConstellationCharacters || !UI) co_return;
    // These pointers lead into the user's own list. They are used only before the co_await, and
    // each cell is handed a copy of its character.
    std::vector<const Models::ConstellationCharacter*> characters;
    for (const auto& character : *user->ConstellationCharacters)
        if (character.State == Models::StateType::RELEASED) characters.push_back(&character);
    // Characters with equal Order keep their order from the list: Orders 2, 1, 2 give the second,
    // the first, then the third.
    std::stable_sort(characters.begin(), characters.end(), [](const auto* a, const auto* b) { return a->Order < b->Order; });

    auto finished = std::make_shared<int32_t>(0);
    size_t placed = 0;
    for (const Models::ConstellationCharacter* character : characters) {
        std::shared_ptr<const Models::UserItem> ownedItem;
        // Ownership takes two steps: the character's root key finds the item in the current user's
        // item list, and that item's ItemID is then looked up among the viewed player's items. If
        // either step fails, ownedItem stays null.
        if (const Models::Item* root = FirstOf(user->Items, [&](const Models::Item& item) { return item.Key == character->RootCharacterKey; })) {
            const auto found = std::find_if(OtherUserRootCharacterItems.begin(), OtherUserRootCharacterItems.end(),
                                            [&](const Models::UserItem& item) { return item.ItemID == root->ItemID; });
            if (found != OtherUserRootCharacterItems.end()) ownedItem = std::make_shared<const Models::UserItem>(*found);
        }
        std::shared_ptr<const Models::UserConstellationCharacter> owned;
        // Despite its name, this is the viewed player's entry, not the current user's. It stays
        // null in owned when there is none.
        const auto mine = std::find_if(OtherUserConstellCharacters.begin(), OtherUserConstellCharacters.end(),
                                       [&](const Models::UserConstellationCharacter& entry) { return entry.ConstellationCharacterID == character->ID; });
        if (mine != OtherUserConstellCharacters.end()) owned = std::make_shared<const Models::UserConstellationCharacter>(*mine);

        engine::Ref<ControlProfileConstellItem> cell;
        // Existing cells are used first and copies of the template are made only beyond them. With
        // 3 usable cells and 5 characters, placed 0 to 2 take the existing ones, while 3 and 4 are
        // copied and appended to the list.
        if (placed < CTR_StellarItemList.size()) {
            cell = CTR_StellarItemList[placed];
        } else if (StellarItemTemplate) {
            engine::Ref<engine::GameObject> copy = engine::Instantiate(StellarItemTemplate->GetGameObject(), StellarItemTemplate->GetGameObject().Parent());
            if (copy) {
                copy->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
                copy->GetTransform().SetLocalScale(engine::Vector3::One());
                cell = copy->GetComponent<ControlProfileConstellItem>();
                CTR_StellarItemList.push_back(cell);
            }
        }
        if (!cell) continue;
        // Counted only once a cell is certain to run SetupAsync, so placed equals the number of
        // reports the wait below expects.
        ++placed;
        const size_t belong = static_cast<size_t>(character->Belong);
        // An unknown Belong, even a negative one, which becomes a huge size_t, fails the bound
        // check and the cell keeps its present parent.
        if (belong < UI->RectBelongs.size() && UI->RectBelongs[belong]) cell->GetGameObject().SetParent(&UI->RectBelongs[belong]->GetGameObject(), false);
        cell->GetGameObject().SetActive(true);
        LoomTaskExtension::Run(cell->SetupAsync(std::make_shared<const Models::ConstellationCharacter>(*character), std::move(ownedItem),
                                                std::move(owned), [finished] { ++*finished; }),
                               LoomTaskLevel::LEVEL_0);
    }
    // With no cell placed, 0 >= 0 holds and the wait has nothing to wait for.
    const int32_t expected = static_cast<int32_t>(placed);
    auto task = engine::WaitUntil([finished, expected] { return *finished >= expected; });
    co_await task;
}

// Without statistics the thumb block is shown and each count reads NONE. With them, IsThumb picks
// which of the two blocks is visible.
void PopupOtherUserProfile::SetPlayInfo() {
    if (!UI) return;
    const Models::UserPublicProfile* statistics = OtherUserPublicProfile.get();
    OtherShow(UI->RectThumbPlay, !statistics || statistics->IsThumb);
    OtherShow(UI->RectMultiPlay, statistics && !statistics->IsThumb);
    // Takes a pointer to a member, so one lambda can read whichever count is named and handles
    // missing statistics in a single place.
    const auto cell = [statistics](int64_t Models::UserPublicProfile::*count) {
        return statistics ? std::to_string(statistics->*count) : std::string(NONE);
    };
    OtherWrite(UI->TextTotalCntClearAchievement, cell(&Models::UserPublicProfile::TotalCntClearAchievement));
    for (const ProfilePlayCountRow& row : ProfilePlayCountRows(*UI))
        for (size_t column = 0; column < 4; ++column) OtherWrite((*row.texts)[column], cell(row.counts[column]));

    // A score of 0 means no record and is written as NONE, while 1200 is written as "1200". The
    // text is passed into the localised line.
    const auto best = [](std::string_view key, int64_t score) { return L::Get(key, score == 0 ? std::string(NONE) : std::to_string(score)); };
    OtherWrite(UI->TextDarkAreaBestScores[0], best("popup.userprofile.acc", DarkAreaBestScores.Acc));
    OtherWrite(UI->TextDarkAreaBestScores[1], best("popup.userprofile.thumb", DarkAreaBestScores.Thumb));
    OtherWrite(UI->TextDarkAreaBestScores[2], best("popup.userprofile.multi", DarkAreaBestScores.Multi));
}

// Replaces the character view. An earlier one is destroyed first and Character is cleared, so it
// stays null if the new view can't be made, and CharacterLoadAnim then does nothing.
engine::Task<void> PopupOtherUserProfile::LoadOtherUserCharacter() {
    engine::Ref<PopupOtherUserProfile> self = this;
    if (!RectCharacter || !OtherUserProfileSimple) co_return;
    if (Character) {
        engine::Destroy(&Character->GetGameObject());
        Character = nullptr;
    }
    engine::Ref<engine::GameObject> parent = &RectCharacter->GetGameObject();
    auto pending = Story::CharacterViewHelper::InstantiateCharacterAsync(engine::strings::ToLowerInvariant(OtherUserProfileSimple->CharacterSkinKey), parent);
    engine::Ref<engine::Component> view = co_await pending;
    // Members may be touched again only after this test, as the popup can go away while the view
    // is being made.
    if (!self || !view) co_return;
    Character = view;
    engine::GameObject& object = view->GetGameObject();
    object.SetParent(&RectCharacter->GetGameObject(), false);
    object.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    object.GetTransform().SetLocalScale(engine::Vector3::One());
    Story::CharacterViewHelper::Setup(*view, std::string(), 0, false);
    // Invisible until the opening fades it in.
    Story::CharacterViewHelper::SetCharacterAndDecorationColor(*view, engine::Color{1.0f, 1.0f, 1.0f, 0.0f});
}

// Keeps the background inactive while it is being set up; BackgroundLoadAnim turns it on once the
// loads are done. No member is used after the co_await, so no check of the popup is needed.
engine::Task<void> PopupOtherUserProfile::LoadOtherUserBackground() {
    if (!Background || !OtherUserProfileSimple) co_return;
    engine::Ref<ControlBackgroundGenerator> background = Background;
    background->GetGameObject().SetActive(false);
    auto task = background->SetupAsync(OtherUserProfileSimple->BackgroundKey);
    co_await task;
}

// Fades in the view that LoadOtherUserCharacter left at alpha 0, so without this call the
// character would remain invisible.
void PopupOtherUserProfile::CharacterLoadAnim() {
    if (!Character) return;
    Story::CharacterViewHelper::SetDecoration(*Character, true);
    LoomTaskExtension::Run(Story::CharacterViewHelper::FadeShowCharacterAndDecoration(Character, engine::Color::White(), CharacterAnimDelay, 1.0f),
                           LoomTaskLevel::LEVEL_0);
}

void PopupOtherUserProfile::BackgroundLoadAnim() {
    if (Background) Background->GetGameObject().SetActive(true);
}

void PopupOtherUserProfile::SetPreventTouch(bool on) {
    if (UI && UI->ImagePreventTouch) UI->ImagePreventTouch->GetGameObject().SetActive(on);
}

// ---- Pages ----

void PopupOtherUserProfile::MoveHomeMarker(const engine::Ref<engine::RectTransform>& target) {
    if (!UI || !UI->RectHomeSelected || !target) return;
    // Only x changes, and it is a local position, so the marker and its targets need parents that
    // share the same horizontal origin.
    engine::tweens::LocalMoveX(*UI->RectHomeSelected, target->LocalPosition().x, 0.1f);
}

// The sound is for real clicks; LoadOtherUserProfile passes false when it sets the starting page.
void PopupOtherUserProfile::ClickButtonHomePlayInfo(bool sound) {
    if (sound) SceneManager::PlaySfx("sfx/sfx_scroll_con");
    if (!UI) return;
    MoveHomeMarker(UI->RectPlayInfo);
    OtherShow(UI->RectHomePlayInfo, true);
    OtherShow(UI->RectHomeStellarInfo, false);
}

// Mirror of ClickButtonHomePlayInfo: exactly one of the two panels is left on, so a new panel has
// to be switched in both methods.
void PopupOtherUserProfile::ClickButtonReverseInfo() {
    SceneManager::PlaySfx("sfx/sfx_scroll_con");
    if (!UI) return;
    MoveHomeMarker(UI->RectStellarInfo);
    OtherShow(UI->RectHomeStellarInfo, true);
    OtherShow(UI->RectHomePlayInfo, false);
}

// ---- Ending the friendship ----

void PopupOtherUserProfile::OnClickDeleteFriend() { LoomTaskExtension::Run(DeleteFriendAsync(), LoomTaskLevel::LEVEL_0); }

// Asks first, then sends the request under the loading overlay. On success the popup stays open,
// with the delete group hidden and IsDeleteFriend set.
engine::Task<void> PopupOtherUserProfile::DeleteFriendAsync() {
    engine::Ref<PopupOtherUserProfile> self = this;
    if (!OtherUserProfileSimple) co_return;
    auto question = PopupManager::ShowPopupAsync<PopupYesNo>(PopupYesNoArgs(L::Get("popup.friend.friendddelete", OtherUserProfileSimple->Nickname)),
                                                             true, IndicatorFlags::DO_NOT_OVERRIDE);
    co_await question;
    if (!self) co_return;
    // A question that ended without a popup to read counts as a no.
    const PopupYesNo* answered = question.Popup();
    if (!answered || !answered->Result) co_return;
    // The request takes the UserID, not the UID that is shown for copying.
    auto request = std::make_shared<Api::ApiFriendDelete>(OtherUserProfileSimple->UserID, OtherToken());
    SceneManager::SetLoading(true, LoadingType::SIMPLE);
    {
        auto task = request->Send();
        co_await task;
    }
    // Taken down before the check of the popup, so the overlay never outlives the request.
    SceneManager::SetLoading(false, LoadingType::SIMPLE);
    if (!self) co_return;
    if (request->Response && request->Response->IsSucceed) {
        if (GroupDeleteFriend) GroupDeleteFriend->SetActive(false);
        IsDeleteFriend = true;
        co_return;
    }
    // Reached on refusal or when no response came, in which case the message is empty. The
    // friendship display is left as it was.
    PopupManager::ShowPopup<PopupAlert>(PopupAlertArgs(request->Response ? request->Response->Message : std::string()), true,
                                        IndicatorFlags::DO_NOT_OVERRIDE);
}

}  // namespace Tonvale::UI
