/*
 * Builds the co-op event's popup and its event page in code and registers both as templates. Small
 * helpers make the framed boxes, texts, slots, gauges and profile blocks; the page, the ranking
 * row and the popup are put together from them. The builders store references to the parts they
 * create in the page, row or popup component, which is how that component reaches them later.
 * Positions are centres relative to the parent unless a pivot is changed. Creation order matters
 * where objects overlap, because later siblings draw on top.
 */
#include "features/events/CoopEventTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "features/events/ControlAllPlayerCoopBannerBase.h"
#include "features/events/PopupAllPlayerCoopPointGatheringEvent.h"
#include "frame/indicator/ControlUserProfile.h"
#include "frame/localisation/L.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupManager.h"
#include "frame/util/Util.h"
#include "ui/kit/items/ControlItem.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/ControlLoading.h"
#include "ui/kit/widgets/ControlPreventTouch.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::UI {

namespace {

// Used for the page's root and for the popup's RectEvent area, so a page centred there fits
// exactly.
constexpr engine::Vector2 kCoopPageSize{1060, 540};
// Side of a reward slot. The icon is 14 smaller, so 46, and the tick at 0.6 is 36. The fixed
// rewards stand 72 apart, which leaves 12 between slots.
constexpr float kCoopSlot = 60;

engine::GameObject& CoopBox(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size, std::string_view frame,
                            engine::Color color) {
    engine::GameObject& object = Child(name, parent, position, size);
    auto& image = object.AddComponent<engine::Image>();
    image.raycastTarget = false;
    Theme::ApplyFrame(image, {frame, color, Palette::Text});
    return object;
}

CRichText& CoopLeftText(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size, TextRole role,
                        engine::Color colour = Palette::Text) {
    // The position is the centre of the text's rectangle; MiddleLeft only moves the words inside
    // it. To start text at an edge, callers add half the width to that edge.
    CRichText& text = SizedToFit(ChildText(name, parent, position, size, role, colour), 10);
    text.alignment = engine::TextAnchor::MiddleLeft;
    return text;
}

CRichText& CoopCaption(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size, const char* key,
                       TextRole role = TextRole::Label) {
    CRichText& text = SizedToFit(ChildCaption(name, parent, position, size, key, role), 10);
    text.alignment = engine::TextAnchor::MiddleLeft;
    return text;
}

// A reward slot showing `picture`; its tooltip comes from the reward line the page gives it.
ControlItem& CoopSlot(const char* name, engine::GameObject& parent, engine::Vector2 position, std::string_view picture) {
    engine::GameObject& object = Child(name, parent, position, {kCoopSlot, kCoopSlot});
    auto& slot = object.AddComponent<ControlItem>();
    // Background, button and ControlItem share one object, so the whole 60 by 60 area can be
    // pressed. Icon and tick ignore raycasts so that they don't take the press from it.
    slot.ImageBackground = &object.AddComponent<CImage>();
    Theme::ApplyItemSlot(*slot.ImageBackground);
    slot.ButtonSelf = &object.AddComponent<CButton>();
    auto& icon = Child("ImageRewardItem", object, {0, 0}, {kCoopSlot - 14, kCoopSlot - 14}).AddComponent<CImage>();
    icon.SetSprite(Theme::Picture(picture));
    icon.preserveAspect = true;
    icon.raycastTarget = false;
    slot.ImageRewardItem = &icon;
    auto& done = Child("ImageComplete", object, {0, 0}, {kCoopSlot * 0.6f, kCoopSlot * 0.6f}).AddComponent<CImage>();
    done.SetSprite(Theme::Picture("sprite/ui/check"));
    done.color = Palette::Mint;
    done.raycastTarget = false;
    done.GetGameObject().SetActive(false);
    slot.ImageComplete = &done;
    return slot;
}

// A gauge: its track, a fill that grows from the left, and the count on its right.
engine::RectTransform& CoopGaugeFill(engine::GameObject& parent, const char* name, engine::Vector2 position, float width, engine::Color colour) {
    CoopBox("GaugeTrack", parent, position, {width, 20}, "sprite/ui/frame_pill", Palette::Ink);
    engine::GameObject& fill = CoopBox(name, parent, {position.x - width * 0.5f, position.y}, {width, 20}, "sprite/ui/frame_pill", colour);
    auto* rect = engine::RectTransformOf(fill);
    // With the pivot on the left end, a change of width grows or shrinks the bar to the right
    // only. The position is set again after the pivot, because it now means the left end and no
    // longer the middle.
    rect->SetPivot({0, 0.5f});
    rect->SetAnchoredPosition({position.x - width * 0.5f, position.y});
    return *rect;
}

// A profile block: icon, border, nickname (shown as typed, tags and all) and title.
ControlUserProfile& CoopProfile(engine::GameObject& parent, engine::Vector2 position, float width) {
    engine::GameObject& block = Child("ControlUserProfile", parent, position, {width, 72});
    auto& profile = block.AddComponent<ControlUserProfile>();
    // 36 is half the border's 72, so the border starts on the block's left edge. For a width of
    // 400, left is -164 and the border spans -200 to -128. The texts are 312 wide around 36, so
    // they run from -120 to 192, 8 away from the border and 8 short of the right edge.
    const float left = -width * 0.5f + 36;
    profile.RectIcon = engine::RectTransformOf(CoopBox("RectIcon", block, {left, 0}, {64, 64}, "sprite/ui/frame_inset", Palette::Raised));
    profile.RectBorder = engine::RectTransformOf(Child("RectBorder", block, {left, 0}, {72, 72}));
    CRichText& nickname = CoopLeftText("TextNickname", block, {left + 44 + (width - 88) * 0.5f, 14}, {width - 88, Theme::LineHeight(TextRole::Body)},
                                       TextRole::Body);
    nickname.supportRichText = false;
    profile.TextNickname = &nickname;
    profile.RectTitle = engine::RectTransformOf(Child("RectTitle", block, {left + 44 + (width - 88) * 0.5f, -20}, {width - 88, 24}));
    return profile;
}

void BuildCoopDedoPage(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().SetSizeDelta(kCoopPageSize);
    auto& page = root.AddComponent<ControlAllPlayerCoopBannerDedo>();
    // The left column: 560 wide around -240, so it runs from -520 to 40 on a page that spans -530
    // to 530.
    const float leftX = -240;
    const float leftW = 560;
    const float leftEdge = leftX - leftW * 0.5f;
    // Centre for something of the given width that should start on the column's left edge: 300
    // gives -520 + 150 = -370.
    const auto atLeft = [&](float width) { return leftEdge + width * 0.5f; };

    ChildIcon("ImageArt", root, {-455, 212}, {100, 76}, "sprite/events/coop_art");
    Localized(CoopLeftText("TextTitle", root, {atLeft(440) + 110, 226}, {440, Theme::LineHeight(TextRole::Title)}, TextRole::Title),
              "allplayercooppointgateringevent.title.coopevent.dedo");
    page.TextEventTime = &CoopLeftText("TextEventTime", root, {atLeft(440) + 110, 188}, {440, Theme::LineHeight(TextRole::Label)}, TextRole::Label, Palette::Mist);
    page.TextPlayEventTime =
        &CoopLeftText("TextPlayEventTime", root, {atLeft(440) + 110, 162}, {440, Theme::LineHeight(TextRole::Label)}, TextRole::Label, Palette::Mist);

    // The shared total and its reward steps.
    CoopCaption("CaptionEventGauge", root, {atLeft(300), 118}, {300, Theme::LineHeight(TextRole::Label)}, "popup.allplayercoop.totalpoint");
    page.TextEventGauge = &ChildText("TextEventGauge", root, {leftEdge + leftW - 130, 118}, {260, Theme::LineHeight(TextRole::Label)}, TextRole::Label, Palette::Gold);
    page.TextEventGauge->alignment = engine::TextAnchor::MiddleRight;
    // The shift by half the difference between MaxGauge and the column width cancels the half
    // width taken off inside CoopGaugeFill, so the bar's left end lands on -520 whatever MaxGauge
    // is.
    page.RectEventGauge = &CoopGaugeFill(root, "RectEventGauge", {leftX + (ControlAllPlayerCoopBannerDedo::MaxGauge - leftW) * 0.5f, 88},
                                         ControlAllPlayerCoopBannerDedo::MaxGauge, Palette::Mint);
    // Each slot sits in the middle of a fifth of the column: 560 / 5 = 112, with 56 as the first
    // middle, giving -464, -352, -240, -128 and -16.
    for (int i = 0; i < 5; ++i)
        page.EventRewardItemList.emplace_back(&CoopSlot("ControlItemEventReward", root, {leftEdge + 56 + i * 112.0f, 36}, "sprite/itemicon/itemicon_starbit.default"));

    // The second counter, its link and its rewards.
    CoopCaption("CaptionRTGauge", root, {atLeft(300), -20}, {300, Theme::LineHeight(TextRole::Label)}, "popup.allplayercoop.rtcount");
    page.TextRTGauge = &ChildText("TextRTGauge", root, {leftEdge + leftW - 130, -20}, {260, Theme::LineHeight(TextRole::Label)}, TextRole::Label, Palette::Sky);
    page.TextRTGauge->alignment = engine::TextAnchor::MiddleRight;
    CoopBox("RTGaugeTrack", root, {leftX, -50}, {leftW, 20}, "sprite/ui/frame_pill", Palette::Ink);
    // A filled plain bar inside the track: a sliced frame would lose its round ends when cut.
    auto& rtFill = Child("ImageRTGauge", root, {leftX, -50}, {leftW - 12, 10}).AddComponent<engine::Image>();
    // Unlike the total's gauge, this bar can keep its rectangle while the filled type cuts the
    // visible part horizontally. It is 12 narrower and 10 lower than its track, which leaves a rim
    // of 6 at the ends and 5 above and below.
    rtFill.color = Palette::Sky;
    rtFill.raycastTarget = false;
    rtFill.type = engine::Image::Type::Filled;
    rtFill.fillMethod = engine::Image::FillMethod::Horizontal;
    page.ImageRTGauge = &rtFill;
    // One slot and one label per threshold, so a slot's index in RTRewardItemList is also the
    // index of its required points. The spacing fits five in the column: a sixth would be centred
    // at 96, inside the right column.
    for (size_t i = 0; i < ControlAllPlayerCoopBannerDedo::RTRewardrequiredPoint.size(); ++i) {
        const float x = leftEdge + 56 + static_cast<float>(i) * 112.0f;
        page.RTRewardItemList.emplace_back(&CoopSlot("ControlItemRTReward", root, {x, -102}, "sprite/itemicon/itemicon_stardust.default"));
        ChildText("TextRTRequired", root, {x, -146}, {100, Theme::LineHeight(TextRole::Caption)}, TextRole::Caption, Palette::Mist)
            .SetText(L::Get("popup.allplayercoop.rtrequired", ControlAllPlayerCoopBannerDedo::RTRewardrequiredPoint[i]));
    }
    page.ButtonRTLink = &ChildButton("ButtonRTLink", root, {leftEdge + leftW - 80, -186}, {160, 40}, "popup.allplayercoop.rtlink", ButtonStyle::Quiet);

    page.ButtonGoPlayList = &ChildButton("ButtonGoPlayList", root, {leftEdge + 130, -236}, {250, 54}, "popup.allplayercoop.goplay", ButtonStyle::Primary);
    page.ButtonGoAdPlayList =
        &ChildButton("ButtonGoAdPlayList", root, {leftEdge + 400, -236}, {250, 54}, "popup.allplayercoop.goadplay", ButtonStyle::Secondary);

    // The first place, the player's points and the bonus.
    const float rightX = 290;
    // The right column: 440 wide around 290, from 70 to 510.
    const float rightW = 440;
    page.ButtonInfo = &ChildIconButton("ButtonInfo", root, {rightX + rightW * 0.5f - 28, 226}, {48, 48}, "sprite/icon/help", ButtonStyle::Quiet);
    engine::GameObject& bonus = Child("RectPointBonus", root, {rightX + rightW * 0.5f - 110, 226}, {84, 50});
    ChildIcon("ImageBonus", bonus, {0, 0}, {84, 50}, "sprite/events/coop_x2");
    page.RectPointBonus = engine::RectTransformOf(bonus);
    bonus.SetActive(false);

    engine::GameObject& rank = CoopBox("RectRank", root, {rightX, 130}, {rightW, 128}, "sprite/ui/frame", Palette::Raised);
    // RectRank1st and RectRankNone cover the same area. The first starts hidden, so until that is
    // changed the box shows the text for having no first place.
    engine::GameObject& first = Child("RectRank1st", rank, {0, 0}, {rightW, 128});
    CoopCaption("CaptionRank1st", first, {-rightW * 0.5f + 120, 44}, {220, Theme::LineHeight(TextRole::Label)}, "popup.allplayercoop.rank1st");
    page.ControlUserProfile1st = &CoopProfile(first, {0, -14}, rightW - 32);
    page.RectRank1st = engine::RectTransformOf(first);
    first.SetActive(false);
    engine::GameObject& none = Child("RectRankNone", rank, {0, 0}, {rightW, 128});
    SizedToFit(Localized(ChildText("TextRankNone", none, {0, 0}, {rightW - 40, 80}, TextRole::Body, Palette::Mist), "popup.allplayercoop.rank1st_none"), 12);
    page.RectRankNone = engine::RectTransformOf(none);

    CoopCaption("CaptionMyPoint", root, {rightX - rightW * 0.5f + 110, 42}, {220, Theme::LineHeight(TextRole::Body)}, "popup.allplayercoop.mypoint",
                TextRole::Body);
    page.TextMyPoint = &ChildText("TextMyPoint", root, {rightX + 90, 42}, {240, Theme::LineHeight(TextRole::Heading)}, TextRole::Heading, Palette::Gold);
    page.TextMyPoint->alignment = engine::TextAnchor::MiddleRight;

    CoopCaption("CaptionRewards", root, {rightX - rightW * 0.5f + 110, -6}, {220, Theme::LineHeight(TextRole::Label)}, "popup.allplayercoop.rewards");
    // Pairs slot fields of the page with their pictures. The loop below turns the order into grid
    // positions, and the line after it tints index 6, the premium ticket, which has the same
    // picture as index 3. An entry inserted before it would move the tint to another slot.
    const std::pair<engine::Ref<ControlItem>*, const char*> fixed[] = {
        {&page.ControlItemStickerMorefuwafuwachaos, "sprite/events/coop_reward_deco"},
        {&page.ControlItemTrack_m1llion_pp, "sprite/events/coop_reward_track"},
        {&page.ControlItemTrack_velmark_sprint_remix, "sprite/events/coop_reward_track"},
        {&page.ControlItemGachaBasic, "sprite/itemicon/itemicon_gachaticket.basic"},
        {&page.ControlItemTrack_black_region, "sprite/events/coop_reward_track"},
        {&page.ControlItemStickerFuwafuwachaos, "sprite/events/coop_reward_deco"},
        {&page.ControlItemGachaPremium, "sprite/itemicon/itemicon_gachaticket.basic"},
        {&page.ControlItemTrack_ojousama_no_bass_house, "sprite/events/coop_reward_track"},
        {&page.ControlItemDarkMatter, "sprite/itemicon/itemicon_darkmatter"},
        {&page.ControlItemFragement, "sprite/itemicon/itemicon_fragment"},
        {&page.ControlItemTrack_once_again_vip, "sprite/events/coop_reward_track"},
    };
    // Six to a row: x starts at 70 + 38 = 108 and goes up by 72, so index 7 lands in the second
    // row at 180, -124. Two rows hold 12; index 12 would fall on the same place as index 6.
    for (size_t i = 0; i < std::size(fixed); ++i) {
        const float x = rightX - rightW * 0.5f + 38 + static_cast<float>(i % 6) * 72.0f;
        const float y = i < 6 ? -54.0f : -124.0f;
        *fixed[i].first = &CoopSlot("ControlItemFixedReward", root, {x, y}, fixed[i].second);
    }
    (*fixed[6].first)->ImageRewardItem->color = Palette::Gold;
}

// The item is appended to RainkingItemList, so the order of calls is the order of the list;
// BuildPopupCoopEvent calls from the top row down.
void BuildCoopRankingRow(engine::GameObject& parent, float y, PopupAllPlayerCoopPointGatheringEvent& popup) {
    engine::GameObject& row = CoopBox("ControlAllPlayerCoopRankingItem", parent, {0, y}, {640, 76}, "sprite/ui/frame", Palette::Raised);
    auto& item = row.AddComponent<ControlAllPlayerCoopRankingItem>();
    item.TextRank = &ChildText("TextRank", row, {-286, 0}, {52, Theme::LineHeight(TextRole::Heading)}, TextRole::Heading, Palette::Gold);
    item.ControlUserProfile = &CoopProfile(row, {-50, 0}, 400);
    CoopCaption("CaptionScore", row, {196, 14}, {200, Theme::LineHeight(TextRole::Caption)}, "popup.allplayercoop.point", TextRole::Caption);
    item.TextScore = &CoopLeftText("TextScore", row, {196, -12}, {200, Theme::LineHeight(TextRole::Body)}, TextRole::Body, Palette::Text);
    popup.RainkingItemList.emplace_back(&item);
}

void BuildPopupCoopEvent(engine::GameObject& root, PopupAllPlayerCoopPointGatheringEvent& popup) {
    // It opens without the blinder: its own cover dims the whole screen behind it and takes its taps.
    engine::Image& scrim = ChildPanel("Scrim", root, {0, 0}, {1280, 720}, PanelStyle::Glass);
    // Stretch ties the cover to the root's size, in place of the 1280 by 720 it was created with.
    engine::RectTransformOf(scrim.GetGameObject())->Stretch();
    scrim.color = Palette::Scrim;
    engine::Image& main = ChildPanel("RectMain", root, {0, -10}, {1120, 640}, PanelStyle::Popup);
    popup.RectMain = engine::RectTransformOf(main.GetGameObject());
    engine::GameObject& area = Child("RectEvent", main.GetGameObject(), {0, -14}, kCoopPageSize);
    popup.RectEvent = engine::RectTransformOf(area);
    popup.ButtonClose = &ChildIconButton("ButtonClose", main.GetGameObject(), {524, 284}, {52, 52}, "sprite/icon/close", ButtonStyle::Quiet);
    popup.ButtonRanking = &ChildButton("ButtonRanking", main.GetGameObject(), {390, 284}, {180, 48}, "popup.allplayercoop.ranking", ButtonStyle::Gold);

    // Created after RectMain so that it covers it when shown; it starts inactive.
    engine::Image& ranking = ChildPanel("RectRanking", root, {0, -10}, {720, 600}, PanelStyle::Popup);
    engine::GameObject& board = ranking.GetGameObject();
    ChildCaption("TextRankingTitle", board, {0, 258}, {400, Theme::LineHeight(TextRole::Title)}, "popup.allplayercoop.ranking", TextRole::Title);
    popup.TextRankingMyPoint = &ChildText("TextRankingMyPoint", board, {0, 212}, {600, Theme::LineHeight(TextRole::Body)}, TextRole::Body, Palette::Gold);
    // Rows at 140, 54, -32, -118 and -204: a step of 86 with a height of 76 leaves 10 between
    // them.
    for (int i = 0; i < 5; ++i) BuildCoopRankingRow(board, 140.0f - i * 86.0f, popup);
    popup.ButtonRankingClose = &ChildIconButton("ButtonRankingClose", board, {322, 262}, {48, 48}, "sprite/icon/close", ButtonStyle::Quiet);
    popup.RectRanking = engine::RectTransformOf(board);
    board.SetActive(false);

    engine::Ref<engine::GameObject> loading = engine::Build("ControlLoading", BuildControlLoading, &root);
    popup.ControlLoading = loading->GetComponent<ControlLoading>();
    engine::GameObject& blocker = Child("ControlPreventTouch", root, {0, 0}, {1920, 1080});
    engine::RectTransformOf(blocker)->Stretch();
    // The image is invisible but gives the blocker a surface that taps can hit. Being the last
    // child, it lies over both panels and the loading indicator while it is active.
    blocker.AddComponent<engine::Image>().color = engine::Color::Clear();
    popup.CtrPreventTouch = &blocker.AddComponent<ControlPreventTouch>();
    blocker.SetActive(false);
}

}  // namespace

}  // namespace Tonvale::UI

namespace Tonvale::Events {

// The builders are in an unnamed namespace, so other translation units reach them through what is
// registered here. The popup is registered by its type, the page by a string key that a request
// has to match exactly.
void RegisterCoopEventTemplates(engine::TemplateRegistry& registry) {
    UI::PopupManager::RegisterPopupTemplate<UI::PopupAllPlayerCoopPointGatheringEvent>(registry, UI::BuildPopupCoopEvent,
                                                                                      VodiVoza::UI::IndicatorFlags::NONE);
    registry.Register("allplayercooppointgatheringevent_banner.coopevent.dedo", UI::BuildCoopDedoPage);
}

}  // namespace Tonvale::Events
