#include "features/settings/ControlPanelSettingBase.h"

namespace Tonvale::UI {

engine::Task<void> ControlPanelSettingBase::SetupAsync() { co_return; }

engine::Task<void> ControlPanelSettingBase::FadeUI(bool) { co_return; }

engine::Task<void> ControlPanelSettingBase::OpenSetting() {
    engine::Ref<ControlPanelSettingBase> self(*this);
    if (!Initialize) {
        co_await SetupAsync();
        if (!self) co_return;
        Initialize = true;
    }
    co_await FadeUI(true);
}

engine::Task<void> ControlPanelSettingBase::SettingFinish() { co_return; }

engine::Task<void> ControlPanelSettingBase::CloseSetting() { co_await FadeUI(false); }

}  // namespace Tonvale::UI
