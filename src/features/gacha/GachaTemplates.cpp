/*
 * Registers the lottery scene's template and those of the popups and parts around it in the one
 * registry passed in. The scene is paired with its build function through SceneManager, while the
 * other groups are handed to registration functions of their own.
 */
#include "features/gacha/GachaTemplates.h"

#include "features/gacha/RewardTemplates.h"
#include "features/gacha/SceneGacha.h"
#include "features/gacha/SceneGachaTemplate.h"
#include "features/gacha/items/ItemPopupTemplates.h"
#include "features/gacha/lottery/LotteryTemplates.h"
#include "features/shop/preview/PopupPreviewSticker.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"

namespace Tonvale::Gacha {

void RegisterTemplates(engine::TemplateRegistry& registry) {
    VodiVoza::UI::SceneManager::RegisterSceneTemplate<UI::SceneGacha>(registry, BuildSceneGacha);
    RegisterItemPopupTemplates(registry);
    RegisterRewardTemplates(registry);
    RegisterLotteryTemplates(registry);
    RegisterBannerTemplates(registry);
    // The bonus stickers of the idol banners open it.
    UI::PopupPreviewSticker::RegisterTemplate(registry);
}

}  // namespace Tonvale::Gacha
