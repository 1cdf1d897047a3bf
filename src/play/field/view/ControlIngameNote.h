#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "play/field/IngameNoteInfoStatus.h"

namespace Tonvale {
class IngameLogic;
class PatternMap;
}  // namespace Tonvale

namespace Tonvale::UI {

class ControlIngameNotePage;
class ControlIngameNotePanelConfig;
class PanelNoteInfo;

// A pooled view of one note on the field. It places itself once in scroll space under the notes' parent,
// which the panel scrolls; only a hold being held follows the clock, so that its bottom stays on the
// judgement line.
class ControlIngameNote : public engine::Component {
public:
    void Setup(std::shared_ptr<ControlIngameNotePanelConfig> config, std::shared_ptr<IngameLogic> logic,
               std::shared_ptr<PatternMap> chart);
    // The preview's form: only the pages' view.
    void Setup(bool isVertical);
    void SetViewNote(bool isVertical);

    // Shows the entry: its redraw becomes this view's, the lane's variant and the status's page are shown
    // and the view is placed and drawn over the notes shown before it.
    void Show(std::shared_ptr<PanelNoteInfo> entry);
    // The entry's redraw: a missed note keeps its place, any other is placed again; then its page.
    void UpdateNote();
    void Hide();
    void SetPosition(bool isPressed);
    // Shows the page of the entry's status and kind, or none.
    void UpdatePage();
    void UpdatePageOddEven();

    // The preview's operations.
    void SetPage(int32_t index, IngameNoteInfoStatus state, bool isLong);
    void UiPosition(float height, float position);
    void ForceUpdatePage(bool isLong, IngameNoteInfoStatus state);

    // The shown entry; none while pooled.
    const std::shared_ptr<PanelNoteInfo>& Entry() const { return panelNoteInfo; }

    engine::Ref<ControlIngameNotePage> PageShortNote;
    engine::Ref<ControlIngameNotePage> PageShortNoteMiss;
    engine::Ref<ControlIngameNotePage> PageLongNote;
    engine::Ref<ControlIngameNotePage> PageLongNotePress;
    engine::Ref<ControlIngameNotePage> PageLongNoteMiss;

private:
    std::array<ControlIngameNotePage*, 5> Pages() const;
    void ShowPages(bool isLong, IngameNoteInfoStatus state);
    void SetVariants();

    std::shared_ptr<ControlIngameNotePanelConfig> notePanelConfig;
    std::shared_ptr<IngameLogic> ingameLogic;
    std::shared_ptr<PatternMap> patternMap;
    float anchorXPerLane = 0.2f;
    std::shared_ptr<PanelNoteInfo> panelNoteInfo;
    bool isOdd = false;
};

}  // namespace Tonvale::UI
