#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace engine {
class ParticleSystem;
class RectTransform;
class UiEffect;
}  // namespace engine

namespace Tonvale::Models {
class ConstellationCharacter;
}

namespace Tonvale::UI {

class CImage;
class CRichText;

// The collection's progress panel of one character: name, element, title, level, the experience bar and
// one star per reverse step, with the animation of a reverse step just performed.
class ControlCollectionReverse : public engine::Component {
public:
    static constexpr std::string_view LevelFormat = "Lv {0}";
    static constexpr float MaxExpWidth = 215.0f;
    // Seconds between orbs.
    static constexpr float ExpInterval = 0.1f;
    // The share of the bar drained per second.
    static constexpr float ExpTimeScale = 0.45f;

    // Set in the template.
    engine::Ref<CRichText> TextName;
    engine::Ref<CImage> ImageElement;
    engine::Ref<CRichText> TextTitle;
    engine::Ref<CRichText> TextLevel;
    engine::Ref<CRichText> TextExpPercent;
    // Its width shows the fill.
    engine::Ref<CImage> ImageExp;
    // Where the orbs start.
    engine::Ref<engine::RectTransform> RectExpRight;
    engine::Ref<engine::RectTransform> RectExpParent;
    engine::Ref<engine::RectTransform> RectCanReverse;
    // Star i stands for reverse step i + 1; effect i makes star i glow white.
    std::vector<engine::Ref<CImage>> ImageReverseList;
    std::vector<engine::Ref<engine::UiEffect>> UIEffectList;
    // An orb (hidden) and the orbs made from it.
    engine::Ref<engine::Component> ExpEnergyTemplate;
    std::vector<engine::Ref<engine::Component>> ControlExpEnergyList;
    engine::Ref<engine::ParticleSystem> ParticleEnd;

    std::shared_ptr<const Models::ConstellationCharacter> currentConstellationCharacter;
    int32_t currentLevel = 0;

    void RefreshReverse(const Models::ConstellationCharacter& character);
    void RefresUI();
    void SetLevelText(int32_t level);
    void SetIsCanReverse(bool on);
    void SetExpPercentText(int32_t percent);
    // Bar width = fill × MaxExpWidth; the height stays.
    void SetExpFillAmount(float fill);
    // The drain of the bar into star `reverseStep` (0-based) after that step was performed; about 2.2 s,
    // then the burst and 2 s more.
    engine::Task<void> AnimationReverse(int32_t reverseStep);

private:
    void LaunchOrb(size_t index, engine::Ref<CImage> star, float alpha);
};

}  // namespace Tonvale::UI
