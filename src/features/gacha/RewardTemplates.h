#pragma once

namespace engine {
class TemplateRegistry;
}

namespace Tonvale::Gacha {

// The templates of the reward popup and of the special character's dialogue.
void RegisterRewardTemplates(engine::TemplateRegistry& registry);

}  // namespace Tonvale::Gacha
