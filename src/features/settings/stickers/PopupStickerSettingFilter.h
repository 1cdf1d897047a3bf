#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"

namespace engine {
class RectTransform;
class Sprite;
}  // namespace engine

namespace Tonvale::UI {

class CButton;
class CImage;
class PopupStickerSettingFilter;

// One toggle of the sticker list's filter, over its setting; the setting changes only when applied.
class ControlStickerFilterButton : public engine::Component {
public:
    enum class StickerFilterType { POSSESSED = 0, NOT_POSSESSED = 1, ORIGIN_OF_STARS = 2, GUARDIANS = 3, LIVE_STARS = 4, ANOTHER_WORLD = 5, ETC = 6 };

    StickerFilterType FilterType = StickerFilterType::POSSESSED;
    engine::Ref<CButton> ButtonSelf;
    engine::Ref<CImage> ImageButton;
    engine::Ref<CImage> ImageCheckBox;
    std::shared_ptr<engine::Sprite> SpriteFilterActive;
    std::shared_ptr<engine::Sprite> SpriteFilterDisable;
    bool isFilterOn = false;

    // The toggle from its setting.
    void Setup();
    void SetButton(bool on);
    // Writes the toggle into its setting.
    void SaveFilterState();
    void OnClickChangeFilterState();

protected:
    void Awake() override;
};

struct PopupStickerSettingFilterArgs : VodiVoza::IPopupArgs<PopupStickerSettingFilter> {};

// The sticker list's filter by ownership and by group; Apply tells the opener to rebuild the list.
class PopupStickerSettingFilter : public Popup, public VodiVoza::IPopupSetupAsync<PopupStickerSettingFilter> {
public:
    static constexpr std::string_view TypeName = "PopupStickerSettingFilter";

    engine::Ref<engine::RectTransform> RectMain;
    engine::Ref<CButton> ButtonClose;
    engine::Ref<CButton> ButtonApply;
    std::vector<engine::Ref<ControlStickerFilterButton>> ControlStickerFilterButtonList;
    bool Apply = false;

    std::string PopupTitle() const override { return "sticker_filter"; }
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupStickerSettingFilter>> popupArgs) override;
    void RefreshUI();
    void OnClickApplyFilter();

protected:
    void Awake() override;
};

}  // namespace Tonvale::UI
