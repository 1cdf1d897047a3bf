#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "features/missions/MissionTypes.h"

namespace engine {
class RectTransform;
}

namespace Tonvale::UI {

class CButton;
class CRichText;

// One tab button of the mission popup, with the dot of its rewards waiting.
class ControlMissionTypeItem : public engine::Component {
public:
    static constexpr engine::Color ColorUnSelected{0.53f, 0.53f, 0.53f, 1.0f};

    // Keeps the tab and the click action, then draws.
    void SetupMissionTypeItem(Tonvale::MissionTabType missionTabType, std::function<void(Tonvale::MissionTabType)> actionSelf);
    // The title and the alarm dot of the tab; a tab that is none logs and changes nothing.
    void RefreshUI();
    void SetSelected(bool selected);

    engine::Ref<CRichText> TextTitle;
    engine::Ref<CButton> Button;
    engine::Ref<engine::RectTransform> RectSelcted;
    engine::Ref<engine::RectTransform> RectAlarm;
    Tonvale::MissionTabType MissionTabType = Tonvale::MissionTabType::DAILY;
    std::function<void(Tonvale::MissionTabType)> ActionSelf;

protected:
    void Awake() override;
};

}  // namespace Tonvale::UI
