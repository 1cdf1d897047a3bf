#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/render/Vector.h"
#include "models/items/Item.h"
#include "models/items/RewardItem.h"

namespace engine {
class GameObject;
class RectTransform;
}

namespace Tonvale::UI {

class CButton;
class CRichText;
class ControlItem;
class RectRebuildLayout;

// The tooltip of a tapped reward slot: icon, name, kind and description (for a track its artist and
// chart levels) in a box placed above or below the slot inside the screen, with a detail button.
class ItemTooltipManager : public engine::Component {
public:
    static constexpr float MaxDescriptionHeghit = 70.0f;
    static constexpr float DefaultTooltipBasicBgHeight = 220.0f;
    static constexpr float TrackInfoSizeY = 60.0f;
    static constexpr float TooltipBasicHeightInterval = 50.0f;
    static constexpr float TooltipBasicWidthInterval = 200.0f;
    // The number of chart modes a track lists.
    static constexpr int TrackLevelCount = 8;

    static inline engine::Ref<ItemTooltipManager> singleton;

    // The whole tooltip layer.
    engine::Ref<engine::RectTransform> RectTooltipRoot;
    // The anchor placed on the slot.
    engine::Ref<engine::RectTransform> RectTooltipBasic;
    // The box, offset from the anchor.
    engine::Ref<engine::RectTransform> RectTooltipBasicPivot;
    engine::Ref<engine::RectTransform> RectTooltipBasicBG;
    engine::Ref<ControlItem> ControlItemTooltipBasic;
    engine::Ref<CRichText> TextTooltipTitle;
    engine::Ref<CRichText> TextTooltipCategory;
    engine::Ref<CRichText> TextTooltipDescription;
    engine::Ref<RectRebuildLayout> RebuildLayoutDescription;
    engine::Ref<CButton> ButtonShowTooltipDetail;
    engine::Ref<engine::RectTransform> RectTrackInfo;
    // Index = chart mode 0 to 7.
    std::vector<engine::Ref<CRichText>> TextTrackLevels;
    engine::Ref<CRichText> TextArtist;
    engine::Ref<engine::RectTransform> RectShowDetail;
    engine::Ref<CButton> ButtonClose;
    std::optional<Models::RewardItem> currentRewardItem;
    std::optional<Models::Item> itemSelf;
    bool isShowDetail = false;
    engine::Vector2 ResetTooltipPosition{0.0f, -3000.0f};

    // Opens the tooltip of the reward next to `rectStart`; a key the catalogue lacks logs an error and
    // shows nothing.
    engine::Task<void> Setup(Models::RewardItem rewardItem, engine::Ref<engine::RectTransform> rectStart, bool isShowDetail);
    engine::Task<void> SetupTooltip(engine::Ref<engine::RectTransform> startRect);
    void RefreshTooltipUI();
    bool IsShowDetailButton() const;
    // The reward key contains "random".
    bool IsRandomItem() const;
    void SetResolutionRectTooltipBasic();
    void OnClickShowDetail();
    void HideTooltip();

protected:
    void Awake() override;
    void OnDestroy() override;
};

// The shared UI's tooltip layer: hidden until a slot opens it.
void BuildItemTooltipManager(engine::GameObject& root);

}  // namespace Tonvale::UI
