#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace Tonvale::UI {

// A background template shown by the background generator; it remembers the key it was loaded under.
class ControlBackgroundBase : public engine::Component {
public:
    const std::string& BackgroundKey() const { return backgroundKey; }
    void SetBackgroundKey(std::string key) { backgroundKey = std::move(key); }

private:
    std::string backgroundKey;
};

// The component expected on every background template.
class ControlBackgroundDefault : public ControlBackgroundBase {};

// The images of a background template, for the template's own use.
class ControlBackgroundImageBase : public engine::Component {
public:
    std::vector<engine::Ref<engine::Image>> ImageBackgroundList;
};

}  // namespace Tonvale::UI
