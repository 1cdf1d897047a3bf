#include "frame/indicator/IndicatorTemplate.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "frame/indicator/ControlIndicatorCurrency.h"
#include "frame/indicator/ControlIndicatorUserProfile.h"
#include "frame/popups/Indicator.h"

namespace Tonvale::UI {

namespace {

constexpr float kBarHeight = 52.0f;

// A coloured box anchored at (ax, ay) of its parent with its pivot at the same corner.
engine::GameObject& IndicatorBox(engine::GameObject& parent, const std::string& name, engine::Vector2 anchor,
                                 engine::Vector2 position, engine::Vector2 size, engine::Color color) {
    auto object = engine::GameObject::CreateUI(name, &parent);
    engine::RectTransform& rect = *engine::RectTransformOf(*object);
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetPivot(anchor);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    object->AddComponent<engine::Image>().color = color;
    return *object;
}

// One currency slot: a dark box with its icon at the left.
engine::GameObject& IndicatorSlotBox(engine::GameObject& parent, const std::string& name, float x, engine::Color icon) {
    engine::GameObject& slot =
        IndicatorBox(parent, name, {1.0f, 0.5f}, {x, 0.0f}, {128.0f, 36.0f}, engine::Color::FromBytes(16, 20, 34, 220));
    IndicatorBox(slot, "ImageItemIcon", {0.0f, 0.5f}, {4.0f, 0.0f}, {28.0f, 28.0f}, icon);
    return slot;
}

}  // namespace

void BuildIndicatorBar(engine::GameObject& bar) {
    auto& indicator = bar.AddComponent<Indicator>();

    engine::GameObject& right = IndicatorBox(bar, "ControlIndicatorCurrency", {1.0f, 1.0f}, {-8.0f, -6.0f},
                                             {640.0f, kBarHeight}, engine::Color::FromBytes(8, 10, 20, 140));
    auto& currency = right.AddComponent<ControlIndicatorCurrency>();
    currency.RectSetting = &IndicatorBox(right, "RectSetting", {1.0f, 0.5f}, {-8.0f, 0.0f}, {36.0f, 36.0f},
                                         engine::Color::FromBytes(200, 200, 210));
    currency.ControlCurrencyVeziraDovova = &IndicatorSlotBox(right, "ControlCurrencyVeziraDovova", -52.0f,
                                                             engine::Color::FromBytes(120, 200, 255));
    currency.ControlCurrencyEnergyGreen = &IndicatorSlotBox(right, "ControlCurrencyEnergyGreen", -188.0f,
                                                            engine::Color::FromBytes(90, 220, 120));
    currency.ControlCurrencyDarkmatter = &IndicatorSlotBox(right, "ControlCurrencyDarkmatter", -324.0f,
                                                           engine::Color::FromBytes(170, 110, 255));
    currency.ControlCurrencyFragment = &IndicatorSlotBox(right, "ControlCurrencyFragment", -460.0f,
                                                         engine::Color::FromBytes(255, 200, 60));
    indicator.ControlIndicatorCurrency = &currency;
    indicator.RectRight = engine::RectTransformOf(right);

    engine::GameObject& left = IndicatorBox(bar, "ControlIndicatorUserProfile", {0.0f, 1.0f}, {8.0f, -6.0f},
                                            {380.0f, kBarHeight}, engine::Color::FromBytes(8, 10, 20, 140));
    auto& profile = left.AddComponent<ControlIndicatorUserProfile>();
    profile.RectUserProfile = &IndicatorBox(left, "RectUserProfile", {0.0f, 0.5f}, {6.0f, 0.0f}, {200.0f, 40.0f},
                                            engine::Color::FromBytes(40, 46, 70));
    IndicatorBox(*profile.RectUserProfile, "RectIcon", {0.0f, 0.5f}, {4.0f, 0.0f}, {32.0f, 32.0f},
                 engine::Color::FromBytes(230, 230, 240));
    profile.RectAstralRating = &IndicatorBox(left, "RectAstralRating", {1.0f, 0.5f}, {-6.0f, 0.0f}, {160.0f, 40.0f},
                                             engine::Color::FromBytes(60, 40, 90));
    indicator.ControlIndicatorUserProfile = &profile;
}

}  // namespace Tonvale::UI
