/*
 * Shows one drawn prize as a covered card and uncovers it, either animated or at once.
 * InitResultCard stores the draw, resets the card and loads its picture or character;
 * OpenResultAsync then plays the reveal that fits the grade, while OpenResult and SetResult go
 * straight to the finished look. GachaGradeUI is the grade on display and may be a disguise as
 * long as IsVariableCard is set, so each way of opening restores the true grade first. The handle
 * coroutinSelf holds the current reveal or bonus step, which lets StopOwnTask break it off.
 */
#include "features/gacha/lottery/ControlGachaCardResult.h"

#include "features/gacha/lottery/LotteryParts.h"

#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Sequence.h"
#include "engine/anim/TweenShortcuts.h"
#include "engine/anim/UiEffects.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/render/Color.h"
#include "features/characters/CharacterHelper.h"
#include "features/gacha/PopupReward3.h"
#include "features/story/characters/CharacterViewHelper.h"
#include "frame/assets/ControlAddressableImageLoader.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "models/gacha/GachaBonusItem.h"
#include "models/items/Item.h"
#include "models/items/RewardState.h"
#include "net/User.h"
#include "ui/kit/items/ControlItem.h"
#include "ui/kit/items/ItemTooltipManager.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/text/SlidingRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"

namespace Tonvale::UI {

using Helper::GachaHelper;
using Helper::CharacterHelper;
using Models::GachaGrade;
using Models::RewardCategory;
using VodiVoza::UI::SceneManager;
using GradeUI = Tonvale::GachaGradeUI;
using Variable = Tonvale::GachaVariableType;

namespace {

using Lottery::ParticleAt;
using Lottery::Show;

void PlayCardParticle(const engine::Ref<engine::ParticleSystem>& particle) {
    if (particle) particle->Play();
}

// An index outside the list gives a null sprite, which the callers pass on to SetSprite instead of
// keeping the old picture.
std::shared_ptr<engine::Sprite> CardSpriteAt(const std::vector<std::shared_ptr<engine::Sprite>>& list, int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(index)];
}

void SetCardLooping(const engine::Ref<engine::ParticleSystem>& particle, bool loop) {
    if (particle) particle->loop = loop;
}

}  // namespace

void ControlGachaCardResult::Awake() {
    // A rect assigned beforehand is kept; otherwise the card's own transform is used.
    if (!RectSelf) RectSelf = engine::RectTransformOf(GetGameObject());
    if (ButtonTooltip) AddSubscription(ButtonTooltip->OnClickAsObservable().Subscribe([this](const engine::Unit&) { OnClickShowTooltip(); }));
}

float ControlGachaCardResult::ColorFactor() const { return ColorEffect ? ColorEffect->colorFactor : 0.0f; }

void ControlGachaCardResult::SetColorFactor(float value) {
    if (ColorEffect) ColorEffect->colorFactor = value;
}

bool ControlGachaCardResult::IsCharacterReward(RewardCategory category) {
    return category == RewardCategory::CHARACTER || category == RewardCategory::ROOTCHARACTER;
}

// Reads the grade from the prize itself, whereas GachaGradeUI may hold a disguise. Without a prize
// the answer is B.
GradeUI ControlGachaCardResult::TrueGradeUI() const {
    return currentGachaItem ? GachaHelper::GetGachaGradeUI(currentGachaItem->GachaGrade) : GradeUI::B;
}

void ControlGachaCardResult::StopOwnTask() {
    if (coroutinSelf.IsValid()) coroutinSelf.Stop();
    // Resetting the handle leaves a second call with nothing to stop. Code that still needs the
    // outcome has to keep its own copy of the handle.
    coroutinSelf = engine::TaskHandle();
}

void ControlGachaCardResult::DestroyCharacterCard() {
    // The object behind the view is destroyed before the reference is dropped, because the
    // reference is what leads to it.
    if (engine::GameObject* object = Story::CharacterViewHelper::ObjectOf(CharacterCard)) engine::Destroy(object);
    CharacterCard.Reset();
}

void ControlGachaCardResult::SetBackCardColor(float r, float g, float b, float a) {
    if (ImageBackCard) ImageBackCard->color = engine::Color{r, g, b, a};
}

