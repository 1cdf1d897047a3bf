/*
 * Puts a track's texts, selected look and thumbnail on a shop row through optional parts; a part
 * the row lacks is skipped. The download is the one step that suspends, and on its return it
 * checks that the row still shows the track it was started for. The code that binds a row must
 * therefore set CurrentTrack before the picture arrives.
 */
#include "features/shop/music/ShopTrackRowView.h"

#include <optional>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "frame/util/Global.h"
#include "net/User.h"
#include "net/downloads/ApiDownloadImageV2.h"
#include "ui/kit/deco/Rotate.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/text/SlidingRichText.h"

namespace Tonvale::UI {

void ShopTrackRowView::SetUISelect(bool isSelect) {
    if (RectSelect) RectSelect->GetGameObject().SetActive(isSelect);
    if (RectUnselect) RectUnselect->GetGameObject().SetActive(!isSelect);
    if (!RotateCover) return;
    RotateCover->SetEnabled(isSelect);
    // Disabling the spin alone would leave the picture at whatever angle it had reached.
    if (!isSelect) RotateCover->ResetRotation();
}

void ShopTrackRowView::SetTrackTexts(const Models::Track& track) {
    if (TextTitle) TextTitle->SetText(track.Title);
    if (SlidingTextTitle) SlidingTextTitle->Setup(track.Title);
    if (TextArtist) TextArtist->SetText(track.Artist.Name);
    if (SlidingTextArtist) SlidingTextArtist->Setup(track.Artist.Name);
}

engine::Task<void> ShopTrackRowView::LoadThumbnailAsync(Models::Track track, engine::Ref<engine::Component> alive) {
    if (RawImageThumbnailCover) RawImageThumbnailCover->color = engine::Color{1.0f, 1.0f, 1.0f, 0.0f};
    const auto user = Global::User();
    // Signed out, the request is made without a token.
    Api::ApiDownloadImageV2 download(track.ThumbnailFileName, user ? std::optional<std::string>(user->Token) : std::nullopt);
    co_await download.Send();
    // A recycled row may show another track by now: the late picture is not its own.
    if (!alive || !CurrentTrack || CurrentTrack->TrackID != track.TrackID || !RawImageThumbnailCover) co_return;
    if (!download.IsSucceed()) {
        // The colour keeps the zero alpha set at the start, so a failed thumbnail stays invisible.
        RawImageThumbnailCover->texture = nullptr;
        co_return;
    }
    RawImageThumbnailCover->texture = download.Texture;
    RawImageThumbnailCover->color = engine::Color::White();
}

}  // namespace Tonvale::UI
