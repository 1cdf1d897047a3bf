/*
 * Declares the component that shows one constellation character at a time and answers its buttons,
 * holding the widgets and the models they display in one object. InitCharacterInfo receives the
 * portrait to show, while Refresh takes no argument and so depends on what the fields already
 * hold. Clicks enter through handlers, many of which return a Task that can outlast the click, and
 * connection rows are filled through the scroll callbacks. Unlock, reverse, tab and story steps
 * share the same fields, so a change to what one of them stores reaches the others.
 */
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
#include "models/characters/CharacterConnection.h"
#include "ui/kit/scroll/IInfiniteScrollAction.h"

// Declared in the global namespace, outside engine and Tonvale, which is why the fields below
// spell it with a leading ::.
class AnimationController;

namespace VodiVoza {
class WebRequest;
}

namespace engine {
class AudioClip;
class GameObject;
class ParticleSystem;
class Image;
class RectTransform;
class ScrollRect;
class Slider;
class UiEffect;
class UiGradient;
}  // namespace engine

namespace Tonvale::Models {
class CharacterAwaken;
class CharacterStory;
class ConstellationCharacter;
class UserConstellationCharacter;
}  // namespace Tonvale::Models

namespace Tonvale::UI {

class CButton;
class CImage;
class ControlConstellConnectionItem;
class ControlConstellStoryItem;
class ControlReverseCostItem;
class ControlReverseRewardItem;
class RectRebuildLayout;
namespace Extend {
class ControlInfinitieScrollView;
}
class CRichText;
class ControlAutoScrollDialog;
class ControlCharacterBase;
class ControlTutorialAnimation;
class ControllInfoSkillItem;
class ControlPortrait;
class SceneConstellation4;

// Declared with a fixed underlying type, so both enums can be held and passed by value here
// without their enumerators. Code that names an enumerator needs the full definition, and that
// definition must keep int32_t as its type.
enum class ConstellState : int32_t;
enum class InfoSkillType : int32_t;

// The character panel over the constellation map: the character large with its name, quote, level
// bar and reverse jewels, four tabs (profile, skills, stories, connections), a touch dialogue, and the
// representative, dress-room and favourite-song buttons; the unlock and reverse flows, and the story
// and connection lists with their "new" marks.
class ControlConstellCharacterInfo : public engine::Component, public IInfiniteScrollAction {
public:
    // The values double as indexes into the four-element tab arrays and arrive as plain integers
    // in ClickButtonTabInfo, so they must stay contiguous from 0. A fifth tab needs TabCount
    // raised along with it.
    enum class TabInfoType : int32_t { PROFILE = 0, INFO_SKILL = 1, STORY = 2, CONNECTION = 3 };
    enum class AnimationUiType : int32_t {
        CTR_CONSTELLATION_CHARACTERINFO_BG = 0,
        CTR_CONSTELLATION_CHARACTERINFO_TAB = 1,
        CTR_CONSTELLATION_CHARACTERINFO_CHARACTER = 2,
        CTR_CONSTELLATION_CHARACTERINFO_UIRIGHT = 3,
        CTR_BACKBUTTON = 4,
    };
    // Runs in the same order as TabInfoType, so one number stands for a tab and its animation: 2
    // is both STORY and CTR_CONSTELLATION_TABSTORY. Insert or reorder entries in both enums
    // together.
    enum class AmimationTabType : int32_t {
        CTR_CONSTELLATION_TABPROFILE = 0,
        CTR_CONSTELLATION_TABINFOSKILL = 1,
        CTR_CONSTELLATION_TABSTORY = 2,
        CTR_CONSTELLATION_TABCONNECTION = 3,
    };
    enum class AmimationDetailType : int32_t { CTR_CONSTELLATION_STORY = 0 };
    static constexpr int32_t TabCount = 4;
    static constexpr int32_t MaxReverse = 6;
    static constexpr float Delay = 0.1f;
    static constexpr float EnergyDelay = 0.15f;
    static constexpr int32_t LockEmotion = 15;
    // Standard C++ gives no text for an enumerator, so when an entry is added to or moved in one
    // of the animation enums, check that these two functions still return the matching name for
    // each index.
    static std::string AnimationUiName(size_t index);
    static std::string AnimationTabName(size_t index);

    // Set in the template.
    std::vector<engine::Ref<::AnimationController>> AnimationUI;
    // A vector, so its type does not fix the length as it does for the tab arrays. Indexing it
    // with CTR_CONSTELLATION_TABCONNECTION, which is 3, needs at least four entries in the list.
    std::vector<engine::Ref<::AnimationController>> AnimationTab;
    std::vector<engine::Ref<::AnimationController>> AnimationDetail;
    engine::Ref<SceneConstellation4> Constellation;
    // The three-step tutorial of the panel.
    engine::Ref<ControlTutorialAnimation> Tutorial;
    engine::Ref<ControlAutoScrollDialog> CTR_Dialog;
    engine::Ref<CButton> ButtonDialog;
    engine::Ref<ControlCharacterBase> Character;
    engine::Ref<ControlPortrait> SelectedPortrait;

