#include "features/social/PopupUserProfile2.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/anim/TweenShortcuts.h"
#include "engine/anim/Tween.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "features/missions/PerformerLevelHelper.h"
#include "features/social/ControlProfileConstellItem.h"
#include "features/social/ControlProfileItem.h"
#include "features/social/ControlUserProfileUI.h"
#include "features/story/characters/CharacterViewHelper.h"
#include "frame/assets/LoadAsset.h"
#include "frame/indicator/ControlUserProfile.h"
#include "frame/popups/Indicator.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "frame/util/Util.h"
#include "models/account/UserProfile.h"
#include "models/characters/ConstellationCharacter.h"
#include "models/characters/UserConstellationCharacter.h"
#include "models/items/ItemCategoryType.h"
#include "models/items/ProfileItemType.h"
#include "models/items/UserItem.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/profile/ApiUserProfileSet.h"
#include "net/social/ApiPublicGetUserProfile.h"
#include "ui/kit/effects/ControlFlashImage.h"
#include "ui/kit/interactive/ControlBackgroundBase.h"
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
using Tab = PopupUserProfile2::AnimationTabType;
using UiType = PopupUserProfile2::AnimationUiType;
using Pivot = PopupUserProfile2::CharacterPivotType;

namespace {

constexpr std::string_view kTabClips[] = {"CTR_USERPROFILE_TAB_HOME",   "CTR_USERPROFILE_TAB_CHARACTER", "CTR_USERPROFILE_TAB_BACKGROUND",
                                          "CTR_USERPROFILE_TAB_ICON",   "CTR_USERPROFILE_TAB_BORDER",    "CTR_USERPROFILE_TAB_TITLE"};
constexpr std::string_view kUiClips[] = {"CTR_USERPROFILE_TAB", "CTR_BACKBUTTON_TOPRIGHT"};
constexpr std::string_view kAloneClips[] = {"CTR_USERPROFILE_PROFILE", "CTR_USERPROFILE_PREVENTFADE"};

size_t TabIndex(Tab tab) { return static_cast<size_t>(tab); }

// A counter that completion callbacks raise and a task waits on, checked once a frame; shared, since a
// callback may come after the waiting task is gone.
struct ProfileCounter {
    std::shared_ptr<int32_t> count = std::make_shared<int32_t>(0);
    int32_t Value() const { return *count; }
    std::function<void()> Callback() const {
        return [count = count] { ++*count; };
    }
};

// The first image inside a placed card decoration, for its flash.
engine::GameObject* FlashTarget(ControlProfileItemBase* decoration) {
    if (!decoration) return nullptr;
    auto* image = decoration->GetGameObject().GetComponentInChildren<engine::Image>(true);
    return image ? &image->GetGameObject() : nullptr;
}

engine::Task<void> FlashDecoration(engine::Ref<ControlFlashImage>* field, ControlProfileItemBase* decoration) {
    if (!*field) {
        engine::GameObject* target = FlashTarget(decoration);
        if (!target) co_return;
        ControlFlashImage* flash = target->GetComponent<ControlFlashImage>();
        if (!flash) flash = &target->AddComponent<ControlFlashImage>();
        flash->InitFlash();
        *field = flash;
    }
    engine::Ref<ControlFlashImage> flash = *field;
    if (flash) {
        auto task = flash->FlashImage();
        co_await task;
    }
}

// A part hidden by its clip takes no taps: its canvas group lets them through until it shows again.
void TakesTouches(const engine::Ref<::AnimationController>& controller, bool on) {
    if (!controller) return;
    if (auto* group = controller->GetGameObject().GetComponent<engine::CanvasGroup>()) group->blocksRaycasts = on;
}

}  // namespace

std::string_view PopupUserProfile2::ClipName(AnimationTabType type) { return kTabClips[TabIndex(type)]; }
std::string_view PopupUserProfile2::ClipName(AnimationUiType type) { return kUiClips[static_cast<size_t>(type)]; }
std::string_view PopupUserProfile2::ClipName(AnimationAlone type) { return kAloneClips[static_cast<size_t>(type)]; }

