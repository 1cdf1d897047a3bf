#pragma once

#include "engine/core/Component.h"

namespace VodiVoza::UI {

// On the UI camera: makes sure its object carries one audio listener.
class CameraInit : public engine::Component {
protected:
    void Awake() override;
};

}  // namespace VodiVoza::UI
