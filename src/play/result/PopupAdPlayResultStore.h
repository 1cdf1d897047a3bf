#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "frame/scenes/StandIns.h"

namespace Tonvale::UI {

class PopupAdPlayResultStore;
struct PopupAdPlayResultStoreArgs : VodiVoza::IPopupArgs<PopupAdPlayResultStore> {
    explicit PopupAdPlayResultStoreArgs(int64_t trackID) : TrackID(trackID) {}
    int64_t TrackID;
};

// Stand-in until the ad-play store suggestion lands: it opens with the track and closes like any popup.
class PopupAdPlayResultStore : public PopupStandIn<PopupAdPlayResultStore> {
public:
    static constexpr std::string_view TypeName = "PopupAdPlayResultStore";
    std::string PopupTitle() const override { return "adplayresultstore"; }
};

}  // namespace Tonvale::UI
