#pragma once

namespace engine {
class TemplateRegistry;
}

namespace Tonvale::Missions {

// The battle-pass popup, its experience purchase and their widgets.
void RegisterBattlePassTemplates(engine::TemplateRegistry& registry);

}  // namespace Tonvale::Missions
