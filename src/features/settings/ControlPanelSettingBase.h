#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace Tonvale::UI {

class ControlIngamePanel;
class ControlPreventTouch;
class PopupPlayCustomize;

// A setting panel of the play-customise popup. The popup drives a panel only through OpenSetting,
// SettingFinish and CloseSetting; a panel fills in its own set-up, fades and save.
class ControlPanelSettingBase : public engine::Component {
public:
    engine::Ref<PopupPlayCustomize> PopupGlobalPanelSetting;
    engine::Ref<Tonvale::UI::ControlPreventTouch> ControlPreventTouch;
    engine::Ref<ControlIngamePanel> ControlIngamePanelBase;
    // The one-time set-up has run.
    bool Initialize = false;

    // Once, when the panel is created.
    virtual void UiInit() {}
    // The panel's one-time set-up.
    virtual engine::Task<void> SetupAsync();
    // Shows or hides the panel's own controls.
    virtual engine::Task<void> FadeUI(bool isOn);
    // The set-up on the first opening, then the fade in.
    virtual engine::Task<void> OpenSetting();
    // Saves what the panel edits.
    virtual engine::Task<void> SettingFinish();
    virtual engine::Task<void> CloseSetting();

protected:
    void Awake() override { UiInit(); }
    // The show/hide-all cue "sfx/sfx_recommend_option", its source faded out from 0.8 s over 0.2 s so it
    // lasts at most a second.
    static void PlayShowHideAllCue();
};

}  // namespace Tonvale::UI
