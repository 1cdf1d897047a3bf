/*
 * Provides stickers that are only a picture, without a hand-made template for each. The registry
 * is given one name prefix and a function that decides per key whether a builder exists, which
 * depends on the picture file being present. The builder assembles a ControlSticker with a
 * transparent image, and a helper component on the same root loads the real picture once it
 * starts.
 */
#include "play/field/view/stickers/StickerPictureTemplates.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Content.h"
#include "engine/base/Format.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "frame/assets/LoadAsset.h"
#include "frame/util/Util.h"
#include "play/field/view/stickers/ControlSticker.h"
#include "play/field/view/stickers/InstantiateSticker.h"

namespace Tonvale::PlaySkin {

namespace {

constexpr std::string_view kStickerWord = "playdeco.";
// Takes the whole sticker key, so "playdeco.a" gives "preview_sticker_playdeco.a".
constexpr std::string_view kPictureFormat = "preview_sticker_{0}";
// The sticker's drawn size at scale 100.
constexpr float kStickerSize = 200.0f;

// Whether the content's addressable pictures, shipped or downloaded, hold the picture of that key.
bool HasPicture(const std::string& key) {
    namespace fs = std::filesystem;
    const fs::path places[] = {fs::path(engine::Content::ContentFolder()) / "addressables", fs::path(engine::Content::DownloadCacheFolder())};
    for (const fs::path& place : places)
        for (const char* extension : {".svg", ".png"}) {
            // With an error code, a folder that cannot be read counts as not holding the picture
            // instead of throwing.
            std::error_code failed;
            // An empty download folder is skipped, as the lookup would otherwise run relative to
            // the working directory.
            if (!place.empty() && fs::is_regular_file(place / (key + extension), failed)) return true;
        }
    return false;
}

// Shows the sticker's picture in its image once the sticker is shown.
class StickerPicture : public engine::Component {
public:
    engine::Ref<engine::Image> Image;
    std::string PictureKey;

    void Start() override { StartTask(Load()); }

private:
    engine::Task<void> Load() {
        engine::Ref<StickerPicture> self = this;
        VodiVoza::LoadAssetSprite loader(PictureKey);
        co_await loader.Load();
        // self is tested first, because Image is a member of this component, which may be gone
        // when the load ends. Without a result the transparent sprite stays.
        if (self && Image && loader.Result) Image->SetSprite(loader.Result);
    }
};

// Builds root, RectMain and ImageMain nested in that order, matching ControlSticker::SetSticker:
// the root takes the position, RectMain the turn and scale. At scale 50 the 200-unit box is drawn
// at 100.
void BuildPictureSticker(engine::GameObject& root, const std::string& pictureKey) {
    root.AddComponent<engine::RectTransform>().SetSizeDelta({kStickerSize, kStickerSize});
    auto& sticker = root.AddComponent<UI::ControlSticker>();
    auto main = engine::GameObject::CreateUI("RectMain", &root);
    sticker.RectMain = engine::RectTransformOf(*main);
    sticker.RectMain->SetSizeDelta({kStickerSize, kStickerSize});
    auto picture = engine::GameObject::CreateUI("ImageMain", main.Get());
    engine::RectTransformOf(*picture)->SetSizeDelta({kStickerSize, kStickerSize});
    auto& image = picture->AddComponent<engine::Image>();
    // Keeps the image invisible until StickerPicture swaps in the loaded sprite.
    image.SetSprite(Util::SpriteTransparent());
    image.preserveAspect = true;
    image.raycastTarget = false;
    sticker.ImageMain = &image;
    auto& loader = root.AddComponent<StickerPicture>();
    loader.Image = &image;
    loader.PictureKey = pictureKey;
}

engine::TemplateBuilder PictureStickerTemplate(std::string_view stickerKey) {
    // The size test turns away the bare word with no name after it. An empty builder means there
    // is no such template.
    if (!stickerKey.starts_with(kStickerWord) || stickerKey.size() == kStickerWord.size()) return {};
    std::string pictureKey = engine::Format(kPictureFormat, std::string(stickerKey));
    if (!HasPicture(pictureKey)) return {};
    // The builder owns its copy of the key, since it can run after the viewed string is gone.
    return [pictureKey = std::move(pictureKey)](engine::GameObject& root) { BuildPictureSticker(root, pictureKey); };
}

}  // namespace

void RegisterStickerTemplates(engine::TemplateRegistry& registry) {
    // "sticker_{0}" without its "{0}".
    constexpr std::string_view format = VodiVoza::InstantiateSticker::PathFormat;
    // The cut at the brace gives "sticker_". Deriving it from PathFormat keeps the registered
    // prefix in step with the paths InstantiateSticker asks for.
    registry.RegisterFamily(format.substr(0, format.find('{')), PictureStickerTemplate);
}

}  // namespace Tonvale::PlaySkin
