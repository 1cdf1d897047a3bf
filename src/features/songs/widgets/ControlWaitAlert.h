#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace Tonvale::UI {

// A waiting notice over the song list (a friend room waiting for the friend's answer).
class ControlWaitAlert : public engine::Component {
public:
    engine::Ref<engine::Text> TextContent;

    void SetContent(std::string content);
    void SetAlertActive(bool value);
};

}  // namespace Tonvale::UI
