/*
 * Runs two popups in which the player picks a pattern mode or a restriction mode, both driven by
 * one set of templated steps that reach each popup's fields through member pointers. Setup seeds
 * the choice from the stored setting, hooks up the items and plays the opening clip; only after
 * that does isLoad let OK or the back key act. Clicking an item changes the popup's own choice and
 * texts, and the setting is written only on OK. OK, cancel and the back key end in the same close
 * step, which plays the clip backwards before closing.
 */
#include "play/options/PopupModeSelect.h"

#include "engine/anim/UiTweens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/missions/PerformerLevelHelper.h"
#include "frame/localisation/L.h"
#include "frame/scenes/SceneManager.h"
#include "frame/settings/UserConfigInt.h"
#include "frame/settings/UserConfigs.h"
#include "frame/tasks/LoomTask.h"
#include "ui/kit/settings/ControlOptionItems.h"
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

// Leaves texts untouched when it returns false, so the caller must test the result before using
// them. The default branch matters because the mode can come from a stored integer that matches no
// listed value.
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

// The title key must not be null, while a null description is allowed and clears the field. NONE,
// for example, shows the text of "word.none" above an empty description, so nothing from the
// previously selected mode lingers.
void ModeSelectShowTexts(const ModeTexts& texts, engine::Text* title, engine::Text* description) {
    if (title) title->SetText(L::Get(texts.title));
    if (description) description->SetText(texts.description ? L::Get(texts.description) : std::string());
}

// The subscription is handed to the owner, and a button that is not set is skipped, so a layout
// may leave one out.
void ModeSelectBind(engine::Component& owner, engine::Ref<engine::Button> button, std::function<void()> action) {
    if (button) owner.AddSubscription(ListenTo(*button, button->onClick, std::move(action)));
}

// Starts the tween and returns without waiting for it, so the scroll runs alongside the opening
// clip.
void ModeSelectScrollTop(const engine::Ref<engine::ScrollRect>& scroll) {
    if (scroll) engine::tweens::VerticalNormalizedPosition(*scroll, 1.0f, kModeSelectScrollDuration);
}

// Plays the open clip forwards to its end, or backwards to its start.
engine::Task<void> ModeSelectClip(engine::Ref<::AnimationController> controller, std::string_view clip, float speed) {
    // With no controller the task finishes at once, so the popup still opens and closes, just
    // without animation. The clip name is a view and must outlive the task; callers pass the
    // static ClipName.
    if (controller) co_await controller->ForcePlay(speed, std::string(clip), true, {});
}

// The steps both mode choosers share: `Mode` is the item's mode member, `Last`, `Items` and `Selected`
// the chooser's choice, its list and its selected item, `Texts` the title and description of a mode.
template <class Popup, class Item, class M, M Item::*Mode, M Popup::*Last, std::vector<engine::Ref<Item>> Popup::*Items,
          engine::Ref<Item> Popup::*Selected, bool (*Texts)(M, ModeTexts&)>
