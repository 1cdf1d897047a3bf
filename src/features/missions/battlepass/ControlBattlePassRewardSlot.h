#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "models/missions/BattlePass.h"
#include "models/missions/BattlePassRewardItem.h"

namespace engine {
class RectTransform;
class Sprite;
}  // namespace engine

namespace Tonvale::UI {

class CButton;
class CImage;
class CRichText;
class ControlItem;

// One level column of the battle pass: the level number, the free reward, the two royal rewards with
// their locks, the claim buttons, and the boxes and lines that show how far the player has come.
class ControlBattlePassRewardSlot : public engine::Component {
public:
    // Binds the column to level index + 1 and draws it; a level without a record hides the column.
    void Setup(const Models::BattlePass& battlePass, int32_t index, bool isTop);
    void RefreshUI();
    void RefreshItemUI();
    void RefreshBoxUI();
    // Shows index + 1 as the level number.
    void SetTextNumber(int32_t index);
    void SetDefalutOption(std::function<void(ControlBattlePassRewardSlot&, bool)> callback) { ActionGerReward = std::move(callback); }
    // A tap on a royal reward of a level reached without the royal pass tells that the pass is needed.
    void CheckRoyalItem();

    engine::Ref<CImage> ImageLevelBox;
    engine::Ref<CImage> ImageFreeBox;
    engine::Ref<CImage> ImageRoyalBox;
    std::shared_ptr<engine::Sprite> SpriteLevelBoxActivate;
    std::shared_ptr<engine::Sprite> SpriteLevelBoxDisable;
    std::shared_ptr<engine::Sprite> SpriteFreeBoxActivate;
    std::shared_ptr<engine::Sprite> SpriteFreeBoxDisable;
    std::shared_ptr<engine::Sprite> SpriteRoyalBoxActivate;
    std::shared_ptr<engine::Sprite> SpriteRoyalBoxDisable;
    std::shared_ptr<engine::Sprite> SpriteFreeSpecial;
    engine::Ref<ControlItem> ControlItemFree;
    engine::Ref<ControlItem> ControlItemRoyal_1;
    engine::Ref<ControlItem> ControlItemRoyal_2;
    engine::Ref<CButton> ButtonFreeRewardItem;
    engine::Ref<CButton> ButtonRoyalRewardItem;
    engine::Ref<engine::RectTransform> RectLockRoyalItem1;
    engine::Ref<engine::RectTransform> RectLockRoyalItem2;
    engine::Ref<CImage> ImageLineBefore;
    engine::Ref<CImage> ImageLineAfter;
    engine::Ref<CRichText> TextNumber;

    std::optional<Models::BattlePass> currentBattlePass;
    // 0-based level index: the column shows level Index + 1.
    int32_t Index = 0;
    std::optional<Models::BattlePassRewardItem> BattlePassRewardItem;
    bool isTopBox = false;
    // A reward of this column can be claimed now (never in the pinned column).
    bool IsItemCanTake = false;
    // The claim action: the column and true for the free side.
    std::function<void(ControlBattlePassRewardSlot&, bool)> ActionGerReward;

protected:
    void Awake() override;
};

}  // namespace Tonvale::UI
