/*
 * Gathers in one component the references to the parts of a note-panel settings layout, so that
 * other code can reach a slider or an image by field instead of searching the object tree. It
 * holds data and no methods, so whatever builds the layout has to fill the fields in. A reader
 * tests a reference before using it, as ControlStickerTutorial does, because it may be empty.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// Declared at global scope, and the leading :: in the field's type picks this one even if a nearer
// namespace has a class of the same name.
class AnimationController;

namespace engine {
class Image;
class ParticleSystem;
class RectTransform;
class Slider;
class Sprite;
class Toggle;
class UiParticles;
}  // namespace engine

namespace Tonvale::UI {

class CButton;
class CRichText;

// References to a settings layout that the step tutorials animate; no behaviour of its own.
class ControlSettingNotePanelUI : public engine::Component {
public:
    using Rect = engine::Ref<engine::RectTransform>;
    using Label = engine::Ref<CRichText>;
    using Picture = engine::Ref<engine::Image>;
    using Button = engine::Ref<CButton>;
    using Slider = engine::Ref<engine::Slider>;
    using Toggle = engine::Ref<engine::Toggle>;

    // The play-field view.
    std::vector<engine::Ref<::AnimationController>> AnimationUiContorller;
    // Inside this class Rect, Slider and Toggle name the Ref aliases above, not the engine types,
    // so these fields are references and not widgets held by value.
    Rect RectVfxs, RectViewPort, RectParent, RectGradeLine, RectSystemGradeLine, RectViewPortBack, RectViewPortFront, RectAstraline;
    std::vector<engine::Ref<engine::UiParticles>> UIParticles;
    std::vector<engine::Ref<engine::ParticleSystem>> ParticleLazer;
    // Note skin, speed and hit sound.
    Label TextNoteSkin, TextNoteSpeed, TextCharming;
    Picture ImageBackground, ImageNoteSkin, ImagePreventTouch, ImageIconCharming;
    std::vector<Rect> RectUI;
    Rect RectNotes, righttop, lefttop, rightbot, leftbot;
    // Panel images.
    Picture ImageNotePanel, ImageLeftLine, ImageRightLine, ImageGradeLine, ImageGradeLineEffect, ImageSquareDecoRight, ImageSquareDecoLeft;
    // Pages and buttons.
    Rect RectOptionUiRoot;
    std::vector<Rect> RectOptionUI;
    Button ButtonNoteSkin, ButtonCharming, ButtonNoteSpeed, ButtonShowSticker, ButtonBack, ButtonSync, ButtonTutorial;
    // Geometry.
    Slider SliderPanelWidth;
    Label TextPanelWidthValue;
    Slider SliderSystemGradeLine;
    Label TextSystemGradeLineValue;
    Slider SliderVisualGradeLine;
    Label TextVisualGradeLineValue;
    Button ButtonPanelReset;
    // Page buttons.
    std::shared_ptr<engine::Sprite> SpriteButtonOn, SpriteButtonOff;
    // Sprites are held by shared_ptr, so they stay alive at least as long as these fields hold
    // them.
    std::vector<std::shared_ptr<engine::Sprite>> SpriteOptionUi;
    std::vector<Picture> ImageOptionUiBG;
    Picture ImageCurrentOptionIcon;
    Label TextCurrentOptionTitle;
    std::vector<Button> ButtonOptionUI;
    // Sound.
    Slider SliderGameSound;
    Label TextGameSoundValue;
    Toggle ToggleCharmingSFX;
    Slider SliderVibrate;
    Label TextVibrateValue;
    Slider SliderVibrateLong;
    Label TextVibrateLongValue;
    Button ButtonSoundReset;
    // Visual.
    Slider SliderPanelBaseAlpah;
    Label TextPanelBaseAlpahValue;
    Toggle TogglePanelLazer, TogglePanelLight, ToggleHitEffect, ToggleBackgroundEffect, TogglePanelAstralline, ToggleFancyEffect,
        ToggleShowPlusMinus, ToggleShowPageSpeed, ToggleSideTouch, ToggleTouchEffect;
    // Developer group.
    Rect RectCheat;
    Toggle ToggleAuto, ToggleArcade, ToggleIsTouchPanel, ToggleAutoClear;
    Button ButtonTimeScale, ButtonKeyboardSetting;
    Label TextTimeScale;
    // Sticker options.
    Rect RectStickerOption;
    Button ButtonStickerOptionInfo, ButtonStickerDelete, ButtonStickerSave;
    // ControlStickerTutorial sets these to 0 for rotation, 1 for scale and 0 for alpha, then
    // sweeps them with its own tweens. It animates the sample sticker separately in the same
    // sequence.
    Slider SliderStickerRotation, SliderStickerScale, SliderStickerAlpha;
    Toggle ToggleStickerLayer, ToggleStickerReversal, ToggleStickerChangeUIPosition;
    Button ButtonStickerResetPosiotion;
    Label TextStickerScale, TextStickerRotation, TextStickerAlpha;
    // Exhibition sticker slots.
    Rect RectFestivalStickerSlot;
    std::vector<Button> ButtonFestivalStickerSlot;
    std::vector<Toggle> ToggleFestivalStickerSlot;
};

}  // namespace Tonvale::UI
