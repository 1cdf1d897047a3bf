#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace Tonvale::UI {

// A component that sets up its part of a template by the language setting, once, when created.
class ControlUILanguageBase : public engine::Component {
public:
    // "en" 0, "ko" 1, "jp" 2; every other code 0.
    int32_t GetIndexBylanguageCode() const;
    virtual void SetUIByLanguage() = 0;

protected:
    void Awake() override { SetUIByLanguage(); }
};

}  // namespace Tonvale::UI
