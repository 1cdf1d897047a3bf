/*
 * Turns the pause menu's three buttons into messages on one subject. Show sets up the retry button
 * for the kind of play before the menu appears. Resume also closes the menu, while abandon and
 * retry leave it open for the subscriber to deal with.
 */
#include "play/field/screen/ControlIngamePause.h"

#include "engine/core/GameObject.h"
#include "frame/scenes/SceneManager.h"
#include "frame/util/Util.h"
#include "ui/kit/widgets/CButton.h"

namespace Tonvale::UI {

void ControlIngamePause::Awake() {
    if (ButtonResume)
        AddSubscription(ButtonResume->OnClickAsObservable().Subscribe([this](const engine::Unit&) { ActionResume(); }));
    if (ButtonAbandon)
        AddSubscription(ButtonAbandon->OnClickAsObservable().Subscribe(
            [this](const engine::Unit&) { onRequest.OnNext(Message::ABANDON); }));
    if (ButtonRetry)
        AddSubscription(ButtonRetry->OnClickAsObservable().Subscribe([this](const engine::Unit&) {
            VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_playretry");
            onRequest.OnNext(Message::RETRY);
        }));
}

void ControlIngamePause::Init() { GetGameObject().SetActive(false); }

void ControlIngamePause::Show(Models::PlayType playType, int64_t trackID, bool retry) {
    (void)trackID;
    if (ButtonRetry) {
        ButtonRetry->GetGameObject().SetActive(IsCanRetry(playType));
        const bool freeOrAdmin = playType == Models::PlayType::FREE_PLAY || playType == Models::PlayType::ADMIN;
        // Shown and usable are separate conditions: a play type that passes IsCanRetry but is
        // neither free nor admin play shows a button that cannot be pressed, and so does free play
        // when `retry` is false.
        ButtonRetry->SetInteractable(freeOrAdmin && retry);
    }
    GetGameObject().SetActive(true);
}

bool ControlIngamePause::IsCanRetry(Models::PlayType playType) {
    if (Util::IsFestival()) return false;
    return playType != Models::PlayType::TRIALTICKET && playType != Models::PlayType::REZI_ALBUM;
}

void ControlIngamePause::ActionResume() {
    // The press is dropped, not queued, and the menu stays open so that the player can press
    // again.
    if (VodiVoza::UI::SceneManager::IsCheckDspTime) return;
    onRequest.OnNext(Message::RESUME);
    GetGameObject().SetActive(false);
}

}  // namespace Tonvale::UI
