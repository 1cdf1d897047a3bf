#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/render/Color.h"
#include "models/items/Item.h"
#include "models/play/PlayType.h"
#include "models/play/GameMode.h"
#include "models/play/RestrictionMode.h"

class AnimationController;

namespace engine {
class Button;
class GameObject;
class Image;
class Sprite;
}  // namespace engine

namespace Tonvale::UI {

class ControlAdPlayListItem;
class ControlAstralBonusUI;
class ControlLoading;
class ControlLunaticIcon;
class ControlPlayListBG;
class ControlPlayListItem;
class ControlPreventTouch;
class CRichText;

// The option widgets of the pre-play popups: each shows its setting, opens its chooser when tapped and
// shows the setting again when the chooser has closed. The owning popup may fix a widget.

// The hit-sound set of "CharmingKey" ("sfx.default" for a guest). A tap is ignored while the choice is
// fixed, for a guest and while the preview loads.
class ControlOptionCharming : public engine::Component {
public:
    static constexpr std::string_view DefaultSFXItemKey = "sfx.default";

    // Finds the set (the default set when the stored key names no item), shows its name and loads its
    // preview; a preview that does not load leaves the previous picture.
    engine::Task<void> SetupAsync();
    void SetFix(bool value);

    engine::Ref<engine::Button> ButtonChangeCharming;
    engine::Ref<engine::Image> ImageCharming;
    engine::Ref<CRichText> TextName;
    engine::Ref<UI::ControlLoading> ControlLoading;
    engine::Ref<engine::GameObject> RectFix;
    std::optional<Models::Item> charmingItem;
    bool isFixCharming = false;

protected:
    void Awake() override;

private:
    void OnClickChangeCharming();
    engine::Task<void> ChooseAsync();
};

// The lane pattern mode; its chooser saves "GameMode".
class ControlOptionGamePatternMode : public engine::Component {
public:
    void SetUI(Tonvale::GameMode gameMode);
    void SetFixGameMode(bool value);

    engine::Ref<engine::Button> ButtonChangeGamePatternMode;
    engine::Ref<engine::Image> ImageGamePatternModeIcon;
    std::vector<std::shared_ptr<engine::Sprite>> SpriteGamePatternModeList;
    engine::Ref<engine::GameObject> RectFix;
    Tonvale::GameMode GameMode = Tonvale::GameMode::NONE;
    bool isFixGameMode = false;

protected:
    void Awake() override;

private:
    engine::Task<void> ChooseAsync();
};

// The rule set; its chooser saves "RestrictionMode". A fixed one refuses the tap.
class ControlOptionGameRestrictionMode : public engine::Component {
public:
    void SetUI(Tonvale::RestrictionMode restrictionMode, Models::PlayType playType);
    void SetFixed(bool value);
    void SetShine(bool value);

    engine::Ref<engine::Image> ImageButton;
    engine::Ref<engine::Button> ButtonChangeGameRestrictionMode;
    engine::Ref<engine::Image> ImageRestrictionMode;
    std::vector<std::shared_ptr<engine::Sprite>> SpriteRestrictionModeList;
    std::vector<engine::Color> ColorToRestrictionModeList;
    engine::Ref<engine::GameObject> RectFixed;
    engine::Ref<engine::GameObject> RectShine;
    Models::PlayType currentPlayType = Models::PlayType::FREE_PLAY;
    Tonvale::RestrictionMode RestrictionMode = Tonvale::RestrictionMode::NONE;
    bool IsFixed = false;

protected:
    void Awake() override;

private:
    engine::Task<void> ChooseAsync();
};

// The scroll speed of "NoteSpeed" as "X 3.0".
class ControlOptionNoteSpeed : public engine::Component {
public:
    // Shows the setting unless a fixed speed is set.
    void SetUI();
    void SetSpeedText(int32_t noteSpeed);
    void SetFixNoteSpeed(bool value);

    engine::Ref<CRichText> TextSpeed;
    engine::Ref<engine::Button> ButtonChangeNoteSpeed;
    engine::Ref<engine::GameObject> RectFix;
    bool IsFixNoteSpeed = false;

protected:
    void Awake() override;

private:
    engine::Task<void> ChooseAsync();
};

// The references of the play-option templates; no behaviour.
class ControlPopupGlobalPlayOption2UI : public engine::Component {
public:
    engine::Ref<engine::GameObject> RectCharacter;
    engine::Ref<engine::Button> ButtonBack;
    engine::Ref<UI::ControlPreventTouch> ControlPreventTouch;
    std::vector<engine::Ref<::AnimationController>> AnimationUiContorller;
    engine::Ref<UI::ControlLunaticIcon> ControlLunaticIcon;
    engine::Ref<UI::ControlPlayListBG> ControlPlayListBG;
    engine::Ref<UI::ControlPlayListItem> ControlPlayListItem;
    engine::Ref<UI::ControlAdPlayListItem> ControlAdPlayListItem;
    engine::Ref<engine::Button> ButtonSuggestionOption;
    engine::Ref<UI::ControlAstralBonusUI> ControlAstralBonusUI;
};

}  // namespace Tonvale::UI