// ---- Creation ----

void PopupUserProfile2::Awake() {
    IndicatorFlags(IndicatorFlags::VISIBLE_PROFILE_ALL_INDICATOR);
    remainTimeFormat = Util::GetRemainTimeFormat(true);
    if (UI) {
        if (UI->ButtonClosePreview) UI->ButtonClosePreview->GetGameObject().SetActive(false);
        if (UI->ButtonClosePreviewBackground) UI->ButtonClosePreviewBackground->GetGameObject().SetActive(false);
        if (UI->RectHomePlayInfo) UI->RectHomePlayInfo->GetGameObject().SetActive(true);
        if (UI->RectHomeStellarInfo) UI->RectHomeStellarInfo->GetGameObject().SetActive(false);
    }
    BindButtons();
}

void PopupUserProfile2::BindButtons() {
    if (!UI) return;
    const auto bindTask = [this](const engine::Ref<CButton>& button, std::function<engine::Task<void>()> operation) {
        if (!button) return;
        AddSubscription(ListenTo(*button, button->onClick, [operation = std::move(operation)] {
            LoomTaskExtension::Run(operation(), LoomTaskLevel::LEVEL_0);
        }));
    };
    const auto bindCall = [this](const engine::Ref<CButton>& button, std::function<void()> operation) {
        if (button) AddSubscription(ListenTo(*button, button->onClick, std::move(operation)));
    };
    bindCall(UI->ButtonShowChangeMode, [this] { ClickButtonShowChangeMode(); });
    bindTask(UI->ButtonDressRoom, [this] { return ClickButtonDressRoom(); });
    bindCall(UI->ButtonCloseChangeMode, [this] { ClickButtonCloseChangeMode(); });
    bindTask(UI->ButtonThumbApply, [this] { return ClickButtonThumbApply(); });
    bindTask(UI->ButtonMultiApply, [this] { return ClickButtonMultiApply(); });
    bindTask(UI->ButtonChangeNickName, [this] { return ClickButtonChangeNickName(); });
    bindTask(UI->ButtonHomeStellarInfo, [this] { return ClickButtonReverseInfo(); });
    bindTask(UI->ButtonHomePlayInfo, [this] { return ClickButtonHomePlayInfo(true); });
    bindTask(UI->ButtonClosePreview, [this] { return ClickButtonClosePreview(); });
    bindTask(UI->ButtonClosePreviewBackground, [this] { return ClickButtonClosePreviewBackground(); });
    bindTask(UI->ButtonPreviewBackground, [this] { return ClickButtonPreviewBackground(); });
    bindTask(UI->ButtonPreview, [this] { return ClickButtonPreviewCharacter(); });
    bindTask(UI->ButtonApplyCharacter, [this] { return ClickButtonCharacterApply(); });
    bindTask(UI->ButtonApplyBackground, [this] { return ClickButtonBackgroundApply(); });
    bindTask(UI->ButtonApplyTitle, [this] { return ClickButtonTitleApply(); });
    bindTask(UI->ButtonApplyBorder, [this] { return ClickButtonBorderApply(); });
    bindTask(UI->ButtonIconApply, [this] { return ClickButtonIconApply(); });
    bindTask(UI->ButtonBack, [this] { return ClickButtonBack(); });
    for (size_t i = 0; i < UI->ButtonTab.size(); ++i)
        bindTask(UI->ButtonTab[i], [this, i] { return ClickButtonTab(static_cast<Tab>(i)); });
}

// ---- Opening ----

