#pragma once

#include <cstdint>
#include <string>

#include "engine/render/Color.h"
#include "engine/ui/Text.h"
#include "ui/kit/settings/UIComponent.h"

namespace Tonvale::UI {

// A legacy text bound to settings that can fill itself from a localisation key: once started, each
// time it is shown it reads the key again, so that it follows a change of language made while hidden.
class UIText : public UIComponent<UIText, engine::Text> {
public:
    // Set by the template; empty leaves the text alone.
    std::string Key;

    engine::Color Color();
    void SetColor(engine::Color value);
    std::string Value();
    void SetValue(std::string value);
    int32_t Size();
    void SetSize(int32_t value);

protected:
    void OnEnable() override;
    void Start() override;

private:
    void Localize();

    // False until started: the first show comes before the start and does not localise.
    bool isOn = false;
};

}  // namespace Tonvale::UI
