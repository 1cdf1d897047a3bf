#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"

namespace engine {
class Image;
class RectTransform;
class ScrollRect;
class Sprite;
template <class T>
class Task;
}  // namespace engine

namespace Tonvale::UI {

class CButton;
class ControlAquaLevelDetailItem;
class ControlItem;
class PopupReziAlbumAquaLevelDetail;

struct PopupReziAlbumAquaLevelDetailArgs : VodiVoza::IPopupArgs<PopupReziAlbumAquaLevelDetail> {
    explicit PopupReziAlbumAquaLevelDetailArgs(bool isThumb) : IsThumb(isThumb) {}
    bool IsThumb = true;
};

// Every aqua level of one finger mode with the share of players who reached it, the player's own level
// marked, and the rewards of the next level (or the top-level panel at the last one).
class PopupReziAlbumAquaLevelDetail : public Popup, public VodiVoza::IPopupSetupAsync<PopupReziAlbumAquaLevelDetail> {
public:
    static constexpr std::string_view TypeName = "PopupReziAlbumAquaLevelDetail";
    static constexpr int32_t MaxLevel = 12;

    std::string PopupTitle() const override { return "aqualevel_detail"; }
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupReziAlbumAquaLevelDetail>> popupArgs) override;
    void SetUI();
    engine::Task<void> SetAquaLevel();
    void OnClickThumb();
    void OnClickMulti();
    ControlAquaLevelDetailItem* GetAquaLevelDetailItem();
    ControlItem* GetControlItem();

    // The number of level rows listed for the player's current level.
    static int32_t GetLevelRowCount(int32_t currentLevel);
    // The share in percent of `reached` among `players`; 0 without players.
    static float GetPercentage(int32_t reached, int32_t players);

    // Set in the template.
    engine::Ref<CButton> ButtonThumb;
    engine::Ref<CButton> ButtomMulti;
    engine::Ref<engine::Image> ImageButtonThumb;
    engine::Ref<engine::Image> ImageButtonMulti;
    std::shared_ptr<engine::Sprite> SpriteSelected;
    std::shared_ptr<engine::Sprite> SpriteUnselected;
    engine::Ref<CButton> ButtonBack;
    engine::Ref<engine::ScrollRect> ScrollAquaLevelDetail;
    engine::Ref<ControlAquaLevelDetailItem> ControlAquaLevelDetailItemTemplate;
    engine::Ref<engine::ScrollRect> ScrollItem;
    engine::Ref<ControlItem> ControlItemTemplate;
    engine::Ref<engine::RectTransform> RectReward;
    engine::Ref<engine::RectTransform> RectMaxLevel;

    bool isThumb = true;
    std::vector<engine::Ref<ControlAquaLevelDetailItem>> ControlAquaLevelDetailItemList;
    std::vector<engine::Ref<ControlItem>> ControlitemList;

protected:
    // Binds the tabs and the back button.
    void Awake() override;

private:
    void OnClickTab(bool thumb);
};

}  // namespace Tonvale::UI
