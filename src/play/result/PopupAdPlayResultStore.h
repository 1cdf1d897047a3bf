#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"

namespace engine {
class GameObject;
}

namespace Tonvale::UI {

class CButton;
class CRichText;
class PopupAdPlayResultStore;

struct PopupAdPlayResultStoreArgs : VodiVoza::IPopupArgs<PopupAdPlayResultStore> {
    explicit PopupAdPlayResultStoreArgs(int64_t trackID) : TrackID(trackID) {}
    int64_t TrackID;
};

// After an ad play of a track the player still lacks: names the track and offers the way to get it (the
// membership shop, or the obtain flow of the track's or its pack's item). Only its close button or the
// back key closes it.
class PopupAdPlayResultStore : public Popup, public VodiVoza::IPopupSetupAsync<PopupAdPlayResultStore> {
public:
    static constexpr std::string_view TypeName = "PopupAdPlayResultStore";
    std::string PopupTitle() const override { return "ad_play_result_store"; }
    // Plays the close sound and closes.
    void ClosePopup() override;
    // Keeps the track and names it in the content; ends at once.
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupAdPlayResultStore>> popupArgs) override;
    // Starts the obtain step, not waited for.
    void OnClickYes();
    // By the track's pack: the membership tab of the shop, the track item's or the pack item's obtain flow.
    engine::Task<void> ShowProductPack();

    engine::Ref<CButton> ButtonYes;
    engine::Ref<CButton> ButtonClose;
    engine::Ref<CRichText> TextContent;
    int64_t trackID = 0;

protected:
    void Awake() override;
};

// Its template: the content over the yes and close buttons.
void BuildPopupAdPlayResultStore(engine::GameObject& root, PopupAdPlayResultStore& popup);

}  // namespace Tonvale::UI