engine::Task<void> ControlGachaCardResult::InitResultCard(Models::SelectedGachaItemInfo gachaItemInfo,
                                                          std::vector<Models::RewardItem> bonusItems, Variable variableType) {
    gachaBonusItemList = std::move(bonusItems);
    currentSelectedGachaItemInfo = gachaItemInfo;
    currentGachaItem = GachaHelper::GetGachaItem(gachaItemInfo);
    gachaVariableType = variableType;
    // An earlier reveal is stopped before the reset, or its next frame would write colours onto
    // the new card. The fields above are set first because InitUI reads the prize and the variant.
    StopOwnTask();
    InitUI();
    co_await LoadResult(std::move(gachaItemInfo));
}

void ControlGachaCardResult::InitUI() {
    DestroyCharacterCard();
    Show(RectVariable.Get(), false);
    IsVariableCard = false;
    IsCardOpened = false;
    Show(ImageBackCard.Get(), true);
    SetBackCardColor(1, 1, 1, 1);
    if (TextCount) TextCount->SetText("");
    GetGameObject().SetAsLastSibling();
    SetColorFactor(0.0f);

    // Starts from the true grade; the branch below may replace it with a disguise.
    GachaGradeUI = TrueGradeUI();
    isMileage = false;
    Show(RectMileage.Get(), false);
    isCanShowTooltip = false;

    GachaGrade shownGrade = currentGachaItem ? currentGachaItem->GachaGrade : GachaGrade::B;
    // Two variants disguise an SS prize. With VARIABLE_A_TO_SS the card gets the back, frame and
    // background of A, GachaGradeUI becomes A and IsVariableCard is set. VARIABLE_SS_SPIN is not
    // among them, so such a card shows SS from the start.
    if (currentGachaItem && currentGachaItem->GachaGrade == GachaGrade::SS &&
        (gachaVariableType == Variable::VARIABLE_S_TO_SS || gachaVariableType == Variable::VARIABLE_A_TO_SS)) {
        const GradeUI disguise = gachaVariableType == Variable::VARIABLE_S_TO_SS ? GradeUI::S : GradeUI::A;
        shownGrade = GachaHelper::GetGachaGradeByGachaGradeUI(disguise);
        if (ImageBackCard) ImageBackCard->SetSprite(CardSpriteAt(SpriteCardBackList, static_cast<int32_t>(disguise)));
        GachaGradeUI = disguise;
        IsVariableCard = true;
    }
    SetCard(shownGrade, static_cast<int32_t>(GachaGradeUI));
}

// Takes the grade in two forms: gradeUIIndex picks the back, frame and background, and gachaGrade,
// less one, picks the particle. Callers must pass a matching pair, or the particle won't fit the
// pictures.
void ControlGachaCardResult::SetCard(GachaGrade gachaGrade, int32_t gradeUIIndex) {
    if (ImageBackCard) ImageBackCard->SetSprite(CardSpriteAt(SpriteCardBackList, gradeUIIndex));
    if (ImageFrame) ImageFrame->SetSprite(CardSpriteAt(SpriteFrameList, gradeUIIndex));
    // Turns off the looping that BeforeEffect may have left on from the previous state of the
    // card.
    SetCardLooping(ParticleBoforeSS, false);
    const bool character = currentGachaItem && currentGachaItem->RewardItem.Category == RewardCategory::CHARACTER;
    if (ImageBackground)
        ImageBackground->SetSprite(CardSpriteAt(character ? SpriteCardBackgroundCharacterList : SpriteCardBackgroundItemList, gradeUIIndex));
    Show(RectMileage.Get(), false);
    if (engine::ParticleSystem* particle = ParticleAt(ParticleAutoList, static_cast<int32_t>(gachaGrade) - 1)) particle->Play();
}

