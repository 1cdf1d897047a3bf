/*
 * Fills the game objects behind the "storyasset_" keys with their components and child objects.
 * RegisterStoryAssetTemplates hands each builder to the Register helper, which wraps it in a
 * closure that gives the root a stage-sized rect and then runs the builder. A builder adds one
 * control component to the root, creates the children that show something, and stores pointers to
 * them in the control, so a control depends on its builder for its parts. The staged assets come
 * from a second function that is called last with the same registry.
 */
#include "features/story/assets/StoryAssetTemplates.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/UiEffects.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "features/story/player/ControlChoice.h"
#include "features/story/player/ControlChoiceButton.h"
#include "features/story/assets/ControlItchlight.h"
#include "features/story/assets/ControlStoryBackground.h"
#include "features/story/assets/ControlStoryImage.h"
#include "features/story/assets/StagedStoryAssetTemplates.h"
#include "ui/kit/effects/EffectFadeOnOff.h"
#include "ui/kit/screen/ResolutionBackground.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::Story {

namespace {

// The size given to the root of each template registered here and to the background pictures.
constexpr engine::Vector2 kStage{1280, 720};
constexpr engine::Vector2 kChoiceButton{640, 76};

// Adds the picture for a theme key to an object. It takes no raycasts, so a picture lying over a
// button does not swallow the press.
engine::Image& Picture(engine::GameObject& object, std::string_view key) {
    auto& image = object.AddComponent<engine::Image>();
    image.SetSprite(UI::Theme::Picture(key));
    image.raycastTarget = false;
    return image;
}

// One option's button template, parked hidden in the widget; its label is the row's text.
UI::ControlChoiceButton& ChoiceButton(const char* name, engine::GameObject& parent, UI::ButtonStyle style) {
    // The style is captured by value, so the builder does not depend on this function's parameter.
    engine::Ref<engine::GameObject> object = engine::Build(name, [style](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>().SetSizeDelta(kChoiceButton);
        auto& image = root.AddComponent<engine::Image>();
        auto& button = root.AddComponent<UI::CButton>();
        // The label is narrower than the button by Spacing::L in total, so long option text stays
        // off the button's left and right edges.
        UI::CRichText& label = UI::ChildText("Label", root, {0, 0}, {kChoiceButton.x - UI::Spacing::L, kChoiceButton.y}, UI::TextRole::Body);
        UI::SizedToFit(label, UI::Theme::FontSize(UI::TextRole::Caption));
        UI::Theme::ApplyButton(button, image, &label, style);
        auto& choice = root.AddComponent<UI::ControlChoiceButton>();
        choice.ButtonSelf = &button;
        choice.TextSelf = &label;
    }, &parent);
    object->SetActive(false);
    return *object->GetComponent<UI::ControlChoiceButton>();
}

void BuildChoice(engine::GameObject& root) {
    auto& choice = root.AddComponent<UI::ControlChoice>();
    engine::ScrollRect& scroll = UI::ChildScrollView("ScrollViewButton", root, {0, 40}, {720, 420});
    // The options float over the stage: the view clips them but draws no panel of its own.
    scroll.GetGameObject().GetComponent<engine::Image>()->SetEnabled(false);
    // The layout sits on the scroll content, so the rows it stacks move with the scrolling.
    // Control and expansion are switched off below so that each row keeps its own size instead of
    // being stretched. At the template height of 76, three rows need 24 + 3 × 76 + 2 × 24 + 24 =
    // 324 and fit the 420 view, while four need 424 and no longer do.
    auto& layout = scroll.content->GetGameObject().AddComponent<engine::VerticalLayoutGroup>();
    layout.childAlignment = engine::TextAnchor::UpperCenter;
    layout.childControlWidth = false;
    layout.childControlHeight = false;
    layout.childForceExpandWidth = false;
    layout.childForceExpandHeight = false;
    layout.padding.top = 24;
    layout.padding.bottom = 24;
    layout.spacing = 24;
    choice.ScrollViewButton = &scroll;
    choice.LayoutGroup = &layout;
    // The holder is a child of the root and not of the scroll content, otherwise the layout group
    // would count the templates as rows. It is inactive as well, so a template stays invisible
    // here even if its own active flag is set.
    engine::GameObject& templates = UI::Child("ButtonTemplates", root, {0, 0}, kChoiceButton);
    templates.SetActive(false);
    // The order sets the indexes: 0 is the Secondary style and 1 the Primary style. Swapping the
    // two lines would change the look behind each index.
    choice.ControlChoiceButtonList.push_back(&ChoiceButton("ButtonNormal", templates, UI::ButtonStyle::Secondary));
    choice.ControlChoiceButtonList.push_back(&ChoiceButton("ButtonPixel", templates, UI::ButtonStyle::Primary));
}

// The picture and the ResolutionBackground share one child object, so both work on the same rect,
// and the control keeps a pointer to each.
void BuildBackground(engine::GameObject& root, std::string_view picture) {
    auto& background = root.AddComponent<UI::ControlStoryBackground>();
    engine::GameObject& object = UI::Child("ImageBackground", root, {0, 0}, kStage);
    background.ImageBackground = &Picture(object, picture);
    background.ResolutionBackground = &object.AddComponent<ResolutionBackground>();
}

// A still takes its size from the caller, unlike a background, which fills the stage. The control
// holds a list, and this builder puts one picture in it.
void BuildImage(engine::GameObject& root, std::string_view picture, engine::Vector2 size) {
    auto& image = root.AddComponent<UI::ControlStoryImage>();
    image.Images.push_back(&Picture(UI::Child("Image", root, {0, 0}, size), picture));
}

// The light's motes; "effecton" keeps them coming, "effectoff" lets them die out.
void BuildItchlight(engine::GameObject& root) {
    auto& light = root.AddComponent<UI::ControlItchlight>();
    light.Images.push_back(&Picture(UI::Child("ImageLight", root, {0, 0}, {360, 360}), "sprite/story/itchlight"));
    engine::GameObject& motes = UI::Child("Motes", root, {0, 0}, {360, 360});
    auto& system = motes.AddComponent<engine::ParticleSystem>();
    // Emission repeats after each 2 s cycle. At 8 motes a second, each living 1.0 to 1.8 s, about
    // 8 to 14 are alive at a time once the flow has settled.
    system.loop = true;
    system.duration = 2.0f;
    system.startLifetime = engine::MinMax(1.0f, 1.8f);
    system.startSpeed = engine::MinMax(20.0f, 60.0f);
    system.startSize = engine::MinMax(10.0f, 22.0f);
    system.startColor = UI::Palette::Sky;
    system.startColorMax = engine::Color::White();
    system.rateOverTime = 8.0f;
    system.shape.kind = engine::ParticleSystem::ShapeKind::Circle;
    // Each mote fades to transparent white over its life, so it does not vanish abruptly when the
    // lifetime ends.
    system.colorOverLifetime = true;
    system.endColor = engine::Color::White().WithAlpha(0.0f);
    system.sprite = UI::Theme::Picture("sprite/story/itchlight_mote");
    // The system holds the simulation settings and this component is given a pointer to it, so the
    // two must stay together on the motes object.
    motes.AddComponent<engine::UiParticles>().system = &system;
    // The fade effect goes on the root, the common parent of the light picture and the motes.
    light.EffectFadeOnOff = &root.AddComponent<EffectFadeOnOff>();
}

template <class Builder>
void Register(engine::TemplateRegistry& registry, std::string_view key, Builder build) {
    // The builder is captured by value because the closure can outlive this call; a reference to
    // the parameter would then dangle.
    registry.Register(key, [build](engine::GameObject& root) {
        // A root that already has a rect keeps it and one without gets a new one. The size is set
        // before the builder runs, so children are laid out in a 1280 × 720 parent in both cases.
        auto* rect = engine::RectTransformOf(root);
        if (!rect) rect = &root.AddComponent<engine::RectTransform>();
        rect->SetSizeDelta(kStage);
        build(root);
    });
}

}  // namespace

void RegisterStoryAssetTemplates(engine::TemplateRegistry& registry) {
    // Builders that need nothing but the root are passed directly; those that also take a picture
    // key or size are wrapped in a lambda that supplies them.
    Register(registry, "storyasset_choice", BuildChoice);
    Register(registry, "storyasset_bg_rooftop", [](engine::GameObject& root) { BuildBackground(root, "sprite/story/bg_rooftop"); });
    Register(registry, "storyasset_bg_practice", [](engine::GameObject& root) { BuildBackground(root, "sprite/story/bg_practice"); });
    Register(registry, "storyasset_image_letter",
             [](engine::GameObject& root) { BuildImage(root, "sprite/story/image_letter", {420, 300}); });
    Register(registry, "storyasset_itchlight", BuildItchlight);
    RegisterStagedStoryAssetTemplates(registry);
}

}  // namespace Tonvale::Story
