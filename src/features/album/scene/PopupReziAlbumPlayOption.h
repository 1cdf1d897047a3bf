#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"
#include "models/album/Album.h"

class AnimationController;

namespace engine {
class GameObject;
class Image;
class Object;
class Sprite;
}  // namespace engine

namespace VodiVoza::UI {
class SceneParameters;
}

namespace Tonvale::UI {

class CButton;
class CRichText;
class ControlOptionCharming;
class ControlOptionGamePatternMode;
class ControlOptionGameRestrictionMode;
class ControlOptionNoteSpeed;
class ControlPlayCustomizationShortCut;
class ControlPreventTouch;
class ControlReziAlbumAquaLevel;
class ControlReziAlbumCharacterDialogue;
class ControlReziAlbumItem;
class ControlReziAlbumLamp;
class ControlReziAlbumMapItem;
class ControlReziAlbumPlayConstraintPopupUI;
class ControlUserPlaySkin;
class IGlobalPlayOption;
class PopupReziAlbumPlayOption;

struct PopupReziAlbumPlayOptionArgs : VodiVoza::IPopupArgs<PopupReziAlbumPlayOption> {
    PopupReziAlbumPlayOptionArgs(Models::Album album, IGlobalPlayOption* globalPlayOption, std::function<void()> actionLunatic)
        : Album(std::move(album)), IGlobalPlayOption(globalPlayOption), ActionLunatic(std::move(actionLunatic)) {}
    Models::Album Album;
    // May be empty; runs its close action when the popup closes without a play.
    UI::IGlobalPlayOption* IGlobalPlayOption = nullptr;
    // May be empty; runs first on every press of the lunatic button.
    std::function<void()> ActionLunatic;
};

// The last screen before an album run: the album card, lamps, constraints, aqua level, charts, the
// character's ready line, the ready price and the options an album run allows. Play checks the price,
// opens the run on the server and hands the album's charts to the play scene. The back key does not
// close it; its back button does.
class PopupReziAlbumPlayOption : public Popup, public VodiVoza::IPopupSetupAsync<PopupReziAlbumPlayOption> {
public:
    static constexpr std::string_view TypeName = "PopupReziAlbumPlayOption";
    static constexpr float WaitOpenPlayOptionDuration = 0.3f;
    enum class AnimationUIType : int32_t { POPUP_REZI_ALBUM_PLAYOPTION_UI_RIGHT = 0, CTR_BACKBUTTON = 1 };
    enum class AnimationLunaticIconType : int32_t { SCENE_LANAALBUM_LUNATIC_ICON_OFF = 0, SCENE_LANAALBUM_LUNATIC_ICON_ON = 1 };
    static std::string AnimationUIName(std::size_t index);
    static std::string_view LunaticClip(bool on);

    std::string PopupTitle() const override { return "rezi_album_playoption"; }
    void ClosePopup() override {}
    // Keeps the arguments and starts the opening without waiting for it.
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupReziAlbumPlayOption>> popupArgs) override;

    engine::Task<void> GameStart();
    void OnClickLunatic();
    void OnClickSuggestionOption();
    void OnClickBack();
    // Redraws the note-skin preview and the note speed after a change in the play customisation.
    void RefreshAfterUI();
    // (MaxPrice - ready price) * 100 / MaxPrice, truncated; 0 when MaxPrice is 0.
    static int32_t DiscountPercentage(const Models::Album& album);

    // Set in the template.
    std::vector<engine::Ref<::AnimationController>> AnimationControllerUI;
    engine::Ref<::AnimationController> AnimationLunaticIcon;
    engine::Ref<UI::ControlPreventTouch> ControlPreventTouch;
    engine::Ref<CButton> ButtonBack;
    engine::Ref<CButton> ButtonSuggestion;
    engine::Ref<CButton> ButtonLunatic;
    engine::Ref<CButton> ButtonLampShow;
    engine::Ref<CButton> ButtonLampHide;
    engine::Ref<CButton> ButtonPlay;
    engine::Ref<engine::GameObject> RectLamp;
    engine::Ref<UI::ControlReziAlbumItem> ControlReziAlbumItem;
    engine::Ref<UI::ControlReziAlbumLamp> ControlReziAlbumLamp;
    engine::Ref<UI::ControlReziAlbumPlayConstraintPopupUI> ControlReziAlbumPlayConstraintPopupUI;
    engine::Ref<UI::ControlReziAlbumAquaLevel> ControlReziAlbumAquaLevel;
    engine::Ref<UI::ControlReziAlbumCharacterDialogue> ControlReziAlbumCharacterDialogue;
    std::vector<engine::Ref<ControlReziAlbumMapItem>> ControlReziAlbumMapItemList;
    // The options of an album run: the note speed (fixed by a "speed_fixed" constraint), the pattern mode,
    // the album's own rule, the hit sound, the note skin and the two play-customise shortcuts.
    engine::Ref<UI::ControlOptionNoteSpeed> ControlOptionNoteSpeed;
    engine::Ref<UI::ControlOptionGamePatternMode> ControlOptionGamePatternMode;
    engine::Ref<UI::ControlOptionGameRestrictionMode> ControlOptionGameRestrictionMode;
    engine::Ref<UI::ControlOptionCharming> ControlOptionCharming;
    engine::Ref<UI::ControlUserPlaySkin> ControlUserPlaySkin;
    engine::Ref<UI::ControlPlayCustomizationShortCut> ControlPlayCustomizationShortCutSticker;
    engine::Ref<UI::ControlPlayCustomizationShortCut> ControlPlayCustomizationShortCutDetail;
    engine::Ref<engine::Image> ImagePlay;
    std::shared_ptr<engine::Sprite> SpritePlayGeneral;
    std::shared_ptr<engine::Sprite> SpritePlayChallenge;
    engine::Ref<engine::Image> ImageCost;
    engine::Ref<CRichText> TextCost;
    engine::Ref<engine::GameObject> RectCostDiscount;
    engine::Ref<CRichText> TextDiscount;
    engine::Ref<CRichText> TextDiscountSecond;

    std::optional<Models::Album> currentAlbum;
    IGlobalPlayOption* iGlobalPlayOption = nullptr;
    std::function<void()> actionLunatic;
    bool isAlbumLunaticMode = false;
    bool isAlbumChallenge = true;
    std::shared_ptr<VodiVoza::UI::SceneParameters> param;

protected:
    // Reads the lunatic and list-kind settings, sets the indicator and binds the controls.
    void Awake() override;

private:
    engine::Task<void> SetupCore();
    engine::Task<void> PrepareDialogue();
    engine::Task<void> DrawOptions();
    engine::Task<void> FadeIn();
    engine::Task<void> FadeOut();
    engine::Task<void> CloseAction();
    engine::Task<void> LunaticIconAsync(bool on);
    engine::Task<void> SuggestionOptionAsync();
    void SetUIReady();
    void SetBlock(bool on);
    bool IsHostAlive() const;

    engine::Ref<engine::Object> hostObject;
    bool hostIsObject = false;
};

}  // namespace Tonvale::UI
