/*
 * Builds the chart panel and the view of one note from engine UI objects, and registers the
 * panel's builder. BuildControlNotePanel stacks the ground, the grid, the masked content and the
 * mode badge, then builds one inactive note with BuildControlNote for the panel to hold as its
 * template. Since drawing follows sibling order, the order in which the children are made matters
 * in both builders. The finished parts are handed over through the public fields of ControlNote
 * and ControlNotePanel.
 */
#include "features/developer/NotePanelTemplates.h"

#include "engine/anim/UiEffects.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "features/developer/ControlNote.h"
#include "features/developer/ControlNotePanel.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::UI {

namespace {

constexpr engine::Vector2 kPanelSize{480, 640};
constexpr float kLabelHeight = 52.0f;
constexpr float kHeadHeight = 20.0f;

// A positive inset shrinks the object on all four sides and a negative one enlarges it: -3 gives
// the offsets {-3, -3} and {3, 3}, so the object stands out by 3 all round.
void StretchOver(engine::GameObject& object, float inset = 0.0f) {
    engine::RectTransform& rect = *engine::RectTransformOf(object);
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetOffsetMin({inset, inset});
    rect.SetOffsetMax({-inset, -inset});
}

// The picture fills its parent and ignores the pointer, so callers change the rect or the raycast
// flag afterwards where they need something else.
engine::Image& SlicedPicture(const char* name, engine::GameObject& parent, std::string_view key, engine::Color colour) {
    engine::GameObject& object = *engine::GameObject::CreateUI(name, &parent);
    StretchOver(object);
    auto& image = object.AddComponent<engine::Image>();
    image.SetSprite(Theme::Picture(key));
    image.type = engine::Image::Type::Sliced;
    image.color = colour;
    image.raycastTarget = false;
    return image;
}

}  // namespace

void BuildControlNote(engine::GameObject& root) {
    auto& rect = root.AddComponent<engine::RectTransform>();
    // With the pivot at the foot, a change of height moves only the top edge.
    rect.SetPivot({0.5f, 0.0f});
    rect.SetSizeDelta({0, 20});
    auto& note = root.AddComponent<ControlNote>();
    note.ColorShortNote = Palette::Sky;
    note.ColorLongNote = Palette::Mint;
    note.ColorTimeStop = Palette::Ember.WithAlpha(0.55f);
    note.ImageBackground = &SlicedPicture("ImageBackground", root, "sprite/developer/notepanel/note_body", note.ColorShortNote);
    note.ImageTriggerHead = &SlicedPicture("ImageTriggerHead", root, "sprite/developer/notepanel/trigger_head", engine::Color::White());
    // The marker keeps a head's height at the view's foot, also under a time stop's longer body.
    engine::RectTransform& headRect = *engine::RectTransformOf(note.ImageTriggerHead->GetGameObject());
    // Replaces the stretch set by SlicedPicture: both anchors lie at the foot, so the height comes
    // from the size alone and stays 20 however tall the body is.
    headRect.SetAnchorMin({0, 0});
    headRect.SetAnchorMax({1, 0});
    headRect.SetPivot({0.5f, 0.0f});
    headRect.SetAnchoredPosition({0, 0});
    headRect.SetSizeDelta({0, kHeadHeight});
    note.ImageTriggerHead->GetGameObject().SetActive(false);

    // The label stands on the view's top edge, above the marker, and grows upwards.
    CRichText& label = ChildText("TextTriggerParameter", root, {0, 0}, {0, 0}, TextRole::Caption);
    engine::RectTransform& labelRect = *engine::RectTransformOf(label.GetGameObject());
    // Anchors at the top with the pivot at the label's own foot put its box of 52 wholly above the
    // body.
    labelRect.SetAnchorMin({0, 1});
    labelRect.SetAnchorMax({1, 1});
    labelRect.SetPivot({0.5f, 0.0f});
    labelRect.SetSizeDelta({0, kLabelHeight});
    labelRect.SetAnchoredPosition({0, 0});
    label.alignment = engine::TextAnchor::LowerCenter;
    label.horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    label.verticalOverflow = engine::VerticalWrapMode::Overflow;
    label.raycastTarget = false;
    note.TextTriggerParameter = &label;
    auto& outline = label.GetGameObject().AddComponent<engine::UiOutline>();
    outline.effectDistance = {1.5f, -1.5f};
    note.OutlineTriggerParameter = &outline;

    // Made last, so the selection picture draws over the body, the marker and the label.
    engine::Image& selected = SlicedPicture("ObjectSelected", root, "sprite/developer/notepanel/note_selected", Palette::Bloom);
    StretchOver(selected.GetGameObject(), -3.0f);
    selected.GetGameObject().SetActive(false);
    note.ObjectSelected = &selected.GetGameObject();
}