// Loads the prize's view while both display areas are hidden; ShowResultUI later shows the one
// that applies. Characters go through LoadCharacterAsync and other rewards through the image
// loader, after which a star bit draw also prepares its mileage item.
engine::Task<void> ControlGachaCardResult::LoadResult(Models::SelectedGachaItemInfo info) {
    engine::Ref<ControlGachaCardResult> self = this;
    Show(RectCharacterMain.Get(), false);
    Show(ControlAddressableImageLoader.Get(), false);
    DestroyCharacterCard();
    if (!currentGachaItem) co_return;
    const Models::RewardItem reward = currentGachaItem->RewardItem;
    if (reward.Category == RewardCategory::ROOTCHARACTER) {
        // A root character has no view under its own key here, so the key is first translated to a
        // character key.
        std::string characterKey = CharacterHelper::GetCharacterKeyFromRootCharacterKey(reward.Key());
        co_await LoadCharacterAsync(std::move(characterKey));
    } else if (reward.Category == RewardCategory::CHARACTER) {
        co_await LoadCharacterAsync(reward.Key());
    } else if (ControlAddressableImageLoader) {
        engine::Ref<UI::ControlAddressableImageLoader> loader = ControlAddressableImageLoader;
        co_await loader->LoadImageFromRewardItem(reward);
        // The loader is tested again because it may have gone during the load. The size limit
        // comes after the load, once the picture it applies to is there.
        if (loader && loader->ImageSelf) loader->ImageSelf->SetNativeMaxSize(MaxImageSize);
    }
    if (!self || !info.IsStarBit) co_return;
    // Marks the mileage part as available but does not show it; ShowMilege does that later.
    isMileage = true;
    if (!ControlItemMileage) co_return;
    Models::RewardItem starBit(GachaHelper::GetGachaStarBitItemKey(*currentGachaItem), currentGachaItem->StarBitItemAmout);
    co_await ControlItemMileage->SetupAsync(starBit, Models::RewardState::REWARD, nullptr);
}

engine::Task<void> ControlGachaCardResult::LoadCharacterAsync(std::string key) {
    engine::Ref<ControlGachaCardResult> self = this;
    engine::Ref<ControlCharacterBase> view = co_await Story::CharacterViewHelper::InstantiateCharacter(key);
    if (!self) {
        // The card went away during the load, so nobody else holds the new view and it has to be
        // destroyed here.
        if (engine::GameObject* object = Story::CharacterViewHelper::ObjectOf(view)) engine::Destroy(object);
        co_return;
    }
    engine::GameObject* object = Story::CharacterViewHelper::ObjectOf(view);
    if (!object) {
        Log::Error("gacha card character not loaded : {0}", key);
        co_return;
    }
    Show(RectCharacterMain.Get(), true);
    // The view is parented first, since the scale and position set below are local to the parent.
    if (RectCharacterPivot) object->SetParent(&RectCharacterPivot->GetGameObject(), false);
    const engine::Vector2 face = CharacterHelper::GetCharacterFaceVector(key);
    if (auto* rect = engine::RectTransformOf(*object)) {
        rect->SetLocalScale({1.0f, 1.0f, 1.0f});
        rect->SetLocalPosition({face.x, face.y, 0.0f});
    }
    Story::CharacterViewHelper::SetNotSetupScale(view, true);
    // Keeping the view here is what lets DestroyCharacterCard remove it when the card is used
    // again.
    CharacterCard = view;
    Story::CharacterViewHelper::Setup(view, "", 0, false);
}

void ControlGachaCardResult::ShowResultUI() {
    const bool character = currentGachaItem && IsCharacterReward(currentGachaItem->RewardItem.Category);
    // The two areas take opposite values, so a character and an item picture are not shown
    // together.
    Show(RectCharacterMain.Get(), character);
    Show(ControlAddressableImageLoader.Get(), !character);
    if (TextCount)
        TextCount->SetText(currentSelectedGachaItemInfo && currentSelectedGachaItemInfo->Amount > 1
                               ? "x" + std::to_string(currentSelectedGachaItemInfo->Amount)
                               : std::string());
    if (!TextName || !currentGachaItem) return;
    const std::shared_ptr<User> user = Global::User();
    if (!user || !user->Items) return;
    for (const Models::Item& item : *user->Items) {
        if (item.Key != currentGachaItem->RewardItem.Key()) continue;
        TextName->Setup(item.Name());
        return;
    }
}

// Plays the whole opening in order: the upgrade of a disguised card, the reveal for its grade,
// then the bonus rewards. Each step is awaited before the next begins.
engine::Task<void> ControlGachaCardResult::OpenResultAsync(bool) {
    engine::Ref<ControlGachaCardResult> self = this;
    IsCardOpened = true;
    if (IsVariableCard) {
        // This has to finish before the switch, because it puts the true grade back. Otherwise an
        // SS card disguised as A would get the reveal of A.
        co_await DoAnimationVariable();
        if (!self) co_return;
    }
    SceneManager::PlaySfx("sfx/sfx_gacha_card_open_start");
    switch (GachaGradeUI) {
        case GradeUI::A: coroutinSelf = StartTask(OpenResultA()); break;
        case GradeUI::S: coroutinSelf = StartTask(OpenResultS()); break;
        case GradeUI::SS: coroutinSelf = StartTask(OpenResultSS()); break;
        default: coroutinSelf = StartTask(OpenResultB()); break;
    }
    // StopOwnTask clears the member, so a local copy is needed to await the task and to read its
    // outcome afterwards.
    const engine::TaskHandle reveal = coroutinSelf;
    co_await reveal;
    // A reveal stopped by a skip of the whole draw leaves the bonus rewards to the skip's own reveal.
    if (!self || reveal.Outcome() == engine::TaskOutcome::Stopped) co_return;
    // The bonus step takes over the same handle, so StopOwnTask can break it off as well.
    coroutinSelf = StartTask(ShowBonusItem());
    const engine::TaskHandle bonus = coroutinSelf;
    co_await bonus;
}

