/*
 * Tells the player about one lab mission: it writes the notice, shows the mission's card and plays
 * a preview of its track. SetupAsync takes the mission id from the User's profile, finds the
 * mission, then its pack and its track, and gives the track's file name to LoadAudio. Awake pauses
 * the background music and ClosePopup resumes it, so both buttons go through ClosePopup. The
 * preview plays on a source held by SceneManager, not by the popup, which is why closing has to
 * empty it.
 */
#include "features/missions/PopupMissionResearchable.h"

#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "engine/reactive/Observable.h"
#include "features/lab/RozezuzHelper.h"
#include "frame/localisation/L.h"
#include "frame/scenes/SceneManager.h"
#include "frame/util/Global.h"
#include "models/account/UserProfile.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/Track.h"
#include "net/User.h"
#include "net/downloads/ApiDownloadTrackMp3.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/ControlLoading.h"

namespace Tonvale::UI {

namespace {

using VodiVoza::UI::SceneManager;

void EmptyNoticePreview() {
    auto* manager = SceneManager::singleton.Get();
    if (manager && manager->AudioSourcePreview) manager->AudioSourcePreview->SetClip(nullptr);
}

}  // namespace

void PopupMissionResearchable::Awake() {
    SceneManager::SetBgmPause(true);
    if (ButtonBack)
        AddSubscription(ButtonBack->OnClickAsObservable().Subscribe([this](const engine::Unit&) {
            // A press with time at 0.4 is dropped, one at 1.2 closes. Setting time back to zero
            // puts a quick second press under the limit again, so it does not run ClosePopup
            // twice.
            if (time < 1.0f) return;
            time = 0.0f;
            ClosePopup();
        }));
    if (ButtonClose) AddSubscription(ButtonClose->OnClickAsObservable().Subscribe([this](const engine::Unit&) { ClosePopup(); }));
}

engine::Task<void> PopupMissionResearchable::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupMissionResearchable>> /*popupArgs*/) {
    SceneManager::PlaySfx("sfx/sfx_playstart");
    const auto user = Global::User();
    const int64_t onResearch = user && user->Profile() ? user->Profile()->OnResearchLabMissionPkOrZero : 0;
    const Models::LabMission* mission =
        user ? FirstOf(user->LabMissions, [onResearch](const Models::LabMission& m) { return m.LabMissionID == onResearch; }) : nullptr;
    // Without the mission or its pack the notice says only that a research opened, and shows no card.
    if (TextNotice) TextNotice->SetText(L::Get("popup.missionresearchable.general"));
    if (mission == nullptr) co_return;
    // The member keeps a copy, while mission points into the User's list. It is set before the
    // pack is looked up, so it is filled even when the pack is missing.
    labMission = *mission;
    const Models::Pack* pack = FirstOf(user->Packs, [mission](const Models::Pack& p) { return p.PackID == mission->PackID; });
    if (pack == nullptr) co_return;
    // Order counts from zero and is compared with StageNum as it stands; only the text adds one,
    // so Order 2 reads "No.3".
    const Models::Track* track = FirstOf(user->Tracks, [mission](const Models::Track& t) {
        return t.PackID == mission->PackID && t.StageNum == mission->Order;
    });
    // Started without being awaited, so the text and the card do not wait for the download.
    if (track != nullptr) StartTask(LoadAudio(track->AudioPreviewFileName, false));
    if (TextNotice)
        TextNotice->SetText(L::Get("popup.missionresearchable.notify", pack->PackItemKey.value_or(""), engine::Format("No.{0}", mission->Order + 1)));
    if (RectMissionCard) Helper::RozezuzHelper::ShowNoticeMissionCard(*RectMissionCard, *mission);
}

engine::Task<void> PopupMissionResearchable::LoadAudio(std::string filename, bool pause) {
    if (pause) {
        EmptyNoticePreview();
        co_return;
    }
    // The popup can go away while the file downloads. The check after the wait keeps a late
    // download from starting a preview for a popup that is gone.
    engine::Ref<PopupMissionResearchable> self = this;
    const auto user = Global::User();
    Api::ApiDownloadTrackMp3 download(std::move(filename), user ? std::optional<std::string>(user->Token) : std::nullopt);
    co_await download.Send();
    if (!self) co_return;
    if (download.IsSucceed() && download.Audio) {
        SceneManager::PlayPreview(download.Audio);
    } else {
        // A failed download, or one without audio, clears the source so that no earlier clip stays
        // on it.
        EmptyNoticePreview();
    }
}

void PopupMissionResearchable::ActiveLoading() {
    if (ControlLoading) ControlLoading->GetGameObject().SetActive(true);
}

void PopupMissionResearchable::InactiveLoading() {
    if (ControlLoading) ControlLoading->GetGameObject().SetActive(false);
}

void PopupMissionResearchable::ClosePopup() {
    SceneManager::SetBgmPause(false);
    EmptyNoticePreview();
    Close();
}

}  // namespace Tonvale::UI
