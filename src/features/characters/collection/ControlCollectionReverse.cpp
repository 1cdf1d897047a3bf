/*
 * Shows a character's level, experience bar and reverse stars, and plays the animation of gaining
 * a star. RefreshReverse stores the character and RefresUI works out the figures from it and from
 * the user's owned record. AnimationReverse then drains the displayed bar and level to zero while
 * LaunchOrb sends orbs to the new star, which grows more opaque as they arrive. It starts from the
 * level that RefresUI last stored, so a refresh has to come first. The animation changes the
 * display and not the character's data.
 */
#include "features/characters/collection/ControlCollectionReverse.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/UiEffects.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "features/characters/CharacterHelper.h"
#include "features/characters/CharacterRecords.h"
#include "features/characters/CollectionHelper.h"
#include "frame/localisation/L.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "models/characters/ConstellationCharacter.h"
#include "models/characters/UserConstellationCharacter.h"
#include "models/items/Item.h"
#include "net/User.h"
#include "play/result/ResultWidgetHelper.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CImage.h"

namespace Tonvale::UI {

using Helper::CharacterHelper;
using Helper::CollectionHelper;

namespace {

// The copy's component at the place the original's has on its object (the orb's class is the result
// screen's, named only by its helper).
engine::Component* SameComponentOf(const engine::Component& original, const engine::GameObject& copy) {
    // Matches by position because the class is not known here and cannot be asked for by type.
    // This relies on the copy having its components in the same order as the original; null means
    // there was no match.
    const auto& from = original.GetGameObject().Components();
    const auto& to = copy.Components();
    for (size_t i = 0; i < from.size() && i < to.size(); ++i)
        if (from[i].get() == &original) return to[i].get();
    return nullptr;
}

}  // namespace

void ControlCollectionReverse::RefreshReverse(const Models::ConstellationCharacter& character) {
    currentConstellationCharacter = std::make_shared<const Models::ConstellationCharacter>(character);
    RefresUI();
}

void ControlCollectionReverse::RefresUI() {
    if (!currentConstellationCharacter) return;
    const Models::ConstellationCharacter& character = *currentConstellationCharacter;
    const auto user = Global::User();
    const std::string characterKey = CharacterHelper::GetCharacterKeyFromRootCharacterKey(character.RootCharacterKey);
    // Without a user or a matching item the name is shown empty.
    const Models::Item* item = user ? FirstOf(user->Items, [&](const Models::Item& i) { return i.Key == characterKey; }) : nullptr;
    if (TextName) TextName->SetText(item ? item->Name() : std::string());
    if (ImageElement) ImageElement->SetSprite(CharacterHelper::GetCharacterElementSprite(character.Element));
    const std::string word = engine::strings::ToLowerInvariant(CharacterHelper::CharacterWord(characterKey));
    if (TextTitle) TextTitle->SetText(L::Get(engine::Format("profile.{0}.title", word)));

    std::vector<int32_t> expList;
    int32_t level = 0, listIndex = 0, lastExp = 0;
    bool isReverseReady = false;
    CollectionHelper::GetCharacterConstellationProgress(character.RootCharacterKey, expList, level, listIndex, lastExp, isReverseReady);
    // Kept for AnimationReverse, which counts down from this value.
    currentLevel = level;
    SetLevelText(level);

    const auto* owned = user ? Helper::CharacterRecords::OwnedOf(*user, character.ID) : nullptr;
    float fill = 0.0f;
    // A negative index would turn into a huge unsigned number, so it is raised to 0 first.
    const auto index = static_cast<size_t>(std::max(listIndex, 0));
    if (owned != nullptr && index < expList.size()) {
        // The thresholds are running totals, so a step's span is the difference to the one before.
        // With thresholds 100 and 300, index 1 has a span of 200, and a lastExp of 50 gives 25%
        // and a fill of 0.25. The first step has nothing before it and uses its own threshold.
        const int32_t span = listIndex < 1 ? expList[index] : expList[index] - expList[index - 1];
        // A step table without a span (a zero or falling threshold) reads as empty rather than dividing by it.
        const int32_t percent = span > 0 ? lastExp * 100 / span : 0;
        SetExpPercentText(percent);
        fill = span > 0 ? static_cast<float>(lastExp) / static_cast<float>(span) : 0.0f;
        // A CurrentReverse of 2 lights stars 0 and 1 and hides the rest.
        for (size_t i = 0; i < ImageReverseList.size(); ++i)
            if (ImageReverseList[i]) ImageReverseList[i]->GetGameObject().SetActive(static_cast<int32_t>(i) < owned->CurrentReverse);
    } else {
        SetExpPercentText(0);
        for (const auto& star : ImageReverseList)
            if (star) star->GetGameObject().SetActive(false);
    }
    SetIsCanReverse(CollectionHelper::IsCanReverse(character.RootCharacterKey));
    SetExpFillAmount(fill);
}

void ControlCollectionReverse::SetLevelText(int32_t level) {
    if (TextLevel) TextLevel->SetText(engine::Format(LevelFormat, level));
}

void ControlCollectionReverse::SetIsCanReverse(bool on) {
    if (RectCanReverse) RectCanReverse->GetGameObject().SetActive(on);
}

void ControlCollectionReverse::SetExpPercentText(int32_t percent) {
    if (TextExpPercent) TextExpPercent->SetText(engine::Format("{0}%", percent));
}

// Draws the fill by resizing the image: a fill of 0.25 makes it a quarter of MaxExpWidth wide,
// with its height unchanged.
void ControlCollectionReverse::SetExpFillAmount(float fill) {
    if (!ImageExp) return;
    engine::RectTransform* rect = ImageExp->GetRectTransform();
    if (rect) rect->SetSizeDelta({fill * MaxExpWidth, rect->SizeDelta().y});
}

// The step is the zero-based index of the star being gained. The sound plays in any case, but a
// step without a star ends there. The panel may be destroyed during a wait, so it is checked after
// each one before members are touched again.
engine::Task<void> ControlCollectionReverse::AnimationReverse(int32_t reverseStep) {
    engine::Ref<ControlCollectionReverse> self = this;
    VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_cons_levelup");
    if (reverseStep < 0 || static_cast<size_t>(reverseStep) >= ImageReverseList.size() || !ImageReverseList[reverseStep]) co_return;
    const auto step = static_cast<size_t>(reverseStep);
    engine::Ref<CImage> star = ImageReverseList[step];
    star->GetGameObject().SetActive(true);
    // Starts fully transparent; the arriving orbs raise the alpha.
    star->color = engine::Color{1.0f, 1.0f, 1.0f, 0.0f};
    engine::Ref<engine::UiEffect> glow = step < UIEffectList.size() ? UIEffectList[step] : engine::Ref<engine::UiEffect>();
    if (glow) glow->colorFactor = 1.0f;
    // Moves the parent of the particles, so the closing burst plays at this star.
    if (ParticleEnd && ParticleEnd->GetTransform().Parent())
        ParticleEnd->GetTransform().Parent()->SetPosition(star->GetTransform().Position());

    // Runs from 1 down to 0 and drives bar, percentage and level together. It falls by
    // ExpTimeScale per second, so the drain takes 1 / ExpTimeScale seconds.
    float t = 1.0f;
    float orbTimer = 0.0f;
    size_t orbCount = 0;
    while (true) {
        const float dt = engine::Time::DeltaTime();
        t -= dt * ExpTimeScale;
        orbTimer -= dt;
        // The last step overshoots below 0 by a fraction of a frame; the bar and texts stop at 0.
        const float shown = std::max(t, 0.0f);
        SetExpFillAmount(shown);
        SetExpPercentText(static_cast<int32_t>(shown * 100.0f));
        // Scales the stored level: from level 40, a value of 0.5 shows 20.
        SetLevelText(static_cast<int32_t>(shown * static_cast<float>(currentLevel)));
        // The timer starts at 0, so the first orb leaves in the first frame and the next ones
        // follow at least ExpInterval apart. Each orb carries the progress at its launch as the
        // star's alpha, for example 0.75 when a quarter is left.
        if (orbTimer <= 0.0f) {
            orbTimer = ExpInterval;
            LaunchOrb(orbCount, star, 1.0f - t);
            ++orbCount;
        }
        co_await engine::NextFrame{};
        if (!self) co_return;
        // Tested after the frame wait, so the emptied bar is displayed for a frame before the loop
        // ends.
        if (t <= 0.0f) break;
    }
    SetExpFillAmount(0.0f);
    SetExpPercentText(0);
    SetLevelText(0);
    co_await engine::Delay(1.0);
    if (!self) co_return;
    if (ParticleEnd) ParticleEnd->Play();
    // Fades the glow at 5 per second, so from 1 it is gone in about 0.2 seconds. Without a glow
    // the loop is skipped.
    while (glow && glow->colorFactor > 0.0f) {
        glow->colorFactor -= engine::Time::DeltaTime() * 5.0f;
        co_await engine::NextFrame{};
        if (!self) co_return;
    }
    co_await engine::Delay(1.0);
}

// The index counts launches within one animation and starts at 0 each time, so a later run takes
// up the orbs of an earlier one. New orbs are made only when the list has none at that index.
void ControlCollectionReverse::LaunchOrb(size_t index, engine::Ref<CImage> star, float alpha) {
    if (!RectExpRight) return;
    engine::Ref<engine::Component> orb;
    if (index < ControlExpEnergyList.size() && ControlExpEnergyList[index]) {
        orb = ControlExpEnergyList[index];
        // A reused orb is still where its last flight left it, so it is put back at the start
        // before it is shown.
        orb->GetTransform().SetPosition(RectExpRight->Position());
        orb->GetGameObject().SetActive(true);
    } else {
        if (!ExpEnergyTemplate || !RectExpParent) return;
        engine::Ref<engine::GameObject> made = engine::Instantiate(ExpEnergyTemplate->GetGameObject(), &RectExpParent->GetGameObject());
        if (!made) return;
        made->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
        made->GetTransform().SetPosition(RectExpRight->Position());
        made->SetActive(true);
        orb = SameComponentOf(*ExpEnergyTemplate, *made);
        ControlExpEnergyList.push_back(orb);
    }
    engine::Ref<engine::Transform> from = &RectExpRight->GetTransform();
    engine::Ref<engine::Transform> to = &star->GetTransform();
    // Holds the star by reference object and tests it, as the star may be gone when the orb lands.
    auto arrive = [star, alpha] {
        if (star) star->color = engine::Color{1.0f, 1.0f, 1.0f, alpha};
    };
    // Not awaited, so the bar goes on draining while several orbs are in flight.
    VodiVoza::LoomTaskExtension::Run(PlayResult::ResultWidgetHelper::MoveExp(orb, from, to, arrive), VodiVoza::LoomTaskLevel::LEVEL_0);
}

}  // namespace Tonvale::UI
