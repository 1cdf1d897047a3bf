#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"

namespace engine {
class Button;
class Slider;
class Text;
}  // namespace engine

namespace Tonvale::Models {
class Track;
}

namespace Tonvale::UI {

class PopupDownloadAllSong;

struct PopupDownloadAllSongArgs : VodiVoza::IPopupArgs<PopupDownloadAllSong> {};

// Fetches, one after the other, the audio of every track of the unlocked packs that is not on the
// device yet. A failed file is skipped and listed again by the next run.
class PopupDownloadAllSong : public Popup, public VodiVoza::IPopupSetupAsync<PopupDownloadAllSong> {
public:
    static constexpr std::string_view TypeName = "PopupDownloadAllSong";

    std::string PopupTitle() const override { return "download_all_song"; }
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupDownloadAllSong>>) override { co_return; }
    // The back key closes at once; the run stops with the popup.
    void ClosePopup() override { Close(); }

    // The tracks whose audio is missing: the unlocked pack items in catalogue order, each pack's tracks
    // in catalogue order.
    static std::vector<Models::Track> MissingTracks();

    engine::Ref<engine::Button> ButtonDownload;
    engine::Ref<engine::Button> ButtonCancel;
    engine::Ref<engine::Button> ButtonClose;
    engine::Ref<engine::Text> TextProgress;
    engine::Ref<engine::Slider> SliderDownload;

    bool downloadDone = false;
    // The send of the download in progress.
    engine::TaskHandle progressingApi;
    int32_t totalCount = 0;
    int32_t currentCount = 0;
    std::vector<Models::Track> downloadTracks;

protected:
    void Awake() override;

private:
    engine::Task<void> RunDownload();
    engine::Task<void> AskCancel();
    void StopRun();
    void ShowProgress(float value);

    engine::TaskHandle runTask;
};

}  // namespace Tonvale::UI
