#pragma once

namespace engine {
class TemplateRegistry;
}

namespace Tonvale::PlaySkin {

// The built-in look of the play field: one template a play-skin category under the category's default
// key ("playnote.default" ... "playhiteffect.default"), drawn from generated shapes.
void RegisterTemplates(engine::TemplateRegistry& registry);

}  // namespace Tonvale::PlaySkin
