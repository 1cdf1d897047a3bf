/*
 * Declares the cell that the performer-level list binds to its rows again and again through Setup.
 * Since the list recycles its cells, one object stands for different rows over time, and the bound
 * row is kept in CurrentPerformerLevelScrollInfo. The two reward claims are not made here: they
 * leave as callbacks that receive the cell itself, so one pair of callables can serve all cells
 * and still tell which row was clicked.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "ui/kit/lists/ControlPlayListScrollItemBase.h"

namespace engine {
class GameObject;
class RectTransform;
class Sprite;
}  // namespace engine

namespace Tonvale {
class PerforemrLevelScrollInfo;
}

namespace Tonvale::UI {

class CButton;
class CImage;
class CRichText;
class ControlItem;

// One cell of the performer-level list: the start cell, a level with its reward, or a level's hurdle
// mission. A view reads the player's level once, at its first binding.
class ControlPerformerLevelScrollItem : public ControlPlayListScrollItemBase {
public:
    using Action = std::function<void(ControlPerformerLevelScrollItem&)>;
    // Width of a cell's progress bar.
    static constexpr float PROGRESS_WIDTH = 148.0f;

    void Setup(const std::shared_ptr<ControlPlayListScrollItemInfoBase>& itemInfoBase, int32_t index) override;
    void SetupAction(Action levelReward, Action missionReward);
    void OnClickMoveToMission();

    engine::Ref<engine::RectTransform> RectStart;
    engine::Ref<engine::RectTransform> RectLevel;
    engine::Ref<engine::RectTransform> RectHurdle;
    engine::Ref<engine::RectTransform> RectProgressBack;
    engine::Ref<engine::RectTransform> RectProgressFront;
    engine::Ref<CImage> ImageProgress;
    engine::Ref<engine::RectTransform> RectCurrentPosition;
    engine::Ref<CRichText> TextCurrentPercent;
    engine::Ref<ControlItem> ControlItemLevel;
    engine::Ref<CRichText> TextLevelCaption;
    engine::Ref<CRichText> TextLevel;
    engine::Ref<CButton> ButtonGetLevelReward;
    engine::Ref<CImage> ImageBoxLevel;
    engine::Ref<ControlItem> ControlItemHurdle;
    engine::Ref<CRichText> TextHurdleDescription;
    engine::Ref<CRichText> TextHurdleCaption;
    engine::Ref<CButton> ButtonMoveToMission;
    engine::Ref<engine::RectTransform> RectMissionCompleted;
    engine::Ref<CButton> ButtonGetMissionReward;
    engine::Ref<CImage> ImageBoxHurdle;
    std::shared_ptr<engine::Sprite> SpriteBoxActivate;
    std::shared_ptr<engine::Sprite> SpriteBoxDisabled;

    // Channels are red, green, blue and alpha as fractions of one, so 0.31, 0.27, 0.75 is about
    // 79, 69, 191 in bytes. The level and hurdle pairs hold equal values but stay separate fields,
    // so changing one does not restyle the other.
    engine::Color colorLevelTitleActivate{0.72f, 0.69f, 0.93f, 1.0f};
    engine::Color colorLevelActivate{0.31f, 0.27f, 0.75f, 1.0f};
    engine::Color colorLevelDisabled{0.63f, 0.63f, 0.83f, 1.0f};
    engine::Color colorHurdleActivate{0.31f, 0.27f, 0.75f, 1.0f};
    engine::Color colorHurdleDisabled{0.63f, 0.63f, 0.83f, 1.0f};

    // Shared ownership keeps the row alive after the list view has replaced its rows, until this
    // cell is bound again. Null before the first binding.
    std::shared_ptr<PerforemrLevelScrollInfo> CurrentPerformerLevelScrollInfo;
    // -1 until the first binding.
    int32_t currentLevel = -1;
    // The list view assigns both actions directly, without SetupAction, so logic added to
    // SetupAction would not run for its cells. An empty std::function throws when called, so test
    // before use.
    Action actionLevelReward;
    Action actionMissionReward;

protected:
    void Awake() override;

private:
    void SetupLevel(const PerforemrLevelScrollInfo& row);
    void SetupHurdle(const PerforemrLevelScrollInfo& row);
    void SetupMarker(const PerforemrLevelScrollInfo& row);
    // The bar's fraction as last drawn.
    float barFraction = 0.0f;
};

}  // namespace Tonvale::UI
