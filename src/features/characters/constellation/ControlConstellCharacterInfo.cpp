/*
 * Drives the character panel over the constellation map: showing one character, filling its tabs,
 * and handling its buttons, dialogue and change of skin. InitCharacterInfo takes a portrait,
 * derives the character's keys, loads the figure, then runs Refresh to fill the widgets and FadeIn
 * to play them in; ClickButtonBack plays FadeOut and hides the panel. Button handlers start
 * coroutines that share SelectedPortrait, the looked-up records, tabInfoType, CharacterSkinKey and
 * Character. A coroutine that needs the panel after a wait holds a Ref to it and checks that Ref
 * again first, because the panel may be destroyed meanwhile. The longer transitions block touches
 * on the map and release them at the end.
 */
#include "features/characters/constellation/ControlConstellCharacterInfo.h"

#include <array>
#include <random>
#include <string_view>
#include <utility>

#include "engine/anim/Tween.h"
#include "engine/anim/TweenShortcuts.h"
#include "engine/anim/UiEffects.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/reactive/Observable.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "features/characters/CharacterHelper.h"
#include "features/characters/CharacterRecords.h"
#include "features/characters/ConstellationHelper.h"
#include "features/characters/ControlPortrait.h"
#include "features/characters/ControllInfoSkillItem.h"
#include "features/characters/PopupDressRoom.h"
#include "features/characters/PopupFavoriteSong.h"
#include "features/characters/constellation/SceneConstellation4.h"
#include "features/gacha/items/ItemHelper.h"
#include "features/songs/ScenePlayList.h"
#include "features/story/characters/CharacterViewHelper.h"
#include "frame/localisation/L.h"
#include "frame/popups/Indicator.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/scenes/SceneParameters.h"
#include "frame/services/AmplitudeEvents.h"
#include "frame/services/AmplitudeManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/toasts/ToastMessage.h"
#include "frame/toasts/ToastMessageManager.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "frame/util/Util.h"
#include "models/account/UserProfile.h"
#include "models/characters/CharacterAwaken.h"
#include "models/characters/ConstellationCharacter.h"
#include "models/characters/UserConstellationCharacter.h"
#include "models/items/Item.h"
#include "models/items/ProfileItemType.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/profile/ApiUserProfileSet.h"
#include "ui/kit/interactive/ControlAutoScrollDialog.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/tutorial/ControlEventPopup.h"
#include "ui/kit/tutorial/ControlTutorialAnimation.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/LoadingType.h"

