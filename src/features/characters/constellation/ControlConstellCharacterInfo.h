#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/render/Color.h"

class AnimationController;

namespace engine {
class AudioClip;
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Slider;
class UiEffect;
class UiGradient;
}  // namespace engine

namespace Tonvale::Models {
class CharacterAwaken;
class ConstellationCharacter;
class UserConstellationCharacter;
}  // namespace Tonvale::Models

namespace Tonvale::UI {

class CButton;
class CImage;
class CRichText;
class ControlAutoScrollDialog;
class ControlCharacterBase;
class ControlTutorialAnimation;
class ControllInfoSkillItem;
class ControlPortrait;
class SceneConstellation4;

enum class ConstellState : int32_t;
enum class InfoSkillType : int32_t;

// The character panel over the constellation map: the character large with its name, quote, level
// bar and reverse jewels, four tabs (profile, skills, stories, connections), a touch dialogue, and the
// representative, dress-room and favourite-song buttons. The unlock, reverse, story and connection
// buttons are there but lead nowhere yet.
class ControlConstellCharacterInfo : public engine::Component {
public:
    enum class TabInfoType : int32_t { PROFILE = 0, INFO_SKILL = 1, STORY = 2, CONNECTION = 3 };
    enum class AnimationUiType : int32_t {
        CTR_CONSTELLATION_CHARACTERINFO_BG = 0,
        CTR_CONSTELLATION_CHARACTERINFO_TAB = 1,
        CTR_CONSTELLATION_CHARACTERINFO_CHARACTER = 2,
        CTR_CONSTELLATION_CHARACTERINFO_UIRIGHT = 3,
        CTR_BACKBUTTON = 4,
    };
    enum class AmimationTabType : int32_t {
        CTR_CONSTELLATION_TABPROFILE = 0,
        CTR_CONSTELLATION_TABINFOSKILL = 1,
        CTR_CONSTELLATION_TABSTORY = 2,
        CTR_CONSTELLATION_TABCONNECTION = 3,
    };
    static constexpr int32_t TabCount = 4;
    static constexpr int32_t MaxReverse = 6;
    static constexpr float Delay = 0.1f;
    static constexpr float EnergyDelay = 0.15f;
    static constexpr int32_t LockEmotion = 15;
    static std::string AnimationUiName(size_t index);
    static std::string AnimationTabName(size_t index);

    // Set in the template.
    std::vector<engine::Ref<::AnimationController>> AnimationUI;
    std::vector<engine::Ref<::AnimationController>> AnimationTab;
    engine::Ref<SceneConstellation4> Constellation;
    // The three-step tutorial of the panel.
    engine::Ref<ControlTutorialAnimation> Tutorial;
    engine::Ref<ControlAutoScrollDialog> CTR_Dialog;
    engine::Ref<CButton> ButtonDialog;
    engine::Ref<ControlCharacterBase> Character;
    engine::Ref<ControlPortrait> SelectedPortrait;

    std::array<engine::Ref<CButton>, TabCount> ButtonTabInfo;
    std::array<engine::Ref<engine::RectTransform>, TabCount> RectTab;
    std::array<engine::Ref<engine::RectTransform>, TabCount> RectTabInfo;
    std::array<engine::Ref<engine::Image>, TabCount> SpriteTabBG;
    engine::Ref<engine::RectTransform> RectSelectTabInfo;
    engine::Ref<engine::Image> ImageTabBadgeStory;
    engine::Ref<engine::Image> ImageTabBadgeConnection;
    TabInfoType tabInfoType = TabInfoType::PROFILE;

    engine::Ref<CButton> ButtonBack;
    engine::Ref<CButton> ButtonTutorial;
    engine::Ref<engine::RectTransform> RectMain;
    engine::Ref<engine::RectTransform> RectCharacter;
    engine::Ref<engine::RectTransform> RectLockBG;
    engine::Ref<engine::RectTransform> RectUnlockBG;
    engine::Ref<engine::RectTransform> RectLeftButton;
    engine::Ref<engine::Image> ImageIconMask;
    engine::Ref<CImage> ImageElement;
    engine::Ref<engine::Image> ImgeRepresentativeMark;
    engine::Ref<CRichText> TextLevelProgress;
    engine::Ref<CRichText> TextCharacterName;
    engine::Ref<CRichText> TextCharacterTitle;
    engine::Ref<CRichText> TextCharacterDiolog;
    engine::Ref<CRichText> TextCharacterDiologClone;
    engine::Ref<CRichText> TextLevel;
    engine::Ref<CRichText> TextUnlock;
    engine::Ref<engine::RectTransform> RectCharacterUnlock;
    engine::Ref<engine::RectTransform> RectRepresentative;
    engine::Ref<engine::RectTransform> RectReverseLevelUp;
    engine::Ref<engine::RectTransform> RectCanReverse;
    engine::Ref<CButton> ButtonCharacter;
    engine::Ref<CButton> ButtonUnlock;
    engine::Ref<CButton> ButtonRepresentative;
    engine::Ref<CButton> ButtonReversePopup;
    engine::Ref<engine::Slider> SliderExp;
    engine::Ref<engine::UiGradient> UIGradientExp;
    std::vector<engine::Ref<engine::UiEffect>> UIEffectJewel;
    std::vector<engine::Ref<engine::Image>> ImageJewel;
    engine::Ref<engine::Image> ImageViziLock;
    int32_t CurrentCharacterLevel = 0;