engine::Task<void> ControlGachaCardResult::OpenResultB() { co_await OpenResultPlain(false); }
engine::Task<void> ControlGachaCardResult::OpenResultA() { co_await OpenResultPlain(false); }
engine::Task<void> ControlGachaCardResult::OpenResultS() { co_await OpenResultPlain(true); }

// Raises the colour factor to 1, swaps the content at the peak, then fades factor and card back
// out together. The rise runs at 3 per second, about a third of a second, and the fall at 10 per
// second, about a tenth. S differs from the lower grades in its sound, glow and place among its
// siblings.
engine::Task<void> ControlGachaCardResult::OpenResultPlain(bool isS) {
    float value = 0.0f;
    while (value < 1.0f) {
        // Scaling by the frame time keeps the length independent of the frame rate. At 0.02
        // seconds a frame the value grows by 0.06 and passes 1 on the 17th frame, at 1.02.
        value += 3.0f * engine::Time::DeltaTime();
        SetColorFactor(value);
        co_await engine::NextFrame();
    }
    if (isS) {
        SceneManager::PlaySfx("sfx/sfx_gacha_card_open_end_grade1");
        GetGameObject().SetAsLastSibling();
        PlayCardParticle(ParticleGlowSR);
    }
    ShowResultUI();
    // From here the back is a plain colour without a sprite, and its alpha follows the falling
    // value.
    if (ImageBackCard) ImageBackCard->SetSprite(nullptr);
    SetBackCardColor(1, 1, 1, 1);
    while (value > 0.0f) {
        value -= 10.0f * engine::Time::DeltaTime();
        SetColorFactor(value);
        SetBackCardColor(1, 1, 1, value);
        co_await engine::NextFrame();
    }
    // The loop usually ends below zero, so both values are set to exactly 0.
    SetColorFactor(0.0f);
    SetBackCardColor(1, 1, 1, 0);
}

engine::Task<void> ControlGachaCardResult::OpenResultSS() {
    engine::Ref<ControlGachaCardResult> self = this;
    SceneManager::PlaySfx("sfx/sfx_gacha_card_open_special");
    GetGameObject().SetAsLastSibling();
    SetCardLooping(ParticleBoforeSS, false);
    // This tween is not awaited. It fills the colour factor in half a second while the card is
    // moving.
    engine::tweens::To<float>([this] { return ColorFactor(); }, [this](float v) { SetColorFactor(v); }, 1.0f, 0.5f).SetTarget(*this);
    if (RectMove) {
        engine::Transform& move = *RectMove;
        engine::Sequence sequence = engine::tweens::NewSequence();
        sequence.SetTarget(*this);
        // Insert takes a start time within the sequence, so moves and turns overlap. The last two
        // end together, at 0.8 plus 0.2 and 0.9 plus 0.1, which makes the motion one second long
        // with the card back at depth 0 and unrotated.
        sequence.Insert(0.0f, engine::tweens::LocalMoveZ(move, -100.0f, 0.4f));
        sequence.Insert(0.0f, engine::tweens::Rotate(move, {4, 4, 0}, 0.3f).SetEase(engine::Ease::OutSine));
        sequence.Insert(0.3f, engine::tweens::Rotate(move, {-2, -2, 0}, 0.2f).SetEase(engine::Ease::OutSine));
        sequence.Insert(0.5f, engine::tweens::Rotate(move, {0, 0, 0}, 0.2f));
        sequence.Insert(0.7f, engine::tweens::LocalMoveZ(move, -150.0f, 0.1f));
        sequence.Insert(0.7f, engine::tweens::Rotate(move, {-10, 10, 0}, 0.1f));
        sequence.Insert(0.8f, engine::tweens::LocalMoveZ(move, 0.0f, 0.2f));
        sequence.Insert(0.9f, engine::tweens::Rotate(move, {0, 0, 0}, 0.1f));
        co_await sequence.WaitForCompletion();
        if (!self) co_return;
    }
    // The character popup comes before the card's own result, which stays covered until this await
    // ends.
    co_await ShowSSCharacter();
    if (!self) co_return;
    SceneManager::PlaySfx("sfx/sfx_gacha_card_open_end_grade2");
    // Repeated because another card may have become the last sibling during the waits above.
    GetGameObject().SetAsLastSibling();
    ShowResultUI();
    PlayCardParticle(ParticleGlowSSR);
    if (engine::ParticleSystem* particle = ParticleAt(ParticleSpreadList, 4)) particle->Play();
    if (ImageBackCard) ImageBackCard->SetSprite(nullptr);
    SetBackCardColor(1, 1, 1, 0);
    SetColorFactor(0.0f);
}

