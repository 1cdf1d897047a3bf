#include "features/lab/ControlLabMissionItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "features/lab/IZuzuLabProductComplete.h"
#include "features/lab/RozezuzHelper.h"
#include "frame/localisation/L.h"
#include "frame/util/Global.h"
#include "models/catalogue/Track.h"
#include "models/lab/LabMission.h"
#include "models/lab/LabProduct.h"
#include "models/lab/UserLabMission.h"
#include "net/User.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"

namespace Tonvale::UI {

engine::Task<void> ControlLabMissionItem::SetupAsync(Models::LabMission mission, IZuzuLabProductComplete* complete,
                                                     ITrackPlayList* trackPlayList) {
    labMission = std::make_shared<const Models::LabMission>(std::move(mission));
    iZuzuLabProductComplete = complete;
    iTrackPlayList = trackPlayList;
    const auto user = Global::User();
    labProduct = nullptr;
    track = nullptr;
    IsLocked = false;
    if (user) {
        if (const auto* product = FirstOf(user->LabProducts, [&](const Models::LabProduct& p) { return p.PackID == labMission->PackID; }))
            labProduct = std::make_shared<const Models::LabProduct>(*product);
        // The mission's track is the pack's track at the mission's place.
        int32_t place = 0;
        if (user->Tracks)
            for (const auto& candidate : *user->Tracks) {
                if (candidate.PackID != labMission->PackID) continue;
                if (place++ == labMission->Order) {
                    track = std::make_shared<const Models::Track>(candidate);
                    break;
                }
            }
        if (user->LabMissions)
            for (const auto& previous : *user->LabMissions)
                if (previous.PackID == labMission->PackID && previous.Order == labMission->Order - 1) {
                    const auto* record = Helper::RozezuzHelper::FindUserLabMission(previous.LabMissionID);
                    IsLocked = !record || record->State != Models::UserLabMissionState::COMPLETED;
                }
    }
    const auto* record = Helper::RozezuzHelper::FindUserLabMission(labMission->LabMissionID);
    const auto state = record ? record->State : Models::UserLabMissionState::PROCEEDING;
    if (TextMissionNumber) TextMissionNumber->SetText(L::Get("scene.rozezuz.labmission.number", labMission->Order + 1));
    if (TextTrackTitle) TextTrackTitle->SetText(track ? track->Title : std::string());
    if (RectProceeding) RectProceeding->SetActive(!IsLocked && state == Models::UserLabMissionState::PROCEEDING);
    if (RectReward) RectReward->SetActive(!IsLocked && state == Models::UserLabMissionState::REWARD);
    if (RectCompleted) RectCompleted->SetActive(state == Models::UserLabMissionState::COMPLETED);
    if (RectLocked) RectLocked->SetActive(IsLocked);
    if (ImageBackgroundNormal) ImageBackgroundNormal->color = engine::Color::White();
    if (ImageBackgroundComplete) ImageBackgroundComplete->color = engine::Color::White();
    clickPlay.Dispose();
    if (ButtonPlay)
        clickPlay = ButtonPlay->OnClickAsObservable().Subscribe([this](const engine::Unit&) {
            if (iZuzuLabProductComplete && track && !IsLocked) iZuzuLabProductComplete->ActiveTempPlay(*track);
        });
    co_return;
}

void ControlLabMissionItem::SetTransparent() {
    if (ImageBackgroundNormal) ImageBackgroundNormal->color = engine::Color{1, 1, 1, 0};
    if (ImageBackgroundComplete) ImageBackgroundComplete->color = engine::Color{1, 1, 1, 0};
}

}  // namespace Tonvale::UI
