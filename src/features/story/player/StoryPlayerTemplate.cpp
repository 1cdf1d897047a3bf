#include "features/story/player/StoryPlayerTemplate.h"

#include "engine/anim/UiEffects.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "features/story/player/ControlDialogue.h"
#include "features/story/player/PopupStory2.h"
#include "frame/popups/PopupManager.h"
#include "ui/kit/effects/ControlTextOutlineRainbow.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/ControlLoading.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::Story {

namespace {

constexpr engine::Vector2 kPlayerStage{1280, 720};
// Large enough to cover any screen the canvas is fitted to.
constexpr engine::Vector2 kCover{4000, 4000};

engine::Image& PlainImage(engine::GameObject& object, engine::Color color) {
    auto& image = object.AddComponent<engine::Image>();
    image.color = color;
    image.raycastTarget = false;
    return image;
}

engine::RectTransform& Slot(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size) {
    return *engine::RectTransformOf(UI::Child(name, parent, position, size));
}

// A full-screen tap area that shows nothing.
UI::CButton& TapArea(const char* name, engine::GameObject& parent) {
    engine::GameObject& area = UI::Child(name, parent, {0, 0}, kCover);
    area.AddComponent<engine::Image>().color = engine::Color::Clear();
    return area.AddComponent<UI::CButton>();
}

UI::CRichText& NarrationText(const char* name, engine::GameObject& plate, engine::Vector2 size, int32_t fontSize) {
    UI::CRichText& text = UI::ChildText(name, plate, {0, 0}, size, fontSize);
    text.SetText("");
    return text;
}

// Stage slots drawn from the back: background, back row, the characters, front row, front assets.
void BuildStage(engine::GameObject& stage, UI::PopupStory2& popup) {
    using UI::AssetRect;
    auto add = [&](AssetRect rect, const char* name, engine::Vector2 position, engine::Vector2 size) {
        popup.AssetTransformList.push_back({rect, &Slot(name, stage, position, size)});
    };
    add(AssetRect::BACKGROUND, "BACKGROUND", {0, 0}, kPlayerStage);
    add(AssetRect::BACK_ASSET, "BACK_ASSET", {0, 0}, kPlayerStage);
    add(AssetRect::BACK_LEFT, "BACK_LEFT", {-380, 40}, {400, 560});
    add(AssetRect::BACK_CENTER, "BACK_CENTER", {0, 40}, {400, 560});
    add(AssetRect::BACK_RIGHT, "BACK_RIGHT", {380, 40}, {400, 560});
    engine::GameObject& characters = UI::Child("RectCharacters", stage, {0, 0}, kPlayerStage);
    const char* names[] = {"CharacterLeft", "CharacterCenter", "CharacterRight"};
    const float x[] = {-380, 0, 380};
    for (int i = 0; i < 3; ++i) {
        engine::RectTransform& slot = Slot(names[i], characters, {x[i], 20}, {400, 600});
        UI::Child("Holder", slot.GetGameObject(), {0, 0}, {400, 600});
        popup.RectCharacters.push_back(&slot);
    }
    popup.ControlCharacters.resize(3);
    add(AssetRect::FRONT_LEFT, "FRONT_LEFT", {-380, 0}, {400, 560});
    add(AssetRect::FRONT_CENTER, "FRONT_CENTER", {0, 0}, {400, 560});
    add(AssetRect::FRONT_RIGHT, "FRONT_RIGHT", {380, 0}, {400, 560});
    add(AssetRect::FRONT_ASSET, "FRONT_ASSET", {0, 0}, kPlayerStage);
}

}  // namespace

// A frame picture of the theme, tinted `color` (the plates are tinted with the speaker's colour as it speaks).
engine::Image& FrameImage(engine::GameObject& object, std::string_view frame, engine::Color color) {
    engine::Image& image = PlainImage(object, color);
    UI::Theme::ApplyFrame(image, {frame, color, UI::Palette::Text});
    return image;
}