namespace Tonvale::UI {

namespace {

using VodiVoza::UI::IndicatorFlags;
using VodiVoza::UI::SceneManager;
namespace PanelRecords = Helper::CharacterRecords;

// Indexed in step with AnimationUI: entry i is the animation name played on controller i, so
// reordering either one without the other plays the wrong animation.
constexpr std::array<std::string_view, 5> kUiNames = {"CTR_CONSTELLATION_CHARACTERINFO_BG", "CTR_CONSTELLATION_CHARACTERINFO_TAB",
                                                      "CTR_CONSTELLATION_CHARACTERINFO_CHARACTER", "CTR_CONSTELLATION_CHARACTERINFO_UIRIGHT",
                                                      "CTR_BACKBUTTON"};
// Indexed by the numeric value of TabInfoType as well as by position in AnimationTab, so the order
// here has to follow the enum.
constexpr std::array<std::string_view, 4> kTabNames = {"CTR_CONSTELLATION_TABPROFILE", "CTR_CONSTELLATION_TABINFOSKILL", "CTR_CONSTELLATION_TABSTORY",
                                                       "CTR_CONSTELLATION_TABCONNECTION"};

// A null rect is skipped, which lets callers toggle optional parts without testing them first.
void ShowPart(const engine::Ref<engine::RectTransform>& rect, bool on) {
    if (rect) rect->GetGameObject().SetActive(on);
}

// Switches the whole GameObject that carries the component, not just the component, so children
// and sibling components go with it.
template <class T>
void ShowComponent(const engine::Ref<T>& component, bool on) {
    if (component) component->GetGameObject().SetActive(on);
}

void SetPanelText(const engine::Ref<CRichText>& text, const std::string& value) {
    if (text) text->SetText(value);
}

// Wraps a task that nobody awaits so that its end can still be observed: the waiter counts what it
// started and polls until the counter matches. The counter is shared by pointer because the waiter
// can return early when the panel is destroyed while the wrapped tasks are still running.
engine::Task<void> PanelCounted(engine::Task<void> task, std::shared_ptr<size_t> finished) {
    co_await task;
    ++*finished;
}

// UNLOCKABLE still counts as locked: the character can be unlocked but has not been yet, so it
// keeps the locked look and takes no taps.
bool IsLocked(ConstellState state) { return state == ConstellState::LOCK || state == ConstellState::UNLOCKABLE; }

}  // namespace

// An index past the table gives an empty string instead of reading out of range, so AnimationUI
// may hold more controllers than there are names.
std::string ControlConstellCharacterInfo::AnimationUiName(size_t index) {
    return index < kUiNames.size() ? std::string(kUiNames[index]) : std::string();
}

std::string ControlConstellCharacterInfo::AnimationTabName(size_t index) {
    return index < kTabNames.size() ? std::string(kTabNames[index]) : std::string();
}

// Starts the task without waiting for it, which is what click callbacks need since they cannot
// await. A caller that must know when the task ends wraps it in PanelCounted first.
void ControlConstellCharacterInfo::Run(engine::Task<void> task) {
    VodiVoza::LoomTaskExtension::Run(std::move(task), VodiVoza::LoomTaskLevel::LEVEL_0);
}

// Also hides ButtonDialog, which PlayScriptRows shows along with a dialogue row.
// IsDialogProgressing is left alone here; CharacterTouched clears it once its rows have finished.
void ControlConstellCharacterInfo::StopDialog() {
    if (CTR_Dialog) CTR_Dialog->StopDialog();
    ShowComponent(ButtonDialog, false);
}

// While the panel lives, each path that passes true has to reach a call with false, early exits
// included, or the map stays deaf to touches. ClickButtonDressRoom does this when the new skin
// yields no figure.
void ControlConstellCharacterInfo::BlockMap(bool on) {
    if (Constellation) Constellation->SetPreventTouch(on);
}

// The dialogue is stopped before the action runs, so an action never starts with the old line
// still playing when stopDialog is set. An empty action is allowed and makes the button one that
// only stops the dialogue. The callback captures the panel as a plain pointer, hence the
// subscription is handed to AddSubscription to be kept with the panel.
void ControlConstellCharacterInfo::Bind(const engine::Ref<CButton>& button, bool stopDialog, std::function<void()> action) {
    if (!button) return;
    AddSubscription(button->OnClickAsObservable().Subscribe([this, stopDialog, action = std::move(action)](const engine::Unit&) {
        if (stopDialog) StopDialog();
        if (action) action();
    }));
}

// Hides the panel until InitCharacterInfo shows it, and wires the buttons once. Loop indices are
// captured by value, so each tab or skill button keeps its own number.
void ControlConstellCharacterInfo::Awake() {
    ShowPart(RectMain, false);
    Bind(ButtonDressRoom, true, [this] { Run(ClickButtonDressRoom()); });
    for (int32_t i = 0; i < TabCount; ++i) Bind(ButtonTabInfo[static_cast<size_t>(i)], true, [this, i] { Run(ClickButtonTabInfo(i)); });
    Bind(ButtonBack, true, [this] { Run(ClickButtonBack()); });
    Bind(ButtonTutorial, false, [this] { Run(ShowTutorial()); });
    for (size_t i = 0; i < ButtonInfoSkill.size(); ++i) Bind(ButtonInfoSkill[i], true, [this, i] { ClickButtonInfoSkill(static_cast<int32_t>(i)); });
    Bind(ButtonFavoriteMusic, true, [this] { Run(ClickButtonFavoriteMusic()); });
    Bind(ButtonDialog, true, nullptr);
    // Does not stop the dialogue up front, because ClickButtonCharacter looks at whether a
    // dialogue is running to choose between ending it and starting a new one. Stopping it here
    // would hide that and every tap would start another line.
    Bind(ButtonCharacter, false, [this] { ClickButtonCharacter(); });
    Bind(ButtonRepresentative, true, [this] { Run(ClickButtonRepresentative()); });
    Bind(ButtonUnlock, true, [this] { Run(ClickButtonCharacterUnlock()); });
    Bind(ButtonReversePopup, true, [this] { Run(ClickButtonReversePopup()); });
    Bind(ButtonReverseOK, true, [this] { Run(ClickButtonReverseOk()); });
    Bind(ButtonReverseBack, true, [this] { Run(ClickButtonStellarBack()); });
    Bind(ButtonReverseInfo, true, [this] { Run(ClickButtonStellarUpInfo()); });
    Bind(ButtonCloseReverseInfo, true, [this] { ClickButtonCloseStellarUpInfo(); });
    Bind(ButtonStoryBack, true, [this] { Run(ClickButtonStoryBack()); });
}

// Without a selected portrait the state is LOCK, so the rest of the panel falls back to the locked
// look rather than needing its own null test.
ConstellState ControlConstellCharacterInfo::PortraitState() const { return SelectedPortrait ? SelectedPortrait->State : ConstellState::LOCK; }

// Takes copies of the user's records, so a later change to the user's data is not seen until this
// runs again. Both fields are cleared first: with no user, no character or no owned record they
// stay null instead of keeping the previous character's values. The awaken record is looked up
// only through an owned one, since it depends on that record's CurrentAwaken.
void ControlConstellCharacterInfo::LookUpOwned() {
    CurrentUserConstellationCharacter.reset();
    CurrentCharacterAwaken.reset();
    const auto user = Global::User();
    if (!user || !CurrentConstellationCharacter) return;
    if (const Models::UserConstellationCharacter* owned = PanelRecords::OwnedOf(*user, CurrentConstellationCharacter->ID)) {
        CurrentUserConstellationCharacter = std::make_shared<const Models::UserConstellationCharacter>(*owned);
        if (const Models::CharacterAwaken* awaken = PanelRecords::AwakenOfRoot(*user, RootCharacterKey, owned->CurrentAwaken))
            CurrentCharacterAwaken = std::make_shared<const Models::CharacterAwaken>(*awaken);
    }
}

// Rebuilds the panel for one portrait, from clearing the old character to the fade-in. The map
// stays blocked from the start until the fade has ended, so a second portrait cannot be tapped on
// it halfway. A null portrait returns before anything is changed or blocked.
engine::Task<void> ControlConstellCharacterInfo::InitCharacterInfo(engine::Ref<ControlPortrait> portrait) {
    engine::Ref<ControlConstellCharacterInfo> self = this;
    if (!portrait) co_return;
    // Each character opens on the profile tab; SetTabInfo, reached at the end of FadeIn, reads
    // this to decide which page to show again after all pages are hidden below.
    tabInfoType = TabInfoType::PROFILE;
    BlockMap(true);
    SelectedPortrait = portrait;
    CurrentUserConstellationCharacter.reset();
    // The old figure is destroyed and the reference cleared before the load below suspends, so
    // nothing that runs during the wait can touch a destroyed view.
    if (engine::GameObject* previous = Story::CharacterViewHelper::ObjectOf(Character)) engine::Destroy(previous);
    Character = nullptr;

    // The other keys are built from this one. With a key of abc, the root key becomes
    // rootcharacter.abc and the fallback skin further down becomes character.abc.
    CharacterKey = portrait->CharacterKey;
    RootCharacterKey = "rootcharacter." + CharacterKey;
    ShowPart(RectSelectTabInfo, false);
    ShowComponent(ButtonDialog, false);
    for (size_t i = 0; i < AnimationUI.size(); ++i)
        if (AnimationUI[i]) AnimationUI[i]->AnimationInit(0.0f, AnimationUiName(i), -1.0f);
    for (size_t i = 0; i < AnimationTab.size(); ++i)
        if (AnimationTab[i]) AnimationTab[i]->AnimationInit(0.0f, AnimationTabName(i), -1.0f);
    // A page shows only while it is the current tab, so that a hidden one takes no taps.
    for (const auto& page : RectTabInfo) ShowPart(page, false);
    // The overlays of the previous character go with it.
    ShowPart(RectReversePopup, false);
    ShowPart(RectStellarReturnInfo, false);
    ShowPart(RectStory, false);

    CurrentConstellationCharacter.reset();
    const auto user = Global::User();
    const Models::ConstellationCharacter* character =
        user ? FirstOf(user->ConstellationCharacters, [&](const Models::ConstellationCharacter& c) { return c.RootCharacterKey == RootCharacterKey; })
             : nullptr;
    if (character) CurrentConstellationCharacter = std::make_shared<const Models::ConstellationCharacter>(*character);
    // Needs RootCharacterKey and CurrentConstellationCharacter to be set already, and must come
    // before the skin is chosen, because an owned character is shown in the skin stored in its
    // record.
    LookUpOwned();

    // An owned character appears in its recorded skin; one that is not owned appears in the skin
    // named directly after its key.
    const std::string skin = CurrentUserConstellationCharacter ? CurrentUserConstellationCharacter->CharacterSkinKey : "character." + CharacterKey;
    engine::Ref<ControlCharacterBase> view = co_await Story::CharacterViewHelper::InstantiateCharacter(skin);
    if (!self) co_return;
    // The load can give no object, in which case the panel still opens with its texts and simply
    // has no figure. Scale and position are reset after reparenting so that the figure sits at the
    // origin of RectCharacter whatever values it was created with.
    if (engine::GameObject* object = Story::CharacterViewHelper::ObjectOf(view)) {
        if (RectCharacter) object->SetParent(&RectCharacter->GetGameObject(), false);
        object->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
        object->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
        object->SetActive(true);
    }
    Character = view;
    CharacterSkinKey = skin;
    Story::CharacterViewHelper::Setup(Character, CharacterSkinKey, 0, false);
    // Shown only after the figure has been loaded and set up, so the panel does not appear with an
    // empty place where the character belongs.
    ShowPart(RectMain, true);

    auto refresh = Refresh();
    co_await refresh;
    if (!self) co_return;
    auto fade = FadeIn();
    co_await fade;
    if (!self) co_return;
    BlockMap(false);
}

// Brings all widgets up to date with the user's data without changing character, tab or figure.
// The order matters: the records are copied again and the portrait refreshed before
// SetCharacterState reads the portrait's state, and the later setters use those same records.
engine::Task<void> ControlConstellCharacterInfo::Refresh() {
    engine::Ref<ControlConstellCharacterInfo> self = this;
    LookUpOwned();
    if (SelectedPortrait) SelectedPortrait->Refresh();
    SetCharacterState(PortraitState());
    SetProfileUI();
    SetInfoSkillUI();
    auto progress = SetProgress();
    co_await progress;
    if (!self) co_return;
    auto stories = InitStoryAsync();
    co_await stories;
    if (!self) co_return;
    SetConnectionUI();
}

// Switches the panel between its locked and unlocked looks. LOCK tells how the character's default
// skin is obtained, or that it cannot be when the user data holds no such item; UNLOCKABLE shows a
// fixed prompt instead. The lock image belongs to LOCK alone.
void ControlConstellCharacterInfo::SetCharacterState(ConstellState state) {
    const auto user = Global::User();
    const bool locked = IsLocked(state);
    ShowPart(RectCharacterUnlock, locked);
    if (state == ConstellState::LOCK) {
        const Models::Item* skinItem = user && CurrentConstellationCharacter ? user->ItemOfKey(CurrentConstellationCharacter->DefaultCharacterSkinKey) : nullptr;
        SetPanelText(TextUnlock, skinItem ? ItemHelper::GetIsGetItemDescriptionString(*skinItem) : L::Get("popup.userprofile.cannotobtain"));
    } else if (state == ConstellState::UNLOCKABLE) {
        SetPanelText(TextUnlock, L::Get("scene.constellation.unlockable"));
    }
    ShowComponent(ImageViziLock, state == ConstellState::LOCK);
    if (!locked) LookUpOwned();
    // The unlocked background is earned by progress, not by ownership: it needs an awaken level
    // above 0 or a reverse of 3 or more. An owned character with awaken 0 and reverse 2 still gets
    // the locked background; at reverse 3 it changes.
    bool unlockBackground = false;
    if (!locked && CurrentUserConstellationCharacter)
        unlockBackground = CurrentUserConstellationCharacter->CurrentAwaken > 0 || CurrentUserConstellationCharacter->CurrentReverse > 2;
    ShowPart(RectUnlockBG, unlockBackground);
    ShowPart(RectLockBG, !unlockBackground);
    ShowPart(RectRepresentative, !locked);
    ShowPart(RectLeftButton, !locked);
    Story::CharacterViewHelper::Setup(Character, CharacterSkinKey, locked ? LockEmotion : 0, false);
    // An unlocked figure is left fully transparent here and a locked one in its fade colour; the
    // fade in FadeIn then brings either to its visible colour.
    Story::CharacterViewHelper::SetCharacterAndDecorationColor(Character, locked ? LockFadeColor : Util::ColorTransparentWhite);

    // Compares root characters, not skins, so the mark shows whichever skin of this character is
    // on the profile. A user without a profile, or a profile skin that is not among the items,
    // leaves the mark hidden.
    const Models::Item* worn = user && user->Profile() ? user->ItemOfKey(user->Profile()->CharacterSkinKey) : nullptr;
    ShowComponent(ImgeRepresentativeMark, worn != nullptr && worn->RootCharacterKey == RootCharacterKey);
    ShowComponent(ButtonReversePopup, IsOwned());
}

// Fills in name, titles, level, experience bar and reverse jewels. The normal gradient and the
// hidden reverse marks are set first as a baseline, because the path for a character that is not
// owned returns early and must not inherit the previous character's marks.
engine::Task<void> ControlConstellCharacterInfo::SetProgress() {
    if (UIGradientExp) {
        UIGradientExp->color1 = GradientLeft;
        UIGradientExp->color2 = GradientRight;
    }
    ShowPart(RectCanReverse, false);
    ShowPart(RectReverseLevelUp, false);
    const std::string lowered = engine::strings::ToLowerInvariant(CharacterKey);
    SetPanelText(TextCharacterName, L::Get("character." + CharacterKey));
    SetPanelText(TextCharacterTitle, L::Get("profile." + lowered + ".title"));
    if (ImageElement && CurrentConstellationCharacter) {
        ImageElement->SetSprite(Helper::CharacterHelper::GetCharacterElementSprite(CurrentConstellationCharacter->Element));
    }
    const std::string say = L::Get("profile." + CharacterKey + ".say");
    SetPanelText(TextCharacterDiolog, say);
    SetPanelText(TextCharacterDiologClone, Util::RemoveColorFromText(say));

    // Despite its name it also shows jewels: those with an index below the argument are switched
    // on and the rest off, so 2 lights jewels 0 and 1 and 0 hides all. Every jewel effect is reset
    // to a factor of 0 as well.
    const auto hideJewels = [this](int32_t shown) {
        for (size_t i = 0; i < ImageJewel.size(); ++i)
            if (ImageJewel[i]) ImageJewel[i]->GetGameObject().SetActive(static_cast<int32_t>(i) < shown);
        for (const auto& effect : UIEffectJewel)
            if (effect) effect->effectFactor = 0.0f;
    };
    if (!IsOwned()) {
        CurrentCharacterLevel = 0;
        SetPanelText(TextLevel, engine::Format("Lv{0}", 0));
        SetPanelText(TextLevelProgress, "0%");
        if (SliderExp) SliderExp->SetValue(0.0f);
        if (ImageIconMask) ImageIconMask->SetFillAmount(0.0f);
        hideJewels(0);
        co_return;
    }
    // ExpReturnLevel fills these through references. The list is read below as running totals,
    // listIndex as the entry of the current level, and lastExp as the experience gained within
    // that level.
    std::vector<int32_t> expList;
    int32_t level = 0, listIndex = 0, lastExp = 0;
    bool reverseReady = false;
    Helper::ConstellationHelper::ExpReturnLevel(RootCharacterKey, expList, level, listIndex, lastExp, reverseReady);
    SetPanelText(TextLevel, engine::Format("Lv {0}", level));
    int32_t width = 0;
    // The width of a level is its total minus the total before it; the first level has nothing to
    // subtract. With totals 100, 250, 450, listIndex 1 and lastExp 60, the width is 250 - 100 =
    // 150, so the text reads 40% and the slider stands at 0.4. An index outside the list leaves
    // the width at 0.
    if (listIndex >= 0 && static_cast<size_t>(listIndex) < expList.size()) {
        width = expList[static_cast<size_t>(listIndex)];
        if (listIndex >= 1) width -= expList[static_cast<size_t>(listIndex - 1)];
    }
    // A level of no width (a broken table) reads as empty rather than dividing by zero.
    SetPanelText(TextLevelProgress, engine::Format("{0}%", width > 0 ? lastExp * 100 / width : 0));
    if (SliderExp) SliderExp->SetValue(width > 0 ? static_cast<float>(lastExp) / static_cast<float>(width) : 0.0f);
    CurrentCharacterLevel = level;
    // Read without a null test, so this line depends on the IsOwned return above letting through
    // only characters that have a record.
    const int32_t reverse = CurrentUserConstellationCharacter->CurrentReverse;
    // Both values are cast before dividing; as integers, any reverse below MaxReverse would come
    // out as 0.
    if (ImageIconMask) ImageIconMask->SetFillAmount(static_cast<float>(reverse) / static_cast<float>(MaxReverse));
    hideJewels(reverse);
    // The level-up mark and the special gradient need only reverseReady, while RectCanReverse also
    // asks whether the reverse can be bought.
    if (reverseReady) {
        ShowPart(RectReverseLevelUp, true);
        if (UIGradientExp) {
            UIGradientExp->color1 = GradientMaxLevelLeft;
            UIGradientExp->color2 = GradientMaxLevelRight;
        }
        ShowPart(RectCanReverse, Helper::ConstellationHelper::IsCanCharacterReverseBuy(RootCharacterKey));
    }
    co_return;
}

// Localisation keys are built from the lowercased character key: key ABC and field age give
// profile.abc.age.
void ControlConstellCharacterInfo::SetProfileUI() {
    const std::string key = engine::strings::ToLowerInvariant(CharacterKey);
    const auto text = [&key](std::string_view field) { return L::Get("profile." + key + "." + std::string(field)); };
    SetPanelText(TextTribe, text("tribe"));
    SetPanelText(TextAge, text("age"));
    SetPanelText(TextBirth, text("birthday"));
    SetPanelText(TextGender, text("gender"));
    SetPanelText(TextJob, text("job"));
    SetPanelText(TextHeight, text("height"));
    SetPanelText(TextTeam, text("team"));
    SetPanelText(TextHome, text("home"));
    SetPanelText(TextElement, text("element"));
    SetPanelText(TextAbility, text("ability"));
    SetPanelText(TextPersonality, text("personality"));
    SetPanelText(TextLike, text("like"));
    SetPanelText(TextDislike, text("dislike"));
    // Glides the scroll position to 1 instead of jumping. The callbacks hold a Ref and test it on
    // each use, since the tween can outlive the scroll view; the getter then reports the end
    // value.
    if (ScrollRectProfile) {
        engine::Ref<engine::ScrollRect> scroll = ScrollRectProfile;
        engine::tweens::To<float>([scroll] { return scroll ? scroll->VerticalNormalizedPosition() : 1.0f; },
                                  [scroll](float value) {
                                      if (scroll) scroll->SetVerticalNormalizedPosition(value);
                                  },
                                  1.0f, Delay)
            .SetTarget(scroll->GetGameObject());
    }
}

// Moves the selection frame to the chosen skill's slot and loads that skill into the item view.
// Called for a new choice as well as from Refresh and SetTabInfo, so it has to work when nothing
// changed.
void ControlConstellCharacterInfo::SetInfoSkillUI() {
    const auto index = static_cast<size_t>(CurrentInfoSkillType);
    if (RectSelectInfoSkill && index < RectInfoSkill.size() && RectInfoSkill[index])
        engine::tweens::LocalMove(*RectSelectInfoSkill, RectInfoSkill[index]->LocalPosition(), Delay).SetTarget(RectSelectInfoSkill->GetGameObject());
    if (ControllInfoSkillItem && CurrentConstellationCharacter) ControllInfoSkillItem->InitInfoSkill(*CurrentConstellationCharacter, CurrentInfoSkillType);
}

void ControlConstellCharacterInfo::ClickButtonInfoSkill(int32_t index) {
    // A tap on the skill already selected is ignored, so it neither replays the sound nor restarts
    // the tween.
    if (static_cast<int32_t>(CurrentInfoSkillType) == index) return;
    SceneManager::PlaySfx("sfx/sfx_scroll_con");
    CurrentInfoSkillType = static_cast<InfoSkillType>(index);
    SetInfoSkillUI();
}

// Starts the controllers one after another, Delay apart, and returns when all of them have
// finished, so the animations overlap. With five controllers and reverseOrder set, they start as
// 4, 3, 2, 1, 0. Null entries are skipped without using up a delay, and only started ones are
// counted, otherwise the wait at the end would never be satisfied.
engine::Task<void> ControlConstellCharacterInfo::PlayTogether(std::vector<engine::Ref<::AnimationController>> controllers, float speed, bool reverseOrder) {
    engine::Ref<ControlConstellCharacterInfo> self = this;
    auto finished = std::make_shared<size_t>(0);
    size_t started = 0;
    for (size_t n = 0; n < controllers.size(); ++n) {
        const size_t i = reverseOrder ? controllers.size() - 1 - n : n;
        if (!controllers[i]) continue;
        ++started;
        Run(PanelCounted(controllers[i]->ForcePlay(speed, std::string(), true, nullptr), finished));
        co_await engine::Delay(Delay);
        if (!self) co_return;
    }
    while (*finished < started) {
        co_await engine::NextFrame{};
        if (!self) co_return;
    }
}

// Plays the panel in: the figure's fade is started without waiting, the frame parts follow in
// order, and the current tab comes last. It returns when the tab animation is done, which is when
// InitCharacterInfo unblocks the map.
engine::Task<void> ControlConstellCharacterInfo::FadeIn() {
    engine::Ref<ControlConstellCharacterInfo> self = this;
    SceneManager::PlaySfx("sfx/sfx_cons_portrait_in");
    SceneManager::SetForceSceneIndicator(true, IndicatorFlags::VISIBLE_CURRENCY_ALL_INDICATOR);
    SceneManager::ResetIndicatorFlags();
    if (Indicator::singleton) Run(Indicator::singleton->AnimationFadeInAllIndicator());
    // The colour set here is where the fade starts and the one passed to the fade is where it
    // ends: transparent white to white for an unlocked character, LockFadeColor to LockColor for a
    // locked one.
    if (Story::CharacterViewHelper::ObjectOf(Character)) {
        Story::CharacterViewHelper::Setup(Character, CharacterSkinKey, IsLocked(PortraitState()) ? LockEmotion : 0, true);
        Story::CharacterViewHelper::SetCharacterAndDecorationColor(Character, IsLocked(PortraitState()) ? LockFadeColor : Util::ColorTransparentWhite);
        Run(Story::CharacterViewHelper::FadeShowCharacterAndDecoration(Story::CharacterViewHelper::AsView(Character), IsLocked(PortraitState()) ? LockColor : engine::Color::White(), 0.5f, true));
    }
    auto play = PlayTogether(AnimationUI, 1.0f, false);
    co_await play;
    if (!self) co_return;
    auto tab = SetTabInfo();
    co_await tab;
}

// Runs the entry backwards: the current tab leaves first, then after a short delay the figure
// fades while the frame parts go in reverse order. The panel itself is not hidden here;
// ClickButtonBack does that afterwards.
engine::Task<void> ControlConstellCharacterInfo::FadeOut() {
    engine::Ref<ControlConstellCharacterInfo> self = this;
    SceneManager::PlaySfx("sfx/sfx_cons_portrait_out");
    SceneManager::SetForceSceneIndicator(false, IndicatorFlags::NONE);
    if (Indicator::singleton) Run(Indicator::singleton->AnimationFadeOutAllIndicator());
    // Counts the tab and figure animations only. PlayTogether keeps its own counter for the frame
    // parts, so both waits are needed before everything is known to have ended.
    auto finished = std::make_shared<size_t>(0);
    size_t started = 0;
    const auto tab = static_cast<size_t>(tabInfoType);
    if (tab < AnimationTab.size() && AnimationTab[tab]) {
        ++started;
        Run(PanelCounted(AnimationTab[tab]->ForcePlay(-1.0f, AnimationTabName(tab), false, nullptr), finished));
    }
    co_await engine::Delay(Delay);
    if (!self) co_return;
    if (Story::CharacterViewHelper::ObjectOf(Character)) {
        const bool owned = IsOwned();
        if (owned) Story::CharacterViewHelper::Setup(Character, CharacterSkinKey, 0, false);
        ++started;
        Run(PanelCounted(Story::CharacterViewHelper::FadeShowCharacterAndDecoration(Story::CharacterViewHelper::AsView(Character), owned ? Util::ColorTransparentWhite : LockFadeColor, 0.5f, false),
                         finished));
    }
    auto play = PlayTogether(AnimationUI, -1.0f, true);
    co_await play;
    if (!self) co_return;
    while (*finished < started) {
        co_await engine::NextFrame{};
        if (!self) co_return;
    }
    // Comes after both waits, so the indicator flags are reset only once the whole exit has
    // played.
    SceneManager::ResetIndicatorFlags();
}

// RectMain is hidden only after the fade, or the exit would not be seen. The figure and the
// records are kept; the next InitCharacterInfo replaces them.
engine::Task<void> ControlConstellCharacterInfo::ClickButtonBack() {
    engine::Ref<ControlConstellCharacterInfo> self = this;
    BlockMap(true);
    SceneManager::PlaySfx("sfx/sfx_cons_portrait_out");
    auto fade = FadeOut();
    co_await fade;
    if (!self) co_return;
    ShowPart(RectMain, false);
    BlockMap(false);
}

// Presents the tab named by tabInfoType, which the caller must have set. No member is used after
// the wait at the end, so there is no need to check the panel again here.
engine::Task<void> ControlConstellCharacterInfo::SetTabInfo() {
    const auto tab = static_cast<size_t>(tabInfoType);
    // The selection frame is moved under the chosen tab as its first child, so the tab's other
    // children come after it. Its position is then zeroed to line up with the new parent.
    if (RectSelectTabInfo && tab < RectTab.size() && RectTab[tab]) {
        engine::GameObject& frame = RectSelectTabInfo->GetGameObject();
        frame.SetParent(&RectTab[tab]->GetGameObject(), false);
        frame.SetAsFirstSibling();
        RectSelectTabInfo->SetLocalPosition({0.0f, 0.0f, 0.0f});
        frame.SetActive(true);
    }
    ShowComponent(ButtonDialog, false);
    for (size_t i = 0; i < SpriteTabBG.size(); ++i)
        if (SpriteTabBG[i]) SpriteTabBG[i]->color = i == tab ? None : engine::Color::White();
    if (tab < RectTabInfo.size()) ShowPart(RectTabInfo[tab], true);
    // Skill and profile pages are filled again on each opening, and connections are rebound; the
    // story page needs nothing here because Refresh has filled it through InitStoryAsync.
    if (tabInfoType == TabInfoType::INFO_SKILL)
        SetInfoSkillUI();
    else if (tabInfoType == TabInfoType::PROFILE)
        SetProfileUI();
    else if (tabInfoType == TabInfoType::CONNECTION)
        RebindConnections();
    if (tab < AnimationTab.size() && AnimationTab[tab]) {
        auto play = AnimationTab[tab]->ForcePlay(1.0f, AnimationTabName(tab), true, nullptr);
        co_await play;
    }
}

// Ignores the tab already open and numbers outside the range, so the cast to TabInfoType below is
// always given a number from 0 to TabCount - 1.
engine::Task<void> ControlConstellCharacterInfo::ClickButtonTabInfo(int32_t tab) {
    engine::Ref<ControlConstellCharacterInfo> self = this;
    if (static_cast<int32_t>(tabInfoType) == tab || tab < 0 || tab >= TabCount) co_return;
    SceneManager::PlaySfx("sfx/sfx_cons_tab");
    BlockMap(true);
    // Saved before tabInfoType is overwritten. The old tab's exit is started without waiting, so
    // it plays while the new tab comes in.
    const auto old = static_cast<size_t>(tabInfoType);
    if (old < AnimationTab.size() && AnimationTab[old]) Run(AnimationTab[old]->ForcePlay(-1.0f, AnimationTabName(old), false, nullptr));
    tabInfoType = static_cast<TabInfoType>(tab);
    auto show = SetTabInfo();
    co_await show;
    if (!self) co_return;
    BlockMap(false);
}

// Locked characters do not react. If a dialogue is playing that was not started by touching the
// character, the tap ends it; otherwise it asks for a new line, except on the connection tab.
// While a touched line is still running, the call falls through to CharacterTouched, which returns
// at once.
void ControlConstellCharacterInfo::ClickButtonCharacter() {
    if (IsLocked(PortraitState())) return;
    if (!IsDialogProgressing && CTR_Dialog && CTR_Dialog->IsDialogProgressing()) {
        StopDialog();
        return;
    }
    if (tabInfoType != TabInfoType::CONNECTION) Run(CharacterTouched());
}

// Picks a random group of dialogue lines for the current skin and plays it. The flag is raised
// before the first wait and lowered after the rows have ended, so only one touched dialogue runs
// at a time.
engine::Task<void> ControlConstellCharacterInfo::CharacterTouched() {
    engine::Ref<ControlConstellCharacterInfo> self = this;
    if (IsDialogProgressing) co_return;
    SceneManager::PlaySfx("sfx/sfx_next");
    IsDialogProgressing = true;
    // Drops the part up to the first dot: character.abc becomes abc, and the lines are looked up
    // under maindialogue.abc. followed by the group number, such as maindialogue.abc.2. for group
    // 2.
    const size_t dot = CharacterSkinKey.find('.');
    const std::string skin = dot == std::string::npos ? CharacterSkinKey : CharacterSkinKey.substr(dot + 1);
    const int32_t count = L::GetNumberOfKeys(engine::Format("{0}.{1}.", "maindialogue", skin));
    int32_t group = 0;
    // Both ends of the distribution are included, so a count of 3 gives 0, 1 or 2. With a count of
    // 0 the upper end would be -1, which is not a valid range, so group 0 is kept and the key list
    // decides what plays.
    if (count > 0) {
        static thread_local std::mt19937 random{std::random_device{}()};
        group = std::uniform_int_distribution<int32_t>(0, count - 1)(random);
    }
    const std::vector<std::string> keys = L::GetKeyList(engine::Format("{0}.{1}.{2}.", "maindialogue", skin, group));
    auto rows = PlayScriptRows(keys);
    co_await rows;
    if (!self) co_return;
    IsDialogProgressing = false;
}

// Starts every row without waiting for the one before, then returns when all have ended. Each key
// must raise the counter exactly once, since the wait compares it with the number of keys.
engine::Task<void> ControlConstellCharacterInfo::PlayScriptRows(std::vector<std::string> keys) {
    engine::Ref<ControlConstellCharacterInfo> self = this;
    auto finished = std::make_shared<size_t>(0);
    for (const std::string& key : keys) {
        std::string error;
        const std::optional<StoryRowText> row = Story::CharacterViewHelper::ReadRow(key, &error);
        if (!row) {
            Log::Error("constellation dialogue {0}: {1}", key, error);
            // A row that cannot be read is logged and counted as finished; without this the loop
            // at the end would wait forever.
            ++*finished;
            continue;
        }
        // Chooses the task by the row's action type: dialogue text goes to the dialogue box,
        // character rows act on the current figure, and anything else goes to DoScript. A dialogue
        // row with no dialogue box also falls through to DoScript.
        engine::Task<void> step = [&]() -> engine::Task<void> {
            if (row->ScriptActionType == "dialogue" && CTR_Dialog) {
                CTR_Dialog->GetGameObject().SetActive(true);
                ShowComponent(ButtonDialog, true);
                return CTR_Dialog->AutoScrollDialog(row->Script, nullptr);
            }
            if (row->ScriptActionType == "character") return Story::CharacterViewHelper::HomeDoScript(Character, key);
            return Story::CharacterViewHelper::DoScript(key);
        }();
        Run(PanelCounted(std::move(step), finished));
    }
    while (*finished < keys.size()) {
        co_await engine::NextFrame{};
        if (!self) co_return;
    }
}

engine::Task<void> ControlConstellCharacterInfo::ShowTutorial() {
    engine::Ref<ControlConstellCharacterInfo> self = this;
    ControlEventPopup* overlay = PopupManager::GetEventPopup();
    if (overlay) overlay->InitEventPopup(true, true);
    Run(ToastMessageManager::ToastMessageNormal(ToastMessage(L::Get("scene.constellationtutorial.toast"), 1.0f)));
    if (Tutorial) {
        auto play = Tutorial->PlayTutorial(false, true);
        co_await play;
        if (!self) co_return;
    }
    // The popup is fetched again instead of reusing the pointer from before the tutorial, because
    // it may have been closed or replaced during the wait.
    if (ControlEventPopup* still = PopupManager::GetEventPopup()) still->CloseEventPopup();
}

engine::Task<void> ControlConstellCharacterInfo::ClickButtonRepresentative() {
    engine::Ref<ControlConstellCharacterInfo> self = this;
    // The visible mark doubles as the record that this character already represents the user, so
    // no request is sent. This relies on SetCharacterState having set the mark.
    if (ImgeRepresentativeMark && ImgeRepresentativeMark->GetGameObject().ActiveSelf()) co_return;
    const auto user = Global::User();
    if (!user) co_return;
    SceneManager::PlaySfx("sfx/sfx_deco_in");
    SceneManager::SetLoading(true, LoadingType::SIMPLE);
    // Copied before the request, because a successful change overwrites the profile's skin. The
    // event is sent ahead of the request and so records the attempt, whatever the reply.
    const std::string previous = user->Profile() ? user->Profile()->CharacterSkinKey : std::string();
    AmplitudeManager::Send(AmplitudeEventUserProfile("character", previous, CharacterSkinKey));
    Api::ApiUserProfileSet request(Models::ProfileItemType::PROFILE_CHARACTER, CharacterSkinKey, user->Token);
    co_await request.Send();
    // Comes before the check of self, so the loading display is removed even if the panel was
    // destroyed during the request.
    SceneManager::SetLoading(false, LoadingType::SIMPLE);
    if (!self) co_return;
    // A missing response is treated like a refusal and shows an alert with an empty message.
    // Profile and mark are left unchanged in both cases.
    if (!request.Response || !request.Response->IsSucceed) {
        PopupManager::ShowPopup<PopupAlert>(PopupAlertArgs(request.Response ? request.Response->Message : std::string()), true,
                                            IndicatorFlags::DO_NOT_OVERRIDE);
        co_return;
    }
    // The local profile is changed only after the server has accepted. The user is fetched again,
    // as the one held from before the wait may no longer be the current one.
    if (const auto current = Global::User()) current->ChangeProfileItem(Models::ProfileItemType::PROFILE_CHARACTER, CharacterSkinKey);
    ShowComponent(ImgeRepresentativeMark, true);
    Run(ToastMessageManager::ToastMessageNormal(
        ToastMessage(L::Get("scene.constellation.representativeapply", L::Get("character." + CharacterKey)), 0.5f)));
}

engine::Task<void> ControlConstellCharacterInfo::ClickButtonFavoriteMusic() {
    engine::Ref<ControlConstellCharacterInfo> self = this;
    if (!CurrentConstellationCharacter) co_return;
    SceneManager::PlaySfx("sfx/sfx_cons_button");
    auto popup = PopupManager::ShowPopupAsync<PopupFavoriteSong>(
        PopupFavoriteSongArgs(CurrentConstellationCharacter->ID, L::Get("scene.constellation.gotoplaylist")), true, IndicatorFlags::DO_NOT_OVERRIDE);
    co_await popup;
    if (!self) co_return;
    if (Indicator::singleton) Run(Indicator::singleton->AnimationFadeInAllIndicator());
    // Leaves the panel where it is when the popup was closed without a result; otherwise the
    // chosen track is passed to the playlist scene under trackID.
    if (!popup.Popup() || !popup.Popup()->Result) co_return;
    auto parameters = VodiVoza::UI::SceneParameters::Create();
    parameters->AddData("trackID", popup.Popup()->SelectedTrackID);
    SceneManager::SceneTo<ScenePlayList>(parameters, VodiVoza::UI::SceneLoadingType::NONE, true);
}

// Opens the dress room and, if a different skin was applied, swaps the figure. The new figure is
// loaded before the old one is touched, so a failed load leaves something on screen.
engine::Task<void> ControlConstellCharacterInfo::ClickButtonDressRoom() {
    engine::Ref<ControlConstellCharacterInfo> self = this;
    auto popup = PopupManager::ShowPopupAsync<PopupDressRoom>(PopupDressRoomArgs(CharacterKey), true, IndicatorFlags::DO_NOT_OVERRIDE);
    co_await popup;
    if (!self) co_return;
    PopupDressRoom* closed = popup.Popup();
    if (!closed || !closed->IsApply) co_return;
    // The selected entry went with the popup; the applied skin is then the one the character now wears.
    const std::string next = closed->SelectedDressRoomItem ? closed->SelectedDressRoomItem->Item.Key : PopupDressRoom::WornSkinKeyOf(RootCharacterKey);
    // The same skin or an empty key needs no reload, and returning here is before the map is
    // blocked.
    if (next.empty() || next == CharacterSkinKey) co_return;
    BlockMap(true);
    engine::Ref<ControlCharacterBase> view = co_await Story::CharacterViewHelper::InstantiateCharacter(next);
    if (!self) co_return;
    CharacterSkinKey = next;
    if (!Story::CharacterViewHelper::ObjectOf(view)) {
        // A skin without a figure keeps the one shown (the loader logged it).
        BlockMap(false);
        co_return;
    }
    // Kept hidden while the old figure fades out, so the two are not seen together.
    Story::CharacterViewHelper::ObjectOf(view)->SetActive(false);
    if (Story::CharacterViewHelper::ObjectOf(Character)) {
        auto fade = Story::CharacterViewHelper::FadeShowCharacterAndDecoration(Story::CharacterViewHelper::AsView(Character), Util::ColorTransparentWhite, 0.5f, false);
        co_await fade;
        if (!self) co_return;
        // Looked up again after the fade, since the object may have gone during the wait.
        if (engine::GameObject* old = Story::CharacterViewHelper::ObjectOf(Character)) engine::Destroy(old);
    }
    Character = view;
    if (engine::GameObject* object = Story::CharacterViewHelper::ObjectOf(view)) {
        if (RectCharacter) object->SetParent(&RectCharacter->GetGameObject(), false);
        object->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
        object->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
        object->SetActive(true);
    }
    Story::CharacterViewHelper::Setup(Character, CharacterSkinKey, 0, true);
    // Starts the new figure transparent so that the fade below brings it in from nothing; the map
    // is released only when that has finished.
    Story::CharacterViewHelper::SetCharacterAndDecorationColor(Character, Util::ColorTransparentWhite);
    auto fadeIn = Story::CharacterViewHelper::FadeShowCharacterAndDecoration(Story::CharacterViewHelper::AsView(Character), engine::Color::White(), 0.5f, true);
    co_await fadeIn;
    if (!self) co_return;
    BlockMap(false);
}

// A clip pauses the background music and starts playing as the preview; a null clip only resumes a
// preview that was paused, for instance by PauseTrack.
void ControlConstellCharacterInfo::PlayPreview(std::shared_ptr<engine::AudioClip> clip) {
    if (clip) {
        SceneManager::SetBgmPause(true);
        SceneManager::PlayPreview(std::move(clip));
    } else {
        SceneManager::SetPreviewPause(false);
    }
}

// Hands the sound back: the background music resumes and the preview is paused, not stopped, so
// PlayPreview with a null clip can continue it.
void ControlConstellCharacterInfo::PauseTrack() {
    SceneManager::SetBgmPause(false);
    SceneManager::SetPreviewPause(true);
}

}  // namespace Tonvale::UI
