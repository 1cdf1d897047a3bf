#pragma once

namespace Tonvale::UI {

class ControlPanelDetailSetting;

// The detail panel's pages and controls under the panel's own object.
void BuildDetailPanelControls(ControlPanelDetailSetting& panel);

}  // namespace Tonvale::UI