struct ModeChooserSteps {
    // With no selected item, or with a mode that has no texts, both fields keep what they already
    // show.
    static void ShowTexts(Popup& popup) {
        ModeTexts texts{};
        if (const Item* item = (popup.*Selected).Get(); item && Texts(item->*Mode, texts))
            ModeSelectShowTexts(texts, popup.TextTitle, popup.TextDescription);
    }
    // Hands the current choice to every item in the list, so the old and the new selection are
    // updated in one pass. Null entries are skipped.
    static void Refresh(Popup& popup) {
        for (const auto& item : popup.*Items)
            if (item) item->RefreshItem(popup.*Last);
    }
    // The order matters: the choice and the selected item are set first, because the texts and the
    // item refresh below read them. The click handler is passed as a member function so that items
    // call back through the popup's own method.
    static engine::Task<void> Open(Popup& popup, M stored, void (Popup::*click)(Item&)) {
        // Tested again after the clip, since the popup may be gone by the time the wait ends.
        engine::Ref<Popup> self(popup);
        popup.*Last = stored;
        if (popup.AnimationController) popup.AnimationController->AnimationInit(0.0f, std::string(Popup::ClipName), 0.0f);
        popup.*Selected = nullptr;
        // The first item with the stored mode wins. If none matches, the selection stays null: the
        // texts are left alone and OK does nothing until the player clicks an item.
        for (const auto& item : popup.*Items)
            if (item && item.Get()->*Mode == stored) {
                popup.*Selected = item;
                break;
            }
        // The callback captures the popup by reference, so it may only be called while the popup
        // exists.
        for (const auto& item : popup.*Items)
            if (item) item->InitAsync([&popup, click](Item& chosen) { (popup.*click)(chosen); });
        SceneManager::PlaySfx("sfx/sfx_open_po");
        ModeSelectScrollTop(popup.ScrollItem);
        ShowTexts(popup);
        Refresh(popup);
        co_await ModeSelectClip(popup.AnimationController, Popup::ClipName, 1.0f);
        // Set last, so OK and the back key are ignored while the opening clip is still playing.
        if (self) self->isLoad = true;
    }
    // The selection is replaced before the texts are shown, and the choice before the refresh,
    // because those steps read them. The stored setting is not touched here.
    static void Click(Popup& popup, Item& item) {
        popup.*Selected = &item;
        ShowTexts(popup);
        popup.*Last = item.*Mode;
        Refresh(popup);
    }
    // OK: once, and only with a mode chosen; the setting is written before the closing clip.
    static engine::Task<void> Confirm(Popup& popup, bool& clickOK, UserConfig::UserConfigInt& setting) {
        if (!popup.isLoad || !(popup.*Selected)) co_return;
        // Cleared before the closing clip starts, so a second OK or a back key during the clip
        // fails the isLoad check and cannot start another close.
        popup.isLoad = false;
        clickOK = true;
        setting.SetValue(static_cast<int32_t>(popup.*Last));
        SceneManager::PlaySfx("sfx/sfx_close_po_y");
        co_await CloseAsync(engine::Ref<Popup>(popup));
    }
    // Must not clear isLoad itself: ClosePopup leads to BackKey, which returns early when the flag
    // is false, and the popup would stay open.
    static void Cancel(Popup& popup) {
        SceneManager::PlaySfx("sfx/sfx_close_po_n");
        popup.ClosePopup();
    }
    // Starts the close as a separate task and returns at once. Neither the setting nor the OK flag
    // is changed on this path.
    static void BackKey(Popup& popup) {
        if (!popup.isLoad) return;
        popup.isLoad = false;
        VodiVoza::LoomTaskExtension::Run(CloseAsync(engine::Ref<Popup>(popup)));
    }
    // Takes the reference by value so the task keeps its own copy across the wait, and checks it
    // on both sides of the clip.
    static engine::Task<void> CloseAsync(engine::Ref<Popup> self) {
        if (!self) co_return;
        co_await ModeSelectClip(self->AnimationController, Popup::ClipName, -1.0f);
        // The qualified call bypasses virtual dispatch.
        if (self) self->Popup::Close();
    }
};

using PatternSteps = ModeChooserSteps<PopupPatternModeSelect, ControlGameModeItem, GameMode, &ControlGameModeItem::GameMode,
                                      &PopupPatternModeSelect::lastGameMode, &PopupPatternModeSelect::GameModeItemList,
                                      &PopupPatternModeSelect::SelectedGameModeItem, &PatternModeTexts>;
using RestrictionSteps =
    ModeChooserSteps<PopupRestrictionModeSelect, ControlRestrictionModeItem, RestrictionMode, &ControlRestrictionModeItem::RestrictionMode,
                     &PopupRestrictionModeSelect::lastRestrictionMode, &PopupRestrictionModeSelect::RestrictionModeItemList,
                     &PopupRestrictionModeSelect::SelectedRestrictionModeItem, &RestrictionModeTexts>;

}  // namespace

// ---- Pattern mode ----

