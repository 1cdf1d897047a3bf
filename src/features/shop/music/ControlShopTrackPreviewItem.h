#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/anim/Sequence.h"
#include "engine/core/Ref.h"
#include "features/shop/music/ShopTrackRowView.h"
#include "models/catalogue/Pack.h"
#include "ui/kit/lists/ControlPlayListScrollItemBase.h"

namespace Tonvale::UI {

// A row of the shop's track preview list: a pack's title, or a track with its thumbnail.
class ControlShopTrackPreviewItem : public ControlPlayListScrollItemBase, public ShopTrackRowView {
public:
    engine::Ref<engine::RectTransform> RectPackTitle;
    engine::Ref<CRichText> TextPackTitle;
    engine::Ref<CRichText> TextPackTitle2;
    engine::Ref<engine::RectTransform> RectTrackPreview;
    bool IsPackTitle = false;
    std::optional<Models::Pack> CurrentPack;
    engine::Sequence sequence;

    void Setup(const std::shared_ptr<ControlPlayListScrollItemInfoBase>& itemInfoBase, int32_t index) override;
    // The selected look when its track's item key is `key`.
    void SetCurrentTrackPreviewKey(const std::string& key);
    void SetAction(std::function<void(ControlShopTrackPreviewItem&)> action) { actionSelect = std::move(action); }

protected:
    void Awake() override;

private:
    engine::Task<void> SetupTrackAsync(Models::Track track);

    std::function<void(ControlShopTrackPreviewItem&)> actionSelect;
};

}  // namespace Tonvale::UI
