/*
 * Shows one track's cover and pack icon and passes presses to the popup. SetAsync looks up the
 * pack first, waits for LoadCover, and sets the pack icon afterwards. Its onFinished callback runs
 * on the early exits too, so a caller waiting for it also hears about rows that had no track or
 * were destroyed.
 */
#include "features/characters/constellation/ControlConstellFavoriteMusicItem.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/reactive/Observable.h"
#include "engine/ui/Image.h"
#include "features/characters/collection/PopupFavoriteSong.h"
#include "frame/assets/ControlPackIconLoader.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "models/catalogue/Pack.h"
#include "net/User.h"
#include "net/downloads/ApiDownloadImageV2.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"

namespace Tonvale::UI {

void ControlConstellFavoriteMusicItem::Awake() {
    if (ButtonSelf)
        AddSubscription(ButtonSelf->OnClickAsObservable().Subscribe([this](const engine::Unit&) {
            // The popup's handler is a task, so it is started through Run instead of being awaited
            // in this plain callback.
            if (PopupFavoriteSong)
                VodiVoza::LoomTaskExtension::Run(PopupFavoriteSong->ClickButtonFavoriteItem(this), VodiVoza::LoomTaskLevel::LEVEL_0);
        }));
}

engine::Task<void> ControlConstellFavoriteMusicItem::SetAsync(UI::PopupFavoriteSong& characterInfo, std::optional<Models::Track> track,
                                                              std::function<void()> onFinished) {
    engine::Ref<ControlConstellFavoriteMusicItem> self = this;
    PopupFavoriteSong = &characterInfo;
    Track = std::move(track);
    if (ImageSelected) ImageSelected->SetEnabled(false);
    // Without a track the cover and pack icon are left untouched, and the row still reports that
    // it finished.
    if (!Track) {
        Log::Error("favourite song without a track");
        if (onFinished) onFinished();
        co_return;
    }
    const auto user = Global::User();
    const Models::Pack* pack = user ? FirstOf(user->Packs, [this](const Models::Pack& p) { return p.PackID == Track->PackID; }) : nullptr;
    // The pointer leads into the user's pack list, which may change during the download, so the
    // pack is copied before the wait.
    const std::optional<Models::Pack> packCopy = pack ? std::optional<Models::Pack>(*pack) : std::nullopt;
    auto cover = LoadCover(Track->CoverFileName);
    co_await cover;
    // onFinished is a parameter kept by the coroutine, so it can be called even when the row is
    // gone.
    if (!self) {
        if (onFinished) onFinished();
        co_return;
    }
    // With no user or no matching PackID the icon keeps its current image.
    if (packCopy && ControlPackIconLoader) ControlPackIconLoader->SetPackIconImage(*packCopy);
    if (onFinished) onFinished();
}

engine::Task<void> ControlConstellFavoriteMusicItem::LoadCover(std::string filename) {
    engine::Ref<ControlConstellFavoriteMusicItem> self = this;
    const auto user = Global::User();
    // The user's token goes with the request when there is a user; otherwise the request is made
    // without one.
    Api::ApiDownloadImageV2 download(std::move(filename), user ? std::optional<std::string>(user->Token) : std::nullopt);
    co_await download.Send();
    if (!self || !ImageCover) co_return;
    // A failed download keeps the current texture, and SetAsync carries on to the pack icon.
    if (download.IsSucceed()) ImageCover->texture = download.Texture;
}

}  // namespace Tonvale::UI