engine::Task<void> ControlGachaCardResult::DoAnimationVariable() {
    engine::Ref<ControlGachaCardResult> self = this;
    SceneManager::PlaySfx("sfx/sfx_gacha_cardupgrade");
    // Mask and image start at opposite offsets and reach 0 with the same duration and easing, so
    // the offsets cancel out at every moment. With MaskPositionY at 300, halfway through they
    // stand at -150 and 150. Changing one tween alone would break this.
    if (RectMask) RectMask->SetLocalPosition({0.0f, -MaskPositionY, 0.0f});
    if (RectMaskImage) RectMaskImage->SetLocalPosition({0.0f, MaskPositionY, 0.0f});
    Show(RectVariable.Get(), true);
    PlayCardParticle(ParticleVariableBack);
    PlayCardParticle(ParticleVariableFront);
    engine::Sequence wipe = engine::tweens::NewSequence();
    wipe.SetTarget(*this);
    if (RectMask) wipe.Insert(0.0f, engine::tweens::LocalMoveY(*RectMask, 0.0f, MaskMoveDuration).SetEase(engine::Ease::InOutCubic));
    if (RectMaskImage) wipe.Insert(0.0f, engine::tweens::LocalMoveY(*RectMaskImage, 0.0f, MaskMoveDuration).SetEase(engine::Ease::InOutCubic));
    co_await wipe.WaitForCompletion();
    if (!self) co_return;
    Show(RectVariable.Get(), false);
    // The true grade must be back before SetCard, which takes its picture index from it. Clearing
    // IsVariableCard afterwards keeps the upgrade from playing twice.
    GachaGradeUI = TrueGradeUI();
    SetCard(currentGachaItem ? currentGachaItem->GachaGrade : GachaGrade::B, static_cast<int32_t>(GachaGradeUI));
    IsVariableCard = false;
}

void ControlGachaCardResult::OpenResult() {
    // A card still disguised shows its true grade here: the upgrade wipe is the only other way back.
    GachaGradeUI = TrueGradeUI();
    if (IsVariableCard) {
        IsVariableCard = false;
        Show(RectVariable.Get(), false);
        SetCard(currentGachaItem ? currentGachaItem->GachaGrade : GachaGrade::B, static_cast<int32_t>(GachaGradeUI));
    }
    const int32_t index = static_cast<int32_t>(GachaGradeUI);
    if (GachaGradeUI == GradeUI::S) PlayCardParticle(ParticleGlowSR);
    if (GachaGradeUI == GradeUI::SS) PlayCardParticle(ParticleGlowSSR);
    if (engine::ParticleSystem* particle = ParticleAt(ParticleAutoList, index)) particle->Play();
    SetBackCardColor(1, 1, 1, 0);
    SetColorFactor(0.0f);
    ShowResultUI();
    // The bonus popups run as a task of their own, so this call returns without waiting for them.
    StartTask(ShowBonusItem());
}

void ControlGachaCardResult::BeforeEffect() {
    // Tests the grade on display, so a disguised SS card does not give itself away. The loop set
    // below lasts until SetCard, OpenResultSS or SetResult turns it off.
    if (GachaGradeUI != GradeUI::SS || !ParticleBoforeSS) return;
    ParticleBoforeSS->loop = true;
    ParticleBoforeSS->Play();
}

