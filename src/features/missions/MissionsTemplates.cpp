/*
 * Builds the mission popup and the two notice popups, and registers them together with the row,
 * battle-pass and panel templates. RegisterTemplates is the single entry point; it hands each
 * builder to PopupManager under its popup type. A builder creates the static tree and stores
 * references in the popup, which fills in texts, tabs and rows later. Sizes are named constants,
 * and most positions in the mission popup and the two-part notice are worked out from them, so a
 * changed size moves its neighbours.
 */
#include "features/missions/MissionsTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "features/missions/rows/ControlAttendanceItem.h"
#include "features/missions/MissionPanelTemplates.h"
#include "features/missions/PopupBattlePass.h"
#include "features/missions/PopupMission2.h"
#include "features/missions/PopupMissionResearchable.h"
#include "features/missions/PopupMissionResearchable2.h"
#include "features/missions/battlepass/BattlePassTemplates.h"
#include "features/missions/rows/MissionRowTemplates.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/ControlLoading.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::Missions {

namespace {

using UI::Palette;
using UI::TextRole;

constexpr engine::Vector2 kNoticeSize{760, 500};
// Two halves of 340 with the gap of 24 between them take 704 of the notice's 760 units, which
// leaves 28 at each side.
constexpr engine::Vector2 kNoticeHalfSize{340, 300};

UI::CImage& NoticePicture(const char* name, engine::GameObject& parent, engine::Vector2 position, float size, std::string_view picture) {
    auto& image = UI::Child(name, parent, position, {size, size}).AddComponent<UI::CImage>();
    image.SetSprite(UI::Theme::Picture(picture));
    image.preserveAspect = true;
    // The icon lies on a card that is itself a button, so it must not take the press.
    image.raycastTarget = false;
    return image;
}

// One half of the after-play notice: a card that is its own button, with a picture, a title and goal lines.
UI::CButton& NoticeHalf(const char* name, engine::GameObject& parent, float x, std::string_view picture, const char* captionKey,
                        engine::Color accent, engine::Ref<UI::CRichText>& title) {
    // The button gets an empty caption because the card brings its own texts as children.
    UI::CButton& half = UI::ChildButton(name, parent, {x, -10}, kNoticeHalfSize, "", UI::ButtonStyle::Secondary);
    engine::GameObject& card = half.GetGameObject();
    NoticePicture("ImageIcon", card, {0, 84}, 96, picture);
    // The caption is fixed by its key, while the title below stays empty and goes back through the
    // reference parameter for the popup to fill.
    auto& caption = UI::ChildCaption("TextCaption", card, {0, 20}, {kNoticeHalfSize.x - 32, 30}, captionKey, TextRole::Label);
    caption.color = accent;
    title = &UI::SizedToFit(UI::ChildText("TextTitle", card, {0, -16}, {kNoticeHalfSize.x - 32, 40}, TextRole::Body), 14);
    title->fontStyle = engine::FontStyle::Bold;
    return half;
}

void BuildMissionResearchable2(engine::GameObject& root, UI::PopupMissionResearchable2& popup) {
    engine::Image& bg = UI::ChildPanel("RectBG", root, {0, 0}, kNoticeSize, UI::PanelStyle::Popup);
    engine::GameObject& panel = bg.GetGameObject();
    auto& heading = UI::ChildCaption("TextTitle", panel, {0, kNoticeSize.y / 2 - 44}, {kNoticeSize.x - 64, 48}, "popup.missionresearchable2.title",
                                     TextRole::Title);
    heading.color = Palette::Gold;

    // The offset is half a card plus 12, or 170 + 12 = 182, so this half spans -352 to -12 and the
    // other one mirrors it from 12 to 352.
    popup.ButtonRozezuz = &NoticeHalf("ButtonRozezuz", panel, -kNoticeHalfSize.x / 2 - 12, "sprite/missions/lab", "popup.missionresearchable2.lab",
                                      Palette::Sky, popup.TextRozezuzTitle);
    engine::GameObject& lab = popup.ButtonRozezuz->GetGameObject();
    // Goal lines are added here and not in NoticeHalf because the halves differ: this one has two,
    // 32 units apart, and the other has one.
    popup.TextRozezuzGoal0 = &UI::ChildText("TextGoal0", lab, {0, -60}, {kNoticeHalfSize.x - 32, 30}, TextRole::Label, Palette::Mint);
    popup.TextRozezuzGoal1 = &UI::ChildText("TextGoal1", lab, {0, -92}, {kNoticeHalfSize.x - 32, 30}, TextRole::Label, Palette::Mint);

    popup.ButtonZove = &NoticeHalf("ButtonZove", panel, kNoticeHalfSize.x / 2 + 12, "sprite/missions/story", "popup.missionresearchable2.story",
                                   Palette::Bloom, popup.TextZoveTitle);
    popup.TextZoveGoal =
        &UI::ChildText("TextGoal", popup.ButtonZove->GetGameObject(), {0, -60}, {kNoticeHalfSize.x - 32, 30}, TextRole::Label, Palette::Mint);

    popup.ButtonBack = &UI::ChildButton("ButtonBack", panel, {0, -kNoticeSize.y / 2 + 40}, {220, 52}, "word.close", UI::ButtonStyle::Quiet);
}

void BuildMissionResearchable(engine::GameObject& root, UI::PopupMissionResearchable& popup) {
    // The whole area of the popup acts as a back button. It is created before the panel, so the
    // panel and its close button lie over it.
    engine::GameObject& back = UI::Child("ButtonBack", root, {0, 0}, {0, 0});
    engine::RectTransformOf(back)->Stretch();
    // The clear image draws nothing; it is there to give the button a surface that can be pressed.
    back.AddComponent<engine::Image>().color = engine::Color::Clear();
    popup.ButtonBack = &back.AddComponent<UI::CButton>();

    engine::Image& bg = UI::ChildPanel("RectBG", root, {0, 0}, {820, 560}, UI::PanelStyle::Popup);
    engine::GameObject& panel = bg.GetGameObject();
    auto& heading = UI::ChildCaption("TextTitle", panel, {0, 236}, {760, 48}, "popup.missionresearchable.title", TextRole::Title);
    heading.color = Palette::Gold;
    popup.TextNotice = &UI::SizedToFit(UI::ChildText("TextNotice", panel, {0, 186}, {760, 40}, TextRole::Body), 14);
    // Only an empty holder of 760 by 340, stored so that the popup can put a mission card into it.
    engine::GameObject& card = UI::Child("RectMissionCard", panel, {0, -20}, {760, 340});
    popup.RectMissionCard = &card;
    popup.ButtonClose = &UI::ChildIconButton("ButtonClose", panel, {376, 246}, {52, 52}, "sprite/icon/close", UI::ButtonStyle::Quiet);
    auto loading = engine::Build("ControlLoading", UI::BuildControlLoading, &panel);
    popup.ControlLoading = loading->GetComponent<UI::ControlLoading>();
    // The loading mark starts hidden and is left to the popup to show.
    loading->SetActive(false);
}

// The frame leaves the top bar's band free: the bar stays over the popup and shows its ticket slot there.
constexpr engine::Vector2 kMissionFrame{1040, 644};
// Moves the frame down from the root's centre: with a height of 644 it spans 304 above to 340
// below. Changing either value alters the band left for the top bar.
constexpr float kMissionFrameDrop = 18;
constexpr engine::Vector2 kMissionList{960, 396};

// The tab bar: a horizontal strip of tab buttons, laid out from the left.
engine::ScrollRect& MissionTabBar(engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size) {
    engine::GameObject& view = UI::Child("ScrollViewMissionType", parent, position, size);
    view.AddComponent<engine::RectMask2D>();
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    // The strip moves sideways only; dragging up or down does nothing.
    scroll.vertical = false;
    engine::GameObject& content = UI::Child("Content", view, {0, 0}, size);
    auto* rect = engine::RectTransformOf(content);
    rect->SetAnchorMin({0.0f, 0.5f});
    rect->SetAnchorMax({0.0f, 0.5f});
    // The left pivot holds the first tab at the view's left edge while the strip widens to the
    // right. The width passed above is only a start, since the fitter replaces it with the width
    // of the tabs.
    rect->SetPivot({0.0f, 0.5f});
    rect->SetAnchoredPosition({0, 0});
    auto& row = content.AddComponent<engine::HorizontalLayoutGroup>();
    row.spacing = UI::Spacing::S;
    row.childAlignment = engine::TextAnchor::MiddleLeft;
    // Tabs keep their own size; the layout only sets them side by side.
    row.childControlWidth = row.childControlHeight = false;
    row.childForceExpandWidth = row.childForceExpandHeight = false;
    content.AddComponent<engine::ContentSizeFitter>().horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    // Without this link the view would clip the strip but could not scroll it.
    scroll.content = rect;
    return scroll;
}

// Stacks the popup from top to bottom in a frame that reaches 322 units above and below its
// centre. The tab bar spans 242 to 178, the list 172 to -224, and the foot is centred at -270 with
// its tallest element reaching from -238 to -302. Changing one height means checking the gaps to
// the next part, the smallest of which is 6.
void BuildMission2(engine::GameObject& root, UI::PopupMission2& popup) {
    engine::GameObject& frame = UI::ChildPanel("RectMain", root, {0, -kMissionFrameDrop}, kMissionFrame, UI::PanelStyle::Popup).GetGameObject();
    const float top = kMissionFrame.y / 2;
    auto& title = UI::ChildCaption("TextTitle", frame, {-kMissionFrame.x / 2 + 190, top - 44}, {300, 48}, "popup.mission.title", TextRole::Title);
    title.color = Palette::Gold;
    title.alignment = engine::TextAnchor::MiddleLeft;
    popup.ButtonClose = &UI::ChildIconButton("ButtonClose", frame, {kMissionFrame.x / 2 - 44, top - 44}, {52, 52}, "sprite/icon/close", UI::ButtonStyle::Quiet);

    popup.ScrollViewMissionType = &MissionTabBar(frame, {0, top - 112}, {kMissionFrame.x - 80, 64});

    engine::ScrollRect& list = UI::ChildScrollView("ScrollViewMission", frame, {0, -26}, kMissionList);
    // The layout sits on the list's content, so whatever is parented there is stacked with no
    // positions of its own. Rows keep their own size, as the layout controls neither width nor
    // height.
    auto& stack = list.content->GetGameObject().AddComponent<engine::VerticalLayoutGroup>();
    stack.spacing = UI::Spacing::S;
    stack.padding = {12, 12, 12, 12};
    stack.childAlignment = engine::TextAnchor::UpperCenter;
    stack.childControlWidth = stack.childControlHeight = false;
    stack.childForceExpandWidth = stack.childForceExpandHeight = false;
    popup.ScrollViewMission = &list;
    // The attendance row is taken from the main registry by key, so its template must be
    // registered there before this builder runs. As the first child it heads the stack as long as
    // later rows are added after it.
    engine::Ref<engine::GameObject> attendance = engine::TemplateRegistry::Main().Instantiate(kAttendanceRowTemplate, &list.content->GetGameObject());
    // When the registry gives no object, the popup's field stays unset and the rest of the popup
    // is still built.
    if (attendance) popup.controlAttendanceItem = attendance->GetComponent<UI::ControlAttendanceItem>();

    // The foot: the time left with its caption on the left, receive-all on the right.
    const float foot = -kMissionFrame.y / 2 + 52;
    UI::ChildIcon("ImageClock", frame, {-kMissionFrame.x / 2 + 64, foot}, {34, 34}, "sprite/icon/clock", Palette::Sky);
    // The caption spans -430 to -270 and the time text starts at -270, so the two left-aligned
    // texts meet without overlapping.
    auto& caption = UI::ChildCaption("TextRemainCaption", frame, {-kMissionFrame.x / 2 + 170, foot}, {160, 34}, "popup.mission.remaintime");
    caption.alignment = engine::TextAnchor::MiddleLeft;
    popup.TextRemainTime = &UI::ChildText("TextRemainTime", frame, {-kMissionFrame.x / 2 + 400, foot}, {300, 40}, TextRole::Body, Palette::Text);
    popup.TextRemainTime->alignment = engine::TextAnchor::MiddleLeft;
    popup.ButtonGetAll = &UI::ChildButton("ButtonGetAll", frame, {kMissionFrame.x / 2 - 150, foot}, {240, 64}, "", UI::ButtonStyle::Gold);
    // The label is a separate child so that the popup can hold it. It takes the text colour of the
    // Gold look explicitly, to match the button it stands on.
    popup.TextGetAll = &UI::Localized(UI::ChildText("TextGetAll", popup.ButtonGetAll->GetGameObject(), {0, 0}, {220, 44}, TextRole::Body,
                                                    UI::Theme::Look(UI::ButtonStyle::Gold).text),
                                      "popup.mission.receiveall");

    // Built last, over the list and the foot. It is left active here, whereas
    // BuildMissionResearchable switches its own off.
    auto loading = engine::Build("ControlLoadingUpdate", UI::BuildControlLoading, &frame);
    popup.ControlLoadingUpdate = loading->GetComponent<UI::ControlLoading>();
}

}  // namespace

void RegisterTemplates(engine::TemplateRegistry& registry) {
    // Only this popup passes an indicator flag: its frame leaves the top band free for the bar, so
    // the flag and the frame's size belong together.
    UI::PopupManager::RegisterPopupTemplate<UI::PopupMission2>(registry, BuildMission2, VodiVoza::UI::IndicatorFlags::VISIBLE_RECT_RIGHT_TOP_INDICATOR);
    UI::PopupManager::RegisterPopupTemplate<UI::PopupMissionResearchable>(registry, BuildMissionResearchable);
    UI::PopupManager::RegisterPopupTemplate<UI::PopupMissionResearchable2>(registry, BuildMissionResearchable2);
    // The remaining groups register into the same registry, so a caller needs just this one
    // function for all mission templates listed here.
    RegisterRowTemplates(registry);
    RegisterBattlePassTemplates(registry);
    RegisterMissionPanelTemplates(registry);
}

}  // namespace Tonvale::Missions
