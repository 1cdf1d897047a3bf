#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

namespace Tonvale {
class IngameLogic;
class PatternMap;
}  // namespace Tonvale

namespace Tonvale::UI {

class ControlIngameNotePage;
class PanelNoteInfo;

// A note view of an earlier tutorial, kept with its pages; it does nothing and nothing uses it.
class ControlTutorialNote : public engine::Component {
public:
    void UpdatePage() {}

    engine::Ref<ControlIngameNotePage> PageShortNote;
    engine::Ref<ControlIngameNotePage> PageShortNoteMiss;
    engine::Ref<ControlIngameNotePage> PageLongNote;
    engine::Ref<ControlIngameNotePage> PageLongNotePress;
    engine::Ref<ControlIngameNotePage> PageLongNoteMiss;
    std::shared_ptr<Tonvale::IngameLogic> ingameLogic;
    std::shared_ptr<Tonvale::PatternMap> patternMap;
    engine::Ref<engine::RectTransform> rectTransform;
    float anchorXPerLane = 0.2f;
    std::shared_ptr<PanelNoteInfo> panelNoteInfo;

protected:
    void Update() override {}
};

}  // namespace Tonvale::UI
