#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "play/field/IngameLogicConfig.h"

namespace Tonvale {
class INoteInfoReadOnly;
class PatternMap;
}

namespace Tonvale::UI {

class ControlGamePlayUI;
class ControlIngameActionTriggerNoteBase;

// Stand-in until the note panel lands: the component that plays a chart. Here only what the judgement and
// the action framework need of it: the two grade tables, its event records, its game-end callback, the
// play UI holder set in its template, the chart, its loaded stage actions with their loading, and the
// firing of one.
class ControlIngameNotePanel : public engine::Component {
public:
    // The panel's hit event: a judgement that keeps or adds combo.
    class NoteHitEventArgs {
    public:
        INoteInfoReadOnly* TargetNote = nullptr;
        IngameLogicConfig::GradeConfig GradeConfig;
        int32_t GradeIndex = 0;
        bool LongIng = false;
        bool LongEnd = false;
    };
    class NoteMissEventArgs {
    public:
        INoteInfoReadOnly* TargetNote = nullptr;
        int32_t MissCount = 1;
    };

    // The grade windows of every play: normal, and lunatic for lunatic plays.
    static const IngameLogicConfig ingameLogicConfig;
    static const IngameLogicConfig ingameLogicConfigLunatic;

    // The play scene's all-notes-ended check, run by the chart's game-end system step.
    std::function<void()> ActionGameEnd;
    engine::Ref<UI::ControlGamePlayUI> controlGamePlayUI;

    // The play's chart; set by the note panel's setup once it lands.
    std::shared_ptr<PatternMap> patternMap;

    // The loaded stage-action assets; each one's object carries its asset name.
    std::vector<engine::Ref<ControlIngameActionTriggerNoteBase>> IngameActionAssetList;
    static constexpr std::string_view IngameActionAssetFormat = "ingameactionasset_{0}";
    // Destroys the loaded stage actions, then loads the template of every stage-action name of the chart at
    // once, parks each inactive under the play UI's hidden rect and ends when all have arrived. A template
    // that cannot be loaded is logged and left out rather than holding the play's loading forever.
    engine::Task<void> InitIngameAction();
    // Fires one chart ACTION record: step `paramB` of the loaded asset of type `paramA`, launched as a frame
    // task that is not waited for. Without such an asset the record is consumed with a log line.
    void FireIngameAction(int32_t paramA, int32_t paramB);
};

}  // namespace Tonvale::UI