engine::Task<void> PopupUserProfile2::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupUserProfile2>> popupArgs) {
    engine::Ref<PopupUserProfile2> self = this;
    const auto* args = dynamic_cast<const PopupUserProfile2Args*>(popupArgs.get());
    const auto user = Global::User();
    if (!args || !user || !user->Profile()) {
        Close();
        co_return;
    }
    SetPreventTouch(true);
    const auto profile = user->Profile();
    UserCharacterSkinKey = profile->CharacterSkinKey;
    UserBackgroundKey = profile->BackgroundKey;
    UserIconKey = profile->IconKey;
    UserBorderKey = profile->IconBorderKey;
    UserTitleKey = profile->TitleKey;
    ActionRefresh = args->ActionRefresh;

    engine::Ref<ControlUserProfile> card = UI ? UI->ControlUserProfile : nullptr;
    ProfileCounter loads;
    if (card) {
        card->GetGameObject().SetActive(false);
        card->SetThumbAstralRating(profile->ThumbAstralRating);
        card->SetActiveThumbAstralRating(profile->ShowThumbRating);
        card->SetMultiAstralRating(profile->MultiAstralRating);
        card->SetActiveMultiAstralRating(profile->ShowMultiRating);
        card->SetPerformerLevel(PerformerLevelHelper::GetUserPerformerLevel());
        card->SetNickname(user->NickName);
        LoomTaskExtension::Run(SetChangeNickNameButtonUI(), LoomTaskLevel::LEVEL_0);
        LoomTaskExtension::Run(card->LoadIcon(UserIconKey, loads.Callback()), LoomTaskLevel::LEVEL_0);
        LoomTaskExtension::Run(card->LoadBorder(UserBorderKey, loads.Callback()), LoomTaskLevel::LEVEL_0);
        LoomTaskExtension::Run(card->LoadTitle(UserTitleKey, loads.Callback()), LoomTaskLevel::LEVEL_0);
        LoomTaskExtension::Run(card->LoadAquaLevelThumb(profile->AquaThumbLevel, loads.Callback()), LoomTaskLevel::LEVEL_0);
        LoomTaskExtension::Run(card->LoadAquaLevelMulti(profile->AquaMultiLevel, loads.Callback()), LoomTaskLevel::LEVEL_0);
    } else {
        *loads.count = 5;
    }

    for (size_t i = 0; i < AnimationUI.size(); ++i) {
        if (AnimationUI[i]) AnimationUI[i]->AnimationInit(0.0f, std::string(kUiClips[i]), -1.0f);
        TakesTouches(AnimationUI[i], false);
    }
    for (size_t i = 0; i < AnimationTabUI.size(); ++i) {
        if (AnimationTabUI[i]) AnimationTabUI[i]->AnimationInit(0.0f, std::string(kTabClips[i]), -1.0f);
        TakesTouches(AnimationTabUI[i], false);
    }

    auto request = std::make_shared<Api::ApiPublicGetUserProfile>(user->ID, user->Token);
    auto send = SendOrAlert(request);
    const bool sent = co_await send;
    if (!self) co_return;
    if (!sent) {
        Close();
        co_return;
    }
    UserPublicProfile = request->UserPublicProfile;
    if (request->DarkAreaBestScores) DarkAreaBestScores = *request->DarkAreaBestScores;
    if (ControlCopyUID && request->UserProfile) ControlCopyUID->SetUID(request->UserProfile->UID);

    {
        auto task = engine::WaitUntil([&loads] { return loads.Value() >= 5; });
        co_await task;
    }
    if (!self) co_return;

    if (Indicator* bar = Indicator::singleton.Get()) LoomTaskExtension::Run(bar->AnimationFadeOutAllIndicator(), LoomTaskLevel::LEVEL_0);
    IndicatorFlags(IndicatorFlags::NONE);
    if (card) card->GetGameObject().SetActive(true);

    if (RectCharacter) {
        engine::Ref<engine::Component> original = Story::CharacterViewHelper::AsView(args->Character);
        if (original) {
            const std::string key = Story::CharacterViewHelper::CharacterKey(*original);
            Character = Story::CharacterViewHelper::CopyCharacterView(*original, RectCharacter->GetGameObject());
            if (Character) Story::CharacterViewHelper::Setup(*Character, key, 0, true);
            Story::CharacterViewHelper::Setup(*original, key, 0, true);
        }
    }
    if (args->Background && RectBackground) {
        engine::Ref<engine::GameObject> copy = engine::Instantiate(args->Background->GetGameObject(), &RectBackground->GetGameObject());
        if (copy) {
            copy->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
            copy->GetTransform().SetLocalScale(engine::Vector3::One());
            // A generator placed by its scene's builder copies without its component: the copy gets its own.
            Background = copy->GetComponent<ControlBackgroundGenerator>();
            if (!Background) Background = &copy->AddComponent<ControlBackgroundGenerator>();
            // The shown background is made at run time, which a copy does not carry: the copy shows it anew.
            std::string shownKey;
            for (const auto& [key, shown] : args->Background->controlBackgroundsList)
                if (shown && shown == args->Background->ControlBackgroundBase) shownKey = key;
            if (Background && !shownKey.empty()) LoomTaskExtension::Run(Background->SetupAsync(shownKey), LoomTaskLevel::LEVEL_0);
        }
    }

    CurrentTabType = Tab::CTR_USERPROFILE_TAB_HOME;
    LoomTaskExtension::Run(AnimationCharacterPlay(Pivot::LEFT), LoomTaskLevel::LEVEL_0);
    if (args->ActionOpen) args->ActionOpen();

    int32_t animations = 0;
    ProfileCounter animationEnds;
    for (size_t i = 0; i < AnimationUI.size(); ++i) {
        ++animations;
        LoomTaskExtension::Run(AnimationUiPlay(static_cast<UiType>(i), 1.0f, animationEnds.Callback()), LoomTaskLevel::LEVEL_0);
        {
            auto task = engine::Delay(WaitAnimDelay);
            co_await task;
        }
        if (!self) co_return;
    }
    {
        auto task = OpenTab();
        co_await task;
    }
    if (!self) co_return;
    {
        auto task = engine::WaitUntil([&animationEnds, animations] { return animationEnds.Value() >= animations; });
        co_await task;
    }
    if (self) SetPreventTouch(false);
}

