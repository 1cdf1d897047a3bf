/*
 * Declares two option popups with the same shape, one for pattern modes and one for restriction
 * modes, together with the arguments that open them. Each keeps a pending choice, the list of
 * items offering the modes and the item now selected, and shares its state with the steps that
 * open, confirm and close it. SetupAsync has to finish before OK or the back key has an effect.
 * The restriction popup also takes a play type, which helps decide whether a mission marker is
 * shown.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"
#include "models/play/PlayType.h"
#include "models/play/GameMode.h"
#include "models/play/RestrictionMode.h"

class AnimationController;

namespace engine {
class Button;
class GameObject;
class ScrollRect;
class Text;
}  // namespace engine

namespace Tonvale {
class ControlGameModeItem;
class ControlRestrictionModeItem;
}  // namespace Tonvale

namespace Tonvale::UI {

// Declared ahead because the argument type names the popup as a template parameter before the
// class is defined.
class PopupPatternModeSelect;
struct PopupPatternModeSelectArgs : VodiVoza::IPopupArgs<PopupPatternModeSelect> {};

// The pattern-mode chooser: the modes on its template, saved in "GameMode" only on OK.
class PopupPatternModeSelect : public Popup, public VodiVoza::IPopupSetupAsync<PopupPatternModeSelect> {
public:
    static constexpr std::string_view TypeName = "PopupPatternModeSelect";
    static constexpr std::string_view ClipName = "CTR_NOTESKIN_OPEN";

    std::string PopupTitle() const override { return "setting_detail_patternmode"; }
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupPatternModeSelect>> popupArgs) override;
    // The back key: closes without saving, once open.
    void ClosePopup() override;

    void ClickGameModeItem(ControlGameModeItem& item);
    engine::Task<void> ClickButtonOK();
    void ClickButtonCancel();

    // The leading :: is needed because the member has the same name as the global class and hides
    // it inside this scope.
    engine::Ref<::AnimationController> AnimationController;
    engine::Ref<engine::ScrollRect> ScrollItem;
    engine::Ref<engine::Button> ButtonBack;
    engine::Ref<engine::Button> ButtonOK;
    engine::Ref<engine::Text> TextTitle;
    engine::Ref<engine::Text> TextDescription;
    // Stays false when the popup is cancelled or closed with the back key, so it tells those
    // endings from OK.
    bool ClickOK = false;
    // The pending choice: loaded from the setting on opening, changed by clicks, written back on
    // OK.
    GameMode lastGameMode = GameMode::NONE;
    // Null entries are tolerated and skipped.
    std::vector<engine::Ref<ControlGameModeItem>> GameModeItemList;
    // Null when no item carries the stored mode; OK is refused until this is set.
    engine::Ref<ControlGameModeItem> SelectedGameModeItem;
    // True from the end of the opening clip until a close begins, which makes it the guard against
    // closing twice.
    bool isLoad = false;

protected:
    void Awake() override;

private:
    void ShowSelectedTexts();
    void RefreshItems();
    engine::Task<void> CloseAsync();
};

class PopupRestrictionModeSelect;
struct PopupRestrictionModeSelectArgs : VodiVoza::IPopupArgs<PopupRestrictionModeSelect> {
    explicit PopupRestrictionModeSelectArgs(Models::PlayType playType) : PlayType(playType) {}
    // Copied into currentPlayType during setup, so the popup does not need the arguments
    // afterwards.
    Models::PlayType PlayType;
};

// The restriction-mode chooser: the rule sets on its template, saved in "RestrictionMode" only on OK.
class PopupRestrictionModeSelect : public Popup, public VodiVoza::IPopupSetupAsync<PopupRestrictionModeSelect> {
public:
    static constexpr std::string_view TypeName = "PopupRestrictionModeSelect";
    static constexpr std::string_view ClipName = "CTR_NOTESKIN_OPEN";

    std::string PopupTitle() const override { return "setting_detail_restrictionmode"; }
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupRestrictionModeSelect>> popupArgs) override;
    void ClosePopup() override;

    void ClickRestrictionModeItem(ControlRestrictionModeItem& item);
    engine::Task<void> ClickButtonOK();
    void ClickButtonCancel();

    bool ClickOK() const { return clickOK; }

    engine::Ref<::AnimationController> AnimationController;
    engine::Ref<engine::ScrollRect> ScrollItem;
    engine::Ref<engine::Button> ButtonBack;
    engine::Ref<engine::Button> ButtonOK;
    engine::Ref<engine::Text> TextTitle;
    engine::Ref<engine::Text> TextDescription;
    // Optional: setup skips it when it is not set.
    engine::Ref<engine::GameObject> RectMissionGeneralRisk;
    RestrictionMode lastRestrictionMode = RestrictionMode::NONE;
    std::vector<engine::Ref<ControlRestrictionModeItem>> RestrictionModeItemList;
    engine::Ref<ControlRestrictionModeItem> SelectedRestrictionModeItem;
    // The default also applies when setup receives no arguments of the expected type.
    Models::PlayType currentPlayType = Models::PlayType::FREE_PLAY;
    bool isLoad = false;

protected:
    void Awake() override;

private:
    void ShowSelectedTexts();
    void RefreshItems();
    engine::Task<void> CloseAsync();

    // Set by the confirm step just before the setting is written.
    bool clickOK = false;
};

}  // namespace Tonvale::UI
