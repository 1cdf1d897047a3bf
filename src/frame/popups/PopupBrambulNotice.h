#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "frame/popups/PopupYesNo.h"

namespace engine {
class RectTransform;
}

namespace Tonvale::UI {

class PopupBrambulNotice;

struct PopupBrambulNoticeArgs : VodiVoza::IPopupArgs<PopupBrambulNotice> {
    explicit PopupBrambulNoticeArgs(std::string content) : Content(std::move(content)) {}
    std::string Content;
};

// The collaboration challenge offer: a yes/no question that jumps in shaking and lands upright.
class PopupBrambulNotice : public PopupYesNo, public VodiVoza::IPopupSetupAsync<PopupBrambulNotice> {
public:
    static constexpr std::string_view TypeName = "PopupBrambulNotice";
    using PopupYesNo::SetupAsync;
    // Plays its sound, shows the content and starts the entrance without waiting for it.
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupBrambulNotice>> popupArgs) override;

    engine::Ref<engine::RectTransform> RectMain;

private:
    void PlayEntrance();
};

}  // namespace Tonvale::UI
