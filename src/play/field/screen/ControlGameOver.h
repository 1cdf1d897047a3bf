#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/Subject.h"
#include "models/catalogue/Track.h"
#include "models/play/PlayType.h"

namespace engine {
class UiTransitionEffect;
}

namespace Tonvale::UI {

class CButton;
class CRichText;

// The panel of a lost play: the score reached and the retry and abandon buttons. It never asks to resume.
class ControlGameOver : public engine::Component {
public:
    enum class Message : int32_t { RESUME = 0, ABANDON = 1, RETRY = 2 };

    engine::Observable<Message> OnRequestAsObservable() const { return onRequest.AsObservable(); }
    // Shows the panel for a judgement score from 0 to 1,000,000; `track` is not used.
    void Show(Models::PlayType playType, const Models::Track& track, double score, bool retry);
    // The score as the panel writes it: hundredths of a percent, cut, with two decimals ("98.76%").
    static std::string ScoreText(double score);

    engine::Ref<CButton> ButtonRetry;
    engine::Ref<CButton> ButtonAbandon;
    engine::Ref<CRichText> TextScore;
    engine::Ref<engine::UiTransitionEffect> EffectSelf;

protected:
    // Binds the two buttons.
    void Awake() override;

private:
    engine::Subject<Message> onRequest;
};

}  // namespace Tonvale::UI
