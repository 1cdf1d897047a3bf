/*
 * Declares a popup that holds a list of tracks and at most one current track, with the argument
 * that supplies the list, its type and the title. Set-up selects the first track, and row presses
 * change the selection from then on. The template builder fills the public widget references, and
 * the animated parts are matched to their clips by position in one list.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "features/shop/PreviewTrackType.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"
#include "models/catalogue/Track.h"

class AnimationController;

namespace Tonvale::UI {

class CButton;
class CRichText;
class ControlPreventTouch;
class ControlPreviewTrackCover;
class ControlPreviewTrackItem;
class ControlPreviewTrackLevel;
class ControlPreviewTrackScroll;
class PopupPreviewTrack;

struct PopupPreviewTrackArgs : VodiVoza::IPopupArgs<PopupPreviewTrack> {
    // The list and the title are taken by value and moved on, so a caller that hands over
    // temporaries pays for no copy.
    PopupPreviewTrackArgs(std::vector<Models::Track> trackList, Tonvale::PreviewTrackType previewTrackType, std::string title)
        : TrackList(std::move(trackList)), PreviewTrackType(previewTrackType), Title(std::move(title)) {}
    std::vector<Models::Track> TrackList;
    Tonvale::PreviewTrackType PreviewTrackType;
    // Already localised.
    std::string Title;
};

// Lists tracks with their covers, levels and audio previews; pressing the selected row again stops its
// preview. An empty list closes it at once; only its back button closes it.
class PopupPreviewTrack : public Popup, public VodiVoza::IPopupSetupAsync<PopupPreviewTrack> {
public:
    static constexpr std::string_view TypeName = "PopupPreviewTrack";
    // Each value is both a slot in AnimationControllerList and the number AnimationClipName turns
    // into a clip name. A new value needs a case there and a larger list in the template builder,
    // which sizes it to 5.
    enum class PreviewTrackAnimationType {
        CTR_PREVIEW_TRACK_LEVEL = 0,
        CTR_PREVIEW_TRACK_SCROLL = 1,
        CTR_PREVIEW_TRACK_COVER = 2,
        CTR_BACKBUTTON = 3,
        UI_BACKGROUND = 4,
    };
    static std::string AnimationClipName(size_t index);

    std::string PopupTitle() const override { return "preview_track"; }
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupPreviewTrack>> popupArgs) override;
    // Deliberately does nothing, so a close request arriving this way leaves the popup open; the
    // back button calls OnClickClosePopup instead.
    void ClosePopup() override {}

    engine::Task<void> SetUIByTrack(Models::Track track);
    void OnClickScrollItem(ControlPreviewTrackItem& item);
    void OnClickClosePopup();

    const std::vector<Models::Track>& TrackList() const { return trackList; }
    const std::optional<Models::Track>& CurrentTrack() const { return currentTrack; }
    Tonvale::PreviewTrackType Type() const { return type; }

    engine::Ref<CRichText> TextTitle;
    // Indexed by PreviewTrackAnimationType; the order matters, and an empty slot is skipped when
    // the clips are set up and played.
    std::vector<engine::Ref<::AnimationController>> AnimationControllerList;
    engine::Ref<ControlPreviewTrackLevel> CtrPreviewTrackLevel;
    engine::Ref<ControlPreviewTrackScroll> CtrPreviewTrackScroll;
    engine::Ref<ControlPreviewTrackCover> CtrPreviewTrackCover;
    engine::Ref<CButton> ButtonBack;
    engine::Ref<ControlPreventTouch> CtrPreventTouch;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Task<void> PlayAnimations(float speed);
    void SetLoading(bool on);
    engine::Task<void> SelectOther(Models::Track track);
    engine::Task<void> CloseAsync();
    engine::Task<void> CloseNextFrame();
    void StopPreview();
    void SetPreventTouch(bool on);

    std::vector<Models::Track> trackList;
    // Empty until the first track is selected, and again after the selected row is pressed.
    std::optional<Models::Track> currentTrack;
    Tonvale::PreviewTrackType type = Tonvale::PreviewTrackType::DEFAULT;
    // True once a close has been started by the back button.
    bool isCanClose = false;
    // Whether this popup's own loading overlay is up; OnDestroy relies on it to lower the overlay.
    bool isLoadingShown = false;
};

}  // namespace Tonvale::UI
