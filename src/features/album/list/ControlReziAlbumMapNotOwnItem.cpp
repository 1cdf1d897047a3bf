/*
 * Offers a chart whose pack the player does not own, showing its track, artist, pack and cover.
 * SetupAsync follows the ids from chart to track to pack, then either hides the item or fills it
 * and waits for the cover. A click hands the stored pack to the action given at setup.
 */
#include "features/album/list/ControlReziAlbumMapNotOwnItem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/reactive/Observable.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "frame/data/PlayPoolingHelper.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "models/catalogue/Map.h"
#include "models/catalogue/Track.h"
#include "net/User.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"

namespace Tonvale::UI {

void ControlReziAlbumMapNotOwnItem::Awake() {
    if (!ButtonSelf) return;
    AddSubscription(ButtonSelf->OnClickAsObservable().Subscribe([this](const engine::Unit&) {
        if (actionPack && pack) actionPack(*pack);
    }));
}

engine::Task<void> ControlReziAlbumMapNotOwnItem::SetupAsync(int32_t mapID, std::function<void(const Models::Pack&)> action) {
    engine::Ref<ControlReziAlbumMapNotOwnItem> self = this;
    actionPack = std::move(action);
    // Cleared before the lookups so that an item that ends up hidden keeps no pack from an earlier
    // setup for a click to send.
    pack.reset();
    const auto user = Global::User();
    const Models::Map* map = user ? FirstOf(user->Maps, [mapID](const Models::Map& m) { return m.MapID() == mapID; }) : nullptr;
    // A chart is found only when there is a user, so this lookup and the later ones use the user
    // without testing it again.
    const Models::Track* track = map ? FirstOf(user->Tracks, [map](const Models::Track& t) { return t.TrackID == map->TrackID(); }) : nullptr;
    const Models::Pack* found = track ? FirstOf(user->Packs, [track](const Models::Pack& p) { return p.PackID == track->PackID; }) : nullptr;
    // A chart the catalogue cannot place is left out rather than offered with nothing to obtain.
    if (!found || user->GetPackUnlock(found->PackID)) {
        // Only a missing pack is logged; a pack already owned is an ordinary reason to hide the
        // item.
        if (!found) Log::Error("album chart without a pack: {0}", mapID);
        isItemOpen = false;
        GetGameObject().SetActive(false);
        co_return;
    }
    isItemOpen = true;
    pack = *found;
    if (TextTrackTitle) TextTrackTitle->SetText(track->Title);
    if (TextPackTitle) TextPackTitle->SetText(found->Title());
    if (TextArtist) TextArtist->SetText(track->Artist.Name);
    const std::string cover = track->CoverFileName;
    co_await PlayPoolingHelper::LoadCover(cover);
    // The item may be gone once the cover has loaded, so the reference is tested before any member
    // is used.
    if (!self || !ImageCover) co_return;
    ImageCover->texture = PlayPoolingHelper::GetCoverTexture2D(cover);
    ImageCover->color = engine::Color::White();
}

}  // namespace Tonvale::UI
