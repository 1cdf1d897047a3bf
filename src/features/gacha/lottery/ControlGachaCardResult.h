#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "features/gacha/lottery/GachaHelper.h"
#include "models/gacha/GachaItem.h"
#include "models/gacha/SelectedGachaItemInfo.h"
#include "models/items/RewardItem.h"

namespace engine {
class AudioClip;
class AudioSource;
class ParticleSystem;
class RectTransform;
class Sprite;
class UiEffect;
}  // namespace engine

namespace Tonvale {
class SlidingRichText;
}

namespace Tonvale::UI {

class CButton;
class CImage;
class CRichText;
class ControlAddressableImageLoader;
class ControlCharacterBase;
class ControlItem;

// One drawn prize as a result card: it prepares its face from the prize (frame, background, picture or
// character, amount, name, star-bit chip), reveals it with the animation and sound of its grade (a card
// disguised as a lower grade first wipes up to SS), presents the prize's bonus rewards and, after the
// bottom bar, opens the prize's tooltip on a tap. Reused from draw to draw.
class ControlGachaCardResult : public engine::Component {
public:
    static constexpr float MaxImageSize = 100.0f;
    static constexpr float MaskPositionY = 300.0f;
    static constexpr float MaskMoveDuration = 2.5f;

    // Prepares the card for a result; the result panel runs all cards in one batch.
    engine::Task<void> InitResultCard(Models::SelectedGachaItemInfo gachaItemInfo, std::vector<Models::RewardItem> gachaBonusItemList,
                                      Tonvale::GachaVariableType gachaVariableType);
    // The animated reveal; the argument is not used.
    engine::Task<void> OpenResultAsync(bool isOneGacha);
    // Instant reveal for the grid, with the prize's true grade.
    void OpenResult();
    // Starts the SS loop of an SS card.
    void BeforeEffect();
    // Instant reveal after a skip of the whole draw, with the prize's true grade.
    void SetResult();
    engine::Task<void> ShowSSCharacter();
    void ShowMilege();
    void SetCanShowTooltipButotn(bool value) { isCanShowTooltip = value; }
    void OnClickShowTooltip();
    // Keeps the card where it is on screen with its pivot at the body's centre.
    void SetPivotCenter();
    void SetPivotBottom(float vecY);

    void InitUI();
    void SetCard(Models::GachaGrade gachaGrade, int32_t gradeUIIndex);
    engine::Task<void> LoadResult(Models::SelectedGachaItemInfo info);
    engine::Task<void> LoadCharacterAsync(std::string key);
    void ShowResultUI();
    engine::Task<void> ShowBonusItem();
    engine::Task<void> OpenResultB();
    engine::Task<void> OpenResultA();
    engine::Task<void> OpenResultS();
    engine::Task<void> OpenResultSS();
    engine::Task<void> DoAnimationVariable();
    static bool IsCharacterReward(Models::RewardCategory category);

    // The colour effect's factor: 0 none, 1 the card flashes white.
    float ColorFactor() const;
    void SetColorFactor(float value);

    engine::Ref<engine::RectTransform> RectSelf;
    engine::Ref<engine::RectTransform> RectMain;
    engine::Ref<engine::RectTransform> RectMove;
    engine::Ref<CImage> ImageBackCard;
    engine::Ref<CImage> ImageBackground;
    engine::Ref<CImage> ImageFrame;
    // By grade index B to SS.
    std::vector<std::shared_ptr<engine::Sprite>> SpriteCardBackList;
    std::vector<std::shared_ptr<engine::Sprite>> SpriteCardBackgroundCharacterList;
    std::vector<std::shared_ptr<engine::Sprite>> SpriteCardBackgroundItemList;
    std::vector<std::shared_ptr<engine::Sprite>> SpriteFrameList;
    engine::Ref<CRichText> TextCount;
    engine::Ref<Tonvale::SlidingRichText> TextName;
    std::vector<engine::Ref<engine::ParticleSystem>> ParticleEdges;
    // By grade index; an entry may be empty.
    std::vector<engine::Ref<engine::ParticleSystem>> ParticleAutoList;
    engine::Ref<engine::ParticleSystem> ParticleGlowSR;
    engine::Ref<engine::ParticleSystem> ParticleGlowSSR;
    engine::Ref<engine::ParticleSystem> ParticleBoforeSS;
    // By the server's grade number 1 to 4 (index 0 unused).
    std::vector<engine::Ref<engine::ParticleSystem>> ParticleSpreadList;
    engine::Ref<engine::UiEffect> ColorEffect;
    engine::Ref<engine::AudioSource> AudioSourceResult;
    std::shared_ptr<engine::AudioClip> ClipGrade1;
    std::shared_ptr<engine::AudioClip> ClipGrade2;
    engine::Ref<CButton> ButtonTooltip;
    engine::Ref<engine::RectTransform> RectVariable;
    engine::Ref<engine::RectTransform> RectMask;
    engine::Ref<engine::RectTransform> RectMaskImage;
    engine::Ref<engine::ParticleSystem> ParticleVariableBack;
    engine::Ref<engine::ParticleSystem> ParticleVariableFront;
    // The card is disguised as a lower grade.
    bool IsVariableCard = false;
    // The reveal has begun.
    bool IsCardOpened = false;
    engine::Ref<UI::ControlAddressableImageLoader> ControlAddressableImageLoader;
    engine::Ref<engine::RectTransform> RectCharacterMain;
    engine::Ref<engine::RectTransform> RectCharacterPivot;
    engine::Ref<engine::RectTransform> RectMileage;
    engine::Ref<ControlItem> ControlItemMileage;
    engine::Ref<ControlCharacterBase> CharacterCard;

    std::optional<Models::SelectedGachaItemInfo> currentSelectedGachaItemInfo;
    std::vector<Models::RewardItem> gachaBonusItemList;
    std::optional<Models::GachaItem> currentGachaItem;
    bool isMileage = false;
    bool isCanShowTooltip = false;
    bool isSSCharacterShow = false;
    // The grade the card shows now.
    Tonvale::GachaGradeUI GachaGradeUI = Tonvale::GachaGradeUI::B;
    Tonvale::GachaVariableType gachaVariableType = Tonvale::GachaVariableType::NONE;
    engine::TaskHandle coroutinSelf;

protected:
    void Awake() override;

private:
    // The display grade of the prize itself; B without a prize.
    Tonvale::GachaGradeUI TrueGradeUI() const;
    void DestroyCharacterCard();
    void SetBackCardColor(float r, float g, float b, float a);
    engine::Task<void> OpenResultPlain(bool isS);
    void StopOwnTask();
};

}  // namespace Tonvale::UI
