/*
 * Holds the state and the steps of the screen that follows a finished play. The play's values sit
 * in plain member fields, which the counting, reward and button coroutines share instead of
 * passing them to one another. Leaving by OK reads playType first and sceneRoot second to choose
 * the next scene, while a retry copies the same track, map and modes into a new parameter bag. A
 * coroutine may resume after the scene has gone, so the button actions that go on using the scene
 * keep a Ref to it and test that first.
 */
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/render/Color.h"
#include "models/events/EventType.h"
#include "frame/scenes/Scene.h"
#include "frame/scenes/SceneRoot.h"
#include "models/catalogue/Map.h"
#include "models/catalogue/Track.h"
#include "models/catalogue/UnlockedChart.h"
#include "models/characters/Skills.h"
#include "models/items/ItemAmount.h"
#include "models/items/UpdatedUserItem.h"
#include "models/play/PlayType.h"
#include "models/play/GameMode.h"
#include "models/play/IngameEndState.h"
#include "models/play/RestrictionMode.h"

namespace engine {
// These engine types appear below only inside Ref and shared_ptr handles, so a declaration is
// enough here. A type held by value, such as Models::Track, needs its full header.
class AudioClip;
class RectTransform;
class RawImage;
class Slider;
class Sprite;
class UiGradient;
}  // namespace engine

namespace Tonvale {
class IngameLogic;
}

namespace Tonvale::Models {
// ShowSaveRecordAstralRating takes this type by value. A declaration may do that with an
// incomplete type, but a source file that defines or calls the method must include the full one.
class AstralRating;
class Exp;
}  // namespace Tonvale::Models

namespace Tonvale::UI {

class CButton;
class CImage;
class CRichText;
class ControlBackgroundGenerator;
class ControlCharacterBase;
class ControlExperience;
class ControlLoading;
class ControlPackIconLoader;
class ControlPreventTouch;
class ControlScrollRewardItemSimple;
class ControlUserProfile;

// The result screen of a play of one track: it counts up the outcome, shows the rewards, the
// experience and the player's character, plays a result music by the outcome, and offers OK, retry
// and, after an ad play, the ad-play panel.
class SceneResult3 : public VodiVoza::UI::Scene, public engine::AnimationEventReceiver {
public:
    static constexpr std::string_view TypeName = "SceneResult3";
    static constexpr std::string_view ClipName = "SCENE.result3";
    // The rank index of a full score.
    static constexpr int32_t ResultAllPerfect = 9;
    static constexpr int32_t CharacterSadIndex = 4;
    static constexpr std::string_view DefaultCharacterKey = "character.oruna";
    static constexpr std::string_view brambul = "character.brambul";
    static constexpr std::string_view BrambulBgmPath = "bgm/result_brambul";
    static constexpr std::string_view ScoreSoundPath = "sfx/sfx_result_score";

    // Difficulty names by mode.
    static constexpr std::array<std::string_view, 8> Difficulty = {"NORMAL", "HARD", "HARD+", "S.HARD", "S.HARD+", "CHAOS", "ABYSS", "COSMOS"};
    // One index has to fit both this array and hpColorBottom, from 0 to 4. A colour added to one
    // needs a partner at the same place in the other.
    static constexpr std::array<std::string_view, 5> hpColorTop = {"#AAFFB2", "#FC6A70", "#C92572", "#FEBEF7", "#D40000"};
    static constexpr std::array<std::string_view, 5> hpColorBottom = {"#99FFF6", "#FFB183", "#CF8BB5", "#E4DFFF", "#400000"};
    // Four x and y pairs: x stays 0 and y rises by 30 a row, from -10 to 80. The extra outer brace
    // belongs to the array that std::array wraps.
    static constexpr std::array<std::array<float, 2>, 4> foolsDayTextGradePivot = {{{0.0f, -10.0f}, {0.0f, 20.0f}, {0.0f, 50.0f}, {0.0f, 80.0f}}};

    // The constructor and destructor are defined out of line, so the code that builds and destroys
    // the members can be compiled where the forward-declared widget types are complete.
    SceneResult3();
    ~SceneResult3() override;

    VodiVoza::UI::IndicatorFlags IndicatorFlags() const override { return VodiVoza::UI::IndicatorFlags::NONE; }
    std::string SceneTitle() const override { return "result_play"; }
    void OnInit(const VodiVoza::UI::ISceneParameters& sceneParameters) override;
    // Nothing is done in the per-frame hook; the count-ups and the HP easing are tasks that
    // advance by themselves.
    void OnEnterFrame(float) override {}
    void OnClose() override {}
    // Leaves as the OK button does, once it takes taps.
    void OnBackKey() override;

    // Hooks of the reveal clip.
    void TextCountEvent(int32_t index);
    void RateCounting();
    void SoundEffectRank();
    void SoundEffectNewRecored();
    void CharacterMove();
    void RewardAnim();

