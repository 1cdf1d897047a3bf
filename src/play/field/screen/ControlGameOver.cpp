/*
 * Shows the score of a lost play and turns clicks on its buttons into messages on a single stream.
 * Awake makes the subscriptions and Show fills and reveals the panel. Retrying or leaving is up to
 * whoever listens to onRequest.
 */
#include "play/field/screen/ControlGameOver.h"

#include <cmath>

#include "engine/anim/UiEffects.h"
#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "frame/scenes/SceneManager.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"

namespace Tonvale::UI {

void ControlGameOver::Awake() {
    if (ButtonAbandon)
        AddSubscription(ButtonAbandon->OnClickAsObservable().Subscribe(
            [this](const engine::Unit&) { onRequest.OnNext(Message::ABANDON); }));
    if (ButtonRetry)
        AddSubscription(ButtonRetry->OnClickAsObservable().Subscribe([this](const engine::Unit&) {
            VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_playretry");
            onRequest.OnNext(Message::RETRY);
        }));
}

void ControlGameOver::Show(Models::PlayType playType, const Models::Track& track, double score, bool retry) {
    (void)track;
    // The block is a numeric range, so it depends on the order of the PlayType values: a type
    // inserted between the two ends is blocked as well. Passing `retry` as true does not lift it.
    const auto type = static_cast<int32_t>(playType);
    // Lab, story-mode and course plays cannot be retried from here; elsewhere the template's state stays.
    const bool blocked = type >= static_cast<int32_t>(Models::PlayType::ROZEZUZ_FREE_PLAY) &&
                         type <= static_cast<int32_t>(Models::PlayType::DARK_AREA);
    if (ButtonRetry && (blocked || !retry)) ButtonRetry->SetInteractable(false);
    if (TextScore) TextScore->SetText(ScoreText(score));
    GetGameObject().SetActive(true);
    if (EffectSelf) EffectSelf->Show(true);
    VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_gameover");
}

std::string ControlGameOver::ScoreText(double score) {
    // Floor cuts instead of rounding: 987,654 / 100 = 9876.54, cut to 9876, gives "98.76%".
    return engine::Format("{0}%", engine::ToString(std::floor(score / 100.0) / 100.0, "F2"));
}

}  // namespace Tonvale::UI
