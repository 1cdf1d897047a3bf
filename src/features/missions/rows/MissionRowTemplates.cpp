#include "features/missions/rows/MissionRowTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "features/missions/rows/ControlAttendanceItem.h"
#include "features/missions/rows/ControlBattlePassMissionItem.h"
#include "features/missions/rows/ControlMissionTypeItem.h"
#include "features/missions/rows/ControlPeriodicMissionItem.h"
#include "frame/assets/ControlAddressableImageLoader.h"
#include "ui/kit/items/ControlItem.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::Missions {

namespace {

using UI::Palette;
using UI::TextRole;

constexpr engine::Vector2 kRowSize{900, 116};
constexpr engine::Vector2 kRowSlotSize{76, 76};
constexpr float kTitleX = -215.0f;
constexpr float kTitleWidth = 430.0f;
constexpr float kSlotsX = 125.0f;
constexpr float kTicketX = 285.0f;
constexpr float kButtonX = 376.0f;
constexpr engine::Vector2 kButtonSize{128, 56};

UI::CImage& RowImage(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size, std::string_view picture) {
    auto& image = UI::Child(name, parent, position, size).AddComponent<UI::CImage>();
    image.SetSprite(UI::Theme::Picture(picture));
    image.raycastTarget = false;
    return image;
}

void BuildRowRewardSlot(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().SetSizeDelta(kRowSlotSize);
    auto& slot = root.AddComponent<UI::ControlItem>();
    // The slot shows in white: its tile carries its own colours.
    slot.ImageBackground = &root.AddComponent<UI::CImage>();
    UI::Theme::ApplyFrame(*slot.ImageBackground, {"sprite/missions/slot", engine::Color::White(), Palette::Text});
    engine::GameObject& picture = UI::Child("Picture", root, {0, 6}, kRowSlotSize);
    auto& loader = picture.AddComponent<UI::ControlAddressableImageLoader>();
    auto& icon = UI::Child("Icon", picture, {0, 0}, {UI::ControlItem::MaxSize * 0.8f, UI::ControlItem::MaxSize * 0.8f}).AddComponent<UI::CImage>();
    icon.raycastTarget = false;
    loader.ImageSelf = &icon;
    slot.ImageRewardItem = &icon;
    slot.ControlAddressableImageLoader = &loader;
    slot.TextAmount = &UI::ChildText("TextAmount", root, {0, -27}, {72, 22}, TextRole::Caption, Palette::Gold);
    slot.TextAmount->fontStyle = engine::FontStyle::Bold;
    auto& complete = RowImage("ImageComplete", root, {0, 0}, {56, 56}, "sprite/ui/check");
    complete.color = Palette::Mint;
    complete.preserveAspect = true;
    complete.GetGameObject().SetActive(false);
    slot.ImageComplete = &complete;
}

// The parts every mission row has; the row's own parts go on top.
void BuildRowBase(engine::GameObject& root, UI::ControlMissionItem& row, std::string_view background) {
    engine::GameObject& main = UI::Child("RectMain", root, {0, 0}, kRowSize);
    row.RectMain = engine::RectTransformOf(main);
    row.ImageBG = &main.AddComponent<UI::CImage>();
    row.ImageBG->type = engine::Image::Type::Sliced;
    row.ImageBG->SetSprite(UI::Theme::Picture(background));

    row.TextTitle = &UI::SizedToFit(UI::ChildText("TextTitle", main, {kTitleX, 22}, {kTitleWidth, 34}, TextRole::Body), 14);
    row.TextTitle->alignment = engine::TextAnchor::MiddleLeft;
    row.TextTitle->fontStyle = engine::FontStyle::Bold;

    auto& track = UI::Child("ImageProgressBack", main, {kTitleX - 50, -22}, {kTitleWidth - 100, 14}).AddComponent<UI::CImage>();
    auto& fill = UI::Child("ImageProgress", track.GetGameObject(), {0, 0}, {kTitleWidth - 100, 14}).AddComponent<UI::CImage>();
    UI::Theme::ApplySlider(track, fill, nullptr, Palette::Mint);
    engine::RectTransformOf(fill.GetGameObject())->Stretch();
    fill.type = engine::Image::Type::Filled;
    fill.fillMethod = engine::Image::FillMethod::Horizontal;
    row.ImageProgressBack = &track;
    row.ImageProgress = &fill;
    row.TextProgress = &UI::ChildText("TextProgress", main, {kTitleX + kTitleWidth / 2 - 45, -22}, {90, 26}, TextRole::Label, Palette::Mist);
    row.TextProgress->alignment = engine::TextAnchor::MiddleRight;

    engine::GameObject& slots = UI::Child("RectItemScrollParent", main, {kSlotsX, 0}, {3 * kRowSlotSize.x + 2 * UI::Spacing::S, kRowSlotSize.y});
    auto& layout = slots.AddComponent<engine::HorizontalLayoutGroup>();
    layout.spacing = UI::Spacing::S;
    layout.childAlignment = engine::TextAnchor::MiddleCenter;
    layout.childControlWidth = layout.childControlHeight = false;
    layout.childForceExpandWidth = layout.childForceExpandHeight = false;
    row.RectItemScrollParent = engine::RectTransformOf(slots);

    auto& receive = UI::ChildButton("ButtonGetReward", main, {kButtonX, 0}, kButtonSize, "", UI::ButtonStyle::Gold);
    row.ButtonGetReward = &receive;
    row.TextGetReward = &UI::ChildText("TextGetReward", receive.GetGameObject(), {0, 0}, {kButtonSize.x - 12, 40}, TextRole::Body,
                                       UI::Theme::Look(UI::ButtonStyle::Gold).text);
    row.ButtonMove = &UI::ChildIconButton("ButtonMove", main, {kButtonX, 0}, kButtonSize, "sprite/missions/move", UI::ButtonStyle::Primary);

    engine::GameObject& completed = UI::Child("RectCompleted", main, {0, 0}, kRowSize);
    auto& shade = completed.AddComponent<engine::Image>();
    shade.color = Palette::Ink.WithAlpha(0.35f);
    shade.raycastTarget = false;
    row.RectCompleted = engine::RectTransformOf(completed);
    auto& stamp = RowImage("ImageCompleteMark", completed, {kButtonX, 0}, {96, 96}, "sprite/missions/stamp");
    stamp.preserveAspect = true;
    row.ImageCompleteMark = &stamp;
    completed.SetActive(false);

    engine::GameObject& templates = UI::Child("Templates", root, {0, 0}, {1, 1});
    templates.SetActive(false);
    engine::Ref<engine::GameObject> slot = engine::Build("ControlItem", BuildRowRewardSlot, &templates);
    row.ControlItemTemplate = slot->GetComponent<UI::ControlItem>();
}

}  // namespace

