/*
 * Runs one preview row: Setup stores the track and the click callback, writes the texts and ends
 * once the cover download is over. A click only reports the row to the callback; the selected look
 * is set from outside through SetSelectedUI, so the list can keep its rows in step.
 */
#include "features/shop/preview/ControlPreviewTrackItem.h"

#include <optional>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "frame/util/Global.h"
#include "net/User.h"
#include "net/downloads/ApiDownloadImageV2.h"
#include "ui/kit/deco/Rotate.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"

namespace Tonvale::UI {

void ControlPreviewTrackItem::Awake() {
    if (ButtonPlay) AddSubscription(ButtonPlay->OnClickAsObservable().Subscribe([this](const engine::Unit&) { OnClickItemSelf(); }));
}

engine::Task<void> ControlPreviewTrackItem::Setup(Models::Track track, std::function<void(ControlPreviewTrackItem&)> actionClick) {
    CurrentTrack = std::move(track);
    actionClickItem = std::move(actionClick);
    // RefreshUI reads CurrentTrack, so that is set first; the texts come before the download, so
    // the row is readable while its cover loads.
    RefreshUI();
    co_await LoadCover();
}

void ControlPreviewTrackItem::RefreshUI() {
    if (!CurrentTrack) return;
    if (TextTitle) TextTitle->SetText(CurrentTrack->Title);
    if (TextArtist) TextArtist->SetText(CurrentTrack->Artist.Name);
}

engine::Task<void> ControlPreviewTrackItem::LoadCover() {
    if (!CurrentTrack) co_return;
    // Held across the download, since the row may be destroyed before the picture arrives.
    engine::Ref<ControlPreviewTrackItem> self = this;
    const auto user = Global::User();
    Api::ApiDownloadImageV2 download(CurrentTrack->CoverFileName, user ? std::optional<std::string>(user->Token) : std::nullopt);
    co_await download.Send();
    // A failed cover keeps what the row showed.
    if (self && download.IsSucceed() && RawImageCover) RawImageCover->texture = download.Texture;
}

void ControlPreviewTrackItem::SetSelectedUI(bool isSelected) {
    if (ImagePlay) ImagePlay->SetSprite(isSelected ? SpritePause : SpritePlay);
    if (!Rotate) return;
    Rotate->SetEnabled(isSelected);
    if (!isSelected) Rotate->ResetRotation();
}

void ControlPreviewTrackItem::OnClickItemSelf() {
    // An empty callback is allowed, and a click then does nothing.
    if (actionClickItem) actionClickItem(*this);
}

}  // namespace Tonvale::UI
