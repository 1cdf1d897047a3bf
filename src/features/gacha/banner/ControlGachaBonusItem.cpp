/*
 * Fills the two small widgets of the special banners: a bonus sticker and a step label. The owner
 * calls SetUpGachaBonusItem, which stores the reward and the callback, waits for the picture, then
 * sizes and tints it by what the user owns. A press leads through Awake's subscription to
 * ShowPreviewRewardItem, which uses the stored reward and does nothing until there is one.
 */
#include "features/gacha/banner/ControlGachaBonusItem.h"

#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "features/gacha/items/ItemHelper.h"
#include "features/shop/preview/PopupPreviewSticker.h"
#include "frame/popups/PopupManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "net/User.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/ControlLoading.h"
#include "ui/kit/widgets/LoadingType.h"

namespace Tonvale::UI {

void ControlGachaBonusItem::Awake() {
    if (ButtonSelf)
        AddSubscription(ButtonSelf->OnClickAsObservable().Subscribe([this](const engine::Unit&) {
            VodiVoza::LoomTaskExtension::Run(ShowPreviewRewardItem());
        }));
}

// Scales the longer side to 85 and keeps the ratio: 200 x 100 gives 85 x 42.5, 100 x 200 gives
// 42.5 x 85. A side of 0 or less gives the full 85 x 85 square and keeps the division from meeting
// a zero.
engine::Vector2 ControlGachaBonusItem::FittedBox(float w, float h) {
    if (w <= 0.0f || h <= 0.0f) return {MaxImageSize, MaxImageSize};
    if (w > h) return {MaxImageSize, MaxImageSize * h / w};
    return {MaxImageSize * w / h, MaxImageSize};
}

engine::Task<void> ControlGachaBonusItem::SetUpGachaBonusItem(Models::RewardItem reward, std::function<void(bool)> action) {
    actionShowPreviewPopup = std::move(action);
    if (ControlLoading) ControlLoading->SetLoading(true, LoadingType::BASIC);
    // Hidden before the wait, so a widget set up again does not show the former reward's mark
    // while the new picture loads.
    if (RectItemGet) RectItemGet->GetGameObject().SetActive(false);
    rewardItem = reward;
    auto load = ItemHelper::SetImageItemPreviewSprite(reward, ImageSelf);
    co_await load;
    if (ControlLoading) ControlLoading->SetLoading(false, LoadingType::BASIC);
    // With no picture there is nothing to measure; the owned mark stays hidden and the colour is
    // left as it was.
    if (!ImageSelf || !ImageSelf->GetSprite()) co_return;
    const engine::Vector2 bounds = ImageSelf->GetSprite()->Bounds();
    // The factor 100 cancels out in FittedBox, where only the ratio of the sides counts.
    if (auto* rect = engine::RectTransformOf(ImageSelf->GetGameObject())) rect->SetSizeDelta(FittedBox(bounds.x * 100.0f, bounds.y * 100.0f));
    auto user = Global::User();
    const bool owned = user && user->GetItemUnlocked(reward.Key());
    if (RectItemGet) RectItemGet->GetGameObject().SetActive(owned);
    ImageSelf->color = owned ? ColorUnlocked : engine::Color::White();
}

engine::Task<void> ControlGachaBonusItem::ShowPreviewRewardItem() {
    if (!rewardItem) co_return;
    engine::Ref<ControlGachaBonusItem> self = this;
    // A copy, so the callback that heard true is also the one that hears false, even if the widget
    // is set up again while the preview is open.
    std::function<void(bool)> action = actionShowPreviewPopup;
    if (action) action(true);
    auto preview = PopupManager::ShowPopupAsync<PopupPreviewSticker>(PopupPreviewStickerArgs(rewardItem->Key()), false,
                                                                     VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    co_await preview;
    if (self && action) action(false);
}

void ControlGachaStepUpItem::Setup(int32_t index, bool isGet) {
    if (TextStepUp) TextStepUp->SetText(engine::Format("STEP{0}", index + 1));
    if (RectStepUpEnd) RectStepUpEnd->GetGameObject().SetActive(isGet);
}

}  // namespace Tonvale::UI