engine::Task<bool> PopupUserProfile2::SendOrAlert(std::shared_ptr<VodiVoza::WebRequest> request) {
    {
        auto task = request->Send();
        co_await task;
    }
    if (request->Response && request->Response->IsSucceed) co_return true;
    std::string message = request->Response ? request->Response->Message : std::string();
    auto alert = PopupManager::ShowPopupAsync<PopupAlert>(PopupAlertArgs(std::move(message)), true, IndicatorFlags::DO_NOT_OVERRIDE);
    co_await alert;
    co_return false;
}

// ---- Tabs ----

engine::Task<void> PopupUserProfile2::ClickButtonTab(AnimationTabType tabType) {
    if (tabType == CurrentTabType) co_return;
    engine::Ref<PopupUserProfile2> self = this;
    SetPreventTouch(true);
    SceneManager::PlaySfx("sfx/sfx_deco_in");
    {
        auto task = BackTab(CurrentTabType);
        co_await task;
    }
    if (!self) co_return;
    LoomTaskExtension::Run(SetTabUIAnimation(CurrentTabType, -1.0f, nullptr), LoomTaskLevel::LEVEL_0);
    CurrentTabType = tabType;
    {
        auto task = OpenTab();
        co_await task;
    }
    if (self) SetPreventTouch(false);
}

engine::Task<void> PopupUserProfile2::OpenTab() {
    engine::Ref<PopupUserProfile2> self = this;
    if (UI)
        for (size_t i = 0; i < UI->ImageButtonTab.size(); ++i)
            if (UI->ImageButtonTab[i])
                UI->ImageButtonTab[i]->SetSprite(i == TabIndex(CurrentTabType) ? UI->SpriteTabButtonON : UI->SpriteTabButtonOff);
    {
        auto task = SetTab(nullptr);
        co_await task;
    }
    if (!self) co_return;
    {
        auto task = SetTabUIAnimation(CurrentTabType, 1.0f, nullptr);
        co_await task;
    }
}

