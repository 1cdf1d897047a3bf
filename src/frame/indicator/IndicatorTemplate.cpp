/*
 * Builds the object trees of the top bar and the mission panel in code, and hands the created
 * parts to the control components through their reference fields. Small helpers place a rectangle
 * and put a frame, picture or text on it; the part builders combine them and store the results.
 * Nothing here reads user data: amounts, names and ratings are left for the controls to fill in.
 * Siblings are created from back to front, so the order of calls also decides what covers what.
 */
#include "frame/indicator/IndicatorTemplate.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "frame/indicator/ControlAquaLevelImage.h"
#include "frame/assets/ControlAddressableImageLoader.h"
#include "frame/indicator/ControlCurrencyDarkmatterSlot.h"
#include "frame/indicator/ControlCurrencyEnergyGreenSlot.h"
#include "frame/indicator/ControlCurrencyFragmentSlot.h"
#include "frame/indicator/ControlCurrencyMultiPurposeSlot.h"
#include "frame/indicator/ControlCurrencyVeziraDovovaSlot.h"
#include "frame/indicator/ControlIndicatorCurrency.h"
#include "frame/indicator/ControlIndicatorMission.h"
#include "frame/indicator/ControlIndicatorUserProfile.h"
#include "frame/indicator/ControlUserProfile.h"
#include "frame/popups/Indicator.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::UI {

