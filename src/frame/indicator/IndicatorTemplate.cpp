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
#include "ui/kit/widgets/CImage.h"

namespace Tonvale::UI {

namespace {

constexpr float kBarHeight = 52.0f;
constexpr engine::Vector2 kSlotSize{128.0f, 36.0f};
const engine::Color kSlotColor = engine::Color::FromBytes(16, 20, 34, 220);
const engine::Color kPlusColor = engine::Color::FromBytes(120, 230, 140);

// An object anchored at `anchor` of its parent with its pivot at the same point.
engine::GameObject& IndicatorRect(engine::GameObject& parent, const std::string& name, engine::Vector2 anchor,
                                  engine::Vector2 position, engine::Vector2 size) {
    auto object = engine::GameObject::CreateUI(name, &parent);
    engine::RectTransform& rect = *engine::RectTransformOf(*object);
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetPivot(anchor);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return *object;
}

// A coloured box.
engine::GameObject& IndicatorBox(engine::GameObject& parent, const std::string& name, engine::Vector2 anchor,
                                 engine::Vector2 position, engine::Vector2 size, engine::Color color) {
    engine::GameObject& object = IndicatorRect(parent, name, anchor, position, size);
    object.AddComponent<engine::Image>().color = color;
    return object;
}

CImage& IndicatorImage(engine::GameObject& parent, const std::string& name, engine::Vector2 anchor, engine::Vector2 position,
                       engine::Vector2 size, engine::Color color) {
    auto& image = IndicatorRect(parent, name, anchor, position, size).AddComponent<CImage>();
    image.color = color;
    image.raycastTarget = false;
    return image;
}

CRichText& IndicatorText(engine::GameObject& parent, const std::string& name, engine::Vector2 anchor, engine::Vector2 position,
                         engine::Vector2 size, int32_t fontSize, engine::TextAnchor alignment) {
    auto& text = IndicatorRect(parent, name, anchor, position, size).AddComponent<CRichText>();
    text.fontSize = fontSize;
    text.alignment = alignment;
    text.raycastTarget = false;
    return text;
}

// The parts every slot has: the box that takes the tap, the icon at the left, the amount, the plus marker.
void IndicatorSlotParts(engine::GameObject& slot, ControlCurrencySlotBase& control, engine::Color icon) {
    auto& box = slot.AddComponent<engine::Image>();
    box.color = kSlotColor;
    auto& button = slot.AddComponent<CButton>();
    button.targetGraphic = &box;
    control.ButtonObtain = &button;
    control.ImageItemIcon = &IndicatorImage(slot, "ImageItemIcon", {0.0f, 0.5f}, {4.0f, 0.0f}, {28.0f, 28.0f}, icon);
    control.TextItemAmount =
        &IndicatorText(slot, "TextItemAmount", {1.0f, 0.5f}, {-16.0f, 0.0f}, {80.0f, 30.0f}, 18, engine::TextAnchor::MiddleRight);
    auto& plus = IndicatorImage(slot, "RectPlus", {1.0f, 0.5f}, {-2.0f, 0.0f}, {10.0f, 10.0f}, kPlusColor);
    control.RectPlus = engine::RectTransformOf(plus.GetGameObject());
}

template <class Slot>
Slot& IndicatorFixedSlot(engine::GameObject& parent, const std::string& name, float x, engine::Color icon) {
    engine::GameObject& object = IndicatorRect(parent, name, {1.0f, 0.5f}, {x, 0.0f}, kSlotSize);
    auto& slot = object.AddComponent<Slot>();
    IndicatorSlotParts(object, slot, icon);
    return slot;
}

// The extra slot that the part clones: the icon comes from the item's picture, with the time left below.
void BuildMultiPurposeSlot(engine::GameObject& object) {
    engine::RectTransform& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchorMin({1.0f, 0.5f});
    rect.SetAnchorMax({1.0f, 0.5f});
    rect.SetPivot({1.0f, 0.5f});
    rect.SetSizeDelta(kSlotSize);
    auto& slot = object.AddComponent<ControlCurrencyMultiPurposeSlot>();
    IndicatorSlotParts(object, slot, engine::Color::White());
    auto& loader = slot.ImageItemIcon->GetGameObject().AddComponent<ControlAddressableImageLoader>();
    loader.ImageSelf = slot.ImageItemIcon;
    slot.ControlAddressableImageLoader = &loader;
    engine::GameObject& expire =
        IndicatorBox(object, "RectExpireDate", {0.5f, 0.0f}, {0.0f, -14.0f}, {120.0f, 16.0f}, engine::Color::FromBytes(8, 10, 20, 200));
    slot.RectExpireDate = engine::RectTransformOf(expire);
    slot.TextExpireDate = &IndicatorText(expire, "TextExpireDate", {0.5f, 0.5f}, {0.0f, 0.0f}, {120.0f, 20.0f}, 12,
                                         engine::TextAnchor::MiddleCenter);
    expire.SetActive(false);
}

void BuildCurrencyPart(engine::GameObject& bar, Indicator& indicator) {
    engine::GameObject& right = IndicatorBox(bar, "ControlIndicatorCurrency", {1.0f, 1.0f}, {-8.0f, -6.0f},
                                             {640.0f, kBarHeight}, engine::Color::FromBytes(8, 10, 20, 140));
    auto& currency = right.AddComponent<ControlIndicatorCurrency>();
    engine::GameObject& setting =
        IndicatorBox(right, "RectSetting", {1.0f, 0.5f}, {-8.0f, 0.0f}, {36.0f, 36.0f}, engine::Color::FromBytes(200, 200, 210));
    currency.RectSetting = &setting;
    auto& settingButton = setting.AddComponent<CButton>();
    settingButton.targetGraphic = setting.GetComponent<engine::Image>();
    currency.ButtonSetting = &settingButton;

    auto& energy = IndicatorFixedSlot<ControlCurrencyVeziraDovovaSlot>(right, "ControlCurrencyVeziraDovova", -52.0f,
                                                                       engine::Color::FromBytes(120, 200, 255));
    energy.TextRemainTime = &IndicatorText(energy.GetGameObject(), "TextRemainTime", {0.5f, 0.0f}, {0.0f, -16.0f},
                                           {80.0f, 20.0f}, 12, engine::TextAnchor::MiddleCenter);
    currency.ControlCurrencyVeziraDovova = &energy;
    currency.ControlCurrencyEnergyGreen = &IndicatorFixedSlot<ControlCurrencyEnergyGreenSlot>(
        right, "ControlCurrencyEnergyGreen", -188.0f, engine::Color::FromBytes(90, 220, 120));
    currency.ControlCurrencyDarkmatter = &IndicatorFixedSlot<ControlCurrencyDarkmatterSlot>(
        right, "ControlCurrencyDarkmatter", -324.0f, engine::Color::FromBytes(170, 110, 255));
    auto& fragment = IndicatorFixedSlot<ControlCurrencyFragmentSlot>(right, "ControlCurrencyFragment", -460.0f,
                                                                     engine::Color::FromBytes(255, 200, 60));
    engine::GameObject& hard = IndicatorBox(fragment.GetGameObject(), "RectFragmentHard", {0.5f, 0.0f}, {0.0f, -26.0f},
                                            {kSlotSize.x, 24.0f}, kSlotColor);
    fragment.RectFragmentHard = engine::RectTransformOf(hard);
    fragment.TextFragmentHardAmount = &IndicatorText(hard, "TextFragmentHardAmount", {1.0f, 0.5f}, {-16.0f, 0.0f},
                                                     {100.0f, 22.0f}, 14, engine::TextAnchor::MiddleRight);
    currency.ControlCurrencyFragment = &fragment;

    // The extra slots line up to the left of the fixed ones, the newest first.
    engine::GameObject& content = IndicatorRect(right, "RectCurrencyContent", {1.0f, 0.5f}, {-596.0f, 0.0f}, {560.0f, kSlotSize.y});
    auto& row = content.AddComponent<engine::HorizontalLayoutGroup>();
    row.childAlignment = engine::TextAnchor::MiddleRight;
    row.spacing = 8.0f;
    row.childControlWidth = false;
    row.childControlHeight = false;
    row.childForceExpandWidth = false;
    row.childForceExpandHeight = false;
    currency.RectCurrencyContent = engine::RectTransformOf(content);
    engine::Ref<engine::GameObject> slotTemplate = engine::Build("ControlCurrencyMultiPurposeSlot", BuildMultiPurposeSlot, &right);
    slotTemplate->SetActive(false);
    currency.MultiPurposeSlotTemplate = slotTemplate->GetComponent<ControlCurrencyMultiPurposeSlot>();
    indicator.ControlIndicatorCurrency = &currency;
    indicator.RectRight = engine::RectTransformOf(right);
}

void BuildProfilePart(engine::GameObject& bar, Indicator& indicator) {
    engine::GameObject& left = IndicatorBox(bar, "ControlIndicatorUserProfile", {0.0f, 1.0f}, {8.0f, -6.0f},
                                            {380.0f, kBarHeight}, engine::Color::FromBytes(8, 10, 20, 140));
    auto& part = left.AddComponent<ControlIndicatorUserProfile>();
    auto& drawing = left.AddComponent<ControlUserProfile>();
    part.ControlUserProfile = &drawing;

    engine::GameObject& profile =
        IndicatorBox(left, "RectUserProfile", {0.0f, 0.5f}, {6.0f, 0.0f}, {200.0f, 40.0f}, engine::Color::FromBytes(40, 46, 70));
    part.RectUserProfile = &profile;
    auto& button = profile.AddComponent<CButton>();
    button.targetGraphic = profile.GetComponent<engine::Image>();
    part.ButtonUserProfile = &button;
    // The border lies over the icon; both are filled by the profile's templates.
    drawing.RectIcon = engine::RectTransformOf(IndicatorRect(profile, "RectIcon", {0.0f, 0.5f}, {4.0f, 0.0f}, {32.0f, 32.0f}));
    drawing.RectBorder = engine::RectTransformOf(IndicatorRect(profile, "RectBorder", {0.0f, 0.5f}, {2.0f, 0.0f}, {36.0f, 36.0f}));
    drawing.TextPerformerLevel =
        &IndicatorText(profile, "TextPerformerLevel", {0.0f, 1.0f}, {42.0f, 0.0f}, {60.0f, 22.0f}, 14, engine::TextAnchor::MiddleLeft);
    drawing.TextNickname =
        &IndicatorText(profile, "TextNickname", {0.0f, 0.0f}, {42.0f, 0.0f}, {150.0f, 24.0f}, 16, engine::TextAnchor::MiddleLeft);
    drawing.RectTitle = engine::RectTransformOf(IndicatorRect(profile, "RectTitle", {1.0f, 1.0f}, {-4.0f, -2.0f}, {60.0f, 16.0f}));

    engine::GameObject& rating =
        IndicatorBox(left, "RectAstralRating", {1.0f, 0.5f}, {-6.0f, 0.0f}, {160.0f, 40.0f}, engine::Color::FromBytes(60, 40, 90));
    part.RectAstralRating = &rating;
    auto ratingRow = [&](const char* name, float y, engine::Ref<engine::RectTransform>& area, engine::Ref<CRichText>& text,
                         engine::Ref<ControlAquaLevelImage>& badge) {
        engine::GameObject& row = IndicatorRect(rating, name, {0.0f, 1.0f}, {0.0f, y}, {160.0f, 20.0f});
        area = engine::RectTransformOf(row);
        text = &IndicatorText(row, "Text", {1.0f, 0.5f}, {-6.0f, 0.0f}, {100.0f, 24.0f}, 16, engine::TextAnchor::MiddleRight);
        auto& image = IndicatorRect(row, "ControlAquaLevelImage", {0.0f, 0.5f}, {4.0f, 0.0f}, {18.0f, 18.0f})
                          .AddComponent<ControlAquaLevelImage>();
        image.raycastTarget = false;
        badge = &image;
    };
    ratingRow("RectThumbAstralRating", 0.0f, drawing.RectThumbAstralRating, drawing.TextThumbAstralRating, drawing.ControlAquaLevelThumb);
    ratingRow("RectMultiAstralRating", -20.0f, drawing.RectMultiAstralRating, drawing.TextMultiAstralRating, drawing.ControlAquaLevelMulti);
    indicator.ControlIndicatorUserProfile = &part;
}

}  // namespace

void BuildIndicatorMission(engine::GameObject& panel) {
    auto& mission = panel.AddComponent<ControlIndicatorMission>();
    engine::RectTransform* existing = engine::RectTransformOf(panel);
    engine::RectTransform& self = existing ? *existing : panel.AddComponent<engine::RectTransform>();
    self.SetAnchorMin({0.0f, 0.5f});
    self.SetAnchorMax({0.0f, 0.5f});
    self.SetPivot({0.0f, 0.5f});
    self.SetSizeDelta({386.0f, 300.0f});
    self.SetAnchoredPosition(mission.CloseTransformValue);
    panel.AddComponent<engine::Image>().color = engine::Color::FromBytes(16, 20, 34, 230);
    mission.RectSelf = &self;

    engine::GameObject& open = IndicatorBox(panel, "ButtonOpen", {1.0f, 0.5f}, {40.0f, 0.0f}, {40.0f, 80.0f}, kSlotColor);
    auto& openButton = open.AddComponent<CButton>();
    openButton.targetGraphic = open.GetComponent<engine::Image>();
    mission.ButtonOpen = &openButton;
    mission.ImageOpen = &IndicatorImage(open, "ImageOpen", {0.5f, 0.5f}, {0.0f, 0.0f}, {20.0f, 20.0f}, kPlusColor);
    mission.ImageNotice = &IndicatorImage(open, "ImageNotice", {1.0f, 1.0f}, {4.0f, 4.0f}, {12.0f, 12.0f},
                                          engine::Color::FromBytes(255, 80, 80));

    engine::GameObject& periodic =
        IndicatorBox(panel, "ButtonPeriodic", {0.0f, 1.0f}, {8.0f, -8.0f}, {120.0f, 32.0f}, engine::Color::FromBytes(40, 46, 70));
    auto& periodicButton = periodic.AddComponent<CButton>();
    periodicButton.targetGraphic = periodic.GetComponent<engine::Image>();
    mission.ButtonPeriodic = &periodicButton;
    mission.ImageNoticePeriodic = &IndicatorImage(periodic, "ImageNoticePeriodic", {1.0f, 1.0f}, {0.0f, 0.0f}, {10.0f, 10.0f},
                                                  engine::Color::FromBytes(255, 80, 80));
    mission.RectCurrentMission = engine::RectTransformOf(
        IndicatorBox(panel, "RectCurrentMission", {0.0f, 1.0f}, {8.0f, -8.0f}, {120.0f, 4.0f}, kPlusColor));
    mission.TextTitle = &IndicatorText(panel, "TextTitle", {0.5f, 1.0f}, {0.0f, -46.0f}, {360.0f, 24.0f}, 18,
                                       engine::TextAnchor::MiddleCenter);
    mission.RectPeriodicMission = engine::RectTransformOf(IndicatorRect(panel, "RectPeriodicMission", {0.5f, 0.0f}, {0.0f, 8.0f},
                                                                        {370.0f, 220.0f}));
}

void BuildIndicatorBar(engine::GameObject& bar) {
    auto& indicator = bar.AddComponent<Indicator>();
    BuildCurrencyPart(bar, indicator);
    BuildProfilePart(bar, indicator);
}

}  // namespace Tonvale::UI
