#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"

namespace engine {
class ScrollRect;
}

namespace Tonvale::Models {
class RandomBoxPercentage;
}

namespace Tonvale::UI {

class CButton;
class CRichText;
class ControlItem;
class PopupRandomBoxDetail;

struct PopupRandomBoxDetailArgs : VodiVoza::IPopupArgs<PopupRandomBoxDetail> {
    explicit PopupRandomBoxDetailArgs(std::string boxItemKey) : BoxItemKey(std::move(boxItemKey)) {}
    std::string BoxItemKey;
};

// What a random box may hold, the rarest content first; each slot opens the floating tooltip. An
// unknown box closes it.
class PopupRandomBoxDetail : public Popup, public VodiVoza::IPopupSetupAsync<PopupRandomBoxDetail> {
public:
    static constexpr std::string_view TypeName = "PopupRandomBoxDetail";
    std::string PopupTitle() const override { return "randomboxdetail"; }
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupRandomBoxDetail>> popupArgs) override;

    // The box's records of User.RandomBoxPercentages by rising chance; equal chances keep their order.
    static std::vector<Models::RandomBoxPercentage> BoxContents(int64_t boxItemID);

    engine::Ref<CButton> ButtonClose;
    engine::Ref<CRichText> TextTitle;
    engine::Ref<engine::ScrollRect> ScrollItems;
    engine::Ref<ControlItem> ItemTemplate;
    // The slots made, in list order.
    std::vector<engine::Ref<ControlItem>> items;

protected:
    void Awake() override;
};

}  // namespace Tonvale::UI