    // The result music of an end state.
    static std::string_view ResultMusic(IngameEndState endState, bool isAprilFoolsDay);
    // The HP bar's colour index.
    static int32_t HpColorIndex(bool lunatic, RestrictionMode restrictionMode);
    // The logic's Score truncated to a whole number, then to a multiple of 100.
    static int64_t CurrentRateOf(double score);
    // The texts a plain count-up shows, frame by frame, ending with the target.
    static std::vector<int64_t> CountUpSteps(int64_t target);

    bool IsCanRetry() const;
    // Eases the HP bar from 0 to the play's HP.
    engine::Task<void> HpEaseAsync();
    int32_t TryConstellationEmotion(int32_t rank) const;

    // Actions.
    engine::Task<void> OkAsync();
    // What the retry button runs. It wraps Retry so that the button takes no second tap while a
    // start is under way.
    engine::Task<void> SyncedRetry();
    // Can end without leaving the screen, when the boost can't be paid or the server refuses the
    // start, so callers must not take its return as a scene change.
    engine::Task<void> Retry();
    void OnClickNotRecord();
    // Looks up the item through the track's pack, so the flow offers that pack's item and not the
    // single track.
    engine::Task<void> BuyCurrentTrackAsync();
    engine::Task<void> ShowRewardAsOnSaveRecordAsync();
    engine::Task<void> SaveRecordAsync();

    // Template widgets.
    engine::Ref<UI::ControlUserProfile> ControlUserProfile;
    // The chart badge (DifficultyMarkHelper).
    engine::Ref<engine::Component> ControlDifficultyMark;
    engine::Ref<engine::RectTransform> ShareControl;
    // The type is written with UI:: because the member has the same name. Without the qualifier,
    // the name would change its meaning inside the class, which C++ does not allow.
    engine::Ref<UI::ControlExperience> ControlExperience;
    engine::Ref<UI::ControlScrollRewardItemSimple> ControlScrollRewardItemSimple;
    // The performer experience overlay (PerformerEXPHelper).
    engine::Ref<engine::Component> ControlPerformerEXP;
    engine::Ref<UI::ControlPackIconLoader> ControlPackIconLoader;
    engine::Ref<ControlBackgroundGenerator> ControlBackground;
    engine::Ref<UI::ControlLoading> ControlLoading;
    engine::Ref<UI::ControlPreventTouch> ControlPreventTouch;
    // Its texture goes into the retry bag as coverTexture. Retry accepts a null widget here and
    // then passes an empty texture pointer.
    engine::Ref<engine::RawImage> ImageCover;
    engine::Ref<CImage> ImageRank;
    engine::Ref<CImage> ImageNewRecord;
    engine::Ref<CImage> ImageLunaticMark;
    engine::Ref<CImage> ImageRetry;
    engine::Ref<CImage> ImageBlind;
    std::vector<engine::Ref<CImage>> ImageResults;
    std::vector<std::shared_ptr<engine::Sprite>> SpriteRanks;
    std::shared_ptr<engine::Sprite> SpriteAllMiss;
    engine::Ref<CRichText> TextTitle;
    engine::Ref<CRichText> TextArtist;
    engine::Ref<CRichText> TextRate;
    engine::Ref<CRichText> TextPackTitle;
    engine::Ref<CRichText> TextRewardAnim;
    std::vector<engine::Ref<CRichText>> TextCount;
    engine::Ref<engine::Slider> SliderHP;
    engine::Ref<engine::UiGradient> SliderHPGradient;
    engine::Ref<CButton> ButtonOK;
    engine::Ref<CButton> ButtonRetry;
    engine::Ref<engine::RectTransform> RectADUI;
    engine::Ref<CButton> ButtonNotRecord;
    engine::Ref<CButton> ButtonBuy;
    engine::Ref<CButton> ButtonSaveRecord;
    engine::Ref<engine::Animation> AnimationResult;
    engine::Ref<engine::Animation> AnimationReward;
    engine::Ref<engine::RectTransform> RectAllMiss;
    std::vector<engine::Ref<engine::RectTransform>> RectTextGradeList;
    engine::Ref<engine::RectTransform> RectCharacterPivot;
    engine::Ref<engine::RectTransform> RectAllPlayerCoopEvent;
    engine::Ref<CRichText> TextCoopPoint;
    engine::Ref<CRichText> TextCoopPointSub;
    engine::Ref<engine::RectTransform> RectPointBonus2X;
    engine::Ref<engine::RectTransform> RectAstralBoost;
    engine::Ref<CRichText> TextAstralBoostCost;

