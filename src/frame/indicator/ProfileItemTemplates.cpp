/*
 * Turns a profile item key into a builder for its decoration: a picture that fills its place, plus
 * a name label for titles. The key's first word picks the kind, and with it the control component
 * added to the root. Building is immediate but the picture is not: the root carries a loader
 * component that fetches it after Start and falls back to the kind's default.
 */
#include "frame/indicator/ProfileItemTemplates.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Format.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/render/Sprite.h"
#include "frame/assets/LoadAsset.h"
#include "frame/indicator/ControlProfileItemBase.h"
#include "frame/indicator/ControlProfileItemTitle.h"
#include "frame/util/Log.h"
#include "frame/util/Util.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/CImage.h"

namespace Tonvale::UI {

namespace {

constexpr std::string_view kFamilyPrefix = "profile_item.";
constexpr int32_t kTitleLargestFont = 18;
constexpr int32_t kTitleSmallestFont = 10;

enum class ProfileItemKind { Icon, Border, Title };

// The kind an item key names with its first word ("icon.star" is an icon).
std::optional<ProfileItemKind> KindOf(std::string_view kindWord) {
    if (kindWord == "icon") return ProfileItemKind::Icon;
    if (kindWord == "iconborder") return ProfileItemKind::Border;
    if (kindWord == "title") return ProfileItemKind::Title;
    return std::nullopt;
}

// Loads the item's picture into the decoration's image once it is shown.
class ControlProfileItemPicture : public engine::Component {
public:
    engine::Ref<CImage> Image;
    std::string ItemKey;
    std::string KindWord;

    void Start() override {
        // Fitting waits until Start because it needs the parent, which the builder does not know.
        FitToPlace();
        StartTask(Load());
    }

private:
    // Placed at the local origin, the decoration covers its place only when it turns about the same
    // point as the place does.
    void FitToPlace() {
        engine::RectTransform* rect = engine::RectTransformOf(GetGameObject());
        engine::RectTransform* place = rect ? rect->ParentRect() : nullptr;
        if (!place) return;
        // For a place with pivot {0, 0.5}, such as the indicator's icon place, the centre pivot
        // set by FillParent would leave the decoration half a width too far left.
        rect->SetPivot(place->Pivot());
        rect->SetAnchoredPosition({0.0f, 0.0f});
    }

    engine::Task<void> Load() {
        // The object can be destroyed while a load is waiting. This reference is tested after each
        // wait, before any member is touched again.
        engine::Ref<ControlProfileItemPicture> self = this;
        std::shared_ptr<engine::Sprite> sprite;
        {
            VodiVoza::LoadAssetSprite loader(engine::Format("profile_image.{0}", ItemKey));
            co_await loader.Load();
            // The shared pointer keeps the sprite once the loader has gone out of scope.
            sprite = loader.Result;
        }
        if (!self) co_return;
        const std::string fallbackKey = KindWord + ".default";
        // For "icon.star" the second try is "profile_image.icon.default". When the item is itself
        // the default, the same load would only fail again, so it is skipped.
        if (!sprite && ItemKey != fallbackKey) {
            Log::Warning("no profile picture for {0}; showing {1}", ItemKey, fallbackKey);
            VodiVoza::LoadAssetSprite fallback(engine::Format("profile_image.{0}", fallbackKey));
            co_await fallback.Load();
            sprite = fallback.Result;
            if (!self) co_return;
        }
        // If both loads give nothing, the transparent sprite from the builder stays.
        if (Image && sprite) Image->SetSprite(sprite);
    }
};

// The inset is a fraction of the parent, not a length. With {0.1, 0.12} in a place of 108 by 22,
// the anchors run from 0.1 to 0.9 and 0.12 to 0.88, which leaves 86.4 by 16.72.
void FillParent(engine::RectTransform& rect, engine::Vector2 inset = {0.0f, 0.0f}) {
    rect.SetAnchorMin(inset);
    rect.SetAnchorMax({1.0f - inset.x, 1.0f - inset.y});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
}

void BuildProfileItem(engine::GameObject& root, const std::string& itemKey, const std::string& kindWord, ProfileItemKind kind) {
    FillParent(root.AddComponent<engine::RectTransform>());
    auto picture = engine::GameObject::CreateUI("Image", &root);
    FillParent(*engine::RectTransformOf(*picture));
    auto& image = picture->AddComponent<CImage>();
    // A transparent sprite keeps the image invisible until the picture has loaded.
    image.SetSprite(Util::SpriteTransparent());
    image.preserveAspect = true;
    image.raycastTarget = false;
    auto& loader = root.AddComponent<ControlProfileItemPicture>();
    // Load reads these three fields, so they must be filled before the component starts.
    loader.Image = &image;
    loader.ItemKey = itemKey;
    loader.KindWord = kindWord;

    switch (kind) {
        case ProfileItemKind::Icon: root.AddComponent<ControlProfileItemIcon>(); break;
        case ProfileItemKind::Border: root.AddComponent<ControlProfileItemIconBorder>(); break;
        case ProfileItemKind::Title: {
            auto& title = root.AddComponent<ControlProfileItemTitle>();
            // The name stands inside the plate's pointed ends.
            auto text = engine::GameObject::CreateUI("TextTitle", &root);
            FillParent(*engine::RectTransformOf(*text), {0.1f, 0.12f});
            auto& label = text->AddComponent<CRichText>();
            Theme::ApplyText(label, TextRole::Label);
            label.fontStyle = engine::FontStyle::Bold;
            label.alignment = engine::TextAnchor::MiddleCenter;
            // Long names shrink from 18 down to 10 to fit the plate.
            label.resizeTextForBestFit = true;
            label.resizeTextMinSize = kTitleSmallestFont;
            label.resizeTextMaxSize = kTitleLargestFont;
            label.raycastTarget = false;
            title.TextTitle = &label;
            break;
        }
    }
}

engine::TemplateBuilder ProfileItemTemplate(std::string_view itemKey) {
    const std::string_view kindWord = itemKey.substr(0, itemKey.find('.'));
    const std::optional<ProfileItemKind> kind = KindOf(kindWord);
    // A key of its kind's word alone names no item.
    if (!kind || kindWord.size() == itemKey.size()) return {};
    // The lambda owns copies of the strings, because the views may not outlive this call while the
    // builder can be run later.
    return [key = std::string(itemKey), word = std::string(kindWord), kind = *kind](engine::GameObject& root) {
        BuildProfileItem(root, key, word, kind);
    };
}

}  // namespace

void RegisterProfileItemTemplates(engine::TemplateRegistry& registry) { registry.RegisterFamily(kFamilyPrefix, ProfileItemTemplate); }

}  // namespace Tonvale::UI
