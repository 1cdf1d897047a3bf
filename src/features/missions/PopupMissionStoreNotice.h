#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "frame/popups/PopupYesNo.h"
#include "models/catalogue/Pack.h"

namespace Tonvale::UI {

class PopupMissionStoreNotice;

struct PopupMissionStoreNoticeArgs : VodiVoza::IPopupArgs<PopupMissionStoreNotice> {
    explicit PopupMissionStoreNoticeArgs(int64_t trackID) : TrackID(trackID) {}
    int64_t TrackID = 0;
};

// A mission needs a track: the notice names it and offers the store. Yes leads nowhere yet; no and the
// back button (not within its first second) close it with Result false.
class PopupMissionStoreNotice : public PopupYesNo, public VodiVoza::IPopupSetupAsync<PopupMissionStoreNotice> {
public:
    static constexpr std::string_view TypeName = "PopupMissionStoreNotice";
    using PopupYesNo::SetupAsync;
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupMissionStoreNotice>> popupArgs) override;
    void SetAwake() override;

    // The track's pack, looked up as the notice opens.
    std::optional<Models::Pack> pack;
    bool isPurchased = false;

private:
    engine::Task<void> ShowStore();
};

}  // namespace Tonvale::UI
