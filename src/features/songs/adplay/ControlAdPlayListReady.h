#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/render/Color.h"
#include "models/events/EventType.h"
#include "features/songs/ControlPlayListReady.h"
#include "features/songs/PlayListTypes.h"

namespace engine {
class Button;
class GameObject;
class Image;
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
class CRichText;

// The ad-play ready panel: the start button, grey for a mode ad play does not allow, the ad badge of an
// ad chart, the ads left under the server's cap, and the play's cost lines with the event toggle's.
class ControlAdPlayListReady : public engine::Component {
public:
    using ActionReady = std::function<void(std::shared_ptr<PlayListTrack>)>;

    static constexpr float LunaticDuration = ControlPlayListReady::LunaticDuration;
    static constexpr engine::Color colorLock{0.5f, 0.5f, 0.5f, 1.0f};

    // A tap on the button hands the current row to `actionReady`.
    void Init(ActionReady actionReady);
    void InitEvent();
    // Keeps the row; a row redraws the title and the costs.
    void SetReady(std::shared_ptr<PlayListTrack> playListTrack);
    // Adds to the line of the same key, or appends one; then redraws the costs.
    void AddReadyCost(const Models::RewardItem& rewardItem);
    void RemoveAllCost();
    void RefreshUICost();
    EventType GetEventType() const;
    int32_t GetEventID() const;
    engine::Task<void> AnimationLunaticOn();
    engine::Task<void> AnimationLunaticOff();
    void SetLunatic(bool value) { isLunatic = value; }
    const std::vector<std::shared_ptr<Models::RewardItem>>& CostRewardItemList() const { return costRewardItemList; }

    engine::Ref<engine::Button> ButtonReady;
    engine::Ref<engine::Image> ImageReady;
    engine::Ref<engine::Image> ImageLunatic;
    engine::Ref<engine::Image> ImageReadyTitle;
    engine::Ref<UI::ControlPlayEventToggle> ControlPlayEventToggle;
    engine::Ref<engine::GameObject> RectCost;
    // Each slot's object, icon and value text.
    std::vector<ControlPlayListReady::CostSlot> RectCostList;
    engine::Ref<engine::GameObject> RectAD;
    engine::Ref<UI::CRichText> TextADCount;
    PlayListMapLockType MapLockType = PlayListMapLockType::NONE;

protected:
    void Awake() override;

private:
    void RefreshUITitle();

    std::vector<std::shared_ptr<Models::RewardItem>> costRewardItemList;
    std::shared_ptr<PlayListTrack> currentPlayListTrack;
    ActionReady actionReady;
    bool isLunatic = false;
};

}  // namespace Tonvale::UI
