#pragma once

namespace engine {
class TemplateRegistry;
}

namespace Tonvale::PlaySkin {

// The sticker templates "sticker_{key}" of the stickers drawn as a picture: one for each sticker key
// ("playdeco.") whose picture "preview_sticker_{key}" the content holds, a still sticker of that picture.
void RegisterStickerTemplates(engine::TemplateRegistry& registry);

}  // namespace Tonvale::PlaySkin
