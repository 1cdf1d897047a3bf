#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/anim/Sequence.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "models/items/ItemAmount.h"
#include "models/items/RewardItem.h"
#include "models/items/RewardState.h"

namespace engine {
class RectTransform;
class Sprite;
}  // namespace engine

namespace Tonvale::Models {
class Item;
class UpdatedUserItem;
}  // namespace Tonvale::Models

namespace Tonvale::UI {

class CButton;
class CImage;
class CRichText;
class ControlAddressableImageLoader;
class ControlBonusEffect;

// The slot of one item or reward: its icon fitted into a box, an amount label for countable
// categories, its reward state, the tooltip on a tap, and the fade-in, badge and count-up animations.
class ControlItem : public engine::Component {
public:
    static constexpr float MaxSize = 64.0f;
    static constexpr float AssetMaxSize = 92.0f;
    static constexpr float ImageScaleDelay = 0.13f;

    engine::Ref<UI::ControlAddressableImageLoader> ControlAddressableImageLoader;
    engine::Ref<CImage> ImageBackground;
    engine::Ref<CImage> ImageFrame;
    // The "x{0}" amount.
    engine::Ref<CRichText> TextAmount;
    engine::Ref<engine::RectTransform> RectLock;
    engine::Ref<CButton> ButtonSelf;
    engine::Ref<CImage> ImageComplete;
    engine::Ref<CImage> ImageRewardItem;
    // Rises in during the fade in.
    engine::Ref<engine::RectTransform> RectInfo;
    // The claimable glow.
    engine::Ref<engine::RectTransform> ParticleEffect;
    engine::Ref<ControlBonusEffect> CTR_BonusEffect;
    bool IsShowItemTooltip = false;
    bool IsNotShowTooltipDetail = false;
    // The running fade in.
    engine::Sequence seq;
    Models::ItemAmount ItemAmount;
    // Stored; nothing calls it.
    std::function<void()> actionRefresh;
    std::function<void(const Models::RewardItem&)> actionClickSelf;
    std::optional<Models::RewardItem> rewardItemSelf;

    engine::Task<void> SetupAsync(Models::RewardItem rewardItem, Models::RewardState rewardState,
                                  std::shared_ptr<engine::Sprite> completeSprite);
    // A catalogue item as a reward of 1.
    engine::Task<void> SetupAsync(Models::Item item, Models::RewardState rewardState);
    // An item just gained, before its bonuses are counted in; `onfinished` once its icon shows.
    engine::Task<void> SetupAsyncResult(Models::UpdatedUserItem updatedUserItem, Models::RewardState rewardState,
                                        std::function<void()> onfinished);

    void SetUIState(Models::RewardState state);
    // The reward's total for the countable categories, no label for the others.
    void SetCount(const Models::RewardItem& rewardItem);
    // No label for 0.
    void SetAmountUI(int64_t amount);
    // The slot's total, also for 0.
    void RefreshAmountUI();
    void AddAmount(int64_t amount);
    void SetRewardItem(Models::RewardItem rewardItem) { rewardItemSelf = std::move(rewardItem); }
    void SetLock(bool isOn);
    void SetActionRefresh(std::function<void()> action) { actionRefresh = std::move(action); }
    void SetActionClickSelf(std::function<void(const Models::RewardItem&)> action) { actionClickSelf = std::move(action); }
    // Empty when the slot shows no reward.
    std::string RewardItemKey() const;

    void OnClickItemSelf();
    void ShowTooltipSelf();
    engine::Task<void> ShowTooltip(Models::RewardItem rewardItem);

    // Fades the slot in after `Delay` seconds of the sequence; `onFinish` is called at once.
    void RewardFadeIn(float Delay, std::function<void()> onFinish);
    void RewardFadeOut();

    engine::Task<void> LoadIcon(Models::RewardItem rewardItem);
    // One badge per bonus source, then the count from the default share to the total.
    engine::Task<void> AnimationBonusItem(std::function<void()> onFinish);
    // The icon pulses for a second.
    engine::Task<void> AnimationImageScale();
    // Counts the label from `beforeValue` to `resultValue` in one second.
    engine::Task<void> AnimationChangeAmount(int64_t beforeValue, int64_t resultValue);

protected:
    void Awake() override;
    void OnDisable() override;

private:
    // The six graphics that fade: background, icon, amount, claimed mark, frame, decoration.
    template <class F>
    void ForEachFadeGraphic(F&& action);
};

}  // namespace Tonvale::UI
