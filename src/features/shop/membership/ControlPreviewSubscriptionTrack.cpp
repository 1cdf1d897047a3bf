/*
 * Labels one membership song in the preview with a badge made of a visible root, a tint and a
 * caption. RefreshUI first lets the base class draw the track, then picks the label from two
 * sources held by the current user: the key of the track's pack and the list of cosmic rotation
 * tracks. The pack key is tested first, so it outranks the rotation list.
 */
#include "features/shop/membership/ControlPreviewSubscriptionTrack.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "frame/localisation/L.h"
#include "frame/util/Global.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/SubscriptionRotateSong.h"
#include "net/User.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CImage.h"

namespace Tonvale::UI {

void ControlPreviewSubscriptionTrack::RefreshUI() {
    ControlPreviewTrackItem::RefreshUI();
    // Without a track the badge keeps its last state; every path below sets RectType's visibility,
    // so nothing carries over from an earlier track.
    if (!CurrentTrack) return;
    const std::shared_ptr<User> user = Global::User();
    const int64_t packID = CurrentTrack->PackID;
    const Models::Pack* pack = user ? FirstOf(user->Packs, [packID](const Models::Pack& p) { return p.PackID == packID; }) : nullptr;
    const std::string packKey = pack && pack->PackItemKey ? *pack->PackItemKey : std::string();
    // A null tint or key leaves the image or text as it was, which is enough when the badge is
    // being hidden.
    const auto label = [this](bool shown, const engine::Color* tint, const char* key) {
        if (RectType) RectType->SetActive(shown);
        if (tint && ImageType) ImageType->color = *tint;
        if (key && TextType) TextType->SetText(L::Get(key));
    };
    static const engine::Color white{1, 1, 1, 1};
    if (packKey == "pack.vovire") return label(true, &white, "popup.previewtrack.cosmiconly");
    if (packKey == "pack.basic") return label(false, nullptr, nullptr);
    // Reached for any other pack, and also when the pack or user is missing, since packKey is then
    // empty. A track listed in VovireTrackIDs is cosmic rotation; any other falls through to the
    // basic rotation label.
    const std::vector<int64_t>* cosmic = user && user->SubscriptionRotateSong ? &user->SubscriptionRotateSong->VovireTrackIDs : nullptr;
    const int64_t trackID = CurrentTrack->TrackID;
    if (cosmic && std::find(cosmic->begin(), cosmic->end(), trackID) != cosmic->end())
        return label(true, &colorVovireRotation, "popup.previewtrack.cosmicrotation");
    label(true, &colorBasicRotation, "popup.previewtrack.rotation");
}

}  // namespace Tonvale::UI
