#pragma once

#include <vector>

#include "engine/Ref.h"
#include "ui/kit/widgets/ControlUILanguageBase.h"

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
