#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "features/settings/PopupPlayCustomize.h"

namespace Tonvale::UI {

class CButton;

// A button of a pre-play option popup that opens the play customisation on its panel and runs the
// host's refresh once it has closed. A guest's tap does nothing.
class ControlPlayCustomizationShortCut : public engine::Component {
public:
    engine::Ref<CButton> ButtonSelf;
    PopupPlayCustomize::PanelSettingType SettingType = PopupPlayCustomize::PanelSettingType::DETAIL;
    // May be empty; the hosting popup sets it.
    std::function<void()> actionRefresh;

    void SetAction(std::function<void()> action) { actionRefresh = std::move(action); }
    void OnClickShortCut();
    engine::Task<void> ShowPopupPlayCustomization();

protected:
    void Awake() override;

private:
    static engine::Task<void> ShowCore(engine::Ref<ControlPlayCustomizationShortCut> self);
};

}  // namespace Tonvale::UI
