#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/Ease.h"
#include "engine/core/Ref.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"
#include "models/story/ZovePart.h"

class AnimationController;

namespace engine {
class RawImage;
class RectTransform;
}  // namespace engine

namespace Tonvale::UI {

class CButton;
class CRichText;
class PopupZovePartTrack;

struct PopupZovePartTrackArgs : VodiVoza::IPopupArgs<PopupZovePartTrack> {
    PopupZovePartTrackArgs(Models::ZovePart zovePart, engine::Ref<engine::RectTransform> rectChapterIcon)
        : zovePart(std::move(zovePart)), RectChapterIcon(std::move(rectChapterIcon)) {}
    Models::ZovePart zovePart;
    // Hidden while the popup shows, shown again as it closes.
    engine::Ref<engine::RectTransform> RectChapterIcon;
};

// A cleared part's song: its cover slides in with the track's preview playing, and a tap on the
// background sends it back and closes the popup. The back key does not close it.
class PopupZovePartTrack : public Popup, public VodiVoza::IPopupSetupAsync<PopupZovePartTrack> {
public:
    static constexpr std::string_view TypeName = "PopupZovePartTrack";
    static constexpr std::string_view OpenClip = "POPUP.zoveChapterPackIcon";
    static constexpr std::string_view CloseClip = "POPUP.zoveChapterPackIconClose";
    static constexpr float CoverSeconds = 1.0f;

    std::string PopupTitle() const override { return "zove_part_track"; }
    // Starts the presentation as a task of its own; the popup stays open until it ends.
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupZovePartTrack>> popupArgs) override;
    void ClosePopup() override {}

    engine::Task<void> ZovePartTrackAnimation(std::shared_ptr<const PopupZovePartTrackArgs> args);
    // Loops the preview; a preview that fails stops the music instead, so the next music request reloads it.
    engine::Task<void> LoadAudioAsync(std::string filename);

    engine::Ref<CButton> ButtonBackground;
    engine::Ref<engine::RawImage> RawImageCover;
    engine::Ref<CRichText> TextTitle, TextTrackTitle, TextTrackArtist, TextTrackDescription;
    engine::Ref<engine::RectTransform> RectCover, RectStartPivot, RectEndPivot;
    engine::EaseCurve CurveEase;
    engine::Ref<::AnimationController> AnimationTitle;
    bool BackClick = false;

protected:
    void Awake() override;
};

}  // namespace Tonvale::UI
