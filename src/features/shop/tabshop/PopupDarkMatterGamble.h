#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Task.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"

namespace Tonvale::UI {

class PopupDarkMatterGamble;

struct PopupDarkMatterGambleArgs : VodiVoza::IPopupArgs<PopupDarkMatterGamble> {};

// A popup with nothing in it yet; it opens and stays until closed.
class PopupDarkMatterGamble : public Popup, public VodiVoza::IPopupSetupAsync<PopupDarkMatterGamble> {
public:
    static constexpr std::string_view TypeName = "PopupDarkMatterGamble";

    std::string PopupTitle() const override { return "darkmatter_gamble"; }
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupDarkMatterGamble>>) override { co_return; }
};

}  // namespace Tonvale::UI
