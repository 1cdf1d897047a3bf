#pragma once

namespace engine {
class GameObject;
}

namespace Tonvale::UI {

class PopupDarkMoonRandomPlay;
class PopupDarkMoonRerunShop;
class SceneDarkMoon;

// The dark-moon screen: the sky, the finger-mode tabs and period, the four stage cards, the special
// card, the achievement strip, the side buttons, the ranking panel, the back button and the blocker.
void BuildSceneDarkMoon(engine::GameObject& root, SceneDarkMoon& scene);
void BuildPopupDarkMoonRandomPlay(engine::GameObject& root, PopupDarkMoonRandomPlay& popup);
void BuildPopupDarkMoonRerunShop(engine::GameObject& root, PopupDarkMoonRerunShop& popup);

}  // namespace Tonvale::UI
