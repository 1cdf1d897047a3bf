/*
 * Builds the object trees of the battle pass popup and its buy-experience popup in code, and
 * registers both builders with the template registry. Each builder creates the children by name,
 * position and size and stores pointers to the parts in the popup's fields. BuildRewardColumn is
 * shared by the column template and the pinned last level, so both look alike. Creation order
 * matters, since later siblings lie over earlier ones and some steps use components that an
 * earlier step added.
 */
#include "features/missions/battlepass/BattlePassTemplates.h"

#include <string>
#include <string_view>

#include "engine/anim/Animation.h"
#include "engine/base/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "features/missions/PopupBattlePass.h"
#include "features/missions/PopupBattlePassBuyExp.h"
#include "features/missions/battlepass/ControlBattlePassDecoration.h"
#include "features/missions/battlepass/ControlBattlePassRewardSlot.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupManager.h"
#include "frame/util/Log.h"
#include "ui/kit/items/ControlItem.h"
#include "ui/kit/lists/MissionRowLook.h"
#include "ui/kit/scroll/UIExtendScrollViewIndex.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/ControlPreventTouch.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::Missions {

namespace {

using UI::ButtonStyle;
using UI::Palette;
using UI::PanelStyle;
using UI::TextRole;

// The distance from one column to the next. The boxes inside are kColumn.x = 138 wide, which
// leaves a gap of 12 between neighbours.
constexpr float kColumnWidth = 150.0f;
constexpr engine::Vector2 kColumn{138, 430};
// The view is 5 * 150 = 750 wide, so five whole columns fit at a time.
constexpr engine::Vector2 kRowView{5 * kColumnWidth, 450};
// These heights are relative to the column's centre. The level plate covers 150 to 202, the free
// box 12 to 136 and the royal box -222 to -2, so nothing overlaps and all of it stays within the
// 225 on either side that the view offers.
constexpr float kLevelY = 176.0f;
constexpr float kFreeY = 74.0f;
constexpr float kRoyalY = -112.0f;

UI::CImage& PassPicture(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size, std::string_view key) {
    auto& image = UI::Child(name, parent, position, size).AddComponent<UI::CImage>();
    image.SetSprite(UI::Theme::Picture(key));
    // Pictures are decoration and take no touches, so they do not block buttons or scrolling
    // beneath them.
    image.raycastTarget = false;
    return image;
}

UI::CImage& PassBox(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size, std::string_view key) {
    UI::CImage& box = PassPicture(name, parent, position, size, key);
    // Sliced keeps the sprite's borders at their size when the box is stretched, so one box sprite
    // serves different sizes.
    box.type = engine::Image::Type::Sliced;
    return box;
}

// A reward slot with a lock cover, for SetLock.
UI::ControlItem& PassSlot(const char* name, engine::GameObject& parent, engine::Vector2 position) {
    engine::GameObject& object = UI::Child(name, parent, position, UI::MissionRowLook::kRowSlotSize);
    // Has to come first: the ControlItem fetched and dereferenced on the next line is expected to
    // be on the object once this returns.
    UI::MissionRowLook::BuildRewardSlot(object);
    auto& slot = *object.GetComponent<UI::ControlItem>();
    engine::GameObject& lock = UI::Child("RectLock", object, {0, 0}, UI::MissionRowLook::kRowSlotSize);
    lock.AddComponent<engine::Image>().color = Palette::Ink.WithAlpha(0.55f);
    // The cover lies over the slot but lets touches through to it.
    lock.GetComponent<engine::Image>()->raycastTarget = false;
    slot.RectLock = engine::RectTransformOf(lock);
    // The cover starts hidden; the slot reaches it through RectLock when its lock state is set.
    lock.SetActive(false);
    return slot;
}

// A lock badge over a royal reward while the player lacks the royal pass.
engine::RectTransform& RoyalLock(const char* name, engine::GameObject& parent, engine::Vector2 position) {
    engine::GameObject& lock = UI::Child(name, parent, position, {30, 30});
    auto& disc = lock.AddComponent<UI::CImage>();
    disc.SetSprite(UI::Theme::Picture("sprite/ui/badge"));
    disc.color = Palette::Deep;
    disc.raycastTarget = false;
    UI::ChildIcon("Icon", lock, {0, 0}, {20, 20}, "sprite/icon/lock", Palette::Gold);
    // Starts hidden, so a freshly built column shows no lock until the code that fills it turns
    // the badge on.
    lock.SetActive(false);
    return *engine::RectTransformOf(lock);
}

// Fills one column under root and stores its parts in `column`. The on and off sprites are loaded
// here so that the control can swap them later; the boxes themselves start with their off sprites.
void BuildRewardColumn(engine::GameObject& root, UI::ControlBattlePassRewardSlot& column) {
    column.SpriteLevelBoxActivate = UI::Theme::Picture("sprite/missions/pass_level_on");
    column.SpriteLevelBoxDisable = UI::Theme::Picture("sprite/missions/pass_level_off");
    column.SpriteFreeBoxActivate = UI::Theme::Picture("sprite/missions/pass_free_on");
    column.SpriteFreeBoxDisable = UI::Theme::Picture("sprite/missions/pass_free_off");
    column.SpriteRoyalBoxActivate = UI::Theme::Picture("sprite/missions/pass_royal_on");
    column.SpriteRoyalBoxDisable = UI::Theme::Picture("sprite/missions/pass_royal_off");
    column.SpriteFreeSpecial = UI::Theme::Picture("sprite/missions/pass_free_special");

    // The lines to the neighbours sit behind the level plate.
    column.ImageLineBefore = &PassPicture("ImageLineBefore", root, {-kColumnWidth / 4, kLevelY}, {kColumnWidth / 2, 10}, "sprite/missions/pass_line");
    column.ImageLineAfter = &PassPicture("ImageLineAfter", root, {kColumnWidth / 4, kLevelY}, {kColumnWidth / 2, 10}, "sprite/missions/pass_line");
    column.ImageLevelBox = &PassBox("ImageLevelBox", root, {0, kLevelY}, {64, 52}, "sprite/missions/pass_level_off");
    column.TextNumber = &UI::ChildText("TextNumber", column.ImageLevelBox->GetGameObject(), {0, 0}, {60, 40}, TextRole::Heading);
    column.TextNumber->fontStyle = engine::FontStyle::Bold;

    column.ImageFreeBox = &PassBox("ImageFreeBox", root, {0, kFreeY}, {kColumn.x, 124}, "sprite/missions/pass_free_off");
    engine::GameObject& free = column.ImageFreeBox->GetGameObject();
    column.ControlItemFree = &PassSlot("ControlItemFree", free, {0, 10});
    // Parented to the free box, not to the column, so it moves with the box. It covers -59 to -25,
    // inside the box's lower edge at -62.
    column.ButtonFreeRewardItem = &UI::ChildButton("ButtonFreeRewardItem", free, {0, -42}, {112, 34}, "word.receive", ButtonStyle::Gold);

    column.ImageRoyalBox = &PassBox("ImageRoyalBox", root, {0, kRoyalY}, {kColumn.x, 220}, "sprite/missions/pass_royal_off");
    engine::GameObject& royal = column.ImageRoyalBox->GetGameObject();
    column.ControlItemRoyal_1 = &PassSlot("ControlItemRoyal_1", royal, {0, 56});
    // Each badge sits 30 to the right and 26 above the centre of its slot: {0, 56} gives {30, 82},
    // and {0, -30} gives {30, -4}. Moving a slot means moving its badge too. The badges are made
    // after their slots and so lie over them.
    column.RectLockRoyalItem1 = &RoyalLock("RectLockRoyalItem1", royal, {30, 82});
    column.ControlItemRoyal_2 = &PassSlot("ControlItemRoyal_2", royal, {0, -30});
    column.RectLockRoyalItem2 = &RoyalLock("RectLockRoyalItem2", royal, {30, -4});
    column.ButtonRoyalRewardItem = &UI::ChildButton("ButtonRoyalRewardItem", royal, {0, -88}, {112, 34}, "word.receive", ButtonStyle::Gold);
}

void BuildRewardColumnTemplate(engine::GameObject& root) {
    // The root gets its RectTransform here, before any child is placed. Its width is the full
    // kColumnWidth, because the row's layout group leaves child sizes alone and sets the columns
    // side by side by this width.
    root.AddComponent<engine::RectTransform>().SetSizeDelta({kColumnWidth, kColumn.y});
    BuildRewardColumn(root, root.AddComponent<UI::ControlBattlePassRewardSlot>());
}

// A clip of the popup on `object`, played by its controller.
::AnimationController& PassClip(engine::GameObject& object, const char* name) {
    // The CanvasGroup goes on the animated object itself, so a clip can fade the whole group
    // through one alpha value.
    object.AddComponent<engine::CanvasGroup>();
    auto& animation = object.AddComponent<engine::Animation>();
    const std::string path = std::string("anim/") + name;
    // A missing clip is only logged. The controller is still made and returned, so the popup's
    // animation list keeps its length and its order.
    if (auto clip = engine::Content::LoadResource<engine::AnimationClip>(path))
        animation.AddClip(clip, name);
    else
        Log::Error("battle pass clip not found: {0}", path);
    auto& controller = object.AddComponent<::AnimationController>();
    controller.animationSelf = &animation;
    return controller;
}

void BuildBattlePass(engine::GameObject& root, UI::PopupBattlePass& popup) {
    // The popup gets the same width the columns are built with, so that its scroll positions and
    // the layout agree.
    popup.ColumnWidth = kColumnWidth;
    // The ground and the season's decoration.
    engine::GameObject& ground = UI::Child("RectBG", root, {0, 0}, {0, 0});
    // The zero size given above does not matter, as stretching ties the ground to the edges of
    // root.
    engine::RectTransformOf(ground)->Stretch();
    ground.AddComponent<engine::Image>().color = Palette::Night;
    engine::GameObject& art = UI::Child("ControlBattlePassDecoration", ground, {0, 0}, {0, 0});
    auto& decoration = art.AddComponent<UI::ControlBattlePassDecoration>();
    auto& glow = art.AddComponent<UI::ControlBattlePassDecorationImage>();
    glow.ImageList.emplace_back(&PassPicture("ImageGlowLeft", art, {-380, 40}, {820, 620}, "sprite/missions/pass_ribbon"));
    glow.ImageList.emplace_back(&PassPicture("ImageGlowRight", art, {420, -60}, {700, 560}, "sprite/missions/pass_ribbon"));
    // The decoration control works through a list of items; the image item with the two ribbons is
    // the only one added here.
    decoration.ControlBattlePassDecorationItemList.emplace_back(&glow);
    popup.Decoration = &decoration;

    // Three groups split the popup because each gets a clip of its own below: the head goes into
    // bg, the rewards and foot buttons into main, and the back button into backGroup. A part added
    // to the wrong group would move with the wrong clip.
    engine::GameObject& bg = UI::Child("RectAnimationBG", root, {0, 0}, {1280, 720});
    engine::GameObject& main = UI::Child("RectMain", root, {0, 0}, {1280, 720});
    engine::GameObject& backGroup = UI::Child("RectBack", root, {-580, 310}, {72, 72});

    // Head: the pass's name, the level and the experience bar, the time left.
    engine::Image& head = UI::ChildPanel("RectHead", bg, {40, 268}, {1120, 112}, PanelStyle::Popup);
    engine::GameObject& headObject = head.GetGameObject();
    auto& title = UI::ChildCaption("TextTitle", headObject, {-400, 26}, {260, 44}, "popup.battlepass.title", TextRole::Title);
    title.color = Palette::Gold;
    // The period text stands in the head but belongs to the decoration control, which is why that
    // control is built first.
    decoration.TextPeriod = &UI::ChildText("TextPeriod", headObject, {-400, -22}, {260, 30}, TextRole::Label, Palette::Mist);

    engine::Image& badge = UI::ChildPanel("RectLevel", headObject, {-170, 0}, {112, 84}, PanelStyle::Inset);
    UI::ChildCaption("TextLevelCaption", badge.GetGameObject(), {0, 24}, {100, 26}, "popup.battlepass.level", TextRole::Caption);
    popup.TextLevel = &UI::ChildText("TextLevel", badge.GetGameObject(), {0, -10}, {100, 48}, TextRole::Heading, Palette::Mint);
    popup.TextLevel->fontStyle = engine::FontStyle::Bold;

    UI::ChildCaption("TextExpCaption", headObject, {40, 26}, {240, 26}, "popup.battlepass.exp", TextRole::Label).alignment =
        engine::TextAnchor::MiddleLeft;
    auto& track = UI::Child("ImageExpBack", headObject, {100, -12}, {320, 20}).AddComponent<UI::CImage>();
    auto& fill = UI::Child("ImageExpFill", track.GetGameObject(), {0, 0}, {320, 20}).AddComponent<UI::CImage>();
    UI::Theme::ApplySlider(track, fill, nullptr, Palette::Mint);
    // The fill covers the whole track and is revealed by its fill amount, not by its width: 0.25
    // shows 80 of the 320.
    engine::RectTransformOf(fill.GetGameObject())->Stretch();
    fill.type = engine::Image::Type::Filled;
    fill.fillMethod = engine::Image::FillMethod::Horizontal;
    popup.ImageExpFill = &fill;
    popup.TextExp = &UI::ChildText("TextExp", headObject, {200, 26}, {200, 30}, TextRole::Label);
    popup.TextExp->alignment = engine::TextAnchor::MiddleRight;
    popup.ButtonBuyExp = &UI::ChildIconButton("ButtonBuyExp", headObject, {300, -12}, {48, 48}, "sprite/icon/plus", ButtonStyle::Gold);

    UI::ChildIcon("ImageClock", headObject, {380, 26}, {28, 28}, "sprite/icon/clock", Palette::Sky);
    UI::ChildCaption("TextRemainCaption", headObject, {460, 26}, {130, 26}, "popup.mission.remaintime", TextRole::Label).alignment =
        engine::TextAnchor::MiddleLeft;
    popup.TextRemainTime = &UI::ChildText("TextRemainTime", headObject, {440, -14}, {200, 34}, TextRole::Body);

    // The side labels of the two reward rows.
    UI::ChildPanel("RectFreeLabel", main, {-560, -40 + kFreeY - 26}, {120, 124}, PanelStyle::Inset);
    UI::SizedToFit(UI::ChildCaption("TextFree", main, {-560, -40 + kFreeY - 26}, {110, 40}, "popup.battlepass.free", TextRole::Body), 12);
    engine::Image& royalLabel = UI::ChildPanel("RectRoyalLabel", main, {-560, -40 + kRoyalY - 26}, {120, 220}, PanelStyle::Inset);
    UI::ChildIcon("ImageCrown", royalLabel.GetGameObject(), {0, 40}, {48, 48}, "sprite/missions/pass_crown");
    UI::SizedToFit(UI::ChildCaption("TextRoyal", royalLabel.GetGameObject(), {0, -14}, {110, 40}, "popup.battlepass.royal", TextRole::Body), 12).color =
        Palette::Gold;
    engine::GameObject& royalOwned = UI::Child("RectRoyalPassPregress", royalLabel.GetGameObject(), {0, -64}, {110, 30});
    UI::SizedToFit(UI::ChildCaption("TextRoyalOwned", royalOwned, {0, 0}, {110, 30}, "popup.battlepass.royalowned", TextRole::Caption), 10).color =
        Palette::Mint;
    // The popup keeps the whole object and not just its text, so the owned note can be shown or
    // hidden as one.
    popup.RectRoyalPassPregress = engine::RectTransformOf(royalOwned);

    // The row of columns: columns 0 .. n − 2 scroll, the last level is pinned on the right.
    // Pivoted at its left edge, so that a content x of 0 puts column 0 at the left.
    engine::GameObject& view = UI::Child("ScrollViewRewardItem", main, {-100 - kRowView.x / 2, -66}, kRowView);
    engine::RectTransformOf(view)->SetPivot({0.0f, 0.5f});
    // Clips the columns that lie outside the view.
    view.AddComponent<engine::RectMask2D>();
    auto& scroll = view.AddComponent<UI::Extend::UIExtendScrollViewIndex>();
    scroll.vertical = false;
    engine::GameObject& content = UI::Child("Content", view, {0, 0}, kRowView);
    auto* rect = engine::RectTransformOf(content);
    // Anchors and pivot sit at the middle of the left edge, so the content grows to the right
    // only. Column k starts at k * 150, and a content x of -450 brings column 3 to the left edge.
    rect->SetAnchorMin({0.0f, 0.5f});
    rect->SetAnchorMax({0.0f, 0.5f});
    rect->SetPivot({0.0f, 0.5f});
    rect->SetAnchoredPosition({0, 0});
    auto& row = content.AddComponent<engine::HorizontalLayoutGroup>();
    row.childAlignment = engine::TextAnchor::MiddleLeft;
    // The group positions the columns but neither resizes them nor spreads them out, so a short
    // row stays packed to the left at the fixed column width.
    row.childControlWidth = row.childControlHeight = false;
    row.childForceExpandWidth = row.childForceExpandHeight = false;
    // The content takes its width from its columns, 3000 for twenty of them, and that width sets
    // how far the view can scroll.
    content.AddComponent<engine::ContentSizeFitter>().horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    scroll.content = rect;
    popup.ScrollViewRewardItem = &scroll;

    engine::Image& pinned = UI::ChildPanel("RectCurrentTop", main, {440, -66}, {kColumnWidth + 24, kRowView.y}, PanelStyle::Popup);
    UI::ChildCaption("TextFeatured", pinned.GetGameObject(), {0, kRowView.y / 2 - 4}, {kColumnWidth, 26}, "popup.battlepass.featured",
                     TextRole::Caption)
        .color = Palette::Bloom;
    engine::GameObject& top = UI::Child("controlBattlePassCurrentTopItem", pinned.GetGameObject(), {0, -4}, {kColumnWidth, kColumn.y});
    auto& topColumn = top.AddComponent<UI::ControlBattlePassRewardSlot>();
    // The pinned column is a finished part of the popup and not a copy of the template, so it
    // exists before any reward data arrives.
    BuildRewardColumn(top, topColumn);
    popup.controlBattlePassCurrentTopItem = &topColumn;

    engine::GameObject& templates = UI::Child("Templates", root, {0, 0}, {1, 1});
    // The holder is inactive, so the template beneath it is never drawn. As a child of root, the
    // template also lives as long as the popup that points to it.
    templates.SetActive(false);
    engine::Ref<engine::GameObject> columnTemplate = engine::Build("ControlBattlePassRewardSlot", BuildRewardColumnTemplate, &templates);
    popup.RewardSlotTemplate = columnTemplate->GetComponent<UI::ControlBattlePassRewardSlot>();

    // The foot: the pass missions and claim-all.
    popup.ButtonBattlePassMission =
        &UI::ChildButton("ButtonBattlePassMission", main, {-380, -318}, {260, 60}, "word.battlepassmission", ButtonStyle::Secondary);
    popup.ButtonGetAll = &UI::ChildButton("ButtonGetAll", main, {440, -318}, {240, 60}, "", ButtonStyle::Gold);
    // The caption is a text of its own under the button, so that the popup has a pointer to it and
    // can restyle it.
    popup.TextGetAll = &UI::Localized(UI::ChildText("TextGetAll", popup.ButtonGetAll->GetGameObject(), {0, 0}, {220, 44}, TextRole::Body),
                                      "popup.mission.receiveall");

    popup.ButtonBack = &UI::ChildIconButton("ButtonBack", backGroup, {0, 0}, {64, 64}, "sprite/icon/back", ButtonStyle::Quiet);

    // The order is fixed by the names: entry 0 drives main, 1 the ground group and 2 the back
    // button. Each object has to get the clip of its own index.
    popup.AnimationUiList = {&PassClip(main, UI::PopupBattlePass::AnimationUiNames[0]), &PassClip(bg, UI::PopupBattlePass::AnimationUiNames[1]),
                             &PassClip(backGroup, UI::PopupBattlePass::AnimationUiNames[2])};

    // Made last so that it lies over everything else. The clear image draws nothing visible but
    // still takes the touches, which keeps them from the buttons below while the blocker is
    // active. It starts inactive.
    engine::GameObject& blocker = UI::Child("ControlPreventTouch", root, {0, 0}, {0, 0});
    engine::RectTransformOf(blocker)->Stretch();
    blocker.AddComponent<engine::Image>().color = engine::Color::Clear();
    popup.ControlPreventTouch = &blocker.AddComponent<UI::ControlPreventTouch>();
    blocker.SetActive(false);
}

void BuildBattlePassBuyExp(engine::GameObject& root, UI::PopupBattlePassBuyExp& popup) {
    constexpr engine::Vector2 kFrame{640, 420};
    engine::GameObject& frame = UI::ChildPanel("RectMain", root, {0, 0}, kFrame, PanelStyle::Popup).GetGameObject();
    UI::ChildCaption("TextTitle", frame, {0, 166}, {560, 48}, "popup.battlepass.buyexp.title", TextRole::Title).color = Palette::Gold;

    // Builds one level plate with its caption and returns the number text, so both plates share a
    // layout and differ only in name, x and caption. The plates cover -210 to -50 and 50 to 210,
    // which leaves a gap of 100 for the arrow of 40.
    const auto level = [&frame](const char* name, float x, const char* captionKey) {
        engine::Image& plate = UI::ChildPanel(name, frame, {x, 70}, {160, 100}, PanelStyle::Inset);
        UI::ChildCaption("TextCaption", plate.GetGameObject(), {0, 28}, {150, 26}, captionKey, TextRole::Caption);
        auto& text = UI::ChildText("TextLevel", plate.GetGameObject(), {0, -12}, {150, 48}, TextRole::Heading, Palette::Mint);
        text.fontStyle = engine::FontStyle::Bold;
        return &text;
    };
    popup.TextCurrentLevel = level("RectCurrentLevel", -130, "popup.battlepass.level");
    UI::ChildIcon("ImageArrow", frame, {0, 70}, {40, 40}, "sprite/icon/play", Palette::Mist);
    popup.TextNextLevel = level("RectNextLevel", 130, "popup.battlepass.nextlevel");

    // The captions are right-aligned and end at -120 + 110 = -10, while the values are
    // left-aligned and start just past the middle. The pairs stay together whatever the length of
    // the translated caption or the number.
    UI::ChildCaption("TextPointCaption", frame, {-120, -32}, {220, 30}, "popup.battlepass.exp", TextRole::Label).alignment = engine::TextAnchor::MiddleRight;
    popup.TextPoint = &UI::ChildText("TextPoint", frame, {80, -32}, {160, 34}, TextRole::Body);
    popup.TextPoint->alignment = engine::TextAnchor::MiddleLeft;
    UI::ChildCaption("TextCostCaption", frame, {-120, -76}, {220, 30}, "popup.battlepass.cost", TextRole::Label).alignment = engine::TextAnchor::MiddleRight;
    UI::ChildIcon("ImageFragment", frame, {20, -76}, {32, 32}, "sprite/itemicon/itemicon_fragment");
    // Starts at 110 - 70 = 40, just right of the fragment icon, which covers 4 to 36. A larger
    // icon would run into the number.
    popup.TextCost = &UI::ChildText("TextCost", frame, {110, -76}, {140, 34}, TextRole::Body, Palette::Gold);
    popup.TextCost->alignment = engine::TextAnchor::MiddleLeft;

    popup.ButtonClose = &UI::ChildButton("ButtonClose", frame, {-130, -160}, {220, 60}, "word.close", ButtonStyle::Secondary);
    popup.ButtonBuy = &UI::ChildButton("ButtonBuy", frame, {130, -160}, {220, 60}, "popup.battlepass.buyexp.buy", ButtonStyle::Gold);
}

}  // namespace

// Pairs each popup type with the builder that fills its fields; a builder has to take the same
// popup type it is registered for.
void RegisterBattlePassTemplates(engine::TemplateRegistry& registry) {
    UI::PopupManager::RegisterPopupTemplate<UI::PopupBattlePass>(registry, BuildBattlePass, VodiVoza::UI::IndicatorFlags::VISIBLE_CURRENCY_ALL_INDICATOR);
    UI::PopupManager::RegisterPopupTemplate<UI::PopupBattlePassBuyExp>(registry, BuildBattlePassBuyExp,
                                                                       VodiVoza::UI::IndicatorFlags::VISIBLE_CURRENCY_ALL_INDICATOR);
}

}  // namespace Tonvale::Missions