void BuildControlNotePanel(engine::GameObject& root) {
    auto& rect = root.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta(kPanelSize);

    // The ground takes the presses; the panel on the root hears them.
    engine::Image& ground = SlicedPicture("Ground", root, "sprite/developer/notepanel/panel_ground", Palette::Ink);
    // SlicedPicture switches this off, so it has to be turned on again here.
    ground.raycastTarget = true;

    // The content's foot is the panel's bottom edge, where the timing lies.
    engine::GameObject& viewport = *engine::GameObject::CreateUI("Viewport", &root);
    StretchOver(viewport);
    // Only what hangs below the viewport is clipped; the grid and the mode badge are children of
    // the root.
    viewport.AddComponent<engine::RectMask2D>();

    engine::GameObject& gridObject = *engine::GameObject::CreateUI("ImageGrid", &root);
    StretchOver(gridObject);
    auto& grid = gridObject.AddComponent<engine::RawImage>();
    grid.raycastTarget = false;
    // The grid lies under the content, so the notes draw over its lines.
    gridObject.SetSiblingIndex(1);

    engine::GameObject& content = *engine::GameObject::CreateUI("ObjectParent", &viewport);
    engine::RectTransform& contentRect = *engine::RectTransformOf(content);
    contentRect.SetAnchorMin({0, 0});
    contentRect.SetAnchorMax({1, 0});
    contentRect.SetPivot({0.5f, 0.0f});
    contentRect.SetAnchoredPosition({0, 0});
    contentRect.SetSizeDelta({0, 0});

    engine::GameObject& triggerMode = ChildPanel("ObjectTriggerMode", root, {0, 0}, {200, 36}, PanelStyle::Glass).GetGameObject();
    engine::RectTransform& modeRect = *engine::RectTransformOf(triggerMode);
    modeRect.SetAnchorMin({0.5f, 1});
    modeRect.SetAnchorMax({0.5f, 1});
    modeRect.SetAnchoredPosition({0, -30});
    triggerMode.GetComponent<engine::Image>()->raycastTarget = false;
    ChildCaption("Label", triggerMode, {0, 0}, {190, Theme::LineHeight(TextRole::Label)}, "developer.notepanel.triggeredit").color = Palette::Gold;
    triggerMode.SetActive(false);

    engine::Ref<engine::GameObject> noteTemplate = engine::Build("TemplateControlNote", BuildControlNote, &root);
    // The template stays a child of the root, so it must be inactive or it would show as a note on
    // the panel.
    noteTemplate->SetActive(false);

    auto& panel = root.AddComponent<ControlNotePanel>();
    panel.ObjectParent = &content;
    panel.ImageGrid = &grid;
    panel.ObjectTriggerMode = &triggerMode;
    panel.TemplateControlNote = noteTemplate;
}

void RegisterNotePanelTemplates(engine::TemplateRegistry& registry) {
    // BuildControlNote gets no key of its own, as the panel's builder calls for it directly.
    registry.Register(kControlNotePanelTemplate, BuildControlNotePanel);
}

}  // namespace Tonvale::UI
