#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "frame/popups/PopupYesNo.h"

namespace engine {
class Image;
}

namespace Tonvale::UI {

class PopupUseItemYesNo;

struct PopupUseItemYesNoArgs : VodiVoza::IPopupArgs<PopupUseItemYesNo> {
    PopupUseItemYesNoArgs(std::string content, std::string useItemKey, int64_t useItemCost)
        : Content(std::move(content)), UseItemKey(std::move(useItemKey)), UseItemCost(useItemCost) {}
    std::string Content;
    std::string UseItemKey;
    int64_t UseItemCost;
};

// The question before spending an item, with the holding before and after.
class PopupUseItemYesNo : public PopupYesNo, public VodiVoza::IPopupSetupAsync<PopupUseItemYesNo> {
public:
    static constexpr std::string_view TypeName = "PopupUseItemYesNo";
    using PopupYesNo::SetupAsync;
    // No sound; the item's icon on both sides, the holding H of the item before and H minus the cost
    // after (negative when short).
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupUseItemYesNo>> popupArgs) override;

    engine::Ref<engine::Image> ImageUseItemBefore;
    engine::Ref<engine::Image> ImageUseItemAfter;
    engine::Ref<CRichText> TxtUseItemBefore;
    engine::Ref<CRichText> TxtUseItemAfter;
    engine::Ref<CRichText> TxtUseItemBefore2;
    engine::Ref<CRichText> TxtUseItemAfter2;
};

}  // namespace Tonvale::UI
