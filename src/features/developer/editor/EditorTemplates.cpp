/*
 * Builds the widget trees of the editor pickers and of the artist manager in code, and registers a
 * builder for each. A picker builder starts with PickerPanel for the shared frame, then uses
 * SimpleList to add a scroll view, the list control and a hidden row template for the list to
 * copy. Along the way the builders store the widgets they make in the Ref fields of the popup,
 * list or row, which is where the behaviour code looks for them. Positions are offsets from the
 * parent's centre, so the numbers in one panel depend on each other.
 */
#include "features/developer/editor/EditorTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "features/developer/editor/ControlArtistManager.h"
#include "features/developer/editor/EditorLists.h"
#include "features/developer/editor/EditorPickers.h"
#include "frame/popups/PopupManager.h"
#include "ui/kit/screen/RectRebuildLayout.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::UI {

namespace {

// The panel reaches 470 to each side and 340 up and down. The pickers' lists, 440 high and centred
// at -26, run from 194 down to -246: the search field ends above at 208 and the buttons begin
// below at -256. A change to one height has to be checked against these gaps.
constexpr engine::Vector2 kPickerPanel{940, 680};
constexpr float kListWidth = 860;
constexpr float kRowHeight = 56;
constexpr float kGroupHeaderHeight = 52;
constexpr engine::Vector2 kActionButton{220, 68};

// Minimum and preferred height are equal, so a layout group that controls its children's height
// has no room to squeeze the object when space is short.
void FixedHeight(engine::GameObject& object, float height) {
    auto& element = object.AddComponent<engine::LayoutElement>();
    element.minHeight = height;
    element.preferredHeight = height;
}

// The group sets the children's width and height itself, so a child needs a height of its own to
// report, as FixedHeight gives it. Spare height is not shared out among the children.
void StackChildren(engine::GameObject& object, float spacing, engine::RectOffset padding = {}) {
    auto& stack = object.AddComponent<engine::VerticalLayoutGroup>();
    stack.spacing = spacing;
    stack.padding = padding;
    stack.childForceExpandHeight = false;
    stack.childControlHeight = true;
    stack.childControlWidth = true;
}

// A list view of the picker's panel with its toggle group; the rows stack down its content.
engine::GameObject& ListView(engine::GameObject& panel, engine::Vector2 position, engine::Vector2 size) {
    engine::ScrollRect& scroll = ChildScrollView("ScrollList", panel, position, size);
    scroll.content->GetGameObject().AddComponent<engine::VerticalLayoutGroup>();
    auto* stack = scroll.content->GetGameObject().GetComponent<engine::VerticalLayoutGroup>();
    stack->spacing = 6;
    // The 12 at the left and the 12 at the right are the 24 that SimpleList subtracts from the row
    // width: 860 - 24 = 836. The two have to change together.
    stack->padding = {12, 12, 12, 12};
    stack->childForceExpandHeight = false;
    // With switching off disallowed, a chosen row in the group cannot be clicked back to no
    // choice. The check-box picker turns the group off at run time.
    scroll.GetGameObject().AddComponent<engine::ToggleGroup>().allowSwitchOff = false;
    return scroll.GetGameObject();
}

// The size is fixed to the Body role; callers vary only place, anchor and colour. The artist
// manager uses it for its detail card too, so `row` need not be a list row.
engine::Text& RowText(const char* name, engine::GameObject& row, engine::Vector2 position, engine::Vector2 size, engine::TextAnchor anchor,
                      engine::Color colour) {
    CRichText& text = ChildText(name, row, position, size, TextRole::Body, colour);
    text.alignment = anchor;
    return text;
}

// A row: a card whose toggle lights a bar at its left edge while on, with a title and an id.
template <class Row>
Row& BuildRow(engine::GameObject& root, float width, bool checkBox) {
    // The same size is given twice: here as the rectangle, and through FixedHeight as the height
    // reported to the layout group.
    root.AddComponent<engine::RectTransform>().SetSizeDelta({width, kRowHeight});
    FixedHeight(root, kRowHeight);
    auto& card = root.AddComponent<engine::Image>();
    Theme::ApplyPanel(card, PanelStyle::Card);
    auto& toggle = root.AddComponent<engine::Toggle>();
    // The card is the graphic that shows the toggle's interaction states, while the mark assigned
    // further down shows whether it is on.
    toggle.targetGraphic = &card;
    // Offsets are counted from the left edge at -width / 2. For a width of 836 that edge is -418,
    // so the box is centred at -388 and covers -404 to -372.
    if (checkBox) {
        // The row's own toggle draws the box and its mark.
        engine::GameObject& check = Child("Check", root, {-width / 2 + 30, 0}, {32, 32});
        auto& box = check.AddComponent<engine::Image>();
        auto& mark = Child("Checkmark", check, {0, 0}, {26, 26}).AddComponent<engine::Image>();
        Theme::ApplyToggle(toggle, box, mark);
        // The box takes no pointer hits, so they land on the card behind it, which carries the
        // toggle.
        box.raycastTarget = false;
    } else {
        // For a width of 836 the bar is centred at -413 and covers -416 to -410. Its height is 56
        // - 16 = 40, which leaves 8 free above and below.
        engine::GameObject& bar = Child("Chosen", root, {-width / 2 + 5, 0}, {6, kRowHeight - 16});
        auto& mark = bar.AddComponent<engine::Image>();
        mark.color = Palette::Bloom;
        mark.raycastTarget = false;
        toggle.graphic = &mark;
    }
    // Rows start off, and without a notification, so building or copying a row does not count as a
    // selection.
    toggle.SetIsOnWithoutNotify(false);
    return root.AddComponent<Row>();
}

// Serves the row types that have TextTitle and TextID. For a width of 836 the title is 596 wide
// and runs from -358 to 238, the id from 288 to 408. The title therefore starts to the right of
// both the check box, which ends at -372, and the pack icon, which ends at -367.
template <class Row>
void TitleAndID(engine::GameObject& root, Row& row, float width) {
    row.TextTitle = &RowText("TextTitle", root, {-60, 0}, {width - 240, kRowHeight}, engine::TextAnchor::MiddleLeft, Palette::Text);
    row.TextID = &RowText("TextID", root, {width / 2 - 70, 0}, {120, kRowHeight}, engine::TextAnchor::MiddleRight, Palette::Mist);
}

// The picker's frame: prompt, search field with its lens, the list's place, yes and no.
engine::GameObject& PickerPanel(engine::GameObject& root, PopupEditorPicker& popup) {
    // The panel is returned so that the caller can add its list, and the toggles if it has them,
    // as children of the same frame.
    engine::GameObject& panel = ChildPanel("Panel", root, {0, 0}, kPickerPanel, PanelStyle::Popup).GetGameObject();
    CRichText& prompt = ChildText("TxtContent", panel, {0, 296}, {860, Theme::LineHeight(TextRole::Heading)}, TextRole::Heading);
    // The popup code skips widgets whose Ref is unset, so an assignment left out here would give a
    // dead control and no error.
    popup.TxtContent = &prompt;
    ChildIcon("SearchIcon", panel, {-410, 236}, {36, 36}, "sprite/developer/editor/search", Palette::Mist);
    popup.InputSearch = &ChildInputField("InputSearch", panel, {-200, 236}, {360, 56}, false);
    popup.ButtonYes = &ChildButton("ButtonYes", panel, {-130, -290}, kActionButton, "word.yes", ButtonStyle::Primary);
    popup.ButtonNo = &ChildButton("ButtonNo", panel, {130, -290}, kActionButton, "word.no", ButtonStyle::Quiet);
    return panel;
}

// The release filter: three check boxes with their captions, right of the search field; each one applies
// its filter when changed, so they share no group.
void ReleaseToggles(engine::GameObject& panel, TrackReleaseToggles& toggles) {
    engine::GameObject& row = Child("Toggles", panel, {230, 236}, {440, 56});
    struct Entry {
        const char* name;
        const char* caption;
        float x;
        float captionWidth;
        engine::Ref<engine::Toggle> TrackReleaseToggles::*field;
    };
    // Pointers to members let one loop fill the three different fields of TrackReleaseToggles.
    const Entry entries[] = {{"ToggleAll", "developer.editor.filter.all", -200, 80, &TrackReleaseToggles::ToggleAll},
                             {"ToggleReleased", "developer.editor.filter.released", -80, 90, &TrackReleaseToggles::ToggleReleased},
                             {"ToggleUnReleased", "developer.editor.filter.unreleased", 50, 150, &TrackReleaseToggles::ToggleUnReleased}};
    for (const Entry& entry : entries) {
        engine::Toggle& toggle = ChildCheckBox(entry.name, row, {entry.x, 0}, {30, 30});
        // The three boxes start off without a notification, so no filter is applied while the
        // popup is being built.
        toggle.SetIsOnWithoutNotify(false);
        // The caption is a child of its check box and starts 24 right of the box's centre,
        // whatever its width. For ToggleAll, 24 + 80 / 2 puts its centre at 64, so it ends at 104.
        // In the row that is -200 + 104 = -96, just before the next box begins at -95; a longer
        // caption needs the later boxes moved.
        CRichText& caption = ChildCaption("Caption", toggle.GetGameObject(), {24 + entry.captionWidth / 2, 0},
                                          {entry.captionWidth, Theme::LineHeight(TextRole::Label)}, entry.caption);
        caption.alignment = engine::TextAnchor::MiddleLeft;
        toggles.*entry.field = &toggle;
    }
}

// The inactive parent keeps the templates out of sight while the list copies them. Every call
// makes a new child, so the track picker's panel gets two.
engine::GameObject& Templates(engine::GameObject& panel) {
    engine::GameObject& templates = Child("Templates", panel, {0, 0}, {1, 1});
    templates.SetActive(false);
    return templates;
}

// The list control sits on the scroll view's own object, beside the toggle group. `fill` adds what
// is particular to one row type.
template <class List, class Row, class Fill>
List& SimpleList(engine::GameObject& panel, engine::Vector2 position, engine::Vector2 size, const char* rowName, bool checkBox, Fill fill) {
    engine::GameObject& view = ListView(panel, position, size);
    List& list = view.AddComponent<List>();
    // Copies run the builder again, so it keeps what it reads.
    const float width = size.x - 24;
    auto row = engine::Build(rowName, [width, checkBox, fill](engine::GameObject& root) {
        // BuildRow comes first because it creates the Row component whose fields `fill` then sets.
        Row& item = BuildRow<Row>(root, width, checkBox);
        fill(root, item, width);
    }, &Templates(panel));
    // The `template` keyword is required because the type of `row` depends on the template
    // parameters here. BuildSelectTrack makes the same kind of call without it, as nothing there
    // is dependent.
    list.ItemTemplate = row->template GetComponent<Row>();
    return list;
}

// Shared by the artist picker and the artist manager, so the offsets follow the width. At 836 the
// name runs from -328 to 248 and the id starts at 288; in the manager, at 580 - 24 = 556, they are
// -188 to 108 and 148.
ControlArtistList& ArtistList(engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size) {
    return SimpleList<ControlArtistList, ControlArtistListItem>(parent, position, size, "ControlArtistListItem", false,
                                                                [](engine::GameObject& root, ControlArtistListItem& row, float width) {
        ChildIcon("Icon", root, {-width / 2 + 36, 0}, {30, 30}, "sprite/developer/editor/artist", Palette::Mist);
        row.TextName = &RowText("TextName", root, {-40, 0}, {width - 260, kRowHeight}, engine::TextAnchor::MiddleLeft, Palette::Text);
        row.TextID = &RowText("TextID", root, {width / 2 - 70, 0}, {120, kRowHeight}, engine::TextAnchor::MiddleRight, Palette::Mist);
    });
}

void BuildSelectArtist(engine::GameObject& root, PopupSelectArtist& popup) {
    engine::GameObject& panel = PickerPanel(root, popup);
    popup.CtrArtistList = &ArtistList(panel, {0, -26}, {kListWidth, 440});
}

void BuildSelectMapMode(engine::GameObject& root, PopupSelectMapMode& popup) {
    engine::GameObject& panel = PickerPanel(root, popup);
    popup.CtrMapModeList = &SimpleList<ControlMapModeList, ControlMapModeListItem>(
        panel, {0, -26}, {kListWidth, 440}, "ControlMapModeListItem", false, [](engine::GameObject& root, ControlMapModeListItem& row, float width) {
            // These rows have no icon, so the name may start further left than in the other lists:
            // at -388 for a width of 836, clear of the bar that ends at -410.
            row.TextName = &RowText("TextName", root, {-100, 0}, {width - 260, kRowHeight}, engine::TextAnchor::MiddleLeft, Palette::Text);
            row.TextDifficulty = &RowText("TextDifficulty", root, {width / 2 - 90, 0}, {160, kRowHeight}, engine::TextAnchor::MiddleRight, Palette::Gold);
        });
}

void BuildSelectPack(engine::GameObject& root, PopupSelectPack& popup) {
    engine::GameObject& panel = PickerPanel(root, popup);
    popup.CtrPackList = &SimpleList<ControlPackList, ControlPackListItem>(
        panel, {0, -26}, {kListWidth, 440}, "ControlPackListItem", false, [](engine::GameObject& root, ControlPackListItem& row, float width) {
            ChildIcon("Icon", root, {-width / 2 + 36, 0}, {30, 30}, "sprite/developer/editor/pack_group", Palette::Sky);
            TitleAndID(root, row, width);
        });
}

// A pack's group: its header (the folder mark and the pack's title), then its rows.
void BuildTrackGroup(engine::GameObject& root, float width) {
    root.AddComponent<engine::RectTransform>().SetSizeDelta({width, kGroupHeaderHeight});
    // The header is the first child and stays on top. Rows added later stack below it with a gap
    // of 4, and ItemRoot is left unset because they go straight into this object.
    StackChildren(root, 4);
    auto& group = root.AddComponent<ControlTrackListItemParent>();
    CButton& header = ChildButton("ButtonSelf", root, {0, 0}, {width, kGroupHeaderHeight}, "", ButtonStyle::Secondary);
    // The stack controls its children's height, so the header has to report its own; the size
    // passed to ChildButton is not enough.
    FixedHeight(header.GetGameObject(), kGroupHeaderHeight);
    ChildIcon("Folder", header.GetGameObject(), {-width / 2 + 34, 0}, {32, 32}, "sprite/developer/editor/pack_group", Palette::Gold);
    CRichText& title = ChildText("TextPackTitle", header.GetGameObject(), {20, 0}, {width - 100, kGroupHeaderHeight}, TextRole::Body, Palette::Gold);
    title.alignment = engine::TextAnchor::MiddleLeft;
    group.ButtonSelf = &header;
    group.TextPackTitle = &title;
}

// Common to the grouped and the check-box track lists, whose rows differ in type and mark but
// share the title and id layout.
template <class List, class Row>
List& TrackList(engine::GameObject& panel, engine::Vector2 position, engine::Vector2 size, const char* rowName, bool checkBox) {
    return SimpleList<List, Row>(panel, position, size, rowName, checkBox,
                                 [](engine::GameObject& root, Row& row, float width) { TitleAndID(root, row, width); });
}

void BuildSelectTrack(engine::GameObject& root, PopupSelectTrack& popup) {
    engine::GameObject& panel = PickerPanel(root, popup);
    ReleaseToggles(panel, popup);
    ControlTrackList& list = TrackList<ControlTrackList, ControlTrackListItem>(panel, {0, -26}, {kListWidth, 440}, "ControlTrackListItem", false);
    // The track list needs a second template, from which it makes a group per pack. The group is
    // 836 wide, the same as the rows that go into it.
    auto group = engine::Build("ControlTrackListItemParent", [](engine::GameObject& groupRoot) { BuildTrackGroup(groupRoot, kListWidth - 24); },
                               &Templates(panel));
    list.ParentTemplate = group->GetComponent<ControlTrackListItemParent>();
    auto& rebuild = list.GetGameObject().AddComponent<RectRebuildLayout>();
    // The scroll content holds the groups, so it is the rectangle to lay out again when one opens
    // or closes and the height changes.
    rebuild.RectRebuild.emplace_back(list.ScrollRect()->content);
    list.RebuildLayout = &rebuild;
    popup.CtrTrackList = &list;
}

void BuildCheckBoxSelectTrack(engine::GameObject& root, PopupCheckBoxSelectTrack& popup) {
    engine::GameObject& panel = PickerPanel(root, popup);
    ReleaseToggles(panel, popup);
    // True asks for check boxes in place of the edge bar. This list is flat, so it gets neither a
    // group template nor a RectRebuildLayout.
    popup.CtrTrackList =
        &TrackList<ControlCheckBoxTrackList, ControlCheckBoxTrackListItem>(panel, {0, -26}, {kListWidth, 440}, "ControlCheckBoxTrackListItem", true);
}

// The artist manager: the list with its search on the left, the chosen artist's detail on the right.
void BuildArtistManager(engine::GameObject& root) {
    // The picker builders are handed their popup component; this one gets just the root and adds
    // ControlArtistManager itself.
    root.name = "ControlArtistManager";
    root.AddComponent<engine::RectTransform>().SetSizeDelta({1120, 620});
    Theme::ApplyPanel(root.AddComponent<engine::Image>(), PanelStyle::Screen);
    root.AddComponent<engine::CanvasGroup>();
    auto& manager = root.AddComponent<ControlArtistManager>();
    ChildCaption("TextTitle", root, {-250, 270}, {560, Theme::LineHeight(TextRole::Title)}, "developer.editor.artist.title", TextRole::Title);
    ChildIcon("SearchIcon", root, {-510, 200}, {36, 36}, "sprite/developer/editor/search", Palette::Mist);
    manager.InputSearch = &ChildInputField("InputSearch", root, {-300, 200}, {360, 56}, false);
    // The list covers -540 to 40 across, and the detail card starts at 70. The add button above it
    // also ends at 40, in line with the list's right edge.
    manager.CtrArtistList = &ArtistList(root, {-250, -60}, {580, 440});
    manager.BtnAdd = &ChildButton("BtnAdd", root, {-30, 200}, {140, 56}, "developer.editor.artist.add", ButtonStyle::Secondary);

    engine::GameObject& info = ChildPanel("ArtistInfo", root, {300, -20}, {460, 420}, PanelStyle::Card).GetGameObject();
    ChildIcon("Portrait", info, {0, 140}, {96, 96}, "sprite/developer/editor/artist", Palette::Sky);
    const float label = Theme::LineHeight(TextRole::Label);
    // Captions cover -210 to -90 and values -80 to 200, so the two lines of the card form columns
    // with a gap of 10.
    ChildCaption("CaptionID", info, {-150, 64}, {120, label}, "developer.editor.artist.id");
    manager.TextID = &RowText("TextID", info, {60, 64}, {280, label}, engine::TextAnchor::MiddleLeft, Palette::Mist);
    ChildCaption("CaptionName", info, {-150, 20}, {120, label}, "developer.editor.artist.name");
    manager.TextName = &RowText("TextName", info, {60, 20}, {280, Theme::LineHeight(TextRole::Body)}, engine::TextAnchor::MiddleLeft, Palette::Text);
    manager.InputName = &ChildInputField("InputName", info, {0, -50}, {400, 56}, false);
    manager.BtnSave = &ChildButton("BtnSave", info, {0, -140}, {220, 60}, "word.save", ButtonStyle::Primary);
    manager.ArtistInfo = &info;

    manager.ButtonUploadAOS = &ChildButton("ButtonUploadAOS", root, {300, 250}, {300, 56}, "developer.editor.artist.uploadbundle", ButtonStyle::Secondary);
    ChildIcon("UploadIcon", manager.ButtonUploadAOS->GetGameObject(), {-120, 0}, {28, 28}, "sprite/developer/editor/upload", Palette::Text);
}

}  // namespace

// Ties each popup type to the builder that takes it. A further picker needs an entry here besides
// its builder; the artist manager is no popup and is registered under a name of its own.
void RegisterEditorTemplates(engine::TemplateRegistry& registry) {
    PopupManager::RegisterPopupTemplate<PopupSelectArtist>(registry, BuildSelectArtist);
    PopupManager::RegisterPopupTemplate<PopupSelectMapMode>(registry, BuildSelectMapMode);
    PopupManager::RegisterPopupTemplate<PopupSelectPack>(registry, BuildSelectPack);
    PopupManager::RegisterPopupTemplate<PopupSelectTrack>(registry, BuildSelectTrack);
    PopupManager::RegisterPopupTemplate<PopupCheckBoxSelectTrack>(registry, BuildCheckBoxSelectTrack);
    registry.Register(kArtistManagerTemplate, BuildArtistManager);
}

}  // namespace Tonvale::UI