void BuildPeriodicMissionRow(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().SetSizeDelta(kRowSize);
    auto& row = root.AddComponent<UI::ControlPeriodicMissionItem>();
    row.SpriteDailyProceeding = UI::Theme::Picture("sprite/missions/row_daily");
    row.SpriteDailyReward = UI::Theme::Picture("sprite/missions/row_daily_reward");
    row.SpriteWeeklyProceeding = UI::Theme::Picture("sprite/missions/row_weekly");
    row.SpriteWeeklyReward = UI::Theme::Picture("sprite/missions/row_weekly_reward");
    BuildRowBase(root, row, "sprite/missions/row_daily");
    row.ButtonPeriodicClearTicket = &UI::ChildIconButton("ButtonPeriodicClearTicket", row.RectMain->GetGameObject(), {kTicketX, 0}, {56, 56},
                                                         "sprite/missions/ticket", UI::ButtonStyle::Secondary);
}

void BuildBattlePassMissionRow(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().SetSizeDelta(kRowSize);
    auto& row = root.AddComponent<UI::ControlBattlePassMissionItem>();
    row.SpriteDefault = UI::Theme::Picture("sprite/missions/row_pass");
    row.SpriteReward = UI::Theme::Picture("sprite/missions/row_pass_reward");
    BuildRowBase(root, row, "sprite/missions/row_pass");
}

void BuildAttendanceRow(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().SetSizeDelta(kRowSize);
    auto& row = root.AddComponent<UI::ControlAttendanceItem>();
    row.SpriteProceeding = UI::Theme::Picture("sprite/missions/row_weekly");
    row.SpriteReward = UI::Theme::Picture("sprite/missions/row_daily_reward");
    BuildRowBase(root, row, "sprite/missions/row_weekly");
    UI::Localized(*row.TextTitle, "popup.mission.attendance");
}

void BuildMissionTypeItem(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().SetSizeDelta({200, 60});
    auto& tab = root.AddComponent<UI::ControlMissionTypeItem>();
    tab.Button = &UI::ChildButton("Button", root, {0, 0}, {200, 60}, "", UI::ButtonStyle::Secondary);
    tab.TextTitle = &UI::ChildText("TextTitle", tab.Button->GetGameObject(), {0, 0}, {180, 40}, TextRole::Body);
    engine::GameObject& selected = UI::Child("RectSelcted", root, {0, -34}, {160, 6});
    selected.AddComponent<engine::Image>().color = Palette::Bloom;
    tab.RectSelcted = engine::RectTransformOf(selected);
    engine::GameObject& alarm = UI::Child("RectAlarm", root, {92, 24}, {18, 18});
    auto& dot = alarm.AddComponent<UI::CImage>();
    dot.SetSprite(UI::Theme::Picture("sprite/ui/badge"));
    dot.color = Palette::Danger;
    dot.raycastTarget = false;
    tab.RectAlarm = engine::RectTransformOf(alarm);
    alarm.SetActive(false);
}

void RegisterRowTemplates(engine::TemplateRegistry& registry) {
    registry.Register(kPeriodicMissionRowTemplate, BuildPeriodicMissionRow);
    registry.Register(kBattlePassMissionRowTemplate, BuildBattlePassMissionRow);
    registry.Register(kAttendanceRowTemplate, BuildAttendanceRow);
    registry.Register(kMissionTypeItemTemplate, BuildMissionTypeItem);
}

}  // namespace Tonvale::Missions
