/*
 * Asks about and then downloads the audio of a single track, and leaves the outcome in fields for
 * the opener. SetupAsync checks the arguments, switches from the select view to the download view
 * and starts AskAndDownload in the background. That task sets Result from the answer, or to true
 * when forced, and goes on to Download. Download polls the request, records IsDownloadSuccess,
 * shows a notice and closes the popup.
 */
#include "features/songs/popups/PopupDownloadAssets.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "net/downloads/ApiDownloadTrackMp3.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "models/catalogue/Track.h"
#include "net/User.h"

namespace Tonvale::UI {

using VodiVoza::UI::IndicatorFlags;

void PopupDownloadAssets::Awake() {
    if (ObjectSelect) ObjectSelect->SetActive(true);
    if (ObjectDownload) ObjectDownload->SetActive(false);
}

engine::Task<void> PopupDownloadAssets::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupDownloadAssets>> popupArgs) {
    const auto* args = dynamic_cast<const PopupDownloadAssetsArgs*>(popupArgs.get());
    // Missing arguments, arguments of another type and an empty track end here, so the later steps
    // may use track without a test.
    if (!args || !args->Track) {
        Close();
        co_return;
    }
    track = args->Track;
    titleName = track->Title;
    // The pack is copied into the popup; without a user or a matching pack it stays empty.
    if (const std::shared_ptr<User> user = Global::User())
        if (const Models::Pack* found = FirstOf(user->Packs, [&](const Models::Pack& p) { return p.PackID == track->PackID; }))
            pack = *found;

    ShowProgress(0.0f);
    if (ObjectSelect) ObjectSelect->SetActive(false);
    if (ObjectDownload) ObjectDownload->SetActive(true);
    // Started rather than awaited, so the setup finishes while the question is still open.
    watchTask = StartTask(AskAndDownload(args->IsForceDownLoad));
}

engine::Task<void> PopupDownloadAssets::AskAndDownload(bool isForceDownLoad) {
    if (!isForceDownLoad) {
        auto question =
            PopupManager::ShowPopupAsync<PopupYesNo>(PopupYesNoArgs(L::Get("popup.download.single", titleName)), true,
                                                     IndicatorFlags::DO_NOT_OVERRIDE);
        co_await question;
        // Without an answer popup this counts as a no. IsDownloadSuccess then keeps its initial
        // false.
        if (!question.Popup() || !question.Popup()->Result) {
            Result = false;
            Close();
            co_return;
        }
    }
    Result = true;
    co_await Download();
}

engine::Task<void> PopupDownloadAssets::Download() {
    ShowProgress(0.0f);
    const std::shared_ptr<User> user = Global::User();
    auto request = std::make_shared<Api::ApiDownloadTrackMp3>(track->AudioFileName,
                                                              user ? std::optional<std::string>(user->Token) : std::nullopt);
    // The send owns the request, so that closing the popup mid-download frees nothing in use.
    VodiVoza::LoomTaskExtension::Run([](std::shared_ptr<Api::ApiDownloadTrackMp3> sending) -> engine::Task<void> {
        co_await sending->Send();
    }(request), VodiVoza::LoomTaskLevel::LEVEL_0);
    // The bar follows the request frame by frame until it reports done; success is looked at only
    // afterwards.
    while (!request->IsDone()) {
        if (SliderDownload) SliderDownload->SetValue(request->Progress());
        co_await engine::NextFrame();
    }
    // Only audio that was fetched and decoded counts; the play must not start without it.
    IsDownloadSuccess = request->IsSucceed();
    const std::string notice = L::Get(IsDownloadSuccess ? "popup.download.complete" : "scene.message.networkerror");
    auto alert = PopupManager::ShowPopupAsync<PopupAlert>(PopupAlertArgs(notice), true, IndicatorFlags::DO_NOT_OVERRIDE);
    // The popup stays open until the notice is dismissed, so an opener waiting for the close
    // continues after it.
    co_await alert;
    Close();
}

// There is one file, so the counts stay at 0 and 1 and the value moves only the bar.
void PopupDownloadAssets::ShowProgress(float value) {
    if (TextProgress) TextProgress->SetText(L::Get("popup.download.message", 0, 1));
    if (SliderDownload) SliderDownload->SetValue(value);
}

}  // namespace Tonvale::UI
