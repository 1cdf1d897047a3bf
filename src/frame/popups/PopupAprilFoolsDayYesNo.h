#pragma once

#include <memory>
#include <string>

#include "frame/popups/PopupYesNo.h"

namespace Tonvale::UI {

class PopupAprilFoolsDayYesNo;

struct PopupAprilFoolsDayYesNoArgs : VodiVoza::IPopupArgs<PopupAprilFoolsDayYesNo> {
    explicit PopupAprilFoolsDayYesNoArgs(std::string content) : Content(std::move(content)) {}
    std::string Content;
};

// The seasonal play offer of the play-option popup; a yes/no question in every other way.
class PopupAprilFoolsDayYesNo : public PopupYesNo, public VodiVoza::IPopupSetupAsync<PopupAprilFoolsDayYesNo> {
public:
    static constexpr std::string_view TypeName = "PopupAprilFoolsDayYesNo";
    using PopupYesNo::SetupAsync;
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupAprilFoolsDayYesNo>> popupArgs) override;
};

}  // namespace Tonvale::UI