engine::Task<void> PopupUserProfile2::SetTab(std::function<void()> onFinish) {
    engine::Ref<PopupUserProfile2> self = this;
    Pivot pivot = Pivot::HIDE;
    switch (CurrentTabType) {
        case Tab::CTR_USERPROFILE_TAB_HOME: co_await LoadHome(); pivot = Pivot::LEFT; break;
        case Tab::CTR_USERPROFILE_TAB_CHARACTER: co_await LoadCharacter(); pivot = Pivot::MIDDLE; break;
        case Tab::CTR_USERPROFILE_TAB_BACKGROUND: co_await LoadBackground(); pivot = Pivot::MIDDLE; break;
        case Tab::CTR_USERPROFILE_TAB_ICON: co_await LoadIcon(); break;
        case Tab::CTR_USERPROFILE_TAB_BORDER: co_await LoadBorder(); break;
        case Tab::CTR_USERPROFILE_TAB_TITLE: co_await LoadTitle(); break;
    }
    if (!self) co_return;
    LoomTaskExtension::Run(AnimationCharacterPlay(pivot), LoomTaskLevel::LEVEL_0);
    if (onFinish) onFinish();
}

engine::Task<void> PopupUserProfile2::BackTab(AnimationTabType type) {
    engine::Ref<PopupUserProfile2> self = this;
    switch (type) {
        case Tab::CTR_USERPROFILE_TAB_HOME: co_return;
        case Tab::CTR_USERPROFILE_TAB_CHARACTER:
            if (SelectedCharacterItem && SelectedCharacterItem->CharacterSkinItemKey != UserCharacterSkinKey) {
                {
                    auto task = LoadCharacterView(UserCharacterSkinKey, true);
                    co_await task;
                }
            }
            co_return;
        case Tab::CTR_USERPROFILE_TAB_BACKGROUND:
            if (SelectedBackgroundItem && SelectedBackgroundItem->Item.Key != UserBackgroundKey && Background) {
                SceneManager::SetLoading(true, LoadingType::SIMPLE);
                engine::Ref<ControlBackgroundGenerator> background = Background;
                {
                    auto task = background->SetupAsync(UserBackgroundKey);
                    co_await task;
                }
                SceneManager::SetLoading(false, LoadingType::SIMPLE);
            }
            co_return;
        case Tab::CTR_USERPROFILE_TAB_ICON:
            if (SelectedIconItem && SelectedIconItem->Item.Key != UserIconKey) {
                auto task = LoadProfileIcon(UserIconKey);
                co_await task;
            }
            co_return;
        case Tab::CTR_USERPROFILE_TAB_BORDER:
            if (SelectedBorderItem && SelectedBorderItem->Item.Key != UserBorderKey) {
                auto task = LoadProfileBorder(UserBorderKey);
                co_await task;
            }
            co_return;
        case Tab::CTR_USERPROFILE_TAB_TITLE:
            if (SelectedTitleItem && SelectedTitleItem->Item.Key != UserTitleKey) {
                auto task = LoadProfileTitle(UserTitleKey);
                co_await task;
            }
            co_return;
    }
}

engine::Task<void> PopupUserProfile2::LoadCharacterView(std::string key, bool decoration) {
    engine::Ref<PopupUserProfile2> self = this;
    if (!RectCharacter) co_return;
    engine::Ref<engine::GameObject> parent = &RectCharacter->GetGameObject();
    auto pending = Story::CharacterViewHelper::InstantiateCharacterAsync(engine::strings::ToLowerInvariant(key), parent);
    engine::Ref<engine::Component> view = co_await pending;
    if (!self || !view) co_return;
    ReplaceCharacter(view, key, decoration);
}

