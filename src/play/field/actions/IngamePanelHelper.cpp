/*
 * Picks the setting for the current panel orientation, then reads or writes it.
 */
#include "play/field/actions/IngamePanelHelper.h"

#include "frame/settings/UserConfigs.h"

namespace Tonvale {

namespace {

// Returns the setting itself, not its value, so the getter and setter share one choice.
// Orientation is read on each call, so a switch takes effect at the next call and each orientation
// keeps its own value.
UserConfig::UserConfigInt& PanelEdgeSetting() {
    return UserConfigs::PanelVertical.Value() ? UserConfigs::PanelEdgeVertical : UserConfigs::PanelEdge;
}

UserConfig::UserConfigInt& GradeLineSetting() {
    return UserConfigs::PanelVertical.Value() ? UserConfigs::VisualGradeLineVertical
                                              : UserConfigs::VisualGradeLineDefualt;
}

}  // namespace

int32_t IngamePanelHelper::PanelEdge() { return PanelEdgeSetting().Value(); }
void IngamePanelHelper::SetPanelEdge(int32_t value) { PanelEdgeSetting().SetValue(value); }
int32_t IngamePanelHelper::VisualGradeLine() { return GradeLineSetting().Value(); }
void IngamePanelHelper::SetVisualGradeLine(int32_t value) { GradeLineSetting().SetValue(value); }

}  // namespace Tonvale
