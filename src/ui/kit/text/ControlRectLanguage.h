#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "ui/kit/text/ControlUILanguageBase.h"

namespace engine {
class RectTransform;
}

namespace Tonvale::UI {

// Shows the one layout of its list that belongs to the language.
class ControlRectLanguage : public ControlUILanguageBase {
public:
    // One per language index.
    std::vector<engine::Ref<engine::RectTransform>> RectList;

    void SetUIByLanguage() override;
};

}  // namespace Tonvale::UI