void PopupUserProfile2::ReplaceCharacter(engine::Ref<engine::Component> view, const std::string& key, bool decoration) {
    if (Character && Character != view) engine::Destroy(&Character->GetGameObject());
    Character = view;
    if (!Character || !RectCharacter) return;
    engine::GameObject& object = Character->GetGameObject();
    object.SetParent(&RectCharacter->GetGameObject(), false);
    object.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    object.GetTransform().SetLocalScale(engine::Vector3::One());
    Story::CharacterViewHelper::Setup(*Character, key, 0, decoration);
}

void PopupUserProfile2::CharacterLoadAnim() {
    if (Character)
        LoomTaskExtension::Run(Story::CharacterViewHelper::FadeShowCharacterAndDecoration(Character, engine::Color::White(), CharacterAnimDelay, 1.0f),
                               LoomTaskLevel::LEVEL_0);
}

engine::Task<void> PopupUserProfile2::SetTabUIAnimation(AnimationTabType tabType, float speed, std::function<void()> onFinish) {
    engine::Ref<::AnimationController> controller = AnimationTabUI[TabIndex(tabType)];
    if (speed < 0.0f) TakesTouches(controller, false);
    if (controller) {
        auto task = controller->ForcePlay(speed, "", true, nullptr);
        co_await task;
    }
    if (speed > 0.0f) TakesTouches(controller, true);
    if (onFinish) onFinish();
}

engine::Task<void> PopupUserProfile2::AnimationUiPlay(AnimationUiType type, float speed, std::function<void()> action) {
    engine::Ref<::AnimationController> controller = AnimationUI[static_cast<size_t>(type)];
    if (speed < 0.0f) TakesTouches(controller, false);
    if (controller) {
        controller->GetGameObject().SetActive(true);
        {
            auto task = controller->ForcePlay(speed, std::string(ClipName(type)), true, nullptr);
            co_await task;
        }
    }
    if (speed > 0.0f) TakesTouches(controller, true);
    if (action) action();
}

engine::Task<void> PopupUserProfile2::AnimationCharacterPlay(CharacterPivotType pivot) {
    const size_t index = static_cast<size_t>(pivot);
    if (!RectCharacter || index >= RectCharacterPivotList.size() || !RectCharacterPivotList[index]) co_return;
    engine::Tween tween = engine::tweens::Move(*RectCharacter, RectCharacterPivotList[index]->Position(), 0.5f);
    tween.SetEase(engine::Ease::OutCubic);
    auto done = tween.WaitForCompletion();
    co_await done;
}

void PopupUserProfile2::SetPreventTouch(bool onOff) {
    PreventCount = std::max(0, PreventCount + (onOff ? 1 : -1));
    if (ImagePreventTouch) ImagePreventTouch->GetGameObject().SetActive(PreventCount > 0);
}

// ---- Preview ----

engine::Task<void> PopupUserProfile2::Preview(AnimationTabType tab, float speed, engine::Ref<engine::GameObject> closeButton, bool showAtEnd) {
    engine::Ref<PopupUserProfile2> self = this;
    SceneManager::PlaySfx("sfx/sfx_noahmove");
    SetPreventTouch(true);
    if (!showAtEnd && closeButton) closeButton->SetActive(false);
    const size_t profileClip = static_cast<size_t>(AnimationAlone::CTR_USERPROFILE_PROFILE);
    engine::Ref<::AnimationController> alone = AnimationAloneUI[profileClip];
    engine::Ref<::AnimationController> panel = AnimationTabUI[TabIndex(tab)];
    const auto takesTouches = [&](bool on) {
        TakesTouches(alone, on);
        TakesTouches(panel, on);
        for (const auto& controller : AnimationUI) TakesTouches(controller, on);
    };
    if (speed < 0.0f) takesTouches(false);
    if (alone) LoomTaskExtension::Run(alone->ForcePlay(speed, std::string(kAloneClips[profileClip]), true, nullptr), LoomTaskLevel::LEVEL_0);
    for (const auto& controller : AnimationUI)
        if (controller) LoomTaskExtension::Run(controller->Play(speed, "", true, nullptr), LoomTaskLevel::LEVEL_0);
    if (panel) {
        auto task = panel->Play(speed, "", true, nullptr);
        co_await task;
    }
    if (!self) co_return;
    if (speed > 0.0f) takesTouches(true);
    if (showAtEnd && closeButton) closeButton->SetActive(true);
    SetPreventTouch(false);
}

