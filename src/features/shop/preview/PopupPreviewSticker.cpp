/*
 * Shows one sticker by key: the name goes up first, the sticker is loaded and hung on its pivot,
 * and then the opening clip plays. isPlaying covers the load and both animations, and ClosePopup
 * does nothing while it is set, so a close cannot cut into them. A key that is unknown or not a
 * sticker skips all this and closes the popup on the next frame.
 */
#include "features/shop/preview/PopupPreviewSticker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "frame/scenes/SceneManager.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "models/items/Item.h"
#include "models/items/ItemCategoryType.h"
#include "net/User.h"
#include "play/field/view/stickers/ControlSticker.h"
#include "play/field/view/stickers/InstantiateSticker.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/ControlPreventTouch.h"
#include "ui/kit/widgets/LoadingType.h"

namespace Tonvale::UI {

using VodiVoza::UI::SceneManager;

void PopupPreviewSticker::Awake() {
    if (ButtonClose) AddSubscription(ButtonClose->OnClickAsObservable().Subscribe([this](engine::Unit) { ClosePopup(); }));
}

void PopupPreviewSticker::SetPreventTouch(bool on) {
    if (ImagePreventTouch) ImagePreventTouch->SetPreventTouch(on);
}

engine::Task<void> PopupPreviewSticker::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupPreviewSticker>> popupArgs) {
    engine::Ref<PopupPreviewSticker> self(*this);
    const auto* args = dynamic_cast<const PopupPreviewStickerArgs*>(popupArgs.get());
    const std::string key = args ? args->StickerKey : std::string();
    if (AnimationUI) AnimationUI->AnimationInit(0.0f, std::string(AnimationClip), -1.0f);
    SetPreventTouch(true);
    const std::shared_ptr<User> user = Global::User();
    const Models::Item* item = user ? user->ItemOfKey(key) : nullptr;
    if (!item || item->Category != Models::ItemCategoryType::STICKER) {
        Log::Error("스티커가 아닙니다 : {0}", key);
        StartTask(CloseNextFrame());
        co_return;
    }
    if (TextName) TextName->SetText(item->Name());
    if (TextNameLayout) TextNameLayout->SetText(item->Name());
    isPlaying = true;
    SceneManager::SetLoading(true, LoadingType::SIMPLE);
    auto loader = std::make_shared<VodiVoza::InstantiateSticker>(item->Key);
    auto load = loader->Load();
    co_await load;
    // Taken off before the popup is tested, because the mark is the scene's and would otherwise
    // stay after the popup is gone.
    SceneManager::SetLoading(false, LoadingType::SIMPLE);
    if (!self) {
        // Not yet parented to the popup, so it would outlive it.
        if (loader->ResultSticker) engine::Destroy(&loader->ResultSticker->GetGameObject());
        co_return;
    }
    CtrSticker = loader->ResultSticker;
    // A load without a result still plays the opening, with the name alone.
    if (CtrSticker) {
        if (RectStickerPivot) CtrSticker->GetGameObject().SetParent(RectStickerPivot.Get(), false);
        CtrSticker->GetGameObject().GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    if (AnimationUI) {
        auto open = AnimationUI->ForcePlay(1.0f, std::string(AnimationClip), true, {});
        co_await open;
    }
    if (!self) co_return;
    isPlaying = false;
    SetPreventTouch(false);
}

void PopupPreviewSticker::ClosePopup() {
    // The touch block stops the button; this also stops calls that do not come from a touch.
    if (isPlaying) return;
    StartTask(CloseAnimation());
}

engine::Task<void> PopupPreviewSticker::CloseAnimation() {
    engine::Ref<PopupPreviewSticker> self(*this);
    // Stays set to the end, so a second close request cannot start the animation again.
    isPlaying = true;
    SetPreventTouch(true);
    if (AnimationUI) {
        auto closing = AnimationUI->ForcePlay(-1.0f, std::string(AnimationClip), true, {});
        co_await closing;
    }
    if (self) Close();
}

engine::Task<void> PopupPreviewSticker::CloseNextFrame() {
    // Close is called directly, with no closing clip, since nothing was opened; the wait lets
    // SetupAsync return first.
    co_await engine::NextFrame();
    Close();
}

}  // namespace Tonvale::UI