namespace {

constexpr float kBarHeight = 52.0f;
// The x offsets of the fixed slots in BuildCurrencyPart are worked out by hand from this width, so
// a change here means changing them too.
constexpr engine::Vector2 kSlotSize{128.0f, 36.0f};
const engine::Color kSlotColor = Palette::Ink.WithAlpha(0.85f);
const engine::Color kPlusColor = Palette::Mint;

// An object anchored at `anchor` of its parent with its pivot at the same point.
engine::GameObject& IndicatorRect(engine::GameObject& parent, const std::string& name, engine::Vector2 anchor,
                                  engine::Vector2 position, engine::Vector2 size) {
    auto object = engine::GameObject::CreateUI(name, &parent);
    engine::RectTransform& rect = *engine::RectTransformOf(*object);
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    // With the pivot on the anchor, a position is the gap between matching edges: anchor {1, 0.5}
    // with x = -8 puts the object's right edge 8 units inside its parent's right edge.
    rect.SetPivot(anchor);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return *object;
}

// A box of the theme's small frame, tinted.
engine::GameObject& IndicatorBox(engine::GameObject& parent, const std::string& name, engine::Vector2 anchor,
                                 engine::Vector2 position, engine::Vector2 size, engine::Color color) {
    engine::GameObject& object = IndicatorRect(parent, name, anchor, position, size);
    Theme::ApplyFrame(object.AddComponent<engine::Image>(), {"sprite/ui/frame_small", color, Palette::Text});
    return object;
}

// A picture of the content by key, tinted, kept to its shape.
CImage& IndicatorPicture(engine::GameObject& parent, const std::string& name, engine::Vector2 anchor, engine::Vector2 position,
                         engine::Vector2 size, std::string_view key, engine::Color color = engine::Color::White()) {
    auto& image = IndicatorRect(parent, name, anchor, position, size).AddComponent<CImage>();
    image.SetSprite(Theme::Picture(key));
    image.preserveAspect = true;
    image.color = color;
    // Pictures take no taps, so one lying on a button leaves the tap to the button's own box.
    image.raycastTarget = false;
    return image;
}

// A text that takes no taps; its string and, unless the caller sets one, its colour are left as
// the component has them.
CRichText& IndicatorText(engine::GameObject& parent, const std::string& name, engine::Vector2 anchor, engine::Vector2 position,
                         engine::Vector2 size, int32_t fontSize, engine::TextAnchor alignment) {
    auto& text = IndicatorRect(parent, name, anchor, position, size).AddComponent<CRichText>();
    text.fontSize = fontSize;
    text.alignment = alignment;
    text.raycastTarget = false;
    return text;
}

// A caption at a box's left, between its icons and its numbers, from the localisation table.
void IndicatorCaption(engine::GameObject& box, const char* key) {
    // Clear of the right-aligned numbers; a longer word shrinks.
    CRichText& caption = IndicatorText(box, "Caption", {0.0f, 0.5f}, {24.0f, 0.0f}, {70.0f, 18.0f}, 11, engine::TextAnchor::MiddleLeft);
    caption.color = Palette::Mist;
    // The font size starts at 11 and 9 is the limit given for shrinking. The caption's left edge
    // at 24 clears the level badges of the rating rows, which end at 4 + 18 = 22.
    SizedToFit(Localized(caption, key), 9);
}

// The parts every slot has: the box that takes the tap, the currency's icon at the left, the amount, the plus marker.
void IndicatorSlotParts(engine::GameObject& slot, ControlCurrencySlotBase& control, std::string_view icon) {
    auto& box = slot.AddComponent<engine::Image>();
    auto& button = slot.AddComponent<CButton>();
    Theme::ApplyButton(button, box, nullptr, ButtonStyle::Secondary);
    // Sprite and tint are set after ApplyButton, so they hold over whatever the button style puts
    // on the same image.
    box.SetSprite(Theme::Picture("sprite/ui/frame_small"));
    box.color = kSlotColor;
    // A faint rim, so the box shows on the darkest grounds too.
    engine::GameObject& rim = IndicatorRect(slot, "Rim", {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    // The centre anchor and zero size above are only placeholders; stretching makes the rim follow
    // the slot's own size.
    engine::RectTransformOf(rim)->Stretch();
    auto& rimImage = rim.AddComponent<engine::Image>();
    Theme::ApplyFrame(rimImage, {"sprite/ui/frame_line", Palette::Line.WithAlpha(0.45f), Palette::Text});
    // The rim covers the whole slot, so it must let taps through to the box behind it.
    rimImage.raycastTarget = false;
    control.ButtonObtain = &button;
    control.ImageItemIcon = &IndicatorPicture(slot, "ImageItemIcon", {0.0f, 0.5f}, {4.0f, 0.0f}, {30.0f, 30.0f}, icon);
    // The right edge stops 18 units short of the slot's edge, because the plus marker takes up 3
    // to 15 units from that edge.
    control.TextItemAmount =
        &IndicatorText(slot, "TextItemAmount", {1.0f, 0.5f}, {-18.0f, 0.0f}, {80.0f, 30.0f}, 18, engine::TextAnchor::MiddleRight);
    control.TextItemAmount->fontStyle = engine::FontStyle::Bold;
    auto& plus = IndicatorPicture(slot, "RectPlus", {1.0f, 0.5f}, {-3.0f, 0.0f}, {12.0f, 12.0f}, "sprite/icon/plus", kPlusColor);
    control.RectPlus = engine::RectTransformOf(plus.GetGameObject());
}

// Slot must be a component that derives from ControlCurrencySlotBase, since IndicatorSlotParts
// fills the fields of that base. The x given is the distance of the slot's right edge from the
// parent's right edge, so it is negative for a slot inside the part.
template <class Slot>
Slot& IndicatorFixedSlot(engine::GameObject& parent, const std::string& name, float x, std::string_view icon) {
    engine::GameObject& object = IndicatorRect(parent, name, {1.0f, 0.5f}, {x, 0.0f}, kSlotSize);
    auto& slot = object.AddComponent<Slot>();
    IndicatorSlotParts(object, slot, icon);
    return slot;
}

// The extra slot that the part clones: the icon comes from the item's picture, with the time left below.
void BuildMultiPurposeSlot(engine::GameObject& object) {
    // The transform is added and set by hand here, because this function receives a bare object
    // from engine::Build instead of going through IndicatorRect. No position is set: the layout
    // row places the clones.
    engine::RectTransform& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchorMin({1.0f, 0.5f});
    rect.SetAnchorMax({1.0f, 0.5f});
    rect.SetPivot({1.0f, 0.5f});
    rect.SetSizeDelta(kSlotSize);
    auto& slot = object.AddComponent<ControlCurrencyMultiPurposeSlot>();
    IndicatorSlotParts(object, slot, "sprite/ui/badge");
    auto& loader = slot.ImageItemIcon->GetGameObject().AddComponent<ControlAddressableImageLoader>();
    loader.ImageSelf = slot.ImageItemIcon;
    slot.ControlAddressableImageLoader = &loader;
    engine::GameObject& expire =
        IndicatorBox(object, "RectExpireDate", {0.5f, 0.0f}, {0.0f, -14.0f}, {120.0f, 16.0f}, Palette::Ink.WithAlpha(0.8f));
    slot.RectExpireDate = engine::RectTransformOf(expire);
    slot.TextExpireDate = &IndicatorText(expire, "TextExpireDate", {0.5f, 0.5f}, {0.0f, 0.0f}, {120.0f, 20.0f}, 12,
                                         engine::TextAnchor::MiddleCenter);
    // Starts hidden, so a slot shows no expiry box until its control turns it on.
    expire.SetActive(false);
}

// Lays out the part from right to left: the settings button, four fixed slots, then the row for
// extra slots. The control's fields are filled along the way, and the finished part is given to
// the indicator at the end.
void BuildCurrencyPart(engine::GameObject& bar, Indicator& indicator) {
    // The part itself draws nothing: each slot has its own frame, so a slot the flags hide leaves no box.
    engine::GameObject& right = IndicatorBox(bar, "ControlIndicatorCurrency", {1.0f, 1.0f}, {-8.0f, -6.0f},
                                             {640.0f, kBarHeight}, engine::Color::Clear());
    auto& currency = right.AddComponent<ControlIndicatorCurrency>();
    engine::GameObject& setting = IndicatorBox(right, "RectSetting", {1.0f, 0.5f}, {-8.0f, 0.0f}, {38.0f, 38.0f}, Palette::Raised);
    currency.RectSetting = &setting;
    auto& settingButton = setting.AddComponent<CButton>();
    // The button tints its target graphic by state, so it needs the image that IndicatorBox has
    // already put on the same object.
    settingButton.targetGraphic = setting.GetComponent<engine::Image>();
    settingButton.colors = Theme::StateColors();
    IndicatorPicture(setting, "Icon", {0.5f, 0.5f}, {0.0f, 0.0f}, {28.0f, 28.0f}, "sprite/icon/settings", Palette::Text)
        .GetRectTransform()->SetPivot({0.5f, 0.5f});
    currency.ButtonSetting = &settingButton;

    // The settings button covers 8 to 46 units from the right edge, so the first slot starts at
    // 52. Each next slot is 128 + 8 = 136 further left: 188, 324, 460. The last one ends at 588,
    // and the row of extra slots starts 8 beyond it, at 596.
    auto& energy = IndicatorFixedSlot<ControlCurrencyVeziraDovovaSlot>(right, "ControlCurrencyVeziraDovova", -52.0f,
                                                                       "sprite/itemicon/itemicon_veziradovova");
    // Anchored to the slot's bottom edge with a negative y, so the time hangs below the box
    // instead of taking room from the amount.
    energy.TextRemainTime = &IndicatorText(energy.GetGameObject(), "TextRemainTime", {0.5f, 0.0f}, {0.0f, -16.0f},
                                           {80.0f, 20.0f}, 12, engine::TextAnchor::MiddleCenter);
    currency.ControlCurrencyVeziraDovova = &energy;
    currency.ControlCurrencyEnergyGreen = &IndicatorFixedSlot<ControlCurrencyEnergyGreenSlot>(
        right, "ControlCurrencyEnergyGreen", -188.0f, "sprite/itemicon/itemicon_energy.green");
    currency.ControlCurrencyDarkmatter = &IndicatorFixedSlot<ControlCurrencyDarkmatterSlot>(
        right, "ControlCurrencyDarkmatter", -324.0f, "sprite/itemicon/itemicon_darkmatter");
    auto& fragment = IndicatorFixedSlot<ControlCurrencyFragmentSlot>(right, "ControlCurrencyFragment", -460.0f,
                                                                     "sprite/itemicon/itemicon_fragment");
    // The bottom edge lies 26 below the slot and the box is 24 high, so its top leaves a gap of 2
    // under the slot. It is a child of the fragment slot and is therefore hidden along with it.
    engine::GameObject& hard = IndicatorBox(fragment.GetGameObject(), "RectFragmentHard", {0.5f, 0.0f}, {0.0f, -26.0f},
                                            {kSlotSize.x, 24.0f}, kSlotColor);
    fragment.RectFragmentHard = engine::RectTransformOf(hard);
    fragment.TextFragmentHardAmount = &IndicatorText(hard, "TextFragmentHardAmount", {1.0f, 0.5f}, {-16.0f, 0.0f},
                                                     {100.0f, 22.0f}, 14, engine::TextAnchor::MiddleRight);
    currency.ControlCurrencyFragment = &fragment;

    // The extra slots line up to the left of the fixed ones, the newest first.
    engine::GameObject& content = IndicatorRect(right, "RectCurrencyContent", {1.0f, 0.5f}, {-596.0f, 0.0f}, {560.0f, kSlotSize.y});
    auto& row = content.AddComponent<engine::HorizontalLayoutGroup>();
    // Right alignment keeps a row of few slots next to the fixed ones instead of at the far end.
    row.childAlignment = engine::TextAnchor::MiddleRight;
    row.spacing = 8.0f;
    // The layout neither resizes nor spreads its children, so each clone keeps the size that
    // BuildMultiPurposeSlot gave it.
    row.childControlWidth = false;
    row.childControlHeight = false;
    row.childForceExpandWidth = false;
    row.childForceExpandHeight = false;
    currency.RectCurrencyContent = engine::RectTransformOf(content);
    // The template hangs under the part and not under the row, so the layout does not count it as
    // a slot, and it is switched off so that it is not drawn itself. It must stay alive for as
    // long as the control clones from it.
    engine::Ref<engine::GameObject> slotTemplate = engine::Build("ControlCurrencyMultiPurposeSlot", BuildMultiPurposeSlot, &right);
    slotTemplate->SetActive(false);
    currency.MultiPurposeSlotTemplate = slotTemplate->GetComponent<ControlCurrencyMultiPurposeSlot>();
    indicator.ControlIndicatorCurrency = &currency;
    indicator.RectRight = engine::RectTransformOf(right);
}

// Two components share the left object: one holds the boxes and the button, the other holds the
// texts and places that show the user's data. The profile box covers 6 to 206 units and the rating
// box 214 to 374 of the part's 380.
void BuildProfilePart(engine::GameObject& bar, Indicator& indicator) {
    engine::GameObject& left = IndicatorBox(bar, "ControlIndicatorUserProfile", {0.0f, 1.0f}, {8.0f, -6.0f},
                                            {380.0f, kBarHeight}, engine::Color::Clear());
    auto& part = left.AddComponent<ControlIndicatorUserProfile>();
    auto& drawing = left.AddComponent<ControlUserProfile>();
    part.ControlUserProfile = &drawing;

    engine::GameObject& profile = IndicatorBox(left, "RectUserProfile", {0.0f, 0.5f}, {6.0f, 0.0f}, {200.0f, 40.0f}, Palette::Raised);
    part.RectUserProfile = &profile;
    auto& button = profile.AddComponent<CButton>();
    button.targetGraphic = profile.GetComponent<engine::Image>();
    button.colors = Theme::StateColors();
    // Where the profile's icon stands until its picture loads: a player's silhouette on a disc, both
    // within the round icon that covers them.
    IndicatorPicture(profile, "IconBack", {0.0f, 0.5f}, {5.0f, 0.0f}, {30.0f, 30.0f}, "sprite/ui/badge", Palette::Deep);
    IndicatorPicture(profile, "IconSilhouette", {0.0f, 0.5f}, {10.0f, 0.0f}, {20.0f, 20.0f}, "sprite/icon/home_friend", Palette::Mist);
    part.ButtonUserProfile = &button;
    // The border lies over the icon; both are filled by the profile's templates.
    drawing.RectIcon = engine::RectTransformOf(IndicatorRect(profile, "RectIcon", {0.0f, 0.5f}, {4.0f, 0.0f}, {32.0f, 32.0f}));
    drawing.RectBorder = engine::RectTransformOf(IndicatorRect(profile, "RectBorder", {0.0f, 0.5f}, {2.0f, 0.0f}, {36.0f, 36.0f}));
    // Level and nickname both start at 42, clear of the border, which ends at 2 + 36 = 38; the
    // level hangs from the top edge and the name stands on the bottom edge.
    drawing.TextPerformerLevel =
        &IndicatorText(profile, "TextPerformerLevel", {0.0f, 1.0f}, {42.0f, 0.0f}, {60.0f, 22.0f}, 14, engine::TextAnchor::MiddleLeft);
    drawing.TextPerformerLevel->color = Palette::Gold;
    drawing.TextNickname =
        &IndicatorText(profile, "TextNickname", {0.0f, 0.0f}, {42.0f, 0.0f}, {150.0f, 24.0f}, 16, engine::TextAnchor::MiddleLeft);
    drawing.TextNickname->fontStyle = engine::FontStyle::Bold;
    // An empty place at the top right corner for the title decoration, which stretches to whatever
    // size is set here.
    drawing.RectTitle = engine::RectTransformOf(IndicatorRect(profile, "RectTitle", {1.0f, 1.0f}, {-4.0f, -1.0f}, {108.0f, 22.0f}));

    engine::GameObject& rating = IndicatorBox(left, "RectAstralRating", {1.0f, 0.5f}, {-6.0f, 0.0f}, {160.0f, 40.0f}, Palette::Raised);
    IndicatorCaption(rating, "caption.rating");
    part.RectAstralRating = &rating;
    // Each row: the level's badge, the finger mode's mark before the figure (a level 0 has no badge), the figure.
    auto ratingRow = [&](const char* name, float y, std::string_view finger, engine::Ref<engine::RectTransform>& area,
                         engine::Ref<CRichText>& text, engine::Ref<ControlAquaLevelImage>& badge) {
        engine::GameObject& row = IndicatorRect(rating, name, {0.0f, 1.0f}, {0.0f, y}, {160.0f, 20.0f});
        area = engine::RectTransformOf(row);
        IndicatorPicture(row, "ImageFingerMode", {0.0f, 0.5f}, {92.0f, 0.0f}, {14.0f, 14.0f}, finger);
        text = &IndicatorText(row, "Text", {1.0f, 0.5f}, {-6.0f, 0.0f}, {100.0f, 24.0f}, 16, engine::TextAnchor::MiddleRight);
        auto& image = IndicatorRect(row, "ControlAquaLevelImage", {0.0f, 0.5f}, {4.0f, 0.0f}, {18.0f, 18.0f})
                          .AddComponent<ControlAquaLevelImage>();
        image.raycastTarget = false;
        badge = &image;
    };
    // The marks come from constants of ControlUserProfile, so the picture keys are kept in that
    // class and not repeated here.
    ratingRow("RectThumbAstralRating", 0.0f, ControlUserProfile::ThumbRatingMark, drawing.RectThumbAstralRating,
              drawing.TextThumbAstralRating, drawing.ControlAquaLevelThumb);
    ratingRow("RectMultiAstralRating", -20.0f, ControlUserProfile::MultiRatingMark, drawing.RectMultiAstralRating,
              drawing.TextMultiAstralRating, drawing.ControlAquaLevelMulti);
    indicator.ControlIndicatorUserProfile = &part;
}

}  // namespace

// The panel's own transform, the tab that opens it, the periodic button and the title are made
// here, while the mission list stays an empty rectangle. The control component is added first
// because its closed position is needed to place the panel.
void BuildIndicatorMission(engine::GameObject& panel) {
    auto& mission = panel.AddComponent<ControlIndicatorMission>();
    // The caller's object may already have a rectangle transform; it is reused, and one is added
    // only when there is none.
    engine::RectTransform* existing = engine::RectTransformOf(panel);
    engine::RectTransform& self = existing ? *existing : panel.AddComponent<engine::RectTransform>();
    self.SetAnchorMin({0.0f, 0.5f});
    self.SetAnchorMax({0.0f, 0.5f});
    self.SetPivot({0.0f, 0.5f});
    self.SetSizeDelta({386.0f, 300.0f});
    // The closed position is defined by the mission control, so the panel starts exactly where
    // that control's closed value puts it.
    self.SetAnchoredPosition(mission.CloseTransformValue);
    Theme::ApplyPanel(panel.AddComponent<engine::Image>(), PanelStyle::Screen);
    mission.RectSelf = &self;

    // The tab is 40 wide and pushed 40 past the panel's right edge, so it lies wholly outside and
    // can still be seen and tapped while the panel is shut.
    engine::GameObject& open = IndicatorBox(panel, "ButtonOpen", {1.0f, 0.5f}, {40.0f, 0.0f}, {40.0f, 80.0f}, kSlotColor);
    auto& openButton = open.AddComponent<CButton>();
    openButton.targetGraphic = open.GetComponent<engine::Image>();
    mission.ButtonOpen = &openButton;
    mission.ImageOpen = &IndicatorPicture(open, "ImageOpen", {0.5f, 0.5f}, {0.0f, 0.0f}, {22.0f, 22.0f}, "sprite/icon/home_mission", kPlusColor);
    // The offset of 4 on both axes lets the notice dot stick out over the tab's corner.
    mission.ImageNotice = &IndicatorPicture(open, "ImageNotice", {1.0f, 1.0f}, {4.0f, 4.0f}, {14.0f, 14.0f}, "sprite/ui/badge", Palette::Danger);

    engine::GameObject& periodic = IndicatorBox(panel, "ButtonPeriodic", {0.0f, 1.0f}, {8.0f, -8.0f}, {120.0f, 32.0f}, Palette::Raised);
    auto& periodicButton = periodic.AddComponent<CButton>();
    periodicButton.targetGraphic = periodic.GetComponent<engine::Image>();
    mission.ButtonPeriodic = &periodicButton;
    mission.ImageNoticePeriodic = &IndicatorPicture(periodic, "ImageNoticePeriodic", {1.0f, 1.0f}, {0.0f, 0.0f}, {12.0f, 12.0f},
                                                    "sprite/ui/badge", Palette::Danger);
    // Same corner, offset and width as the periodic button, but 4 high and created later, so it
    // shows as a strip along the button's top edge.
    mission.RectCurrentMission = engine::RectTransformOf(
        IndicatorBox(panel, "RectCurrentMission", {0.0f, 1.0f}, {8.0f, -8.0f}, {120.0f, 4.0f}, kPlusColor));
    // The button above ends 8 + 32 = 40 below the top edge, so the title at 46 clears it by 6.
    mission.TextTitle = &IndicatorText(panel, "TextTitle", {0.5f, 1.0f}, {0.0f, -46.0f}, {360.0f, 24.0f}, 18,
                                       engine::TextAnchor::MiddleCenter);
    // The list reaches 8 + 220 = 228 up from the bottom, and the title's lower edge is at 300 - 46
    // - 24 = 230, so making either taller would make them overlap.
    mission.RectPeriodicMission = engine::RectTransformOf(IndicatorRect(panel, "RectPeriodicMission", {0.5f, 0.0f}, {0.0f, 8.0f},
                                                                        {370.0f, 220.0f}));
}

void BuildIndicatorBar(engine::GameObject& bar) {
    // The indicator must exist first, since both part builders write their results into it. Each
    // call adds a new set of parts, so a bar is built once.
    auto& indicator = bar.AddComponent<Indicator>();
    BuildCurrencyPart(bar, indicator);
    BuildProfilePart(bar, indicator);
}

}  // namespace Tonvale::UI
