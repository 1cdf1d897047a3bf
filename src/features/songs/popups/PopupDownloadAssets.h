#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"
#include "models/catalogue/Pack.h"

namespace engine {
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace Tonvale::Models {
class Track;
}

namespace Tonvale::UI {

class PopupDownloadAssets;

struct PopupDownloadAssetsArgs : VodiVoza::IPopupArgs<PopupDownloadAssets> {
    PopupDownloadAssetsArgs(std::shared_ptr<const Models::Track> track, bool isForceDownLoad)
        : Track(std::move(track)), IsForceDownLoad(isForceDownLoad) {}
    std::shared_ptr<const Models::Track> Track;
    // Download at once, without the question.
    bool IsForceDownLoad = false;
};

// Fetches the audio of the track about to be played, after asking unless forced. The opener awaits the
// close and reads IsDownloadSuccess: true only when the audio was fetched and decoded; a failed
// download shows the network alert instead of the end notice.
class PopupDownloadAssets : public Popup, public VodiVoza::IPopupSetupAsync<PopupDownloadAssets> {
public:
    static constexpr std::string_view TypeName = "PopupDownloadAssets";

    std::string PopupTitle() const override { return "download_asset"; }
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupDownloadAssets>> popupArgs) override;

    engine::Ref<engine::GameObject> ObjectSelect;
    engine::Ref<engine::GameObject> ObjectDownload;
    engine::Ref<engine::Text> TextProgress;
    engine::Ref<engine::Slider> SliderDownload;
    // Not filled.
    std::vector<engine::Ref<engine::Image>> TrackRawImages;

    std::shared_ptr<const Models::Track> track;
    std::optional<Models::Pack> pack;
    std::string titleName;
    // The download was accepted (asked and answered yes, or forced).
    bool Result = false;
    bool IsDownloadSuccess = false;

protected:
    void Awake() override;

private:
    engine::Task<void> AskAndDownload(bool isForceDownLoad);
    engine::Task<void> Download();
    void ShowProgress(float value);

    // The question and the download; hosted on the popup, so closing it stops the watch.
    engine::TaskHandle watchTask;
};

}  // namespace Tonvale::UI
