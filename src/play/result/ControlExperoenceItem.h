#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace engine {
class RectTransform;
}

namespace Tonvale::Models {
class Exp;
}

namespace Tonvale::UI {

class CButton;
class CImage;
class CRichText;
class ControlBonusEffect;

// The experience card of the result screens: the equipped character's icon and level, and a bar that
// counts from the experience before the play to the experience after it, with a pop per level passed.
class ControlExperoenceItem : public engine::Component {
public:
    // Level widths per second while the bar crosses earlier levels, and in the final level.
    static constexpr float AddPerExp = 2.0f;
    static constexpr float LastAddPerExp = 1.0f;
    static constexpr const char* LoopSound = "sfx/sfx_wgjs";

    engine::Ref<CImage> ImageIcon;
    engine::Ref<CImage> ImageExp;
    engine::Ref<CRichText> TextTitle;
    engine::Ref<CRichText> TextExp;
    engine::Ref<CRichText> TextPercent;
    engine::Ref<engine::RectTransform> RectLevelUp;
    engine::Ref<engine::RectTransform> ImageUp;
    engine::Ref<engine::RectTransform> ImageUpArrow;
    engine::Ref<ControlBonusEffect> CTR_BonusEffect;
    engine::Ref<CButton> ButtonGoConstellation;

    int64_t ConstellationCharacterID = 0;
    std::string characterTitle;
    int64_t TotalValue = 0;
    int64_t SkillBonus = 0;
    int64_t FavoriteBonus = 0;
    int64_t ServerEventBonus = 0;
    int64_t AstralBoostBonus = 0;
    int64_t characterBeforeExp = 0;
    int64_t characterLastExp = 0;
    int64_t characterLevelExp = 0;
    int32_t characterLevel = 0;
    std::vector<int32_t> levelList;
    int32_t levelListIndex = 0;
    bool isReadyReverse = false;
    // Level-up pops shown since the set-up.
    int32_t LevelUpCount = 0;

    engine::Task<void> SetupAsync(const Models::Exp& exp, bool autoAnimation);
    engine::Task<void> AnimationEXP();
    void OnClickGoConstellation();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // The width of level k of the table.
    int64_t LevelWidth(int32_t k) const;
    int64_t LevelStart(int32_t k) const;
    int32_t FirstLevelAbove(int64_t exp) const;
    void ShowBar(float fill, std::string expText, int32_t level);
    void LevelUpPop();
    void ShowFinalView();
    engine::Task<void> GoConstellationAsync();

    bool loopSoundPlaying = false;
};

}  // namespace Tonvale::UI
