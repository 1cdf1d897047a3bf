/*
 * Shows a track's cover on a banner tile and forwards presses to a callback. SetupAsync stores its
 * arguments, looks up the cover file name in the user's catalogue, downloads the picture and
 * assigns it. A press runs whatever callback the latest SetupAsync stored.
 */
#include "features/songs/widgets/ControlBannerTrackItem.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "net/downloads/ApiDownloadImageV2.h"
#include "frame/util/Global.h"
#include "frame/util/Util.h"
#include "models/catalogue/Track.h"
#include "net/User.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

namespace {

// The cover file of the catalogue's track of that id; empty when the catalogue has none.
std::string BannerCoverFileName(const User& user, int64_t trackID) {
    // An absent catalogue gives the same empty name as an unknown id, and the caller then skips
    // the download.
    if (!user.Tracks) return {};
    for (const Models::Track& track : *user.Tracks)
        if (track.TrackID == trackID) return track.CoverFileName;
    return {};
}

}  // namespace

void ControlBannerTrackItem::Awake() {
    if (ButtonSelf) AddSubscription(ListenTo(*ButtonSelf, ButtonSelf->onClick, [this] { OnClick(); }));
}

void ControlBannerTrackItem::OnClick() {
    // Calling an empty std::function throws, so a press before SetupAsync has to be filtered out
    // here.
    if (ActionClick) ActionClick();
}

engine::Task<void> ControlBannerTrackItem::SetupAsync(int32_t index, int64_t trackID, BannerCategory bannerCategory,
                                                      std::function<void()> actionClick) {
    // Stored before the first suspension, so a press already works while the cover is loading.
    // `this->` is needed because the parameters hide the fields.
    this->index = index;
    this->trackID = trackID;
    this->bannerCategory = bannerCategory;
    ActionClick = std::move(actionClick);
    engine::Ref<ControlBannerTrackItem> self(*this);
    const auto user = Global::User();
    std::shared_ptr<engine::Texture> texture;
    const std::string cover = user ? BannerCoverFileName(*user, trackID) : std::string();
    if (!cover.empty()) {
        Api::ApiDownloadImageV2 download(cover, std::optional<std::string>(user->Token));
        co_await download.Send();
        if (!self) co_return;
        if (download.IsSucceed()) texture = download.Texture;
    }
    // Reached with no texture when there is no user, no cover name or a failed download; the tile
    // then replaces any earlier cover with the transparent picture.
    if (!texture) {
        const auto transparent = Util::SpriteTransparent();
        if (transparent) texture = transparent->GetTexture();
    }
    if (RawImageCover) RawImageCover->texture = std::move(texture);
}

}  // namespace Tonvale::UI
