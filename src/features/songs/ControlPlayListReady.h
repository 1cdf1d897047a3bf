#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/render/Color.h"
#include "models/events/EventType.h"
#include "features/songs/PlayListTypes.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace Tonvale {
class PlayListTrack;
}

namespace Tonvale::Models {
class RewardItem;
}

namespace Tonvale::UI {

class ControlPlayEventToggle;

// The big play button with the costs of a play under it: ready, unlock or play picture, tinted grey
// for a chart locked by its level; the event toggle; the ad mark; the cancel mark of a friend room.
class ControlPlayListReady : public engine::Component {
public:
    using ActionReady = std::function<void(std::shared_ptr<PlayListTrack>)>;

    // One cost slot: the item's icon and the amount.
    struct CostSlot {
        engine::Ref<engine::GameObject> Root;
        engine::Ref<engine::Image> ImageIcon;
        engine::Ref<engine::Text> TextAmount;
    };

    static constexpr float LunaticDuration = 0.3f;
    static constexpr engine::Color colorLock{0.5f, 0.5f, 0.5f, 1.0f};

    engine::Ref<engine::Button> ButtonReady;
    engine::Ref<engine::Image> ImageReady;
    engine::Ref<engine::Image> ImageLunatic;
    engine::Ref<engine::Image> ImageReadyTitle;
    std::shared_ptr<engine::Sprite> SpriteReady;
    std::shared_ptr<engine::Sprite> SpriteUnlock;
    std::shared_ptr<engine::Sprite> SpritePlay;
    engine::Ref<UI::ControlPlayEventToggle> ControlPlayEventToggle;
    engine::Ref<engine::GameObject> ObjectAdMark;
    engine::Ref<engine::GameObject> ObjectCostGroup;
    std::vector<CostSlot> CostSlots;
    engine::Ref<engine::GameObject> ObjectCancel;

    // A press hands the row last drawn to `actionReady`.
    void Init(ActionReady actionReady);
    // Song select: the ready picture, or the unlock picture, or grey for a level lock.
    void SetReady(std::shared_ptr<PlayListTrack> playListTrack);
    // The option popup: the play picture, grey only for a locked high-mode chart.
    void SetPlay(std::shared_ptr<PlayListTrack> playListTrack);
    void SetTitlePlay();
    // Draws as playable from now on, whatever the lock.
    void SetForceUnlock();
    void SetUIPlayWithFriendToPlay();
    void SetUIPlayWithFirendToReady(bool isLock);
    void SetCancel(bool value);

    void SetLunatic(bool value);
    engine::Task<void> AnimationLunaticOn();
    engine::Task<void> AnimationLunaticOff();

    // Adds to the entry of the same key, or appends one.
    void AddReadyCost(const Models::RewardItem& rewardItem);
    void RemoveCost(std::string_view key);
    void RemoveAllCost();
    bool IsCostDuplicate(std::string_view key) const;
    const std::vector<std::shared_ptr<Models::RewardItem>>& CostRewardItemList() const { return costRewardItemList; }
    // The event toggle's cost joins or leaves the list, then the slots show the list.
    void RefreshUICost();

    void InitEvent();
    void HideEvent();
    void RefreshPlayEvent();
    bool IsEventOn() const;
    EventType GetEventType() const;
    int32_t GetEventID() const;

    PlayListMapLockType MapLockType = PlayListMapLockType::NONE;

    // The cost lines' rules, shared with the ad-play ready panel. Adds to the line of the same key (never
    // to the event toggle's own line), or appends one.
    static void AddCostLine(std::vector<std::shared_ptr<Models::RewardItem>>& lines, const Models::RewardItem& rewardItem,
                            const UI::ControlPlayEventToggle* toggle);
    // The open event's line joins or leaves the list by the toggle, then the slots show the first lines.
    static void DrawCostLines(std::vector<std::shared_ptr<Models::RewardItem>>& lines, const UI::ControlPlayEventToggle* toggle,
                              engine::GameObject* group, const std::vector<CostSlot>& slots);
    // Tweens the lunatic overlay to `color` over LunaticDuration.
    static engine::Task<void> FadeLunatic(engine::Ref<engine::Image> lunatic, engine::Color color);

protected:
    void Awake() override;

private:
    void SetTint(engine::Color color);
    void SetTitle(const std::shared_ptr<engine::Sprite>& sprite);
    // The lunatic overlay takes the button's colour while lunatic, transparent white otherwise.
    void ApplyLunatic();

    std::vector<std::shared_ptr<Models::RewardItem>> costRewardItemList;
    bool isForceUnlock = false;
    std::shared_ptr<PlayListTrack> currentPlayListTrack;
    ActionReady actionReady;
    bool isLunatic = false;
};

}  // namespace Tonvale::UI
