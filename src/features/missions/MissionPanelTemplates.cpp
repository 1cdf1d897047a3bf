/*
 * Builds the object trees of the slide-out mission panel, the clear-ticket picker with its row,
 * and the store notice, and registers the builders as templates. A builder creates children under
 * the root it is given and stores references to them in the component that drives them, so that
 * component has to exist first. Empty labels, hidden dots and the inactive loading mark are
 * starting states for the component to change. Positions count from the parent's centre, except
 * where a builder moves the anchors to the left edge.
 */
#include "features/missions/MissionPanelTemplates.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "features/missions/ControlMission2.h"
#include "features/missions/ControlPeriodicClearTicketItem.h"
#include "features/missions/PopupMissionStoreNotice.h"
#include "features/missions/PopupPeriodicClearTicket.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupTemplates.h"
#include "ui/kit/screen/RectRebuildLayout.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/text/SlidingText.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/ControlLoading.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::Missions {

namespace {

using UI::Palette;
using UI::TextRole;

constexpr engine::Vector2 kPanelSize{386, 300};
constexpr engine::Vector2 kSwitchSize{150, 40};
// The daily and weekly buttons share this height; the marker is placed relative to it, so moving
// the row moves both.
constexpr float kSwitchRow = 78.0f;
// Sets the number of names in MissionLine as well as the loop in BuildMissionPanel. Raising it
// without adding names would leave null entries at the end of that array.
constexpr size_t kMissionLines = 4;
constexpr float kLineWidth = 340.0f;
constexpr float kLineHeight = 34.0f;

UI::CImage& Picture(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size, std::string_view key,
                    engine::Color colour = engine::Color::White()) {
    auto& image = UI::Child(name, parent, position, size).AddComponent<UI::CImage>();
    image.SetSprite(UI::Theme::Picture(key));
    image.color = colour;
    image.preserveAspect = true;
    // Pictures take no raycasts, so one laid over a button leaves the press to the button.
    image.raycastTarget = false;
    return image;
}

UI::CImage& Dot(const char* name, engine::GameObject& parent, engine::Vector2 position) {
    UI::CImage& dot = Picture(name, parent, position, {16, 16}, "sprite/ui/badge", Palette::Danger);
    // A dot starts hidden and shows only once the component that holds its reference activates it.
    dot.GetGameObject().SetActive(false);
    return dot;
}

// A switch: a button of the theme with a label the panel fills itself.
UI::CButton& Switch(const char* name, engine::GameObject& parent, float x, engine::Ref<engine::Text>& label) {
    UI::CButton& button = UI::ChildButton(name, parent, {x, kSwitchRow}, kSwitchSize, "", UI::ButtonStyle::Secondary);
    // The label goes out through the reference parameter while the button is the return value, so
    // one call fills two fields of the panel. Its width leaves 8 units free on each side: 150 - 16
    // = 134.
    label = &UI::SizedToFit(UI::ChildText("Text", button.GetGameObject(), {0, 0}, {kSwitchSize.x - 16, 30}, TextRole::Label), 12);
    return button;
}

// One mission line: a clipping box with a marquee text that runs while the line is too long.
engine::Ref<SlidingText> MissionLine(engine::GameObject& parent, size_t index, float y) {
    // The index must be below kMissionLines, as the array is read without a check.
    static constexpr std::array<const char*, kMissionLines> kNames{"TextMission0", "TextMission1", "TextMission2", "TextMission3"};
    engine::GameObject& box = UI::Child(kNames[index], parent, {0, y}, {kLineWidth, kLineHeight});
    // The mask sits on the box and not on the label, because the label grows beyond the box and
    // has to be cut at the box's edges.
    box.AddComponent<engine::RectMask2D>();
    engine::GameObject& label = UI::Child("Text", box, {0, 0}, {kLineWidth, kLineHeight});
    auto& text = label.AddComponent<engine::Text>();
    UI::Theme::ApplyText(text, TextRole::Label);
    text.alignment = engine::TextAnchor::MiddleLeft;
    text.raycastTarget = false;
    // The label is as wide as its text, so that it runs only when the text is wider than its box.
    label.AddComponent<engine::ContentSizeFitter>().horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    auto& sliding = label.AddComponent<SlidingText>();
    // The marquee gets the box as its reference, since the label's own width follows the text and
    // says nothing about the room there is.
    sliding.RectParent = engine::RectTransformOf(box);
    return &sliding;
}

void BuildTicketRow(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().SetSizeDelta({180, 220});
    auto& row = root.AddComponent<UI::ControlPeriodicClearTicketItem>();
    engine::GameObject& main = UI::Child("RectMain", root, {0, 0}, {180, 220});
    row.RectMain = engine::RectTransformOf(main);
    // The card's image is created before the button because the button takes it as its target
    // graphic two steps later.
    row.ImageSelf = &main.AddComponent<UI::CImage>();
    UI::Theme::ApplyPanel(*row.ImageSelf, UI::PanelStyle::Card);
    row.Button = &main.AddComponent<UI::CButton>();
    row.Button->targetGraphic = row.ImageSelf.Get();
    row.ImageTicket = &Picture("ImageTicket", main, {0, 30}, {128, 96}, "sprite/missions/panel/ticket_daily");
    // Both ticket sprites are loaded into the row up front, so the row can change between daily
    // and weekly without asking the theme again. The daily picture above is only the starting one.
    row.SpriteDailyTicket = UI::Theme::Picture("sprite/missions/panel/ticket_daily");
    row.SpriteWeeklyTicket = UI::Theme::Picture("sprite/missions/panel/ticket_weekly");
    row.ImageBonus = &Picture("ImageBonus", main, {44, 88}, {84, 40}, "sprite/missions/panel/bonus_daily_x1_5");
    // The order is a contract with whoever reads SpriteBonus: four daily badges at 0 to 3, then
    // four weekly ones at 4 to 7, each group rising from x1.5 to x3. Weekly x2, for example, is 4
    // + 1 = 5.
    static constexpr std::array<std::string_view, 8> kBadges{
        "sprite/missions/panel/bonus_daily_x1_5",  "sprite/missions/panel/bonus_daily_x2",  "sprite/missions/panel/bonus_daily_x2_5",
        "sprite/missions/panel/bonus_daily_x3",    "sprite/missions/panel/bonus_weekly_x1_5", "sprite/missions/panel/bonus_weekly_x2",
        "sprite/missions/panel/bonus_weekly_x2_5", "sprite/missions/panel/bonus_weekly_x3"};
    for (size_t i = 0; i < kBadges.size(); ++i) row.SpriteBonus[i] = UI::Theme::Picture(kBadges[i]);
    UI::ChildCaption("TextHeld", main, {0, -50}, {160, 26}, "popup.periodicclearticket.held", TextRole::Caption);
    row.TextCount = &UI::ChildText("TextCount", main, {0, -80}, {160, 36}, TextRole::Heading, Palette::Gold);
    // The ring is 8 units larger than the card both ways, so it shows 4 units beyond each edge. It
    // takes no raycasts, or it would cover the button of the selected row.
    engine::GameObject& selected = UI::Child("RectSelected", main, {0, 0}, {188, 228});
    auto& ring = selected.AddComponent<engine::Image>();
    UI::Theme::ApplyFrame(ring, UI::Theme::Look(UI::ControlPart::RowSelected));
    ring.raycastTarget = false;
    row.RectSelected = engine::RectTransformOf(selected);
    selected.SetActive(false);
}

// Builds the picker without any rows; they have their own template under RowTemplate. Within the
// frame, 580 high, the close button's centre is 44 units in from the top and right edges, which
// leaves 18 units beside its 52-unit square.
void BuildPeriodicClearTicket(engine::GameObject& root, UI::PopupPeriodicClearTicket& popup) {
    constexpr engine::Vector2 kFrame{900, 580};
    engine::GameObject& frame = UI::ChildPanel("RectMain", root, {0, 0}, kFrame, UI::PanelStyle::Popup).GetGameObject();
    auto& title = UI::ChildCaption("TextTitle", frame, {0, kFrame.y / 2 - 44}, {700, 48}, "popup.periodicclearticket.title", TextRole::Title);
    title.color = Palette::Gold;
    popup.ButtonClose = &UI::ChildIconButton("ButtonClose", frame, {kFrame.x / 2 - 44, kFrame.y / 2 - 44}, {52, 52}, "sprite/icon/close",
                                             UI::ButtonStyle::Quiet);

    // The rows run left to right in a clipping view; the picker centres them with the layout's padding.
    constexpr engine::Vector2 kView{820, 250};
    engine::Image& inset = UI::ChildPanel("ScrollView", frame, {0, 50}, kView, UI::PanelStyle::Inset);
    engine::GameObject& view = inset.GetGameObject();
    view.AddComponent<engine::RectMask2D>();
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    scroll.vertical = false;
    // The width starts at 0 because the size fitter below sets it from the rows. The height is the
    // view's own, 250, which leaves room for rows 220 high.
    engine::GameObject& content = UI::Child("Content", view, {0, 0}, {0, kView.y});
    engine::RectTransform* rect = engine::RectTransformOf(content);
    rect->SetAnchorMin({0.0f, 0.5f});
    rect->SetAnchorMax({0.0f, 0.5f});
    // With anchor and pivot on the left, the content keeps its left edge in place and grows to the
    // right as rows are added. A centred pivot would push the first rows out of the view to the
    // left.
    rect->SetPivot({0.0f, 0.5f});
    rect->SetAnchoredPosition({0, 0});
    auto& layout = content.AddComponent<engine::HorizontalLayoutGroup>();
    layout.spacing = UI::Spacing::M;
    layout.childAlignment = engine::TextAnchor::MiddleLeft;
    // The layout only places the rows and leaves them the size their template gives, 180 by 220.
    layout.childControlWidth = layout.childControlHeight = false;
    layout.childForceExpandWidth = layout.childForceExpandHeight = false;
    content.AddComponent<engine::ContentSizeFitter>().horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    // The scroll view moves nothing until it knows its content, so this link is needed besides the
    // parent relation.
    scroll.content = rect;
    popup.ScrollView = &scroll;
    popup.LayoutGroup = &layout;
    popup.RectRebuildLayout = &content.AddComponent<UI::RectRebuildLayout>();

    popup.TextSelectedName = &UI::SizedToFit(UI::ChildText("TextSelectedName", frame, {0, -110}, {760, 40}, TextRole::Heading), 16);
    popup.TextDescription = &UI::SizedToFit(UI::ChildText("TextDescription", frame, {0, -160}, {760, 40}, TextRole::Body, Palette::Mist), 14);
    popup.ButtonApply = &UI::ChildButton("ButtonApply", frame, {0, -kFrame.y / 2 + 56}, {260, 64}, "popup.periodicclearticket.applybutton",
                                         UI::ButtonStyle::Gold);
}

// Gives the shared yes/no builder the signature that RegisterPopupTemplate is handed for this
// popup type.
void BuildMissionStoreNotice(engine::GameObject& root, UI::PopupMissionStoreNotice& popup) { UI::BuildYesNo(root, popup); }

}  // namespace

