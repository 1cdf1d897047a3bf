#include "features/shop/frame/ControlShopContentBase.h"

#include "engine/core/GameObject.h"

namespace Tonvale::UI {

engine::Task<void> ControlShopContentBase::ShowContentAsync(std::string targetAction, int64_t targetID) {
    engine::Ref<ControlShopContentBase> self(*this);
    if (!isInitilized) InitUI();
    auto setup = SetupAsync(std::move(targetAction), targetID);
    co_await setup;
    if (!self) co_return;
    isInitilized = true;
    if (RectMainRoot) RectMainRoot->SetActive(true);
}

void ControlShopContentBase::HideContent() {
    CloseContent();
    if (RectMainRoot) RectMainRoot->SetActive(false);
}

bool ControlShopContentBase::IsShown() const { return RectMainRoot && RectMainRoot->ActiveSelf(); }

}  // namespace Tonvale::UI
