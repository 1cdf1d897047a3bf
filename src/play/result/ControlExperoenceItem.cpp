/*
 * Fills the experience card for the equipped character and animates its bar up to the new total.
 * SetupAsync must run first: it copies the gains, reads the level table and shows the state before
 * the play. AnimationEXP then plays the bonus badges, counts the bar up frame by frame with a
 * looping sound, and ends in ShowFinalView, which writes the closing figures. The table holds
 * running totals, so the start and width of a level are worked out from neighbouring entries.
 */
#include "play/result/ControlExperoenceItem.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/anim/Sequence.h"
#include "engine/anim/TweenShortcuts.h"
#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "features/characters/ConstellationHelper.h"
#include "features/characters/SceneCollection.h"
#include "frame/assets/LoadAsset.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/scenes/SceneManager.h"
#include "frame/scenes/SceneParameters.h"
#include "frame/services/AmplitudeEvents.h"
#include "frame/services/AmplitudeManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "models/account/UserProfile.h"
#include "models/characters/ConstellationCharacter.h"
#include "models/items/Item.h"
#include "models/play/Exp.h"
#include "net/User.h"
#include "ui/kit/items/ControlBonusEffect.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"

namespace Tonvale::UI {

namespace {

// The bonus badges of the gain, in the order they play.
enum class ExperienceBonusBadge : int32_t { CHARACTER_SKILL_BONUS = 0, CHARACTER_FAVORITE_BONUS = 1, EVENT_BONUS = 2, ASTRAL_BOOST = 4 };

std::string ExperienceLevelTitle(int32_t level, const std::string& title) { return engine::Format("Lv{0}.{1}", level, title); }

// The cast drops the fraction, so 0.999 shows 99% and 100% appears only for a full bar.
std::string ExperiencePercent(float fill) { return engine::Format("{0}%", static_cast<int32_t>(fill * 100.0f)); }

}  // namespace

void ControlExperoenceItem::Start() {
    if (ButtonGoConstellation) {
        AddSubscription(ButtonGoConstellation->OnClickAsObservable().Subscribe([this](engine::Unit) { OnClickGoConstellation(); }));
    }
}

void ControlExperoenceItem::OnDestroy() {
    // AnimationEXP returns without stopping its sound when the card is destroyed in the middle of
    // the count, so the loop is paused here.
    if (loopSoundPlaying) VodiVoza::UI::SceneManager::SetSfxLoopPause(true);
}

int64_t ControlExperoenceItem::LevelStart(int32_t k) const {
    // Entry k is the total at which level k ends, so a level starts where the one before it ends.
    // With 100, 250, 450, level 2 starts at 250 and level 0 at 0.
    return k > 0 && static_cast<size_t>(k - 1) < levelList.size() ? levelList[static_cast<size_t>(k - 1)] : 0;
}

int64_t ControlExperoenceItem::LevelWidth(int32_t k) const {
    if (k < 0 || static_cast<size_t>(k) >= levelList.size()) return 1;
    const int64_t width = levelList[static_cast<size_t>(k)] - LevelStart(k);
    // The result is at least 1 because callers divide by it.
    return width > 0 ? width : 1;
}

int32_t ControlExperoenceItem::FirstLevelAbove(int64_t exp) const {
    for (size_t k = 0; k < levelList.size(); ++k)
        if (exp < levelList[k]) return static_cast<int32_t>(k);
    // Also returned when no entry is above exp, so 0 alone does not prove a match. With 100, 250,
    // 450, a total of 100 gives 1, but 450 gives 0.
    return 0;
}

void ControlExperoenceItem::ShowBar(float fill, std::string expText, int32_t level) {
    if (ImageExp) ImageExp->SetFillAmount(fill);
    if (TextExp) TextExp->SetText(std::move(expText));
    if (TextPercent) TextPercent->SetText(ExperiencePercent(fill));
    if (TextTitle) TextTitle->SetText(ExperienceLevelTitle(level, characterTitle));
}

engine::Task<void> ControlExperoenceItem::SetupAsync(const Models::Exp& exp, bool autoAnimation) {
    engine::Ref<ControlExperoenceItem> self = this;
    // LevelUpPop switches this on, so a repeated setup has to hide it again.
    if (RectLevelUp) RectLevelUp->GetGameObject().SetActive(false);
    const auto user = Global::User();
    const Models::Item* skin = nullptr;
    if (user && user->Profile()) {
        const std::string& skinKey = user->Profile()->CharacterSkinKey;
        skin = FirstOf(user->Items, [&](const Models::Item& item) { return item.Key == skinKey; });
    }
    const Models::ConstellationCharacter* character = nullptr;
    // The card needs a signed-in user with a profile, an owned item matching the equipped skin,
    // and a character for that skin. If one is lacking, the card is hidden.
    if (!skin || !Helper::ConstellationHelper::TryGetConstellationCharacter(skin->RootCharacterKey, character)) {
        GetGameObject().SetActive(false);
        co_return;
    }
    ConstellationCharacterID = character->ID;
    // The values of exp are copied before the first await. A coroutine does not keep a reference
    // argument alive, so reads of exp should stay above that point.
    TotalValue = exp.TotalValue;
    SkillBonus = exp.SkillBonus;
    FavoriteBonus = exp.FavoriteBonus;
    ServerEventBonus = exp.ServerEventBonus;
    AstralBoostBonus = exp.AstralBoostBonus;
    int32_t lastExp = 0;
    Helper::ConstellationHelper::ExpReturnLevel(skin->RootCharacterKey, levelList, characterLevel, levelListIndex, lastExp, isReadyReverse);
    characterLevelExp = lastExp;
    if (ButtonGoConstellation) ButtonGoConstellation->SetInteractable(isReadyReverse);
    characterBeforeExp = exp.BeforeExp;
    // Turns progress within the level back into a running total: a level that starts at 250 with
    // 50 gained gives 300.
    characterLastExp = LevelStart(levelListIndex) + characterLevelExp;
    characterTitle = L::Get(skin->Key);
    const std::string& defaultSkin = character->DefaultCharacterSkinKey;
    const size_t dot = defaultSkin.find('.');
    // Keeps what follows the first dot, so "skin.foo" gives "foo" and the asset
    // "profile_image.icon.foo". A key without a dot gives an empty name.
    const std::string iconName = dot == std::string::npos ? std::string() : defaultSkin.substr(dot + 1);
    // This also sets the title that the MAX branch below leaves unchanged.
    ShowBar(0.0f, std::string(), characterLevel);

    if (!levelList.empty() && characterBeforeExp == levelList[static_cast<size_t>(levelListIndex)]) {
        if (RectLevelUp) RectLevelUp->GetGameObject().SetActive(true);
        if (ImageExp) ImageExp->SetFillAmount(1.0f);
        if (TextExp) TextExp->SetText(L::Get("scene.constellation.reversable"));
        if (TextPercent) TextPercent->SetText("MAX");
    } else if (!levelList.empty()) {
        const int32_t k = FirstLevelAbove(characterBeforeExp);
        // Tells a real match on level 0 from the fallback 0. With 100, 250, 450 and 175 before the
        // play, k is 1, 75 of 150 is filled and the bar shows 50%.
        const bool found = characterBeforeExp < levelList[static_cast<size_t>(k)];
        const int64_t within = found ? characterBeforeExp - LevelStart(k) : 0;
        const float fill = static_cast<float>(within) / static_cast<float>(LevelWidth(k));
        ShowBar(fill, TextExp ? TextExp->text() : std::string(), k);
    }

    VodiVoza::LoadAssetSprite icon(engine::Format("profile_image.{0}", engine::Format("icon.{0}", iconName)));
    co_await icon.Load();
    // The card may have been destroyed while the icon loaded.
    if (!self) co_return;
    if (ImageIcon && icon.Result) ImageIcon->SetSprite(icon.Result);
    if (autoAnimation) VodiVoza::LoomTaskExtension::Run(AnimationEXP(), VodiVoza::LoomTaskLevel::LEVEL_0);
}

engine::Task<void> ControlExperoenceItem::AnimationEXP() {
    engine::Ref<ControlExperoenceItem> self = this;
    // The loop below indexes the table directly and needs at least one entry.
    if (levelList.empty()) co_return;
    const std::pair<bool, ExperienceBonusBadge> badges[] = {
        {SkillBonus >= 1, ExperienceBonusBadge::CHARACTER_SKILL_BONUS},
        {FavoriteBonus > 0, ExperienceBonusBadge::CHARACTER_FAVORITE_BONUS},
        {ServerEventBonus > 0, ExperienceBonusBadge::EVENT_BONUS},
        {AstralBoostBonus >= 1, ExperienceBonusBadge::ASTRAL_BOOST}};
    for (const auto& [shown, badge] : badges) {
        if (!shown || !CTR_BonusEffect) continue;
        // Each badge is awaited, so they play one after another and the counting sound starts
        // after the last. The enum's number is what selects the badge.
        co_await CTR_BonusEffect->AnimationBonus(static_cast<int32_t>(badge));
        if (!self) co_return;
    }
    VodiVoza::UI::SceneManager::PlaySfxLoop(LoopSound);
    loopSoundPlaying = true;
    float e = static_cast<float>(characterBeforeExp);
    int32_t ups = 3;
    int32_t k = FirstLevelAbove(characterBeforeExp);
    float width = static_cast<float>(LevelWidth(k));
    const auto lastIndex = static_cast<int32_t>(levelList.size()) - 1;
    while (ups >= 0) {
        if (e <= static_cast<float>(levelList[static_cast<size_t>(k)])) {
            // The step scales with the level's width, so a level takes the same time whatever its
            // size. At width 150, a 0.02 second frame adds 6 at double rate.
            e += width * engine::Time::DeltaTime() * (k == levelListIndex ? LastAddPerExp : AddPerExp);
            // The cap makes e exactly equal to the final total, which is what the check that ends
            // the loop waits for.
            e = std::min(e, static_cast<float>(characterLastExp));
            const float fill = (e - static_cast<float>(LevelStart(k))) / width;
            ShowBar(fill, engine::Format("EXP+{0}", static_cast<int64_t>(e) - characterBeforeExp), k);
        } else {
            // Reached the frame after the bar passed the level's end. With 100, 250, 450, going
            // from 80 to 300 pops at 100 and at 250, then counts on in level 2.
            --ups;
            LevelUpPop();
            // There is no level after the last, and raising k would index past the table.
            if (k == lastIndex) {
                VodiVoza::UI::SceneManager::SetSfxLoopPause(true);
                loopSoundPlaying = false;
                ShowFinalView();
                co_return;
            }
            if (ups > 0) ++k;
            // The third pop skips whatever levels remain and goes to the start of the level
            // reached, so a large gain does not draw out the count.
            if (ups == 0) {
                k = levelListIndex;
                e = static_cast<float>(LevelStart(levelListIndex));
            }
            width = static_cast<float>(LevelWidth(k));
        }
        if (e >= static_cast<float>(characterLastExp)) break;
        // One step per frame; the end is tested first so a finished count does not wait another
        // frame.
        co_await engine::NextFrame();
        if (!self) co_return;
    }
    VodiVoza::UI::SceneManager::SetSfxLoopPause(true);
    loopSoundPlaying = false;
    ShowFinalView();
}

void ControlExperoenceItem::LevelUpPop() {
    ++LevelUpCount;
    if (RectLevelUp) RectLevelUp->GetGameObject().SetActive(true);
    if (ImageUp) {
        // The image grows for 0.1 seconds and shrinks back for 0.2. The arrow below starts 0.05
        // seconds later and ends at 0.35.
        engine::tweens::NewSequence()
            .Append(engine::tweens::Scale(*ImageUp, 1.5f, 0.1f))
            .Append(engine::tweens::Scale(*ImageUp, 1.0f, 0.2f))
            .SetTarget(*ImageUp);
    }
    if (ImageUpArrow) {
        engine::tweens::NewSequence()
            .Insert(0.05f, engine::tweens::Scale(*ImageUpArrow, 1.3f, 0.1f))
            .Insert(0.15f, engine::tweens::Scale(*ImageUpArrow, 1.0f, 0.2f))
            .SetTarget(*ImageUpArrow);
    }
}

void ControlExperoenceItem::ShowFinalView() {
    if (isReadyReverse) {
        if (ImageExp) ImageExp->SetFillAmount(1.0f);
        if (TextExp) TextExp->SetText(L::Get("scene.constellation.reversable"));
        if (TextPercent) TextPercent->SetText("MAX");
        if (TextTitle) TextTitle->SetText(ExperienceLevelTitle(characterLevel, characterTitle));
        // Shows the level-up mark even if the count passed no level, and adds one to LevelUpCount.
        LevelUpPop();
        return;
    }
    // Uses the whole numbers from setup instead of the running float, so 50 in a level 200 wide
    // ends at exactly 25%. The text changes from the counted difference to TotalValue.
    const float fill = static_cast<float>(characterLevelExp) / static_cast<float>(LevelWidth(levelListIndex));
    ShowBar(fill, engine::Format("EXP+{0}", TotalValue), characterLevel);
}

void ControlExperoenceItem::OnClickGoConstellation() {
    StartTask(GoConstellationAsync());
}

engine::Task<void> ControlExperoenceItem::GoConstellationAsync() {
    // Sent before the access check and the question, so a click is recorded even if the player
    // stays here.
    AmplitudeManager::SendLazy(AmplitudeResultGoConstell(ConstellationCharacterID));
    if (!VodiVoza::UI::SceneManager::CheckSceneAccessibility(true)) co_return;
    auto ask = PopupManager::ShowPopupAsync<PopupYesNo>(PopupYesNoArgs(L::Get("scene.constellation.gotoconstellation")), true,
                                                        VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    co_await ask;
    // Leaves the scene as it is when there is no popup to read or the answer was not yes.
    if (!ask.Popup() || !ask.Popup()->Result) co_return;
    auto bag = VodiVoza::UI::SceneParameters::Create();
    bag->AddData("constellationID", ConstellationCharacterID);
    VodiVoza::UI::SceneManager::SceneTo<SceneCollection>(bag);
}

}  // namespace Tonvale::UI
