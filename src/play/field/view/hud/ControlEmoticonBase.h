#pragma once

#include <string>
#include <utility>

#include "engine/core/Component.h"

namespace Tonvale::UI {

// An emoticon of play with a friend; the speech bubble shows it when it opens.
class ControlEmoticonBase : public engine::Component {
public:
    void SetEmoticon(std::string key) { EmoticonKey = std::move(key); }
    virtual void ShowEmoticon() {}

    std::string EmoticonKey;
};

// The emoticon that shows nothing.
class ControlEmoticonDefault : public ControlEmoticonBase {};

}  // namespace Tonvale::UI