    // These four arrays run in parallel by tab number: index 1 is the button, rects and background
    // of INFO_SKILL. Operator[] on them does no range check, so the index must be from 0 to
    // TabCount - 1.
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
    // One target per jewel for the flying exp orbs; the burst's parent moves to the jewel.
    std::vector<engine::Ref<engine::RectTransform>> RectEndPivot;
    engine::Ref<engine::ParticleSystem> ParticleEnd;
    // A hidden exp orb and the orbs made from it, reused by position.
    engine::Ref<engine::Component> PrefabEnergy;
    std::vector<engine::Ref<engine::Component>> CTR_EnergyList;

    // The reverse section: the step now and after, the level reached, and the costs.
    engine::Ref<engine::RectTransform> RectReversePopup;
    engine::Ref<CButton> ButtonReverseBack;
    engine::Ref<CButton> ButtonReverseOK;
    std::vector<engine::Ref<engine::Image>> ImageBeforeJewel;
    std::vector<engine::Ref<engine::Image>> ImageAfterJewel;
    std::vector<engine::Ref<engine::Image>> ImageIconMasks;
    engine::Ref<CRichText> TextBeforeReverse;
    engine::Ref<CRichText> TextBeforeLevel;
    engine::Ref<CRichText> TextAfterReverse;
    engine::Ref<CRichText> TextAfterLevel;
    engine::Ref<CRichText> TectAcquiredLevel;
    engine::Ref<engine::RectTransform> RectCostGrid;
    engine::Ref<ControlReverseCostItem> PrefabCost;
    std::vector<engine::Ref<ControlReverseCostItem>> CostItemList;

    // The rewards of every released step.
    engine::Ref<engine::RectTransform> RectStellarReturnInfo;
    engine::Ref<CButton> ButtonReverseInfo;
    engine::Ref<CButton> ButtonCloseReverseInfo;
    engine::Ref<engine::ScrollRect> ScrollViewStellar;
    engine::Ref<ControlReverseRewardItem> PrefabReverserItem;
    std::vector<engine::Ref<ControlReverseRewardItem>> StellarUpItemList;

    // The story list and its reading view.
    engine::Ref<ControlConstellStoryItem> PrefabStoryItem;
    engine::Ref<engine::ScrollRect> ScrollViewStory;
    engine::Ref<engine::ScrollRect> ScrollViewStoryInfo;
    engine::Ref<CRichText> TextButtonStoryTitle;
    std::vector<engine::Ref<ControlConstellStoryItem>> StoryItemList;
    engine::Ref<CButton> ButtonStoryBack;
    engine::Ref<RectRebuildLayout> RebuildStoryText;
    engine::Ref<engine::RectTransform> RectStory;
    engine::Ref<engine::RectTransform> RectStoryCharacter;
    engine::Ref<engine::RectTransform> RectStoryContent;
    engine::Ref<CRichText> TextStoryTitle;
    engine::Ref<CRichText> TextStoryInfo;

    // The connection list; ConnectionNewList runs beside ConnectionList.
    engine::Ref<Extend::ControlInfinitieScrollView> ScrollViewConnection;
    engine::Ref<ControlConstellConnectionItem> PrefabConnectionItem;
    std::vector<engine::Ref<ControlConstellConnectionItem>> ConnectionItemList;
    // Holds the connections by value, so changing its size can move the elements and leave earlier
    // pointers or references to them dangling.
    std::vector<Models::CharacterConnection> ConnectionList;
    // Sort, insert and erase must be applied to both lists alike, or a mark lands on the wrong
    // connection. The bool vector packs its elements into bits, so a plain bool& cannot refer to
    // one; read and write by index.
    std::vector<bool> ConnectionNewList;
    // Refers to a row, not to an entry of ConnectionList, so it identifies a connection only for
    // as long as that row shows the same entry.
    engine::Ref<ControlConstellConnectionItem> SelectConnectionItem;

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
    // The braces set this to the enumerator value 0 at construction, so it never holds an
    // indeterminate value before a skill is chosen.
    InfoSkillType CurrentInfoSkillType{};
    // The member has the same name as its type and hides it inside the class, so the type is
    // written with its full namespace path. Shortening it would make the name change meaning
    // within the class.
    engine::Ref<::Tonvale::UI::ControllInfoSkillItem> ControllInfoSkillItem;

    engine::Ref<CButton> ButtonFavoriteMusic;
    engine::Ref<CButton> ButtonDressRoom;

    std::string CharacterKey;
    std::string RootCharacterKey;
    std::string CharacterSkinKey;
    // The three models are shared and const: the panel reads them but cannot alter them through
    // these pointers. Newer data is shown by replacing the pointer, and an old model stays alive
    // as long as some pointer still holds it.
    std::shared_ptr<const Models::ConstellationCharacter> CurrentConstellationCharacter;
    std::shared_ptr<const Models::UserConstellationCharacter> CurrentUserConstellationCharacter;
    std::shared_ptr<const Models::CharacterAwaken> CurrentCharacterAwaken;
    bool IsDialogProgressing = false;

