#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"

namespace engine {
class Image;
}

namespace Tonvale::UI {

class CButton;
class ControlCharacterBase;

class PopupCredit;
struct PopupCreditArgs : VodiVoza::IPopupArgs<PopupCredit> {};

// The credits beside the title character. Opening them grants the credit achievement once per
// account; touches wait until that request has ended.
class PopupCredit : public Popup, public VodiVoza::IPopupSetupAsync<PopupCredit> {
public:
    static constexpr std::string_view TypeName = "PopupCredit";

    std::string PopupTitle() const override { return "credit"; }
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupCredit>> popupArgs) override;

    engine::Ref<ControlCharacterBase> ControlCharacterOruna;
    engine::Ref<CButton> ButtonOk;
    // May be absent.
    engine::Ref<engine::Image> ImagePreventTouch;

protected:
    void Awake() override;

private:
    // Nothing for a guest or when the achievement is unlocked already; a failure is not reported.
    static engine::Task<void> CreditAchievement();
};

}  // namespace Tonvale::UI
