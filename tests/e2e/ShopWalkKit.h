// What the shop walks share: the trade shop grid's cells and the popups its purchases open.
#pragma once

#include <string>

#include "e2e/GameWalk.h"
#include "features/shop/trade/ControlGridShardItem.h"
#include "features/shop/trade/ControlTradeShopProductGenerator.h"
#include "frame/popups/PopupManager.h"
#include "models/shop/Product.h"

namespace e2e {

class ShopWalkKit : public GameWalk {
protected:
    // The grid's cell of the product once the grid shows it and nothing is loading.
    Tonvale::UI::ControlGridShardItem* CellOf(Tonvale::UI::ControlTradeShopProductGenerator& grid, const std::string& productKey) {
        Tonvale::UI::ControlGridShardItem* found = nullptr;
        StepUntil([&] {
            if (Tonvale::UI::PopupManager::IsLoading()) return false;
            for (const auto& cell : grid.ShownItems())
                if (cell && cell->CurrentProduct() && cell->CurrentProduct()->ProductKey() == productKey &&
                    cell->GetGameObject().ActiveInHierarchy()) {
                    found = cell.Get();
                    return true;
                }
            return false;
        }, 600);
        return found;
    }

    // The popup of that class once it is on top, opened and set up.
    template <class T>
    T* WaitForPopup(int frames = 600) {
        StepUntil([] {
            auto* top = dynamic_cast<T*>(Tonvale::UI::PopupManager::GetCurrentPopup());
            return top && top->time > 0.5f && !Tonvale::UI::PopupManager::IsLoading();
        }, frames);
        return dynamic_cast<T*>(Tonvale::UI::PopupManager::GetCurrentPopup());
    }
};

}  // namespace e2e