void PopupPatternModeSelect::Awake() {
    // OK is a task and has to be started through Run, while cancel is an ordinary call that starts
    // its own closing task.
    ModeSelectBind(*this, ButtonOK, [this] { VodiVoza::LoomTaskExtension::Run(ClickButtonOK()); });
    ModeSelectBind(*this, ButtonBack, [this] { ClickButtonCancel(); });
}

engine::Task<void> PopupPatternModeSelect::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupPatternModeSelect>>) {
    // The stored integer is cast without a range check; Open copes with an unknown value by
    // selecting no item.
    co_await PatternSteps::Open(*this, static_cast<GameMode>(UserConfigs::GameMode.Value()), &PopupPatternModeSelect::ClickGameModeItem);
}

void PopupPatternModeSelect::ClickGameModeItem(ControlGameModeItem& item) { PatternSteps::Click(*this, item); }
void PopupPatternModeSelect::ShowSelectedTexts() { PatternSteps::ShowTexts(*this); }
void PopupPatternModeSelect::RefreshItems() { PatternSteps::Refresh(*this); }
engine::Task<void> PopupPatternModeSelect::ClickButtonOK() { return PatternSteps::Confirm(*this, ClickOK, UserConfigs::GameMode); }
void PopupPatternModeSelect::ClickButtonCancel() { PatternSteps::Cancel(*this); }
void PopupPatternModeSelect::ClosePopup() { PatternSteps::BackKey(*this); }
engine::Task<void> PopupPatternModeSelect::CloseAsync() { return PatternSteps::CloseAsync(engine::Ref<PopupPatternModeSelect>(*this)); }

// ---- Restriction mode ----

void PopupRestrictionModeSelect::Awake() {
    ModeSelectBind(*this, ButtonOK, [this] { VodiVoza::LoomTaskExtension::Run(ClickButtonOK()); });
    ModeSelectBind(*this, ButtonBack, [this] { ClickButtonCancel(); });
}

engine::Task<void> PopupRestrictionModeSelect::SetupAsync(
    std::shared_ptr<const VodiVoza::IPopupArgs<PopupRestrictionModeSelect>> popupArgs) {
    // Null arguments, or arguments of another type, make the cast yield null, and currentPlayType
    // then keeps its FREE_PLAY default.
    if (const auto* args = dynamic_cast<const PopupRestrictionModeSelectArgs*>(popupArgs.get()))
        currentPlayType = args->PlayType;
    // Decided before the opening clip starts. The mission helper is asked only for FREE_PLAY,
    // because the && stops at the first false condition.
    if (RectMissionGeneralRisk)
        RectMissionGeneralRisk->SetActive(currentPlayType == Models::PlayType::FREE_PLAY &&
                                          PerformerLevelHelper::IsCurrentHurdleMissionProgress("CLEAR_GENERAL_RISK"));
    co_await RestrictionSteps::Open(*this, static_cast<RestrictionMode>(UserConfigs::RestrictionMode.Value()),
                                    &PopupRestrictionModeSelect::ClickRestrictionModeItem);
}

void PopupRestrictionModeSelect::ClickRestrictionModeItem(ControlRestrictionModeItem& item) { RestrictionSteps::Click(*this, item); }
void PopupRestrictionModeSelect::ShowSelectedTexts() { RestrictionSteps::ShowTexts(*this); }
void PopupRestrictionModeSelect::RefreshItems() { RestrictionSteps::Refresh(*this); }
engine::Task<void> PopupRestrictionModeSelect::ClickButtonOK() {
    // Passes the private flag by reference; outside code can read it only through ClickOK().
    return RestrictionSteps::Confirm(*this, clickOK, UserConfigs::RestrictionMode);
}
void PopupRestrictionModeSelect::ClickButtonCancel() { RestrictionSteps::Cancel(*this); }
void PopupRestrictionModeSelect::ClosePopup() { RestrictionSteps::BackKey(*this); }
engine::Task<void> PopupRestrictionModeSelect::CloseAsync() {
    return RestrictionSteps::CloseAsync(engine::Ref<PopupRestrictionModeSelect>(*this));
}

}  // namespace Tonvale::UI