// Brings the card to its finished look from any point of the reveal. The running task is stopped
// first, since it would otherwise go on changing the colours set here. Bonus rewards are not
// started from here.
void ControlGachaCardResult::SetResult() {
    StopOwnTask();
    GachaGradeUI = TrueGradeUI();
    if (IsVariableCard) {
        IsVariableCard = false;
        Show(RectVariable.Get(), false);
        SetCard(currentGachaItem ? currentGachaItem->GachaGrade : GachaGrade::B, static_cast<int32_t>(GachaGradeUI));
    }
    if (currentGachaItem)
        if (engine::ParticleSystem* particle = ParticleAt(ParticleSpreadList, static_cast<int32_t>(currentGachaItem->GachaGrade))) particle->Play();
    SetCardLooping(ParticleBoforeSS, false);
    SetColorFactor(0.0f);
    SetBackCardColor(1, 1, 1, 0);
    ShowResultUI();
}

// Finds the first bonus record for this prize and shows a popup for each reward in the draw's
// bonus list that has the record's key. Rewards with other keys are passed over.
engine::Task<void> ControlGachaCardResult::ShowBonusItem() {
    if (gachaBonusItemList.empty() || !currentGachaItem) co_return;
    const std::shared_ptr<User> user = Global::User();
    if (!user || !user->GachaBonusItems) co_return;
    const Models::GachaBonusItem* record = nullptr;
    for (const Models::GachaBonusItem& bonus : *user->GachaBonusItems) {
        if (bonus.GachaItemID != currentGachaItem->ID) continue;
        record = &bonus;
        break;
    }
    if (!record) co_return;
    // Key and rewards are copied because the popups are awaited inside the loop, and
    // InitResultCard may replace the member list in the meantime.
    const std::string itemKey = record->ItemKey;
    const std::vector<Models::RewardItem> rewards = gachaBonusItemList;
    for (const Models::RewardItem& reward : rewards) {
        if (reward.Key() != itemKey) continue;
        auto popup = PopupManager::ShowPopupAsync<PopupReward3>(PopupReward3Args(reward, false), true,
                                                                VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
        co_await popup;
    }
}

engine::Task<void> ControlGachaCardResult::ShowSSCharacter() {
    if (!isSSCharacterShow || !currentGachaItem) co_return;
    // The flag is used up before the category test, so a prize that is no CHARACTER spends it too
    // and a second call shows nothing.
    isSSCharacterShow = false;
    if (currentGachaItem->RewardItem.Category != RewardCategory::CHARACTER) co_return;
    auto popup = PopupManager::ShowPopupAsync<PopupReward3>(PopupReward3Args(currentGachaItem->RewardItem, true), true,
                                                            VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    co_await popup;
}

void ControlGachaCardResult::ShowMilege() {
    // LoadResult sets this for star bit draws and InitUI clears it, so other cards skip the
    // mileage part.
    if (!isMileage) return;
    Show(RectMileage.Get(), true);
    if (!ControlItemMileage) return;
    ControlItemMileage->RewardFadeIn(0.0f, nullptr);
    // An amount text left empty by the item's setup is filled in, so a single piece reads "x1"
    // here.
    if (ControlItemMileage->TextAmount && ControlItemMileage->TextAmount->GetText().empty()) ControlItemMileage->TextAmount->SetText("x1");
}

void ControlGachaCardResult::OnClickShowTooltip() {
    // InitUI clears isCanShowTooltip, so taps on a freshly reset card do nothing until it is set
    // again.
    if (!isCanShowTooltip || !currentGachaItem || !ItemTooltipManager::singleton) return;
    StartTask(ItemTooltipManager::singleton->Setup(currentGachaItem->RewardItem, RectSelf, true));
}

void ControlGachaCardResult::SetPivotCenter() {
    if (!RectMain || !RectSelf) return;
    // The world position has to be read before RectMain is reset, as the reset changes it.
    // RectSelf then takes over the place RectMain had.
    const engine::Vector3 world = RectMain->Position();
    RectMain->SetLocalPosition({0.0f, 0.0f, 0.0f});
    RectSelf->SetPosition(world);
}

// Moves RectMain alone to the local height vecY; unlike SetPivotCenter it leaves RectSelf where it
// is.
void ControlGachaCardResult::SetPivotBottom(float vecY) {
    if (RectMain) RectMain->SetLocalPosition({0.0f, vecY, 0.0f});
}

}  // namespace Tonvale::UI
