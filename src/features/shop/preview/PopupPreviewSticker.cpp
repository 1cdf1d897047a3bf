#include "features/shop/preview/PopupPreviewSticker.h"

#include "frame/popups/PopupManager.h"

namespace Tonvale::UI {

void PopupPreviewSticker::RegisterTemplate(engine::TemplateRegistry& registry) {
    PopupManager::RegisterPopupTemplate<PopupPreviewSticker>(registry, BuildPopupStandIn);
}

}  // namespace Tonvale::UI