    engine::Color LockColor{0.3f, 0.3f, 0.3f, 1.0f};
    // Same grey as LockColor with zero alpha, so a blend between the two changes the opacity
    // without shifting the tint.
    engine::Color LockFadeColor{0.3f, 0.3f, 0.3f, 0.0f};
    engine::Color None{1.0f, 1.0f, 1.0f, 0.0f};
    engine::Color GradientLeft{0.6f, 0.94f, 1.0f, 1.0f};
    engine::Color GradientRight{0.75f, 0.6f, 1.0f, 1.0f};
    // The gold pair for the maximum level; the pair above runs from light blue to violet.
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
    // Takes the tab as an integer matching TabInfoType, so 3 means CONNECTION. Casting an integer
    // to the enum checks no range, so callers must pass 0 to 3.
    engine::Task<void> ClickButtonTabInfo(int32_t tab);
    void ClickButtonInfoSkill(int32_t index);
    void ClickButtonCharacter();
    engine::Task<void> CharacterTouched();
    engine::Task<void> ClickButtonRepresentative();
    engine::Task<void> ClickButtonFavoriteMusic();
    engine::Task<void> ClickButtonDressRoom();
    void PlayPreview(std::shared_ptr<engine::AudioClip> clip);
    void PauseTrack();

    // Unlock and reverse.
    engine::Task<void> ClickButtonCharacterUnlock();
    engine::Task<void> ClickButtonUnlock();
    // A failed unlock or reverse told; what the server holds read again and the panel drawn from it.
    engine::Task<void> TellFailedStep(const VodiVoza::WebRequest& request);
    engine::Task<void> RefreshLoading();
    engine::Task<void> ClickButtonReversePopup();
    engine::Task<void> ClickButtonStellarBack();
    engine::Task<void> ClickButtonReverseOk();
    // ReverseEvent counts jewels from 0, so a rise from two jewels to three concerns step 2, not
    // 3. Keep that difference of one in mind when passing a step on.
    engine::Task<void> ReverseProgress();
    // The drain of the bar into jewel `step` (0-based) just gained.
    engine::Task<void> ReverseEvent(int32_t step);
    engine::Task<void> ClickButtonStellarUpInfo();
    void ClickButtonCloseStellarUpInfo();

    // Stories and connections.
    engine::Task<void> InitStoryAsync();
    engine::Task<void> SetStory(engine::Ref<ControlConstellStoryItem> story);
    engine::Task<void> ClickButtonStoryBack();
    void StoryRebuild();
    engine::Task<void> SetAnimationDetail(float speed, AmimationDetailType detail);
    void SetConnectionUI();
    // Deliberately empty, as is InfiniteScrollEnd: the panel does no work on these two callbacks,
    // and InfiniteScrollItemInit is the one that has an implementation elsewhere.
    void ScrollTic() override {}
    // Receives only a number, so the content of a row has to come from the panel's own lists. Fill
    // ConnectionList and ConnectionNewList to equal length before the scroll view asks for rows.
    void InfiniteScrollItemInit(int32_t index) override;
    void InfiniteScrollEnd(int32_t) override {}
    engine::Task<void> ClickButtonConnectionItem(engine::Ref<ControlConstellConnectionItem> item);
    void CheckNewStory();
    void CheckNewConnection();
    // Starts a task of the panel on the frame task runner (the rows start theirs through it).
    void RunPanelTask(engine::Task<void> task) { Run(std::move(task)); }

    // Ownership is just the presence of the user model: null means not owned. The answer is
    // therefore only as current as that pointer, which has to be replaced after an unlock before
    // this is asked again.
    bool IsOwned() const { return static_cast<bool>(CurrentUserConstellationCharacter); }
    // Const, so it reports a state without altering the panel's own fields; applying a state is
    // left to SetCharacterState.
    ConstellState PortraitState() const;

protected:
    void Awake() override;
    void Start() override;

private:
    // The action returns nothing, so a handler that returns a Task must be started from inside the
    // action, for instance through Run. Whatever the action captures must still be valid when the
    // click comes.
    void Bind(const engine::Ref<CButton>& button, bool stopDialog, std::function<void()> action);
    // Takes the task by value, so a caller hands over a named task with std::move, as RunPanelTask
    // does, and should not use it afterwards. Being private, it is reached from the list rows
    // through that public wrapper.
    void Run(engine::Task<void> task);
    void StopDialog();
    void BlockMap(bool on);
    void LookUpOwned();
    void SizeStoryContent();
    // The list binds its rows only while shown: binds them again at the current count.
    void RebindConnections();
    // Starts every row of a script at once and ends when all have.
    engine::Task<void> PlayScriptRows(std::vector<std::string> keys);
    // The flag is shared through a pointer because several launches may overlap: each task holds
    // its own share, so the flag outlives the function that created it and a write by one is seen
    // by the rest.
    engine::Task<void> LaunchEnergy(size_t index, int32_t step, float alpha, std::shared_ptr<bool> last);
    // Receives its own copy of the controller list, so later changes to the caller's vector do not
    // affect a run in progress.
    engine::Task<void> PlayTogether(std::vector<engine::Ref<::AnimationController>> controllers, float speed, bool reverseOrder);
};

}  // namespace Tonvale::UI