engine::Task<void> PopupUserProfile2::ClickButtonPreviewCharacter() {
    engine::Ref<engine::GameObject> close = UI && UI->ButtonClosePreview ? &UI->ButtonClosePreview->GetGameObject() : nullptr;
    {
        auto task = Preview(Tab::CTR_USERPROFILE_TAB_CHARACTER, -1.0f, close, true);
        co_await task;
    }
}

engine::Task<void> PopupUserProfile2::ClickButtonClosePreview() {
    engine::Ref<engine::GameObject> close = UI && UI->ButtonClosePreview ? &UI->ButtonClosePreview->GetGameObject() : nullptr;
    {
        auto task = Preview(Tab::CTR_USERPROFILE_TAB_CHARACTER, 1.0f, close, false);
        co_await task;
    }
}

engine::Task<void> PopupUserProfile2::ClickButtonPreviewBackground() {
    engine::Ref<engine::GameObject> close =
        UI && UI->ButtonClosePreviewBackground ? &UI->ButtonClosePreviewBackground->GetGameObject() : nullptr;
    {
        auto task = Preview(Tab::CTR_USERPROFILE_TAB_BACKGROUND, -1.0f, close, true);
        co_await task;
    }
}

engine::Task<void> PopupUserProfile2::ClickButtonClosePreviewBackground() {
    engine::Ref<engine::GameObject> close =
        UI && UI->ButtonClosePreviewBackground ? &UI->ButtonClosePreviewBackground->GetGameObject() : nullptr;
    {
        auto task = Preview(Tab::CTR_USERPROFILE_TAB_BACKGROUND, 1.0f, close, false);
        co_await task;
    }
}

// ---- Closing ----

void PopupUserProfile2::ClosePopup() {
    if (PreventCount < 1) LoomTaskExtension::Run(ClickButtonBack(), LoomTaskLevel::LEVEL_0);
}

engine::Task<void> PopupUserProfile2::ClickButtonBack() {
    engine::Ref<PopupUserProfile2> self = this;
    SetPreventTouch(true);
    SceneManager::PlaySfx("sfx/sfx_prof_button_close");
    if (ActionRefresh) ActionRefresh();
    LoomTaskExtension::Run(BackTab(CurrentTabType), LoomTaskLevel::LEVEL_0);
    int32_t expected = 1;
    ProfileCounter ends;
    LoomTaskExtension::Run(SetTabUIAnimation(CurrentTabType, -1.0f, ends.Callback()), LoomTaskLevel::LEVEL_0);
    for (size_t i = 0; i < AnimationUI.size(); ++i) {
        ++expected;
        LoomTaskExtension::Run(AnimationUiPlay(static_cast<UiType>(i), -1.0f, ends.Callback()), LoomTaskLevel::LEVEL_0);
    }
    {
        auto task = AnimationCharacterPlay(Pivot::MIDDLE);
        co_await task;
    }
    if (!self) co_return;
    {
        auto task = engine::WaitUntil([&ends, expected] { return ends.Value() >= expected; });
        co_await task;
    }
    if (self) Close();
}

// ---- Countdown ----

void PopupUserProfile2::SetReaminTime(engine::Ref<CRichText> text, engine::DateTime endTime) {
    remainTime = (endTime.ToUniversalTime() - engine::Clock::UtcNow()).TotalSeconds();
    if (remainTime > 0.0) {
        isShowRemainTime = true;
        remainTimeText = text;
    } else {
        isShowRemainTime = false;
    }
}

