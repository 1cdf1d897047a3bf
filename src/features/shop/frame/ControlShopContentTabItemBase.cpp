/*
 * Keeps the tab sound outside the class template, so its header needs no SceneManager.
 */
#include "features/shop/frame/ControlShopContentTabItemBase.h"

#include "frame/scenes/SceneManager.h"

namespace Tonvale::UI {

void PlayShopContentTabSfx() { VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_tab"); }

}  // namespace Tonvale::UI