    // Play values from the result bag.
    Models::PlayType playType = Models::PlayType::FREE_PLAY;
    // A retry sends this same track again. BuyCurrentTrackAsync matches its PackID against the
    // user's packs.
    Models::Track track;
    // May be null. Retry then skips the server's play start and reports 0 as the difficulty.
    std::shared_ptr<Models::Map> map;
    // Retry reports this number in its play-start event, while gameMode is what goes into the
    // play-start request.
    uint8_t mode = 0;
    std::shared_ptr<IngameLogic> ingameLogic;
    std::shared_ptr<Models::Exp> Exp;
    // Belongs to the finished play. Retry does not pass it on; its bag takes the skills from the
    // new play start.
    std::optional<Models::Skills> triggeredSkills;
    std::vector<Models::UpdatedUserItem> PlayRewardItemList;
    std::vector<Models::UpdatedUserItem> PlayRewardMapItemList;
    std::shared_ptr<Models::ItemAmount> teamCompetitionPoint;
    std::vector<Models::UnlockedChart> UnlockChartList;
    RestrictionMode restrictionMode = RestrictionMode::NONE;
    GameMode gameMode = GameMode::NONE;
    bool lunaticMode = false;
    // Carried over into the retry bag, but not among the arguments of the play-start request.
    bool rankingMode = false;
    bool newRecord = false;
    // OkAsync tests this with >= CLEAR, so the order of the IngameEndState values matters: a state
    // placed after CLEAR counts as cleared.
    IngameEndState endState = IngameEndState::DEAD;
    float hpValue = 0.0f;
    int64_t lastRateScore = 0;
    int64_t lastScore = 0;
    // Goes back to the stage select together with zovePackID; the part select is given the pack ID
    // alone.
    int64_t zoveTrackID = 0;
    int64_t zovePackID = 0;
    // 0 means no boost. Above 0, Retry looks up the step's cost and checks the user's balance
    // before it starts.
    int32_t astralBoostStep = 0;
    // This key and playToken belong to the finished play. Retry never sends them on, since a new
    // play start brings its own pair.
    std::optional<std::string> pubKey;
    std::optional<std::string> playToken;
    EventType currentEventType = EventType::NONE;
    bool isAprilFoolsDay = false;
    bool retry = true;
    // Read by OkAsync only when playType has not already settled the next scene. NONE ends up in
    // the lobby.
    SceneRoot sceneRoot = SceneRoot::NONE;

    // The play's counts, taken from the logic when the scene opens (all 0 without one).
    struct Counts {
        int32_t grades[3] = {0, 0, 0};
        int32_t miss = 0;
        int32_t plus = 0;
        int32_t minus = 0;
        int32_t maxCombo = 0;
        // Keeps its fraction until CurrentRateOf cuts it: 98765.9 becomes 98765 and then 98700.
        double score = 0.0;
    };
    Counts counts;

    // Derived values.
    int64_t currentRate = 0;
    int64_t currentScore = 0;
    int32_t rankIndex = 0;

    // Counting state.
    int32_t ScoreSoundIndex = 0;
    float rate = 0.0f;
    float uiHP = 0.0f;
    bool isAllPlayerCoopEvent = false;
    int64_t coopPoints = 0;
    // True once the opening sequence has run to its end.
    bool isOpeningDone = false;

    // The result character and the collaboration event.
    engine::Ref<ControlCharacterBase> ControlCharacter;
    engine::Ref<engine::RectTransform> RectCharacterMain;
    bool IsBrambulEvent = false;
    engine::Ref<engine::RectTransform> RectBrambul;
    engine::Ref<ControlCharacterBase> CharacterBrambulView;
    int32_t BrambulIndex = 0;
    // Shared ownership keeps the clip loaded for as long as the scene holds this pointer.
    std::shared_ptr<engine::AudioClip> clipBrambulBGM;

    engine::Task<void> RefreshCharacter();
    engine::Task<void> AddBrambul();
    engine::Task<void> BrambulMove();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ReadResultParameters(const VodiVoza::UI::ISceneParameters& bag);
    void SetupButtons();
    void SetupCounts();
    void SetupRankAndClear();
    void SetupHpColors();
    void CountFirstResults();
    void SetupAprilFoolsDay();
    void SetupAstralBoost();
    void SetupShare();
    void SetupAllPlayerCoopEvent();
    void RefreshProfileRatings();
    void BindButtons();
    engine::Task<void> InitAsync();
    // The coroutines in this class take their arguments by value. The copies live in the coroutine
    // frame across suspensions, where a reference could outlast the caller's object.
    engine::Task<void> CountUp(int32_t index, int64_t target, bool plus);
    engine::Task<void> CountUpRate(int64_t gain);
    // Shows 0, then adds `step` a frame while below `target`, then shows `target`.
    engine::Task<void> CountUpText(int32_t index, int64_t target, int64_t step, std::function<std::string(int64_t)> format);
    engine::Task<void> RateCountingAsync();
    engine::Task<void> ScoreSoundAsync();
    engine::Task<void> LoadProfileParts();
    engine::Task<void> LoadCover();
    engine::Task<void> DarkMoonMapReward();
    void QueueUnlockChartToasts(const std::vector<Models::UnlockedChart>& charts) const;
    engine::Task<void> ShowSaveRecordAstralRating(Models::AstralRating astralRating);
    void SetText(int32_t index, std::string text);
    // Leaving actions turn this on first. A path that turns it on and then stays on this screen
    // has to turn it off again, as OkAsync does after its notice and Retry does after its alert.
    void SetBlind(bool on);
    void RouteAfterOk();
};

}  // namespace Tonvale::UI
