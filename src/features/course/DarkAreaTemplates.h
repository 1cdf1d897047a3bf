#pragma once

#include "engine/render/Vector.h"

namespace engine {
class GameObject;
}

namespace Tonvale::UI {

class ControlAstralBonusUI;
class ControlDarkareaSelectPack;
class PopupSlotMachine;
class SceneDarkArea2;
class SceneDarkAreaResult;

void BuildSceneDarkAreaResult(engine::GameObject& root, SceneDarkAreaResult& scene);
void BuildSceneDarkArea2(engine::GameObject& root, SceneDarkArea2& scene);
void BuildPopupSlotMachine(engine::GameObject& root, PopupSlotMachine& popup);
// The astral bonus card: countdown, plays left or the over block, the information button and the injector.
ControlAstralBonusUI& BuildAstralBonus(engine::GameObject& parent, engine::Vector2 position);
// The course scene's pack panel over the whole screen, hidden.
ControlDarkareaSelectPack& BuildSelectPack(engine::GameObject& root, SceneDarkArea2& scene);
// The scene's five chosen-pack slots in a row around `centre`.
void BuildDarkAreaPackSlots(engine::GameObject& parent, SceneDarkArea2& scene, engine::Vector2 centre);

}  // namespace Tonvale::UI
