#pragma once

#include <cstdint>

#include "engine/reactive/Observable.h"
#include "engine/ui/Selectable.h"

namespace Tonvale::UI {

// A button that lets one click through per touch burst: when several fingers press several buttons,
// only the first to be clicked fires.
class CButton : public engine::Button {
public:
    bool IsCheckDuplication = true;
    // The pointer that last went down on it.
    int32_t pointerID = 0;

    // One value per delivered click; ending the subscription removes its listener.
    engine::Observable<engine::Unit> OnClickAsObservable();

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerClick(engine::PointerEventData& data) override;

    // Clicks it as a tap would, when it is shown and takes taps (a scene's back key on its back button);
    // false, and nothing happens, otherwise.
    static bool ClickIfShown(engine::Button* button);

protected:
    void CopyFrom(const engine::Component& original) override;
};

}  // namespace Tonvale::UI
