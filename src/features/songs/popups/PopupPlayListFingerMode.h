/*
 * Declares the finger mode chooser, its arguments and the timing of its closing animation. The
 * opener passes a landing place and a callback in the arguments, and SetupAsync copies both into
 * the popup. The public references are filled by the template builder, then wired in Awake and
 * driven by the private methods. The durations depend on one another, because later phases start
 * at sums of the earlier ones.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Vector.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"

// Lives in the global namespace, which is why the fields below name it with a leading double
// colon.
class AnimationController;

namespace engine {
class Button;
class GameObject;
class Graphic;
class Image;
class Transform;
}  // namespace engine

namespace Tonvale::UI {

class PopupPlayListFingerMode;

struct PopupPlayListFingerModeArgs : VodiVoza::IPopupArgs<PopupPlayListFingerMode> {
    PopupPlayListFingerModeArgs(engine::Ref<engine::Transform> rectMove, std::function<void(bool)> actionSelected)
        : RectMove(std::move(rectMove)), ActionSelected(std::move(actionSelected)) {}
    // Where the panel flies to. It may be empty, and the flight is then left out.
    engine::Ref<engine::Transform> RectMove;
    // True for thumbs.
    std::function<void(bool)> ActionSelected;
};

// The first visit's choice between thumbs and several fingers. It cannot be dismissed: the player picks
// one, confirms, and the choice flies into the place of the mode-change button.
class PopupPlayListFingerMode : public Popup, public VodiVoza::IPopupSetupAsync<PopupPlayListFingerMode> {
public:
    static constexpr std::string_view TypeName = "PopupPlayListFingerMode";
    static constexpr float SelectedUIScale = 1.1f;
    // Length of the highlight phase and also the start time of the flight and the first fade.
    static constexpr float SelectedUIDuration = 0.5f;
    // Time between two switches of the shine, not its total length.
    static constexpr float ShineDuration = 0.05f;
    static constexpr float HideDuration = 0.5f;
    static constexpr float MoveDuration = 0.9f;
    // Counted from the start of the flight: 0.5 + 0.6 starts the late fade at 1.1 seconds. A
    // change here or in MoveDuration shifts the common end at 1.4.
    static constexpr float MoveHideInterval = 0.6f;
    static constexpr std::string_view OpenClip = "POPUP_PLAYLIST_FINGERMODE_OPEN";
    static constexpr std::string_view ThumbStopClip = "POPUP_PLAYLIST_FINGERMODE_THUMB_STOP";
    static constexpr std::string_view ThumbMoveClip = "POPUP_PLAYLIST_FINGERMODE_THUMB_MOVE";
    static constexpr std::string_view MultiStopClip = "POPUP_PLAYLIST_FINGERMODE_MULTI_STOP";
    static constexpr std::string_view MultiMoveClip = "POPUP_PLAYLIST_FINGERMODE_MULTI_MOVE";
    // The end scale of the panel: 900 by 540 shrinks to 135 by 81, with the depth left alone.
    static constexpr engine::Vector3 vectorFadeSise{0.15f, 0.15f, 1.0f};

    std::string PopupTitle() const override { return "playlist_fingermode"; }
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupPlayListFingerMode>> popupArgs) override;
    // A close request, the back key's too, is ignored: only a confirmed choice closes the popup.
    void ClosePopup() override {}

    engine::Ref<engine::Button> ButtonThumb;
    engine::Ref<engine::Button> ButtonMulti;
    engine::Ref<engine::Button> ButtonConfirm;
    engine::Ref<::AnimationController> AnimationThumb;
    engine::Ref<::AnimationController> AnimationMulti;
    engine::Ref<::AnimationController> AnimationOpen;
    engine::Ref<engine::GameObject> ObjectFrameThumb;
    engine::Ref<engine::GameObject> ObjectFrameMulti;
    // Takes the touches while the popup opens and again from the confirmation on.
    engine::Ref<engine::GameObject> ObjectTouchBlocker;
    engine::Ref<engine::Transform> RectThumb;
    engine::Ref<engine::Transform> RectMulti;
    engine::Ref<engine::Transform> RectFingerModeCenter;
    engine::Ref<engine::Image> ImageSelectedBG;
    // Built as a child of ImageSelectedBG, so it moves, grows and appears with it.
    engine::Ref<engine::Image> ImageSelectedFrame;
    engine::Ref<engine::Image> ImageShine;
    std::vector<engine::Ref<engine::Graphic>> FadeGraphics;
    // The faces of the two buttons, which stay visible for most of the flight.
    std::vector<engine::Ref<engine::Graphic>> LateFadeGraphics;

    bool isSelectedThumb = true;
    engine::Ref<engine::Transform> RectMove;

protected:
    void Awake() override;

private:
    void Select(bool thumb);
    engine::Task<void> ConfirmAsync();
    // The selection's flight; ends when it has.
    engine::Task<void> AnimationSelected();
    void SetBlock(bool on);

    // May be empty; ConfirmAsync tests it before the call.
    std::function<void(bool)> actionSelected;
};

}  // namespace Tonvale::UI
