#include "features/developer/DeveloperTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "features/developer/CheatManager.h"
#include "frame/routes/GameTemplates.h"

namespace Tonvale::UI {

void RegisterDeveloperTemplates(engine::TemplateRegistry& registry) {
    registry.Register(kCheatManagerTemplate, [](engine::GameObject& root) {
        root.name = "CheatManager";
        root.AddComponent<CheatManager>();
    });
}

}  // namespace Tonvale::UI