void PopupUserProfile2::UpdateRemainTime() {
    if (!isShowRemainTime) return;
    remainTime -= engine::Time::DeltaTime();
    if (remainTime < 0.0) {
        isShowRemainTime = false;
        if (remainTimeText) remainTimeText->SetText(std::string());
        return;
    }
    const engine::TimeSpan left = engine::TimeSpan::FromSeconds(remainTime);
    if (remainTimeText) remainTimeText->SetText(engine::Format(remainTimeFormat, left.Days(), left.Hours(), left.Minutes(), left.Seconds()));
}

void PopupUserProfile2::Update() {
    Popup::Update();
    UpdateRemainTime();
}

// ---- Loaders of pictures and card decorations ----

engine::Task<void> PopupUserProfile2::LoadAssetSprite(std::string key, std::function<void(std::shared_ptr<engine::Sprite>)> onFinished) {
    VodiVoza::LoadAssetSprite loader(std::move(key));
    {
        auto task = loader.Load();
        co_await task;
    }
    if (onFinished) onFinished(loader.Result);
}

engine::Task<void> PopupUserProfile2::LoadProfileIcon(std::string itemKey) {
    engine::Ref<PopupUserProfile2> self = this;
    ControlFlashImageIcon = nullptr;
    engine::Ref<ControlUserProfile> card = UI ? UI->ControlUserProfile : nullptr;
    if (!card) co_return;
    {
        auto task = card->LoadIcon(std::move(itemKey), nullptr);
        co_await task;
    }
    if (self) {
        auto task = FlashImageIcon();
        co_await task;
    }
}

engine::Task<void> PopupUserProfile2::LoadProfileBorder(std::string itemKey) {
    engine::Ref<PopupUserProfile2> self = this;
    ControlFlashImageBorder = nullptr;
    engine::Ref<ControlUserProfile> card = UI ? UI->ControlUserProfile : nullptr;
    if (!card) co_return;
    {
        auto task = card->LoadBorder(std::move(itemKey), nullptr);
        co_await task;
    }
    if (self) {
        auto task = FlashImageBorder();
        co_await task;
    }
}

engine::Task<void> PopupUserProfile2::LoadProfileTitle(std::string itemKey) {
    engine::Ref<PopupUserProfile2> self = this;
    ControlFlashImageTitle = nullptr;
    engine::Ref<ControlUserProfile> card = UI ? UI->ControlUserProfile : nullptr;
    if (!card) co_return;
    {
        auto task = card->LoadTitle(std::move(itemKey), nullptr);
        co_await task;
    }
    if (self) {
        auto task = FlashImageTitle();
        co_await task;
    }
}

engine::Task<void> PopupUserProfile2::FlashImageIcon() {
    ControlProfileItemBase* decoration = UI && UI->ControlUserProfile ? UI->ControlUserProfile->ControlProfileItemIcon() : nullptr;
    {
        auto task = FlashDecoration(&ControlFlashImageIcon, decoration);
        co_await task;
    }
}

engine::Task<void> PopupUserProfile2::FlashImageBorder() {
    ControlProfileItemBase* decoration = UI && UI->ControlUserProfile ? UI->ControlUserProfile->ControlProfileItemBorder() : nullptr;
    {
        auto task = FlashDecoration(&ControlFlashImageBorder, decoration);
        co_await task;
    }
}

engine::Task<void> PopupUserProfile2::FlashImageTitle() {
    ControlProfileItemBase* decoration = UI && UI->ControlUserProfile ? UI->ControlUserProfile->ControlProfileItemTitle() : nullptr;
    {
        auto task = FlashDecoration(&ControlFlashImageTitle, decoration);
        co_await task;
    }
}

}  // namespace Tonvale::UI
