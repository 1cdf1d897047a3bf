#include "play/options/PopupModeSelect.h"

#include "engine/anim/UiTweens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/missions/PerformerLevelHelper.h"
#include "frame/localisation/L.h"
#include "frame/scenes/SceneManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/tasks/LoomTask.h"
#include "play/options/ControlOptionItems.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

namespace {

using VodiVoza::UI::SceneManager;

constexpr float kModeSelectScrollDuration = 0.5f;

// Title and description keys of a mode; false for a mode whose texts stay as they were.
struct ModeTexts {
    const char* title;
    const char* description;
};

bool PatternModeTexts(GameMode mode, ModeTexts& texts) {
    switch (mode) {
        case GameMode::NONE: texts = {"word.none", nullptr}; return true;
        case GameMode::MIRROR: texts = {"word.mirror", "popup.tooltip.mirror"}; return true;
        case GameMode::RANDOM: texts = {"word.random", "popup.tooltip.random"}; return true;
        default: return false;
    }
}

bool RestrictionModeTexts(RestrictionMode mode, ModeTexts& texts) {
    switch (mode) {
        case RestrictionMode::NONE: texts = {"word.none", nullptr}; return true;
        case RestrictionMode::RISK: texts = {"word.risk", "popup.tooltip.risk"}; return true;
        case RestrictionMode::ALL_COMBO: texts = {"word.allcomboline", "popup.tooltip.allcombo"}; return true;
        case RestrictionMode::ALL_PERFECT: texts = {"word.allperfectline", "popup.tooltip.allperfect"}; return true;
        default: return false;
    }
}

void ModeSelectShowTexts(const ModeTexts& texts, engine::Text* title, engine::Text* description) {
    if (title) title->SetText(L::Get(texts.title));
    if (description) description->SetText(texts.description ? L::Get(texts.description) : std::string());
}

void ModeSelectBind(engine::Component& owner, engine::Ref<engine::Button> button, std::function<void()> action) {
    if (button) owner.AddSubscription(ListenTo(*button, button->onClick, std::move(action)));
}

void ModeSelectScrollTop(const engine::Ref<engine::ScrollRect>& scroll) {
    if (scroll) engine::tweens::VerticalNormalizedPosition(*scroll, 1.0f, kModeSelectScrollDuration);
}

// Plays the open clip forwards to its end, or backwards to its start.
engine::Task<void> ModeSelectClip(engine::Ref<::AnimationController> controller, std::string_view clip, float speed) {
    if (controller) co_await controller->ForcePlay(speed, std::string(clip), true, {});
}

}  // namespace

// ---- Pattern mode ----

void PopupPatternModeSelect::Awake() {
    ModeSelectBind(*this, ButtonOK, [this] { VodiVoza::LoomTaskExtension::Run(ClickButtonOK()); });
    ModeSelectBind(*this, ButtonBack, [this] { ClickButtonCancel(); });
}

engine::Task<void> PopupPatternModeSelect::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupPatternModeSelect>>) {
    engine::Ref<PopupPatternModeSelect> self(*this);
    lastGameMode = static_cast<GameMode>(UserConfigs::GameMode.Value());
    if (AnimationController) AnimationController->AnimationInit(0.0f, std::string(ClipName), 0.0f);
    SelectedGameModeItem = nullptr;
    for (const auto& item : GameModeItemList)
        if (item && item->GameMode == lastGameMode) {
            SelectedGameModeItem = item;
            break;
        }
    for (const auto& item : GameModeItemList)
        if (item) item->InitAsync([this](ControlGameModeItem& chosen) { ClickGameModeItem(chosen); });
    SceneManager::PlaySfx("sfx/sfx_open_po");
    ModeSelectScrollTop(ScrollItem);
    ShowSelectedTexts();
    RefreshItems();
    co_await ModeSelectClip(AnimationController, ClipName, 1.0f);
    if (self) isLoad = true;
}

void PopupPatternModeSelect::ClickGameModeItem(ControlGameModeItem& item) {
    SelectedGameModeItem = &item;
    ShowSelectedTexts();
    lastGameMode = item.GameMode;
    RefreshItems();
}

void PopupPatternModeSelect::ShowSelectedTexts() {
    ModeTexts texts{};
    if (SelectedGameModeItem && PatternModeTexts(SelectedGameModeItem->GameMode, texts))
        ModeSelectShowTexts(texts, TextTitle, TextDescription);
}

void PopupPatternModeSelect::RefreshItems() {
    for (const auto& item : GameModeItemList)
        if (item) item->RefreshItem(lastGameMode);
}

