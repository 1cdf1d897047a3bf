/*
 * Downloads the missing track audio one file at a time behind a counter and a bar, and asks before
 * giving up. The download button starts RunDownload, which takes its list from MissingTracks,
 * starts a send task for each track and polls that request once a frame. Two handles hold the
 * work, runTask for the loop and progressingApi for the current send, and StopRun ends both. The
 * close and cancel buttons go through AskCancel, except that close acts at once when downloadDone
 * is set.
 */
#include "features/songs/popups/PopupDownloadAllSong.h"

#include <optional>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "net/downloads/ApiDownloadTrackMp3.h"
#include "frame/data/CacheHelper.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/util/Global.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/Track.h"
#include "models/items/Item.h"
#include "models/items/ItemCategoryType.h"
#include "net/User.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

using VodiVoza::UI::IndicatorFlags;

namespace {

// The request is taken by value, so the coroutine frame shares its ownership until the send ends.
engine::Task<void> SendAllSongDownload(std::shared_ptr<Api::ApiDownloadTrackMp3> request) { co_await request->Send(); }

}  // namespace

void PopupDownloadAllSong::Awake() {
    if (TextProgress) TextProgress->SetText("");
    if (ButtonClose)
        AddSubscription(ListenTo(*ButtonClose, ButtonClose->onClick, [this] {
            if (downloadDone) {
                Close();
                return;
            }
            StartTask(AskCancel());
        }));
    if (ButtonDownload)
        AddSubscription(ListenTo(*ButtonDownload, ButtonDownload->onClick, [this] {
            // A second press restarts the run. The old loop must end first, because it walks
            // downloadTracks by reference across frames and RunDownload replaces that vector.
            StopRun();
            runTask = StartTask(RunDownload());
        }));
    if (ButtonCancel) AddSubscription(ListenTo(*ButtonCancel, ButtonCancel->onClick, [this] { StartTask(AskCancel()); }));
}

std::vector<Models::Track> PopupDownloadAllSong::MissingTracks() {
    std::vector<Models::Track> missing;
    const std::shared_ptr<User> user = Global::User();
    if (!user) return missing;
    for (const Models::Item& item : user->GetItemsUnlockCategory(Models::ItemCategoryType::PACK)) {
        // An unlocked item whose key matches no pack adds no tracks.
        const Models::Pack* pack = FirstOf(user->Packs, [&](const Models::Pack& p) { return p.PackItemKey == item.Key; });
        if (!pack || !user->Tracks) continue;
        for (const Models::Track& track : *user->Tracks) {
            std::string path;
            // The path itself is not used; a false return is what marks the audio as missing.
            if (track.PackID == pack->PackID && !Helper::CacheHelper::GetPersistentPath(track.AudioFileName, false, path))
                missing.push_back(track);
        }
    }
    return missing;
}

engine::Task<void> PopupDownloadAllSong::RunDownload() {
    if (ButtonCancel) ButtonCancel->GetGameObject().SetActive(true);
    downloadTracks = MissingTracks();
    totalCount = static_cast<int32_t>(downloadTracks.size());
    currentCount = 0;
    ShowProgress(0.0f);
    const std::shared_ptr<User> user = Global::User();
    // Read once before the loop, so one token serves the whole run.
    const std::optional<std::string> token = user ? std::optional<std::string>(user->Token) : std::nullopt;
    for (const Models::Track& track : downloadTracks) {
        // Raised before the text is set, so with three missing files the first transfer passes 1
        // and 3 to the message.
        ++currentCount;
        ShowProgress(0.0f);
        auto request = std::make_shared<Api::ApiDownloadTrackMp3>(track.AudioFileName, token);
        // Hosted on the popup: a cancel or a close drops the transfer.
        progressingApi = StartTask(SendAllSongDownload(request));
        // Only the end of the request is awaited, not its success, so the loop moves on to the
        // next track either way.
        while (!request->IsDone()) {
            if (SliderDownload) SliderDownload->SetValue(request->Progress());
            co_await engine::NextFrame();
        }
    }
    auto alert = PopupManager::ShowPopupAsync<PopupAlert>(PopupAlertArgs(L::Get("popup.download.complete")), true,
                                                          IndicatorFlags::DO_NOT_OVERRIDE);
    co_await alert;
    downloadDone = true;
    Close();
}

engine::Task<void> PopupDownloadAllSong::AskCancel() {
    auto question = PopupManager::ShowPopupAsync<PopupYesNo>(PopupYesNoArgs(L::Get("popup.download.cancel")), true,
                                                             IndicatorFlags::DO_NOT_OVERRIDE);
    // The run is not paused by the question; transfers go on until the answer is yes.
    co_await question;
    // A question that yields no popup counts as a no, and the download continues.
    if (!question.Popup() || !question.Popup()->Result) co_return;
    StopRun();
    Close();
}

void PopupDownloadAllSong::StopRun() {
    runTask.Stop();
    progressingApi.Stop();
}

void PopupDownloadAllSong::ShowProgress(float value) {
    if (TextProgress) TextProgress->SetText(L::Get("popup.download.message", currentCount, totalCount));
    if (SliderDownload) SliderDownload->SetValue(value);
}

}  // namespace Tonvale::UI
