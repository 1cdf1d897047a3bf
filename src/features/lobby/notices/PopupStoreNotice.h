#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "frame/popups/PopupYesNo.h"

namespace Tonvale::UI {

class CRichText;

class PopupStoreNotice;
struct PopupStoreNoticeArgs : VodiVoza::IPopupArgs<PopupStoreNotice> {
    // The text is not kept; openers pass an empty one.
    explicit PopupStoreNoticeArgs(std::string) {}
};

// Asks the player to review the game in the app store. Yes opens the store page and stops the prompt
// for good (the ClickStoreReview setting); no and back leave it for the next milestone.
class PopupStoreNotice : public PopupYesNo, public VodiVoza::IPopupSetupAsync<PopupStoreNotice> {
public:
    static constexpr std::string_view TypeName = "PopupStoreNotice";

    using PopupYesNo::SetupAsync;
    // Plays its sound, shows the request and the player's nickname as the title.
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupStoreNotice>> popupArgs) override;
    void SetAwake() override;

    // Clears the prompt's setting, then opens the game's page in the app store.
    static void ShowStore();

    engine::Ref<CRichText> TitleStoreNotice;
};

}  // namespace Tonvale::UI
