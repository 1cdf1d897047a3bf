/*
 * Looks an album ID up among the current user's albums and puts the title on the row.
 */
#include "features/album/scene/ControlUnlockAlbumItem.h"

#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "models/album/Album.h"
#include "net/User.h"
#include "ui/kit/text/CRichText.h"

namespace Tonvale::UI {

void ControlUnlockAlbumItem::Setup(int32_t albumID) {
    if (!TextTitle) return;
    const auto user = Global::User();
    const Models::Album* album =
        user ? FirstOf(user->Albums, [&](const Models::Album& a) { return a.AlbumID == albumID; }) : nullptr;
    // Having no user also ends here with a null album, so it is logged and blanked just like an
    // unknown ID.
    if (album == nullptr) {
        Log::Error("unlocked album {0} is not in the catalogue", albumID);
        TextTitle->SetText("");
        return;
    }
    TextTitle->SetText(album->Title());
}

}  // namespace Tonvale::UI
