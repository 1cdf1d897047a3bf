#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"

class AnimationController;

namespace Tonvale::UI {

class CButton;
class CRichText;
class ControlDarkMoonRerunItem;
class ControlPreventTouch;
class PopupDarkMoonRerunShop;

struct PopupDarkMoonRerunShopArgs : VodiVoza::IPopupArgs<PopupDarkMoonRerunShop> {
    explicit PopupDarkMoonRerunShopArgs(bool isThumb) : IsThumb(isThumb) {}
    bool IsThumb;
};

// The rerun shop of a finger mode's dark moon: one item a rerun chart, as many as it has slots, each
// bought with the rerun currency. Only its back button closes it.
class PopupDarkMoonRerunShop : public Popup, public VodiVoza::IPopupSetupAsync<PopupDarkMoonRerunShop> {
public:
    static constexpr std::string_view TypeName = "PopupDarkMoonRerunShop";
    // The top bar's currency slot, whatever the price's own key.
    static constexpr std::string_view CoinKey = "darkmooncoin";
    enum class AnimationType : int32_t { DARKMOON_RERUN = 0, CTR_BACKBUTTON = 1 };
    static std::string AnimationName(std::size_t index);

    std::string PopupTitle() const override { return "darkmoon_rerun_shop"; }
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupDarkMoonRerunShop>> popupArgs) override;
    // The back key leaves the shop open.
    void ClosePopup() override {}
    void InitUI();
    engine::Task<void> SetUpAsync();
    engine::Task<void> ClosePopupAsync();

    engine::Ref<CRichText> TextTitle;
    std::vector<engine::Ref<ControlDarkMoonRerunItem>> ControlDarkMoonRerunItemList;
    std::vector<engine::Ref<::AnimationController>> AnimationControllerList;
    engine::Ref<UI::ControlPreventTouch> ControlPreventTouch;
    engine::Ref<CButton> ButtonBack;

    bool isThumb = true;
    std::vector<int64_t> rerunMapIDList;

protected:
    void Awake() override;

private:
    engine::Task<void> PlayParts(float speed);
};

}  // namespace Tonvale::UI
