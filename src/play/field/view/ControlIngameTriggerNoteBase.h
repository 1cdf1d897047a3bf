#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace Tonvale {
class PatternMap;
}

namespace Tonvale::UI {

class ControlIngameNotePanelConfig;
class PanelNoteInfo;

// A pooled marker across all lanes at one chart time: a bar line or a change of scroll speed. Like a note
// view it is placed once in scroll space and moves with the notes' parent.
class ControlIngameTriggerNoteBase : public engine::Component {
public:
    void Setup(std::shared_ptr<ControlIngameNotePanelConfig> config, std::shared_ptr<PatternMap> chart);
    // Takes the entry (its reposition becomes this view's), places itself and shows.
    virtual void Show(std::shared_ptr<PanelNoteInfo> entry);
    void SetPosition();
    void Hide();

    const std::shared_ptr<PanelNoteInfo>& Entry() const { return panelNoteInfo; }

protected:
    std::shared_ptr<ControlIngameNotePanelConfig> notePanelConfig;
    std::shared_ptr<PatternMap> patternMap;
    float anchorXPerLane = 0.2f;
    std::shared_ptr<PanelNoteInfo> panelNoteInfo;
};

}  // namespace Tonvale::UI
