#include "features/shop/preview/PopupPreviewTrack.h"

#include "engine/core/GameObject.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"

namespace Tonvale::UI {

void PopupPreviewTrack::Awake() {
    if (ButtonClose) AddSubscription(ButtonClose->OnClickAsObservable().Subscribe([this](engine::Unit) { Close(); }));
}

engine::Task<void> PopupPreviewTrack::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupPreviewTrack>> popupArgs) {
    const auto* args = dynamic_cast<const PopupPreviewTrackArgs*>(popupArgs.get());
    Tracks = args ? args->Tracks : std::vector<Models::Track>();
    Type = args ? args->Type : PreviewTrackType::DEFAULT;
    if (Tracks.empty()) {
        // Closed once the opening has ended: the manager ignores a close while it opens a popup.
        StartTask(CloseNextFrame());
        co_return;
    }
    if (TextTitle) TextTitle->SetText(args->Title);
    std::string lines;
    for (const Models::Track& track : Tracks) {
        if (!lines.empty()) lines += "\n";
        lines += track.Title;
    }
    if (TextTracks) TextTracks->SetText(lines);
    co_return;
}

engine::Task<void> PopupPreviewTrack::CloseNextFrame() {
    co_await engine::NextFrame();
    Close();
}

}  // namespace Tonvale::UI
