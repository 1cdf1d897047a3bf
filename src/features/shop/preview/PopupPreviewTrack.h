#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "features/shop/PreviewTrackType.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"
#include "models/catalogue/Track.h"

namespace Tonvale::UI {

class CButton;
class CRichText;
class PopupPreviewTrack;

struct PopupPreviewTrackArgs : VodiVoza::IPopupArgs<PopupPreviewTrack> {
    PopupPreviewTrackArgs(std::vector<Models::Track> tracks, PreviewTrackType type, std::string title)
        : Tracks(std::move(tracks)), Type(type), Title(std::move(title)) {}
    std::vector<Models::Track> Tracks;
    PreviewTrackType Type;
    std::string Title;
};

// The track preview. Stand-in until the preview popups land: it shows the title and the tracks' titles
// and closes at once for an empty list; no covers, levels or audio yet.
class PopupPreviewTrack : public Popup, public VodiVoza::IPopupSetupAsync<PopupPreviewTrack> {
public:
    static constexpr std::string_view TypeName = "PopupPreviewTrack";

    std::string PopupTitle() const override { return "preview_track"; }
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupPreviewTrack>> popupArgs) override;
    // Only its own button closes it.
    void ClosePopup() override {}

    engine::Ref<CRichText> TextTitle;
    engine::Ref<CRichText> TextTracks;
    engine::Ref<CButton> ButtonClose;
    std::vector<Models::Track> Tracks;
    PreviewTrackType Type = PreviewTrackType::DEFAULT;

protected:
    void Awake() override;

private:
    engine::Task<void> CloseNextFrame();
};

}  // namespace Tonvale::UI
