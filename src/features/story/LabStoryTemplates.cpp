/*
 * Builds the lab story popup in code and registers it along with the story player's templates.
 * BuildLabStory lays out the background, title, character, scrolling log and buttons, and stores
 * the parts that PopupLabStory works with in the popup's fields. The log itself starts empty:
 * BuildLabText makes one inactive pattern row, which the popup clones for each entry.
 */
#include "features/story/LabStoryTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "features/story/characters/CharacterViewHelper.h"
#include "features/story/characters/ControlCharacterBase.h"
#include "features/story/ControlLabText.h"
#include "features/story/PopupLabStory.h"
#include "features/story/player/StoryPlayerTemplate.h"
#include "frame/popups/PopupManager.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::Story {

namespace {

constexpr engine::Vector2 kLogSize{860.0f, 500.0f};
// The log's width of 860 less its side padding of 30 + 30 leaves 800 for an entry.
constexpr float kEntryWidth = 800.0f;
constexpr int32_t kEntryFontSize = 24;

// Anchors at opposite corners and a zero size delta make the text exactly as large as its parent,
// so it follows when Setup changes the row's height. The object must already have a RectTransform.
void StretchLabText(engine::GameObject& object) {
    engine::RectTransform* rect = engine::RectTransformOf(object);
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
}

UI::CRichText& LabEntryText(const char* name, engine::GameObject& row, engine::Color colour) {
    // The size given here is replaced by the stretch on the next line.
    UI::CRichText& text = UI::ChildText(name, row, {0, 0}, {kEntryWidth, 40}, UI::TextRole::Body, colour);
    StretchLabText(text.GetGameObject());
    text.fontSize = kEntryFontSize;
    text.alignment = engine::TextAnchor::UpperLeft;
    text.verticalOverflow = engine::VerticalWrapMode::Overflow;
    return text;
}

// One log entry: the typed text over a hidden copy that places the end cursor; the whole row takes taps.
void BuildLabText(engine::GameObject& row, UI::ControlLabText& entry) {
    engine::RectTransform* rect = engine::RectTransformOf(row);
    // With the pivot on the top edge, the row grows downwards when Setup raises its height.
    rect->SetPivot({0.5f, 1.0f});
    entry.RectSelf = rect;
    auto& tap = row.AddComponent<engine::Image>();
    // The image paints nothing but gives the button a surface for the pointer to hit.
    tap.color = engine::Color::Clear();
    entry.ButtonAccel = &row.AddComponent<UI::CButton>();
    // Both copies need the same size, font size and alignment. If they differed, the row height
    // and the marker's place, which are measured on the hidden copy, would no longer fit the typed
    // text.
    entry.TMPUIHidden = &LabEntryText("TMPUIHidden", row, engine::Color::Clear());
    entry.TMPUISelf = &LabEntryText("TMPUISelf", row, UI::Palette::Text);
    engine::Image& marker = UI::ChildIcon("IamgeMarker", entry.TMPUIHidden->GetGameObject(), {0, 0}, {14, 24}, "sprite/story/lab_cursor");
    // Anchoring to the top left corner keeps the marker's distance from the top when the text's
    // height changes.
    engine::RectTransformOf(marker.GetGameObject())->SetAnchorMin({0.0f, 1.0f});
    engine::RectTransformOf(marker.GetGameObject())->SetAnchorMax({0.0f, 1.0f});
    entry.IamgeMarker = &marker;
    marker.GetGameObject().SetActive(false);
}

void BuildLabStory(engine::GameObject& root, UI::PopupLabStory& popup) {
    UI::ChildPanel("ImageBackground", root, {0, 0}, {1180, 660}, UI::PanelStyle::Screen);
    popup.TMPUITitle = &UI::ChildText("TMPUITitle", root, {120, 282}, {860, 48}, UI::TextRole::Title, UI::Palette::Mint);

    // Zuzu keeps the lab company at the left.
    engine::GameObject& pivot = UI::Child("ControlCharacterZuzu", root, {-420, -40}, {300, 520});
    popup.ControlCharacterZuzu = &CharacterViewHelper::BuildCharacterView(pivot, "character.zuzu");

    engine::GameObject& screen = UI::Child("ScrollView", root, {120, -14}, kLogSize);
    auto& glass = screen.AddComponent<engine::Image>();
    glass.SetSprite(UI::Theme::Picture("sprite/story/lab_screen"));
    glass.type = engine::Image::Type::Sliced;
    // Clips the rows to the screen once the content is taller than it.
    screen.AddComponent<engine::RectMask2D>();
    auto& scroll = screen.AddComponent<engine::ScrollRect>();
    scroll.horizontal = false;
    engine::GameObject& content = UI::Child("RectContent", screen, {0, 0}, kLogSize);
    engine::RectTransform* contentRect = engine::RectTransformOf(content);
    // The content hangs from the top edge at full width, so added rows extend it downwards.
    contentRect->SetAnchorMin({0.0f, 1.0f});
    contentRect->SetAnchorMax({1.0f, 1.0f});
    contentRect->SetPivot({0.5f, 1.0f});
    contentRect->SetAnchoredPosition({0, 0});
    contentRect->SetSizeDelta({0, kLogSize.y});
    auto& stack = content.AddComponent<engine::VerticalLayoutGroup>();
    stack.spacing = UI::Spacing::S;
    stack.padding = {30, 30, 24, 24};
    stack.childAlignment = engine::TextAnchor::UpperCenter;
    // The group places the rows but leaves their sizes alone, so the height that Setup gives a row
    // stands.
    stack.childControlWidth = stack.childControlHeight = false;
    stack.childForceExpandWidth = stack.childForceExpandHeight = false;
    // Height follows the rows and replaces the 500 set above: a single row of 36 gives 24 + 36 +
    // 24 = 84.
    content.AddComponent<engine::ContentSizeFitter>().verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    scroll.content = contentRect;
    popup.ScrollView = &scroll;
    popup.RectContent = contentRect;

    engine::Ref<engine::GameObject> prefab = engine::Build("PrefabLabText", [](engine::GameObject& row) {
        // The RectTransform has to exist before BuildLabText, which uses it without a check.
        row.AddComponent<engine::RectTransform>().SetSizeDelta({kEntryWidth, 40});
        BuildLabText(row, row.AddComponent<UI::ControlLabText>());
    }, &root);
    // The pattern row stays hidden under the root, outside the log's content; PlayLog switches
    // each clone on itself.
    prefab->SetActive(false);
    popup.PrefabLabText = prefab->GetComponent<UI::ControlLabText>();

    popup.ButtonFast = &UI::ChildIconButton("ButtonFast", root, {500, -290}, {72, 56}, "sprite/icon/play", UI::ButtonStyle::Secondary);
    // PlayLog shows this button when the log starts and hides it after the last entry.
    popup.ButtonFast->GetGameObject().SetActive(false);
    popup.ButtonClose = &UI::ChildButton("ButtonClose", root, {500, 282}, {120, 52}, "word.close", UI::ButtonStyle::Secondary);
}

}  // namespace

void RegisterLabStoryTemplates(engine::TemplateRegistry& registry) {
    UI::PopupManager::RegisterPopupTemplate<UI::PopupLabStory>(registry, BuildLabStory);
    RegisterStoryPlayerTemplates(registry);
}

}  // namespace Tonvale::Story
