/*
 * Fills the play screen's sticker list along two paths. Layout entries go through
 * StickerLayoutLoading, which reserves slots to keep their order, while a sticker named by key is
 * loaded here, parked in the front layer, told to place itself and appended. Init has to come
 * first: without the screen the user's layout is not loaded and a keyed sticker is destroyed after
 * its load.
 */
#include "play/field/view/stickers/ControlIngameStickerManager.h"

#include <memory>
#include <optional>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "frame/assets/InstantiateAsset.h"
#include "models/items/StickerInfoList.h"
#include "play/field/view/stickers/InstantiateSticker.h"
#include "frame/routes/Routes.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "frame/util/Util.h"
#include "net/User.h"
#include "play/field/screen/ControlGamePlayUI.h"
#include "play/field/view/stickers/ControlSticker.h"
#include "play/field/view/stickers/StickerLayoutLoading.h"

namespace Tonvale::UI {

void ControlIngameStickerManager::Init(ControlGamePlayUI& ui) { controlGamePlayUI = &ui; }

engine::Task<void> ControlIngameStickerManager::LoadUserStickers() {
    const std::shared_ptr<User> user = Global::User();
    const bool signedIn = user && !user->IsGuest;
    if (!signedIn && !Util::IsFestival()) co_return;
    if (!controlGamePlayUI) co_return;
    // LoadLayout works on this member by pointer across its wait and erases the entries whose
    // sticker did not load.
    layout = Routes::UserStickerLayout().ListInfo;
    co_await StickerLayoutLoading::LoadLayout(this, &ControlStickerList, &layout, controlGamePlayUI->RectHiden,
                                              controlGamePlayUI->RectViewportFront, controlGamePlayUI->RectViewportBack);
}

engine::Task<void> ControlIngameStickerManager::LoadSticker(Models::StickerInfo info) {
    co_await StickerLayoutLoading::LoadIntoSlot(this, &ControlStickerList, std::move(info),
                                                controlGamePlayUI ? controlGamePlayUI->RectHiden : nullptr);
}

engine::Task<void> ControlIngameStickerManager::LoadSticker(std::string key) {
    engine::Ref<ControlIngameStickerManager> self = this;
    VodiVoza::InstantiateSticker loader(key);
    co_await loader.Load();
    engine::Ref<ControlSticker> sticker = loader.ResultSticker;
    if (!sticker || !self || !controlGamePlayUI) {
        // A load that cannot be used must not leave its object in the scene, even when the object
        // came without a ControlSticker.
        if (sticker) engine::DestroyImmediate(&sticker->GetGameObject());
        else if (loader.Result) engine::DestroyImmediate(loader.Result.Get());
        // A sticker dropped because the manager or the screen is gone is no error, so only a
        // missing one is logged.
        if (!sticker) Log::Error(StickerLayoutLoading::MissingStickerLog, key);
        co_return;
    }
    // Parking zeroes the pose, so it must come before SetSticker, or it would undo the placement
    // the sticker gives itself.
    StickerLayoutLoading::Park(sticker->GetGameObject(), controlGamePlayUI->RectViewportFront.Get());
    sticker->SetSticker(std::nullopt, *controlGamePlayUI);
    ControlStickerList.push_back(sticker);
}

}  // namespace Tonvale::UI
