#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "features/shop/music/ShopMusicContentType.h"

namespace Tonvale::UI {

// One of the music shop's sub-contents (bundles, packs, single tracks), shown one at a time.
class ControlShopMusicContentBase : public engine::Component {
public:
    virtual Tonvale::ShopMusicContentType ShopMusicContentType() const = 0;
    // Fills the sub-content; `targetID` names a product or bundle to select, 0 for none.
    virtual void Setup(int64_t targetID) = 0;
    virtual void SetTargetItem(int64_t targetID) = 0;
    virtual void HideContent() {
        if (RectMainRoot) RectMainRoot->SetActive(false);
    }
    void ShowContent(int64_t targetID) {
        if (RectMainRoot) RectMainRoot->SetActive(true);
        Setup(targetID);
    }
    bool IsShown() const { return RectMainRoot && RectMainRoot->ActiveSelf(); }

    engine::Ref<engine::GameObject> RectMainRoot;
    bool isInitialized = false;
};

}  // namespace Tonvale::UI
