#include "features/shop/frame/ControlShopContentBase.h"

#include "engine/core/GameObject.h"

namespace Tonvale::UI {

engine::Task<void> ControlShopContentBase::ShowContentAsync(std::string targetAction, int64_t targetID) {
    engine::Ref<ControlShopContentBase> self(*this);
    const uint32_t show = ++showCount;
    if (!isInitilized) InitUI();
    auto setup = SetupAsync(std::move(targetAction), targetID);
    co_await setup;
    if (!self) co_return;
    isInitilized = true;
    // Hidden (another tab chosen) while the set-up ran: the panel stays hidden; a newer show opens it.
    if (show != showCount) co_return;
    if (RectMainRoot) RectMainRoot->SetActive(true);
}

void ControlShopContentBase::HideContent() {
    ++showCount;
    CloseContent();
    if (RectMainRoot) RectMainRoot->SetActive(false);
}

bool ControlShopContentBase::IsShown() const { return RectMainRoot && RectMainRoot->ActiveSelf(); }

}  // namespace Tonvale::UI