void BuildMissionPanel(engine::GameObject& root) {
    // The holder stands at its parent's left edge; the closed panel leaves only its open tab in view.
    engine::RectTransform* holder = engine::RectTransformOf(root);
    // A holder that already has a RectTransform keeps it, and one is added only when it is
    // missing; the settings below then overwrite its placement either way.
    if (!holder) holder = &root.AddComponent<engine::RectTransform>();
    holder->SetAnchorMin({0.0f, 0.5f});
    holder->SetAnchorMax({0.0f, 0.5f});
    holder->SetPivot({0.0f, 0.5f});
    holder->SetAnchoredPosition({0.0f, 0.0f});
    // The extra 48 units make room for the open tab: 386 + 44 = 430, which fits into 434.
    holder->SetSizeDelta({kPanelSize.x + 48, kPanelSize.y});
    auto& panel = root.AddComponent<ControlMission2>();

    engine::Image& ground = UI::ChildPanel("RectSelf", root, {0, 0}, kPanelSize, UI::PanelStyle::Screen);
    engine::GameObject& self = ground.GetGameObject();
    engine::RectTransform* rect = engine::RectTransformOf(self);
    rect->SetAnchorMin({0.0f, 0.5f});
    rect->SetAnchorMax({0.0f, 0.5f});
    rect->SetPivot({0.0f, 0.5f});
    // The panel starts closed. The position comes from the component, so ControlMission2 must have
    // been added before this line.
    rect->SetAnchoredPosition(panel.CloseTransformValue);
    panel.RectSelf = rect;

    auto& heading = UI::ChildText("TextMission", self, {-70, 122}, {220, 36}, TextRole::Heading, Palette::Gold);
    heading.alignment = engine::TextAnchor::MiddleLeft;
    panel.TextMission = &heading;
    panel.ButtonPopupMission = &UI::ChildIconButton("ButtonPopupMission", self, {150, 122}, {48, 48}, "sprite/icon/home_mission",
                                                    UI::ButtonStyle::Quiet);

    panel.ButtonDaily = &Switch("ButtonDaily", self, -86, panel.TextDaily);
    panel.ButtonWeekly = &Switch("ButtonWeekly", self, 86, panel.TextWeekly);
    // The marker starts under the daily button, at the same x of -86. Its centre is at 78 - 28 =
    // 50, so with a height of 10 it spans 45 to 55, just below the buttons, which end at 58.
    UI::CImage& marker = Picture("ImageMarker", self, {-86, kSwitchRow - 28}, {120, 10}, "sprite/missions/panel/marker");
    // Picture keeps the aspect by default; the marker gives that up to fill its 120 by 10 strip.
    marker.preserveAspect = false;
    panel.ImageMarker = &marker;

    // The basic view's button carries the current view's name; its highlight sits behind it.
    engine::GameObject& basic = UI::Child("RectBasicMission", self, {0, 22}, {kPanelSize.x - 24, 40});
    panel.RectBasicMission = engine::RectTransformOf(basic);
    // Created before the button so that it is drawn behind it. At 146 by 38 against 138 by 32 it
    // shows as a rim of 4 units at the sides and 3 above and below.
    engine::GameObject& current = UI::Child("RectCurrentMission", basic, {-104, 0}, {146, 38});
    auto& highlight = current.AddComponent<engine::Image>();
    UI::Theme::ApplyFrame(highlight, UI::Theme::Look(UI::ControlPart::TabOn));
    highlight.raycastTarget = false;
    panel.RectCurrentMission = engine::RectTransformOf(current);
    panel.ButtonBasicMission = &UI::ChildButton("ButtonBasicMission", basic, {-104, 0}, {138, 32}, "", UI::ButtonStyle::Quiet);
    auto& currentText = UI::SizedToFit(
        UI::ChildText("TextCurrentMission", panel.ButtonBasicMission->GetGameObject(), {0, 0}, {126, 30}, TextRole::Label), 12);
    currentText.fontStyle = engine::FontStyle::Bold;
    panel.TextCurrentMission = &currentText;
    panel.ImageNotifyBasicMission = &Dot("ImageNotifyBasicMission", panel.ButtonBasicMission->GetGameObject(), {64, 14});

    engine::GameObject& lines = UI::ChildPanel("RectMissionLines", self, {0, -76}, {kLineWidth + 20, 150}, UI::PanelStyle::Inset).GetGameObject();
    // Lines are added from top to bottom, so TextMissions[0] is the highest. The centres are 51,
    // 17, -17 and -51, which puts the four lines evenly around the middle of the box.
    for (size_t i = 0; i < kMissionLines; ++i)
        panel.TextMissions.push_back(MissionLine(lines, i, 3 * kLineHeight / 2 - static_cast<float>(i) * kLineHeight));
    // Added after the lines, so the loading mark lies over them; it stays off until the panel
    // turns it on.
    auto loading = engine::Build("ControlLoading", UI::BuildControlLoading, &lines);
    panel.ControlLoading = loading->GetComponent<UI::ControlLoading>();
    loading->SetActive(false);

    // The tab on the panel's right edge that stays in view while the panel is closed.
    UI::CButton& open = UI::ChildButton("ButtonOpen", self, {kPanelSize.x / 2 + 22, 0}, {44, 96}, "", UI::ButtonStyle::Primary);
    // The tab's centre is 193 + 22 = 215 units from the panel's centre, so its left side touches
    // the panel's right edge. As a child of the panel it slides along with it.
    panel.ButtonOpen = &open;
    panel.ImageOpen = &Picture("ImageOpen", open.GetGameObject(), {0, 0}, {28, 28}, "sprite/missions/panel/arrow");
    panel.ImageNotice = &Dot("ImageNotice", open.GetGameObject(), {18, 44});
}

void RegisterMissionPanelTemplates(engine::TemplateRegistry& registry) {
    registry.Register(kMissionPanelTemplate, BuildMissionPanel);
    // The row is registered under its own key, apart from the popup, so that it can be
    // instantiated once per ticket.
    registry.Register(UI::PopupPeriodicClearTicket::RowTemplate, BuildTicketRow);
    UI::PopupManager::RegisterPopupTemplate<UI::PopupPeriodicClearTicket>(registry, BuildPeriodicClearTicket);
    UI::PopupManager::RegisterPopupTemplate<UI::PopupMissionStoreNotice>(registry, BuildMissionStoreNotice);
}

}  // namespace Tonvale::Missions
