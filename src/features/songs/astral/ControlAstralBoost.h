#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace Tonvale::Models {
class DarkMoon;
}

namespace Tonvale::UI {

// The astral boost toggle on the ready panel of the pre-play option popups: ON or Off by the stored
// step, a marker when the held astral melody does not cover the boost; its button opens the step
// chooser, and its owner's refresh runs after every change.
class ControlAstralBoost : public engine::Component {
public:
    static constexpr std::string_view LabelOn = "ON";
    static constexpr std::string_view LabelOff = "Off";

    // Shown and drawn for a dark moon, or when the boost is released; hidden otherwise.
    void InitAstralBoost(std::function<void()> actionRefresh, std::shared_ptr<const Models::DarkMoon> darkMoon,
                         int32_t darkMoonStageNum, bool isDarkMoonRandomPlay);
    void HideAstralBoost();
    void ShowAstralBoost();
    void RefreshUI();

    engine::Ref<engine::GameObject> ObjectMain;
    engine::Ref<engine::Button> ButtonMain;
    engine::Ref<engine::Button> ButtonInfo;
    engine::Ref<engine::Button> ButtonCostOver;
    engine::Ref<engine::Image> ImageButton;
    std::shared_ptr<engine::Sprite> SpriteOn;
    std::shared_ptr<engine::Sprite> SpriteOff;
    engine::Ref<engine::Text> TextState;
    // The cost-over marker; ButtonCostOver lies on it.
    engine::Ref<engine::GameObject> ObjectCostOver;

    bool isDarkMoon = false;
    std::shared_ptr<const Models::DarkMoon> currentDarkMoon;
    int32_t darkMoonStageNum = 0;
    bool isDarkMoonRandomPlay = false;
    std::function<void()> actionRefresh;

protected:
    void Awake() override;

private:
    engine::Task<void> OpenChooser();
    engine::Task<void> ShowNotEnough();
};

}  // namespace Tonvale::UI