engine::Task<void> PopupPatternModeSelect::ClickButtonOK() {
    if (!isLoad || !SelectedGameModeItem) co_return;
    isLoad = false;
    ClickOK = true;
    UserConfigs::GameMode.SetValue(static_cast<int32_t>(lastGameMode));
    SceneManager::PlaySfx("sfx/sfx_close_po_y");
    co_await CloseAsync();
}

void PopupPatternModeSelect::ClickButtonCancel() {
    SceneManager::PlaySfx("sfx/sfx_close_po_n");
    ClosePopup();
}

void PopupPatternModeSelect::ClosePopup() {
    if (!isLoad) return;
    isLoad = false;
    VodiVoza::LoomTaskExtension::Run(CloseAsync());
}

engine::Task<void> PopupPatternModeSelect::CloseAsync() {
    engine::Ref<PopupPatternModeSelect> self(*this);
    co_await ModeSelectClip(AnimationController, ClipName, -1.0f);
    if (self) Popup::Close();
}

// ---- Restriction mode ----

void PopupRestrictionModeSelect::Awake() {
    ModeSelectBind(*this, ButtonOK, [this] { VodiVoza::LoomTaskExtension::Run(ClickButtonOK()); });
    ModeSelectBind(*this, ButtonBack, [this] { ClickButtonCancel(); });
}

engine::Task<void> PopupRestrictionModeSelect::SetupAsync(
    std::shared_ptr<const VodiVoza::IPopupArgs<PopupRestrictionModeSelect>> popupArgs) {
    engine::Ref<PopupRestrictionModeSelect> self(*this);
    if (const auto* args = dynamic_cast<const PopupRestrictionModeSelectArgs*>(popupArgs.get()))
        currentPlayType = args->PlayType;
    if (RectMissionGeneralRisk)
        RectMissionGeneralRisk->SetActive(currentPlayType == Models::PlayType::FREE_PLAY &&
                                          PerformerLevelHelper::IsCurrentHurdleMissionProgress("CLEAR_GENERAL_RISK"));
    lastRestrictionMode = static_cast<RestrictionMode>(UserConfigs::RestrictionMode.Value());
    if (AnimationController) AnimationController->AnimationInit(0.0f, std::string(ClipName), 0.0f);
    SelectedRestrictionModeItem = nullptr;
    for (const auto& item : RestrictionModeItemList)
        if (item && item->RestrictionMode == lastRestrictionMode) {
            SelectedRestrictionModeItem = item;
            break;
        }
    for (const auto& item : RestrictionModeItemList)
        if (item) item->InitAsync([this](ControlRestrictionModeItem& chosen) { ClickRestrictionModeItem(chosen); });
    SceneManager::PlaySfx("sfx/sfx_open_po");
    ModeSelectScrollTop(ScrollItem);
    ShowSelectedTexts();
    RefreshItems();
    co_await ModeSelectClip(AnimationController, ClipName, 1.0f);
    if (self) isLoad = true;
}

void PopupRestrictionModeSelect::ClickRestrictionModeItem(ControlRestrictionModeItem& item) {
    SelectedRestrictionModeItem = &item;
    ShowSelectedTexts();
    lastRestrictionMode = item.RestrictionMode;
    RefreshItems();
}

void PopupRestrictionModeSelect::ShowSelectedTexts() {
    ModeTexts texts{};
    if (SelectedRestrictionModeItem && RestrictionModeTexts(SelectedRestrictionModeItem->RestrictionMode, texts))
        ModeSelectShowTexts(texts, TextTitle, TextDescription);
}

void PopupRestrictionModeSelect::RefreshItems() {
    for (const auto& item : RestrictionModeItemList)
        if (item) item->RefreshItem(lastRestrictionMode);
}

engine::Task<void> PopupRestrictionModeSelect::ClickButtonOK() {
    if (!isLoad || !SelectedRestrictionModeItem) co_return;
    isLoad = false;
    clickOK = true;
    UserConfigs::RestrictionMode.SetValue(static_cast<int32_t>(lastRestrictionMode));
    SceneManager::PlaySfx("sfx/sfx_close_po_y");
    co_await CloseAsync();
}

void PopupRestrictionModeSelect::ClickButtonCancel() {
    SceneManager::PlaySfx("sfx/sfx_close_po_n");
    ClosePopup();
}

void PopupRestrictionModeSelect::ClosePopup() {
    if (!isLoad) return;
    isLoad = false;
    VodiVoza::LoomTaskExtension::Run(CloseAsync());
}

engine::Task<void> PopupRestrictionModeSelect::CloseAsync() {
    engine::Ref<PopupRestrictionModeSelect> self(*this);
    co_await ModeSelectClip(AnimationController, ClipName, -1.0f);
    if (self) Popup::Close();
}

}  // namespace Tonvale::UI
