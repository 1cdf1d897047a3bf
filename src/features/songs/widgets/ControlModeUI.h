#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace Tonvale::UI {

// The finger-mode and record panel of the course mode: one finger button shown at a time, each switching
// to the other finger set. The owner writes the records and binds the difficulty buttons.
class ControlModeUI : public engine::Component {
public:
    using ActionChangeFingerMode = std::function<void(bool isThumb)>;

    engine::Ref<engine::Button> ButtonThumb;
    engine::Ref<engine::Button> ButtonMulti;
    // Shown only in the exhibition build.
    engine::Ref<engine::GameObject> ObjectFestivalDescriptionThumb;
    engine::Ref<engine::GameObject> ObjectFestivalDescriptionMulti;

    void SetActionChangeFingerMode(ActionChangeFingerMode action) { actionChangeFingerMode = std::move(action); }
    // Shows the button of that finger set.
    void SetFingerMode(bool thumb);
    bool IsThumb() const { return isThumb; }

protected:
    void Awake() override;

private:
    void OnClickFinger(bool toThumb);

    bool isThumb = true;
    ActionChangeFingerMode actionChangeFingerMode;
};

}  // namespace Tonvale::UI