UI::ControlDialogue& BuildControlDialogue(engine::GameObject& parent) {
    const engine::Color fill = UI::Palette::Night.WithAlpha(0.92f);
    engine::GameObject& box = UI::Child("ControlDialogue", parent, {0, -250}, {1160, 190});
    auto& dialogue = box.AddComponent<UI::ControlDialogue>();
    dialogue.RectSelf = engine::RectTransformOf(box);

    // Each plate is drawn in the speaker's colour; the dark fills over them keep the text readable.
    engine::GameObject& deco = UI::Child("ImageDialogueBottomDeco", box, {0, -101}, {1120, 8});
    dialogue.ImageDialogueBottomDeco = &FrameImage(deco, "sprite/ui/frame_pill", engine::Color::White());
    engine::GameObject& back = UI::Child("ImageDialogueBack", box, {0, 0}, {1160, 190});
    dialogue.ImageDialogueBack = &FrameImage(back, "sprite/ui/frame_large", engine::Color::White());
    FrameImage(UI::Child("DialogueFill", box, {0, 0}, {1152, 182}), "sprite/ui/frame_large", fill);
    dialogue.MaterialGlitch = std::make_shared<engine::Material>();
    dialogue.MaterialGlitch->name = "dialogue_glitch";

    engine::GameObject& nameBar = UI::Child("ImageNameBar", box, {-420, 117}, {280, 50});
    dialogue.ImageNameBar = &FrameImage(nameBar, "sprite/ui/frame", engine::Color::White());
    FrameImage(UI::Child("NameFill", nameBar, {0, 0}, {272, 42}), "sprite/ui/frame", fill);
    dialogue.TMPUIName = &UI::ChildText("TMPUIName", nameBar, {0, 0}, {260, 42}, UI::TextRole::Body);
    UI::SizedToFit(*dialogue.TMPUIName, 16);

    const engine::Vector2 textSize{1100, 150};
    dialogue.TMPUITrickText = &UI::ChildText("TMPUITrickText", box, {0, -5}, textSize, UI::TextRole::Heading);
    dialogue.TMPUITrickText->alignment = engine::TextAnchor::UpperLeft;
    dialogue.TMPUITrickText->color = engine::Color::Clear();
    dialogue.TMPUIDialogue = &UI::ChildText("TMPUIDialogue", box, {0, -5}, textSize, UI::TextRole::Heading);
    dialogue.TMPUIDialogue->alignment = engine::TextAnchor::UpperLeft;
    auto& outline = dialogue.TMPUIDialogue->GetGameObject().AddComponent<engine::UiOutline>();
    outline.effectColor = engine::Color::Clear();
    auto& rainbow = dialogue.TMPUIDialogue->GetGameObject().AddComponent<UI::ControlTextOutlineRainbow>();
    rainbow.OutlineSelf = &outline;
    rainbow.SetEnabled(false);
    dialogue.DialogueRainbow = &rainbow;

    engine::GameObject& end = UI::Child("RectEnd", box, {540, -64}, {28, 28});
    UI::ChildIcon("ImageEnd", end, {0, 0}, {28, 28}, "sprite/icon/play", UI::Palette::Sky);
    end.SetActive(false);
    dialogue.RectEnd = engine::RectTransformOf(end);
    box.SetActive(false);
    return dialogue;
}

void BuildPopupStory2(engine::GameObject& root, UI::PopupStory2& popup) {
    engine::GameObject& stage = UI::Child("RectCameraMove", root, {0, 0}, kPlayerStage);
    popup.RectCameraMove = engine::RectTransformOf(stage);
    BuildStage(stage, popup);

    engine::GameObject& blind = UI::Child("ImageBlind", root, {0, 0}, kCover);
    popup.ImageBlind = &PlainImage(blind, engine::Color::Black());
    engine::GameObject& glare = UI::Child("ImageGlare", root, {0, 0}, kCover);
    popup.ImageGlare = &PlainImage(glare, engine::Color::White().WithAlpha(0));
    glare.SetActive(false);

    engine::GameObject& center = UI::Child("ImageCenterNarration", root, {0, 20}, {1280, 220});
    popup.ImageCenterNarration = &PlainImage(center, engine::Color::Clear());
    popup.TMPUICenterNarration = &NarrationText("TMPUICenterNarration", center, {1100, 200}, 30);
    center.SetActive(false);
    engine::GameObject& attention = UI::Child("ImageAttentionNarration", root, {0, 230}, {1280, 120});
    popup.ImageAttentionNarration = &PlainImage(attention, engine::Color::Clear());
    popup.TMPUIAttentionNarration = &NarrationText("TMPUIAttentionNarration", attention, {1100, 100}, 34);
    attention.SetActive(false);
    engine::GameObject& bottom = UI::Child("ImageBottomNarration", root, {0, -250}, {1280, 200});
    popup.ImageBottomNarration = &PlainImage(bottom, engine::Color::Clear());
    bottom.SetActive(false);

    popup.ControlDialogue = &BuildControlDialogue(root);
    popup.RectChoice = engine::RectTransformOf(UI::Child("RectChoice", root, {0, 0}, kPlayerStage));

    popup.ButtonProgress = &TapArea("ButtonProgress", root);
    popup.ButtonDialogueSkip = &TapArea("ButtonDialogueSkip", root);
    popup.ButtonDialogueSkip->GetGameObject().SetActive(false);
    // Below the top bar, which stays over the popups.
    popup.ButtonSkip = &UI::ChildButton("ButtonSkip", root, {420, 255}, {140, 56}, "word.skip", UI::ButtonStyle::Secondary);
    popup.ButtonSkip->GetGameObject().SetActive(false);
    popup.ButtonClose = &UI::ChildButton("ButtonClose", root, {570, 255}, {120, 56}, "word.close", UI::ButtonStyle::Secondary);

    engine::GameObject& loading = UI::Child("ControlLoading", root, {0, 0}, kCover);
    UI::BuildControlLoading(loading);
    popup.ControlLoading = loading.GetComponent<UI::ControlLoading>();
    if (popup.ControlLoading->RectLoading.size() > 1) popup.ControlLoading->RectLoading[1]->GetGameObject().SetActive(false);

    engine::GameObject& hidden = UI::Child("RectHiden", root, {0, 0}, kPlayerStage);
    popup.RectHiden = engine::RectTransformOf(hidden);
    hidden.SetActive(false);
}

void RegisterStoryPlayerTemplates(engine::TemplateRegistry& registry) {
    UI::PopupManager::RegisterPopupTemplate<UI::PopupStory2>(registry, BuildPopupStory2);
}

}  // namespace Tonvale::Story