    engine::Ref<engine::ScrollRect> ScrollRectProfile;
    engine::Ref<CRichText> TextTribe;
    engine::Ref<CRichText> TextAge;
    engine::Ref<CRichText> TextBirth;
    engine::Ref<CRichText> TextGender;
    engine::Ref<CRichText> TextJob;
    engine::Ref<CRichText> TextHeight;
    engine::Ref<CRichText> TextTeam;
    engine::Ref<CRichText> TextHome;
    engine::Ref<CRichText> TextElement;
    engine::Ref<CRichText> TextAbility;
    engine::Ref<CRichText> TextPersonality;
    engine::Ref<CRichText> TextLike;
    engine::Ref<CRichText> TextDislike;

    engine::Ref<engine::RectTransform> RectSelectInfoSkill;
    std::vector<engine::Ref<engine::RectTransform>> RectInfoSkill;
    std::vector<engine::Ref<CButton>> ButtonInfoSkill;
    InfoSkillType CurrentInfoSkillType{};
    engine::Ref<::Tonvale::UI::ControllInfoSkillItem> ControllInfoSkillItem;

    engine::Ref<CButton> ButtonFavoriteMusic;
    engine::Ref<CButton> ButtonDressRoom;

    std::string CharacterKey;
    std::string RootCharacterKey;
    std::string CharacterSkinKey;
    std::shared_ptr<const Models::ConstellationCharacter> CurrentConstellationCharacter;
    std::shared_ptr<const Models::UserConstellationCharacter> CurrentUserConstellationCharacter;
    std::shared_ptr<const Models::CharacterAwaken> CurrentCharacterAwaken;
    bool IsDialogProgressing = false;

    engine::Color LockColor{0.3f, 0.3f, 0.3f, 1.0f};
    engine::Color LockFadeColor{0.3f, 0.3f, 0.3f, 0.0f};
    engine::Color None{1.0f, 1.0f, 1.0f, 0.0f};
    engine::Color GradientLeft{0.6f, 0.94f, 1.0f, 1.0f};
    engine::Color GradientRight{0.75f, 0.6f, 1.0f, 1.0f};
    engine::Color GradientMaxLevelLeft{1.0f, 0.94f, 0.52f, 1.0f};
    engine::Color GradientMaxLevelRight{0.94f, 0.79f, 0.3f, 1.0f};

    engine::Task<void> InitCharacterInfo(engine::Ref<ControlPortrait> portrait);
    engine::Task<void> Refresh();
    void SetCharacterState(ConstellState state);
    engine::Task<void> SetProgress();
    void SetProfileUI();
    void SetInfoSkillUI();
    engine::Task<void> FadeIn();
    engine::Task<void> FadeOut();
    engine::Task<void> SetTabInfo();

    engine::Task<void> ClickButtonBack();
    engine::Task<void> ShowTutorial();
    engine::Task<void> ClickButtonTabInfo(int32_t tab);
    void ClickButtonInfoSkill(int32_t index);
    void ClickButtonCharacter();
    engine::Task<void> CharacterTouched();
    engine::Task<void> ClickButtonRepresentative();
    engine::Task<void> ClickButtonFavoriteMusic();
    engine::Task<void> ClickButtonDressRoom();
    void PlayPreview(std::shared_ptr<engine::AudioClip> clip);
    void PauseTrack();

    bool IsOwned() const { return static_cast<bool>(CurrentUserConstellationCharacter); }
    ConstellState PortraitState() const;

protected:
    void Awake() override;

private:
    void Bind(const engine::Ref<CButton>& button, bool stopDialog, std::function<void()> action);
    void Run(engine::Task<void> task);
    void StopDialog();
    void BlockMap(bool on);
    void LookUpOwned();
    engine::Task<void> PlayTogether(std::vector<engine::Ref<::AnimationController>> controllers, float speed, bool reverseOrder);
};

}  // namespace Tonvale::UI
