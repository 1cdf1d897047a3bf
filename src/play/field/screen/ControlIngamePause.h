#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/Subject.h"
#include "models/play/PlayType.h"

namespace Tonvale::UI {

class CButton;

// The pause menu: it only shows and reports its buttons; the play scene decides what they do.
class ControlIngamePause : public engine::Component {
public:
    enum class Message : int32_t { RESUME = 0, ABANDON = 1, RETRY = 2 };

    engine::Observable<Message> OnRequestAsObservable() const { return onRequest.AsObservable(); }
    // Hides the menu.
    void Init();
    // Shows the menu with the retry button of the play type; `trackID` is not used.
    void Show(Models::PlayType playType, int64_t trackID, bool retry);
    // Retry is offered except in trial-ticket and album plays, and never in the exhibition build.
    static bool IsCanRetry(Models::PlayType playType);
    // Ignored while the audio clock is checked; otherwise asks to resume and hides the menu.
    void ActionResume();

    engine::Ref<CButton> ButtonRetry;
    engine::Ref<CButton> ButtonResume;
    engine::Ref<CButton> ButtonAbandon;

protected:
    // Binds the three buttons.
    void Awake() override;

private:
    engine::Subject<Message> onRequest;
};

}  // namespace Tonvale::UI
