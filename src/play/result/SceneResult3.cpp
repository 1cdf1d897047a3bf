/*
 * Takes the outcome of a finished play out of the scene parameters and turns it into the animated
 * result screen. OnInit copies the bag into fields, derives rate, score and rank from them, fills
 * the static widgets and then starts InitAsync, which loads the slow parts behind the loading
 * cover before it lets the result clip run. Events on that clip call back into the scene to count
 * numbers up, play sounds and animate rewards, so much of the timing lies in the clip. The
 * counting coroutines share ScoreSoundIndex, which keeps the looping count sound alive until the
 * last of them ends. Popups follow once the clip has finished, and isOpeningDone then lets the
 * back key through.
 */
#include "play/result/SceneResult3.h"

#include <cmath>
#include <utility>

#include "engine/anim/TweenShortcuts.h"
#include "engine/anim/UiEffects.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "features/characters/SceneGamePlaySkillHelper.h"
#include "features/characters/SkillToastHelper.h"
#include "features/events/AllPlayerCoopPointGatheringEventHelper.h"
#include "features/gacha/PopupReward3.h"
#include "features/missions/PerformerEXPHelper.h"
#include "features/songs/AdPlayListHelper.h"
#include "net/downloads/ApiDownloadImageV2.h"
#include "features/songs/DifficultyMarkHelper.h"
#include "features/story/PopupSimpleEvent.h"
#include "frame/assets/ControlPackIconLoader.h"
#include "frame/indicator/ControlUserProfile.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/ISceneParameters.h"
#include "frame/scenes/SceneManager.h"
#include "frame/services/AdManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/tasks/LoomTask.h"
#include "frame/toasts/ToastMessage.h"
#include "frame/toasts/ToastMessageManager.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "frame/util/Util.h"
#include "models/account/UserProfile.h"
#include "models/catalogue/Pack.h"
#include "models/events/AllPlayerCoopPointGatheringEvent.h"
#include "models/catalogue/AstralBoost.h"
#include "models/items/Item.h"
#include "models/play/Exp.h"
#include "net/User.h"
#include "play/field/IngameLogic.h"
#include "play/result/ControlExperience.h"
#include "play/result/ControlScrollRewardItemSimple.h"
#include "play/result/PopupAdPlayResultStore.h"
#include "ui/kit/interactive/ControlBackgroundGenerator.h"
#include "ui/kit/items/ControlItem.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/ControlLoading.h"
#include "ui/kit/widgets/LoadingType.h"

namespace Tonvale::UI {

namespace {

// Reads into a temporary first, so a key the bag lacks leaves `field` as it was. Callers use the
// returned bool to put in a fallback of their own.
template <class T>
bool ReadResultValue(const VodiVoza::UI::ISceneParameters& bag, std::string_view key, T& field) {
    T value{};
    if (!bag.GetData(key, value)) return false;
    field = std::move(value);
    return true;
}

// Relies on the order of IngameEndState: CLEAR and whatever is declared after it count as cleared.
// A new state must be placed with that in mind.
bool IsClearOrBetter(IngameEndState state) { return state >= IngameEndState::CLEAR; }

// Names its two states instead of negating IsClearOrBetter, so a state below CLEAR has to be added
// here before it counts as a failure.
bool IsFailure(IngameEndState state) { return state == IngameEndState::DEAD || state == IngameEndState::ABANDON; }

}  // namespace

SceneResult3::SceneResult3() = default;

SceneResult3::~SceneResult3() = default;

// The strings are the names by which the clip's events find their handlers, so they must match the
// clip letter for letter, spelling included. TextCountEvent is the one handler here that also
// takes the event's integer, which picks the text slot.
void SceneResult3::Awake() {
    RegisterAnimationMethod("TextCountEvent", [this](const engine::AnimationEventArgument& argument) { TextCountEvent(argument.intParameter); });
    RegisterAnimationMethod("RateCounting", [this](const engine::AnimationEventArgument&) { RateCounting(); });
    RegisterAnimationMethod("SoundEffectRank", [this](const engine::AnimationEventArgument&) { SoundEffectRank(); });
    RegisterAnimationMethod("SoundEffectNewRecored", [this](const engine::AnimationEventArgument&) { SoundEffectNewRecored(); });
    RegisterAnimationMethod("CharacterMove", [this](const engine::AnimationEventArgument&) { CharacterMove(); });
    RegisterAnimationMethod("RewardAnim", [this](const engine::AnimationEventArgument&) { RewardAnim(); });
    BindButtons();
}

// Stops a tween that may still be moving the character, so it does not go on working on a
// transform that is being torn down.
void SceneResult3::OnDestroy() {
    if (RectCharacterMain) engine::TweenManager::Kill(*RectCharacterMain);
}

// April Fools' Day changes the track for a perfect clear and a full combo and leaves the rest
// alone. A state not listed falls to the fail music.
std::string_view SceneResult3::ResultMusic(IngameEndState endState, bool isAprilFoolsDay) {
    switch (endState) {
        case IngameEndState::PERFECT_CLEAR: return isAprilFoolsDay ? "bgm/result_allmiss" : "bgm/result_ap";
        case IngameEndState::FULLCOMBO_CLEAR: return isAprilFoolsDay ? "bgm/result_allmiss" : "bgm/result_common";
        case IngameEndState::CLEAR:
        case IngameEndState::RISK_CLEAR: return "bgm/result_common";
        default: return "bgm/result_fail";
    }
}

// The result indexes hpColorTop and hpColorBottom. Lunatic wins over a restriction mode. The three
// listed modes use their own enum value as the index, so renumbering RestrictionMode would change
// their colours; other modes share entry 0.
int32_t SceneResult3::HpColorIndex(bool lunatic, RestrictionMode restrictionMode) {
    if (lunatic) return 4;
    switch (restrictionMode) {
        case RestrictionMode::RISK:
        case RestrictionMode::ALL_COMBO:
        case RestrictionMode::ALL_PERFECT: return static_cast<int32_t>(restrictionMode);
        default: return 0;
    }
}

// Drops the fraction and then the last two digits, so that the rate shown has exactly two decimals
// and is never rounded up: 1007568.9 becomes 1007568, then 1007500, which RateCountingAsync shows
// as 100.75%.
int64_t SceneResult3::CurrentRateOf(double score) {
    const auto whole = static_cast<int64_t>(score);
    return whole / 100 * 100;
}

// The values CountUp puts on screen for the same target, so the step formula has to stay equal in
// both. For 100 the step is 100 / 50 + 1 = 3, giving 0, 3, 6 and so on to 99, then 100 itself. A
// target of 0 gives 0 twice.
std::vector<int64_t> SceneResult3::CountUpSteps(int64_t target) {
    std::vector<int64_t> shown{0};
    const int64_t step = target / 50 + 1;
    for (int64_t value = step; value < target; value += step) shown.push_back(value);
    shown.push_back(target);
    return shown;
}

// A trial ticket play cannot be retried whatever the bag says; otherwise the `retry` flag decides,
// which is true when the bag leaves it out.
bool SceneResult3::IsCanRetry() const { return playType != Models::PlayType::TRIALTICKET && retry; }

// A missing key leaves the field at its present value, except for playType, retry and endState,
// which get a fallback here. Everything OnInit does afterwards reads these fields, so this has to
// run before any of the setup methods.
void SceneResult3::ReadResultParameters(const VodiVoza::UI::ISceneParameters& bag) {
    // Read into a local so that triggeredSkills stays unset when the key is missing; InitAsync
    // tests it to decide whether there are skill toasts to load.
    Models::Skills skills;
    if (ReadResultValue(bag, "skillTriggeredResult", skills)) {
        triggeredSkills = std::move(skills);
        Log::Trace("result: a skill triggered");
    } else {
        Log::Trace("result: no skill triggered");
    }
    ReadResultValue(bag, "exp", Exp);
    if (!ReadResultValue(bag, "playType", playType)) playType = Models::PlayType::FREE_PLAY;
    ReadResultValue(bag, "track", track);
    ReadResultValue(bag, "map", map);
    ReadResultValue(bag, "mode", mode);
    ReadResultValue(bag, "ingameLogic", ingameLogic);
    ReadResultValue(bag, "updatedUserItems", PlayRewardItemList);
    ReadResultValue(bag, "playRewardMapItems", PlayRewardMapItemList);
    ReadResultValue(bag, "teamCompetitionPoint", teamCompetitionPoint);
    ReadResultValue(bag, "unlockedCharts", UnlockChartList);
    ReadResultValue(bag, "isAprilFoolsDay", isAprilFoolsDay);
    ReadResultValue(bag, "restrictionMode", restrictionMode);
    ReadResultValue(bag, "gameMode", gameMode);
    ReadResultValue(bag, "lunaticMode", lunaticMode);
    if (!ReadResultValue(bag, "retry", retry)) retry = true;
    ReadResultValue(bag, "rankingMode", rankingMode);
    // Without an end state the play is treated as a failure throughout: fail music, the failure
    // rank sprite and one more on the fail count.
    if (!ReadResultValue(bag, "endState", endState)) endState = IngameEndState::DEAD;
    ReadResultValue(bag, "hp", hpValue);
    ReadResultValue(bag, "newRecord", newRecord);
    ReadResultValue(bag, "lastRate", lastRateScore);
    ReadResultValue(bag, "lastScore", lastScore);
    ReadResultValue(bag, "zoveTrackID", zoveTrackID);
    ReadResultValue(bag, "zovePackID", zovePackID);
    ReadResultValue(bag, "astralBoostStep", astralBoostStep);
    // One buffer serves both keys, and each field is assigned only when its own key was found, so
    // a missing token does not pick up the text of the other.
    std::string text;
    if (ReadResultValue(bag, "pubKey", text)) pubKey = text;
    if (ReadResultValue(bag, "playToken", text)) playToken = text;
    ReadResultValue(bag, "eventType", currentEventType);
    ReadResultValue(bag, "sceneRoot", sceneRoot);
    // Without the play logic the counts keep their initial values and the scene still opens with
    // them.
    if (!ingameLogic) {
        Log::Error("result: the bag holds no play logic");
        return;
    }
    // The figures are copied once, and the rest of the scene works from `counts` without asking
    // the logic again.
    for (int32_t grade = 0; grade < 3; ++grade) counts.grades[grade] = ingameLogic->GetGradeCount(grade);
    counts.miss = ingameLogic->MissCount;
    counts.plus = ingameLogic->GetPlusCount();
    counts.minus = ingameLogic->GetMinusCount();
    counts.maxCombo = ingameLogic->MaxCombo;
    counts.score = ingameLogic->Score;
}

void SceneResult3::OnInit(const VodiVoza::UI::ISceneParameters& sceneParameters) {
    if (ControlLoading) ControlLoading->SetLoading(true, LoadingType::BASIC);
    // Parks the clip on its first frame: it is played at speed 0, so the widgets stand in their
    // opening pose while InitAsync loads. InitAsync sets the speed to 1 and starts it from time 0.
    if (AnimationResult) {
        if (engine::AnimationState* state = AnimationResult->GetState(ClipName)) {
            state->speed = 0.0f;
            state->time = 0.0f;
            state->wrapMode = engine::WrapMode::Default;
        }
        AnimationResult->Play(ClipName);
    }
    ReadResultParameters(sceneParameters);

    VodiVoza::UI::SceneManager::InitBGMTime();
    VodiVoza::UI::SceneManager::PlayBGM(std::string(ResultMusic(endState, isAprilFoolsDay)));
    VodiVoza::UI::SceneManager::SetBgmPause(false);

    SceneGamePlaySkillHelper::Setup(triggeredSkills);
    IsBrambulEvent = playType == Models::PlayType::EVENT_PLAY;

    // These three come before the setup calls because the coop points need currentScore and the
    // rank sprite needs rankIndex. The rank takes the score rounded to the nearest whole number,
    // while currentRate is cut down to a multiple of 100.
    currentRate = CurrentRateOf(counts.score);
    currentScore = Util::GetScore(counts.grades[0], counts.grades[1], counts.grades[2]);
    rankIndex = Global::RankToIngameLogicScore(static_cast<int64_t>(std::nearbyint(counts.score)));

    RefreshProfileRatings();
    SetupButtons();

    const auto user = Global::User();
    if (ControlUserProfile && user) ControlUserProfile->SetNickname(user->NickName);
    if (TextPackTitle) {
        const Models::Pack* pack = user ? FirstOf(user->Packs, [&](const Models::Pack& p) { return p.PackID == track.PackID; }) : nullptr;
        TextPackTitle->SetText(pack ? pack->Title() : std::string());
    }
    SetupAllPlayerCoopEvent();
    SetupCounts();
    SetupRankAndClear();
    if (ControlDifficultyMark && map) DifficultyMarkHelper::SetMark(ControlDifficultyMark.Get(), *map, lunaticMode, restrictionMode);
    // The active state of this image is more than looks: TextCountEvent and SoundEffectNewRecored
    // test it to decide whether the rate gain is counted and the new-record sound is played.
    if (ImageNewRecord) ImageNewRecord->GetGameObject().SetActive(newRecord);
    SetupHpColors();
    if (ImageLunaticMark) ImageLunaticMark->GetGameObject().SetActive(lunaticMode);
    CountFirstResults();
    // Has to follow SetupRankAndClear, whose rank sprite and clear marks it replaces on an April
    // Fools' Day all-perfect.
    SetupAprilFoolsDay();
    SetupAstralBoost();
    SetupShare();
    // Overrides what SetupButtons decided, so it must stay after that call.
    if (Util::IsFestival() && ImageRetry) ImageRetry->GetGameObject().SetActive(false);
    // Started last, since the coroutine reads fields that the calls above fill, such as
    // isAllPlayerCoopEvent. It is not awaited; OnInit returns while the loading goes on.
    VodiVoza::LoomTaskExtension::Run(InitAsync(), VodiVoza::LoomTaskLevel::LEVEL_0);
}

// Guests and users without a profile get both ratings hidden. For the others the profile's own
// show flags decide, and the values are set even when a rating is hidden.
void SceneResult3::RefreshProfileRatings() {
    if (!ControlUserProfile) return;
    const auto user = Global::User();
    if (!user || user->IsGuest || !user->Profile()) {
        ControlUserProfile->SetActiveThumbAstralRating(false);
        ControlUserProfile->SetActiveMultiAstralRating(false);
        return;
    }
    const auto& profile = *user->Profile();
    ControlUserProfile->SetActiveMultiAstralRating(profile.ShowMultiRating);
    ControlUserProfile->SetActiveThumbAstralRating(profile.ShowThumbRating);
    ControlUserProfile->SetMultiAstralRating(profile.MultiAstralRating);
    ControlUserProfile->SetThumbAstralRating(profile.ThumbAstralRating);
}

// An ad play never offers a retry, whatever IsCanRetry says. If its chart is also an ad map, the
// ad panel takes the place of the OK button.
void SceneResult3::SetupButtons() {
    if (ImageRetry) ImageRetry->GetGameObject().SetActive(IsCanRetry());
    bool adPanel = false;
    if (playType == Models::PlayType::AD_PLAY) {
        if (ImageRetry) ImageRetry->GetGameObject().SetActive(false);
        if (AdPlayListHelper::IsAdMap(track, mode)) {
            if (ButtonOK) ButtonOK->GetGameObject().SetActive(false);
            adPanel = true;
        }
    }
    if (RectADUI) RectADUI->GetGameObject().SetActive(adPanel);
}

// Ignores an index outside TextCount and an empty slot, so a layout with fewer texts needs no
// checks in the callers.
void SceneResult3::SetText(int32_t index, std::string text) {
    if (index < 0 || static_cast<size_t>(index) >= TextCount.size() || !TextCount[static_cast<size_t>(index)]) return;
    TextCount[static_cast<size_t>(index)]->SetText(std::move(text));
}

// Slots 0 to 6 get their final numbers at once; the count-up for a slot starts again from zero
// when its clip event fires. Slots 7 to 9 (rate gain, score, score gain) stay blank until then.
// TextCountEvent uses the same numbering, so the two must change together.
void SceneResult3::SetupCounts() {
    for (int32_t grade = 0; grade < 3; ++grade) SetText(grade, std::to_string(counts.grades[grade]));
    SetText(3, std::to_string(counts.miss));
    SetText(4, std::to_string(counts.plus));
    SetText(5, std::to_string(counts.minus));
    SetText(6, std::to_string(counts.maxCombo));
    for (int32_t index = 7; index <= 9; ++index) SetText(index, std::string());
    if (TextTitle) TextTitle->SetText(track.Title);
    if (TextArtist) TextArtist->SetText(track.Artist.Name);
}

void SceneResult3::SetupRankAndClear() {
    // A failed play shows sprite 1 whatever its score would have earned. The size check below also
    // catches a negative rank, which turns into a huge size_t.
    const size_t sprite = IsFailure(endState) ? 1 : static_cast<size_t>(rankIndex);
    if (ImageRank && sprite < SpriteRanks.size()) ImageRank->SetSprite(SpriteRanks[sprite]);
    // Images 3 to 6 stand for CLEAR and the three enum values after it, so one at most is lit: a
    // state equal to CLEAR + 2 lights image 5. Image 0 covers everything below CLEAR, and images 1
    // and 2 are not touched here.
    for (int32_t k = 0; k < 4; ++k) {
        const size_t index = static_cast<size_t>(3 + k);
        if (index < ImageResults.size() && ImageResults[index])
            ImageResults[index]->GetGameObject().SetActive(static_cast<int32_t>(endState) == static_cast<int32_t>(IngameEndState::CLEAR) + k);
    }
    if (!ImageResults.empty() && ImageResults[0]) ImageResults[0]->GetGameObject().SetActive(endState < IngameEndState::CLEAR);
}

void SceneResult3::SetupHpColors() {
    const auto index = static_cast<size_t>(HpColorIndex(lunaticMode, restrictionMode));
    if (SliderHPGradient) {
        SliderHPGradient->color1 = Util::ColorFromHex(hpColorTop[index]);
        SliderHPGradient->color2 = Util::ColorFromHex(hpColorBottom[index]);
    }
}

// Raises a stored counter on each call, so it must run once per result. The new value is stored
// before it is compared, and the comparison is for equality: the first clear, the first fail and
// the third fail each bring up their event popup, and later ones pass quietly.
void SceneResult3::CountFirstResults() {
    const auto showEvent = [](EventKey key) {
        PopupManager::ShowPopup<PopupSimpleEvent>(PopupSimpleEventArgs(key), true, VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    };
    if (IsClearOrBetter(endState)) {
        const int32_t count = UserConfigs::ClearCount.Value() + 1;
        UserConfigs::ClearCount.SetValue(count);
        if (count == 1) showEvent(EventKey::FIRST_CLEAR);
    } else if (IsFailure(endState)) {
        const int32_t count = UserConfigs::FailCount.Value() + 1;
        UserConfigs::FailCount.SetValue(count);
        if (count == 1) showEvent(EventKey::FIRST_FAIL);
        if (count == 3) showEvent(EventKey::MANY_FAIL);
    }
}

void SceneResult3::SetupAprilFoolsDay() {
    if (!isAprilFoolsDay) return;
    // Bounded by both lists, so texts without a pivot keep their place.
    for (size_t i = 0; i < RectTextGradeList.size() && i < foolsDayTextGradePivot.size(); ++i) {
        if (RectTextGradeList[i]) RectTextGradeList[i]->SetLocalPosition({foolsDayTextGradePivot[i][0], foolsDayTextGradePivot[i][1], 0.0f});
    }
    // The joke artwork is for an all-perfect rank; any other rank keeps its normal sprite and
    // marks and has just its grade texts moved.
    if (rankIndex != ResultAllPerfect) return;
    if (ImageRank) ImageRank->SetSprite(SpriteAllMiss);
    for (const auto& image : ImageResults)
        if (image) image->GetGameObject().SetActive(false);
    if (RectAllMiss) RectAllMiss->GetGameObject().SetActive(true);
}

// A step below 1 means no boost was used and hides the panel. A step that the user's boost list
// does not hold still shows the panel, with an empty cost.
void SceneResult3::SetupAstralBoost() {
    if (!RectAstralBoost) return;
    if (astralBoostStep < 1) {
        RectAstralBoost->GetGameObject().SetActive(false);
        return;
    }
    RectAstralBoost->GetGameObject().SetActive(true);
    const auto user = Global::User();
    const Models::AstralBoost* boost =
        user ? FirstOf(user->AstralBoosts, [&](const Models::AstralBoost& b) { return b.Step == astralBoostStep; }) : nullptr;
    if (TextAstralBoostCost) TextAstralBoostCost->SetText(boost ? std::to_string(boost->Cost) : std::string());
    using VodiVoza::UI::IndicatorFlags;
    // Both flags go into one value, combined through int32_t and cast back to the enum.
    VodiVoza::UI::SceneManager::SetForceSceneIndicator(
        true, static_cast<IndicatorFlags>(static_cast<int32_t>(IndicatorFlags::VISIBLE_RECT_RIGHT_TOP_INDICATOR) |
                                          static_cast<int32_t>(IndicatorFlags::VISIBLE_CURRENCY_ASTRAL_MELODY_INDICATOR)));
    VodiVoza::UI::SceneManager::ResetIndicatorFlags();
}

// Sharing is opt-in by play type: a new PlayType stays without the share control until it is
// listed. DARK_AREA is listed while DARKMOON is not.
void SceneResult3::SetupShare() {
    if (!ShareControl) return;
    using Models::PlayType;
    bool shown = false;
    switch (playType) {
        case PlayType::FREE_PLAY:
        case PlayType::MISSION_TRIAL:
        case PlayType::ROZEZUZ_FREE_PLAY:
        case PlayType::ROZEZUZ_LINKED_MELODY:
        case PlayType::ZOVE_FREE_PLAY:
        case PlayType::ZOVE_CURATION:
        case PlayType::DARK_AREA:
        case PlayType::AD_PLAY: shown = true; break;
        default: break;
    }
    ShareControl->GetGameObject().SetActive(shown);
}

// Hides the panel first, so each early return leaves it hidden. It goes on only for a signed-in
// user, the DEDO event type and an event that is released for play.
void SceneResult3::SetupAllPlayerCoopEvent() {
    if (RectAllPlayerCoopEvent) RectAllPlayerCoopEvent->GetGameObject().SetActive(false);
    const auto user = Global::User();
    if (!user || user->IsGuest || !user->AllPlayerCoopPointGatheringEvents || currentEventType != EventType::DEDO) return;
    const Models::AllPlayerCoopPointGatheringEvent* event = FirstOf(
        user->AllPlayerCoopPointGatheringEvents, [](const Models::AllPlayerCoopPointGatheringEvent& e) { return e.IsPlayEventReleased(); });
    if (!event) return;
    isAllPlayerCoopEvent = true;
    if (RectAllPlayerCoopEvent) {
        RectAllPlayerCoopEvent->GetGameObject().SetActive(true);
        // Active but scaled to nothing; InitAsync grows it to full size after the clip, guided by
        // isAllPlayerCoopEvent.
        RectAllPlayerCoopEvent->SetLocalScale({0.0f, 0.0f, 0.0f});
    }
    // Whole thousands of the score, doubled after the division: 987654 gives 987 points, and 1974
    // with the bonus, not 1975.
    coopPoints = currentScore / 1000;
    const bool doubled = Helper::AllPlayerCoopPointGatheringEventHelper::IsPointBonusTypeOpen(
        *event, Helper::AllPlayerCoopPointGatheringEventPointBonusType::BONUS_X2);
    if (doubled) coopPoints *= 2;
    if (RectPointBonus2X) RectPointBonus2X->GetGameObject().SetActive(doubled);
    if (TextCoopPoint) TextCoopPoint->SetText(std::to_string(coopPoints));
    if (TextCoopPointSub) TextCoopPointSub->SetText(std::to_string(coopPoints));
}

void SceneResult3::SetBlind(bool on) {
    if (ImageBlind) ImageBlind->GetGameObject().SetActive(on);
}

// Loads icon, border and title side by side and waits until all three have called onEnd. The
// counter is shared, because a load may still call back after this coroutine has ended with its
// scene.
engine::Task<void> SceneResult3::LoadProfileParts() {
    engine::Ref<SceneResult3> self = this;
    const auto user = Global::User();
    if (!ControlUserProfile || !user || !user->Profile()) co_return;
    const auto profile = user->Profile();
    auto ended = std::make_shared<int32_t>(0);
    const auto onEnd = [ended] { ++*ended; };
    VodiVoza::LoomTaskExtension::Run(ControlUserProfile->LoadIcon(profile->IconKey, onEnd), VodiVoza::LoomTaskLevel::LEVEL_0);
    VodiVoza::LoomTaskExtension::Run(ControlUserProfile->LoadBorder(profile->IconBorderKey, onEnd), VodiVoza::LoomTaskLevel::LEVEL_0);
    VodiVoza::LoomTaskExtension::Run(ControlUserProfile->LoadTitle(profile->TitleKey, onEnd), VodiVoza::LoomTaskLevel::LEVEL_0);
    co_await engine::WaitUntil([&ended, &self] { return !self || *ended >= 3; });
}

// A failed download clears the cover texture. The scene may be gone by the time the download
// returns, hence the check of `self` before any member is used.
engine::Task<void> SceneResult3::LoadCover() {
    engine::Ref<SceneResult3> self = this;
    const auto user = Global::User();
    Api::ApiDownloadImageV2 download(track.CoverFileName, user ? std::optional<std::string>(user->Token) : std::nullopt);
    co_await download.Send();
    if (!self || !ImageCover) co_return;
    ImageCover->texture = download.IsSucceed() ? download.Texture : nullptr;
}

// Shows the reward popup if this play granted the chart's own item. The chart knows that item by
// key and the reward list by ItemID, so the user's items serve to translate one into the other; an
// item not found there ends the method quietly.
engine::Task<void> SceneResult3::DarkMoonMapReward() {
    engine::Ref<SceneResult3> self = this;
    const auto user = Global::User();
    if (!user) co_return;
    if (!map) {
        Log::Error("result: the dark-moon chart is missing");
        co_return;
    }
    const std::string& mapItemKey = map->MapItemKey();
    const Models::Item* item = FirstOf(user->Items, [&](const Models::Item& i) { return i.Key == mapItemKey; });
    if (!item) co_return;
    bool rewarded = false;
    for (const Models::UpdatedUserItem& updated : PlayRewardMapItemList)
        if (updated.UserItem.ItemID == item->ItemID) rewarded = true;
    if (!rewarded) co_return;
    auto popup = PopupManager::ShowPopupAsync<PopupReward3>(PopupReward3Args({Models::RewardItem(item->Key, 1)}), false,
                                                            VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    co_await popup;
}

// Only queues the messages; the caller has to start ShowToastMessage. An unknown track or a mode
// outside Difficulty leaves that part of the text empty, and the toast is still queued.
void SceneResult3::QueueUnlockChartToasts(const std::vector<Models::UnlockedChart>& charts) const {
    const auto user = Global::User();
    for (const Models::UnlockedChart& chart : charts) {
        const Models::Track* unlocked = user ? FirstOf(user->Tracks, [&](const Models::Track& t) { return t.TrackID == chart.TrackID(); }) : nullptr;
        const auto modeIndex = static_cast<size_t>(chart.Mode());
        const std::string_view difficulty = modeIndex < Difficulty.size() ? Difficulty[modeIndex] : std::string_view();
        ToastMessageManager::AddMessage(
            ToastMessage(L::Get("toast.unlockchart", unlocked ? unlocked->Title : std::string(), std::string(difficulty)), 2.0f));
    }
}

// Runs the opening strictly in order: loading behind the cover, skill toasts, the result clip,
// then the popups one after another. The scene can be destroyed during any wait, so each co_await
// is followed by a test of `self` before a member is touched; a new step needs the same.
engine::Task<void> SceneResult3::InitAsync() {
    engine::Ref<SceneResult3> self = this;
    const auto user = Global::User();
    const bool guest = !user || user->IsGuest;
    if (guest && AdManager::Instance) AdManager::Instance->ShowInterstitialAd(InterstitialAdType::GUEST_PLAY_RESULT);
    if (ControlScrollRewardItemSimple) {
        std::optional<Models::ItemAmount> point;
        if (teamCompetitionPoint) point = *teamCompetitionPoint;
        co_await ControlScrollRewardItemSimple->SetupItems(PlayRewardItemList, point);
        if (!self) co_return;
    }
    if (ControlBackground) {
        std::string key;
        // The profile's background is used only if the user's items contain it, with its key in
        // lower case; otherwise the key stays empty.
        if (user && user->Profile()) {
            const std::string& backgroundKey = user->Profile()->BackgroundKey;
            if (const Models::Item* item = FirstOf(user->Items, [&](const Models::Item& i) { return i.Key == backgroundKey; }))
                key = engine::strings::ToLowerInvariant(item->Key);
        }
        co_await ControlBackground->SetupAsync(key);
        if (!self) co_return;
    }
    co_await LoadProfileParts();
    if (!self) co_return;
    co_await RefreshCharacter();
    if (!self) co_return;
    if (ControlPackIconLoader) ControlPackIconLoader->SetPackIconImage(track);
    co_await LoadCover();
    if (!self) co_return;
    if (triggeredSkills) {
        co_await SkillToastHelper::LoadSkillToast(*triggeredSkills);
        if (!self) co_return;
    }
    // The cover goes once everything is loaded, and the blind takes over at once to hold back taps
    // during the reveal.
    if (ControlLoading) ControlLoading->SetLoading(false, LoadingType::BASIC);
    SetBlind(true);
    co_await SkillToastHelper::ShowCurrentSkillToast();
    if (!self) co_return;
    // The toasts run alongside the clip and are not awaited, unlike the skill toast above.
    if (!guest && !UnlockChartList.empty()) {
        QueueUnlockChartToasts(UnlockChartList);
        VodiVoza::LoomTaskExtension::Run(ToastMessageManager::ShowToastMessage(), VodiVoza::LoomTaskLevel::LEVEL_0);
    }
    // Releases the clip that OnInit parked: normal speed, from the start. From here its events
    // drive the counting.
    if (AnimationResult) {
        if (engine::AnimationState* state = AnimationResult->GetState(ClipName)) {
            state->speed = 1.0f;
            state->time = 0.0f;
        }
        AnimationResult->Play(ClipName);
    }
    // The HP bar and the experience panel fill while the clip plays; the wait below is for the
    // clip alone.
    VodiVoza::LoomTaskExtension::Run(HpEaseAsync(), VodiVoza::LoomTaskLevel::LEVEL_0);
    if (ControlExperience) VodiVoza::LoomTaskExtension::Run(ControlExperience->SetupAsync(Exp.get(), true), VodiVoza::LoomTaskLevel::LEVEL_0);
    while (self && AnimationResult && AnimationResult->IsPlaying(ClipName)) co_await engine::NextFrame();
    if (!self) co_return;
    // Reached once the clip has stopped, so the event panel and the popups do not overlap the
    // reveal.
    if (isAllPlayerCoopEvent && RectAllPlayerCoopEvent) {
        co_await engine::tweens::Scale(*RectAllPlayerCoopEvent, 1.0f, 0.2f).SetTarget(*RectAllPlayerCoopEvent).WaitForCompletion();
        if (!self) co_return;
    }
    if (ControlPerformerEXP) {
        auto performer = PerformerEXPHelper::ShowPerformerEXPAsync(ControlPerformerEXP);
        co_await performer;
        if (!self) co_return;
    }
    // Offers the store after an ad play, unless the user already has the track unlocked.
    if (playType == Models::PlayType::AD_PLAY && user && !user->GetTrackUnlock(track.TrackID)) {
        auto store = PopupManager::ShowPopupAsync<PopupAdPlayResultStore>(PopupAdPlayResultStoreArgs(track.TrackID), true,
                                                                          VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
        co_await store;
        if (!self) co_return;
    }
    if (playType == Models::PlayType::DARKMOON && IsClearOrBetter(endState)) {
        co_await DarkMoonMapReward();
        if (!self) co_return;
    }
    // After an event play the blind stays up. isOpeningDone is set all the same, but OnBackKey
    // checks the blind too and keeps ignoring the key while it is active.
    if (!IsBrambulEvent) SetBlind(false);
    isOpeningDone = true;
}

// The index comes from the clip event and is the text slot of SetupCounts. The rate gain in slot 7
// needs the new-record image to be active, and slot 9 needs a score above the last one: 950000
// after 940000 counts up to "+10000". Otherwise those slots stay blank, and unknown indices do
// nothing.
void SceneResult3::TextCountEvent(int32_t index) {
    const auto run = [](engine::Task<void> task) { VodiVoza::LoomTaskExtension::Run(std::move(task), VodiVoza::LoomTaskLevel::LEVEL_0); };
    switch (index) {
        case 0:
        case 1:
        case 2: run(CountUp(index, counts.grades[index], false)); break;
        case 3: run(CountUp(index, counts.miss, false)); break;
        case 4: run(CountUp(index, counts.plus, false)); break;
        case 5: run(CountUp(index, counts.minus, false)); break;
        case 6: run(CountUp(index, counts.maxCombo, false)); break;
        case 7:
            if (ImageNewRecord && ImageNewRecord->GetGameObject().ActiveSelf()) run(CountUpRate(currentRate - lastRateScore));
            break;
        case 8: run(CountUp(index, Util::GetScore(counts.grades[0], counts.grades[1], counts.grades[2]), false)); break;
        case 9:
            if (currentScore - lastScore > 0) run(CountUp(index, currentScore - lastScore, true));
            break;
        default: break;
    }
}

// The step grows with the target, so a count takes at most 50 frames whatever its size: 100 goes
// up by 3 a frame, 1000000 by 20001.
engine::Task<void> SceneResult3::CountUp(int32_t index, int64_t target, bool plus) {
    co_await CountUpText(index, target, target / 50 + 1,
                         [plus](int64_t value) { return plus ? engine::Format("+{0}", value) : std::to_string(value); });
}

// Counts in hundredths of a percent. A gain of 25000 has target 250 and step 25000 / 5000 + 11 =
// 16, running from "+0.00%" through "+0.16%" to "+2.50%". The 11 lets small gains finish in a few
// frames. A negative gain leaves the slot as it is.
engine::Task<void> SceneResult3::CountUpRate(int64_t gain) {
    if (gain < 0) co_return;
    co_await CountUpText(7, gain / 100, gain / 5000 + 11,
                         [](int64_t value) { return engine::Format("+{0:f2}%", static_cast<double>(value) * 0.01); });
}

// Shows zero at once, then one step per frame, and ends on the exact target even when the steps
// would overshoot it. ScoreSoundIndex is raised for as long as the count runs. If the scene goes
// away it is not lowered again, but ScoreSoundAsync then stops on its own check of `self`.
engine::Task<void> SceneResult3::CountUpText(int32_t index, int64_t target, int64_t step, std::function<std::string(int64_t)> format) {
    engine::Ref<SceneResult3> self = this;
    ++ScoreSoundIndex;
    int64_t value = 0;
    SetText(index, format(value));
    while (true) {
        co_await engine::NextFrame();
        if (!self) co_return;
        value += step;
        if (value >= target) break;
        SetText(index, format(value));
    }
    SetText(index, format(target));
    --ScoreSoundIndex;
}

void SceneResult3::RateCounting() {
    // Raised before ScoreSoundAsync starts, which would otherwise find zero and could silence the
    // loop at once. RateCountingAsync lowers it again at its end.
    ++ScoreSoundIndex;
    VodiVoza::LoomTaskExtension::Run(ScoreSoundAsync(), VodiVoza::LoomTaskLevel::LEVEL_0);
    VodiVoza::LoomTaskExtension::Run(RateCountingAsync(), VodiVoza::LoomTaskLevel::LEVEL_0);
}

engine::Task<void> SceneResult3::RateCountingAsync() {
    engine::Ref<SceneResult3> self = this;
    // Closes a tenth of the remaining gap each frame. As that never quite reaches the target, it
    // stops at 97% of it and jumps the rest: 1007500 aims at 100.75, leaves the loop from 97.7275
    // and then shows 100.75%. A rate of 0 ends on the first pass.
    const auto target = static_cast<float>(static_cast<double>(currentRate) * 0.0001);
    const auto done = static_cast<float>(static_cast<double>(currentRate) * 0.000097);
    while (true) {
        rate += (target - rate) * 0.1f;
        if (rate >= done) break;
        if (TextRate) TextRate->SetText(engine::Format("{0:f2}%", rate));
        co_await engine::NextFrame();
        if (!self) co_return;
    }
    if (TextRate) TextRate->SetText(engine::Format("{0:f2}%", static_cast<double>(currentRate) * 0.0001));
    --ScoreSoundIndex;
}

// Loops the sound while any count is still running, the rate or a number, and pauses it when the
// last one ends or the scene is gone.
engine::Task<void> SceneResult3::ScoreSoundAsync() {
    engine::Ref<SceneResult3> self = this;
    VodiVoza::UI::SceneManager::PlaySfxLoop(std::string(ScoreSoundPath), 1.0f);
    while (self && ScoreSoundIndex >= 1) co_await engine::NextFrame();
    VodiVoza::UI::SceneManager::SetSfxLoopPause(true);
}

// Eases like the rate, on a scale of 0 to 100 where hpValue runs from 0 to 1. With 0.5 it heads
// for 50, leaves the loop at 49 and sets the slider to exactly 0.5. Zero HP ends at once.
engine::Task<void> SceneResult3::HpEaseAsync() {
    engine::Ref<SceneResult3> self = this;
    uiHP = 0.0f;
    while (true) {
        uiHP += (hpValue * 100.0f - uiHP) * 0.1f;
        if (uiHP >= hpValue * 98.0f) break;
        if (SliderHP) SliderHP->SetNormalizedValue(uiHP * 0.01f);
        co_await engine::NextFrame();
        if (!self) co_return;
    }
    if (SliderHP) SliderHP->SetNormalizedValue(hpValue);
}

void SceneResult3::SoundEffectRank() { VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_result_rank"); }

void SceneResult3::SoundEffectNewRecored() {
    if (ImageNewRecord && ImageNewRecord->GetGameObject().ActiveSelf()) VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_result_nr");
}

// Starts the bonus animation of every filled reward slot at the same time, without waiting for
// any. Guests get the text cleared and no animation.
void SceneResult3::RewardAnim() {
    if (TextRewardAnim) TextRewardAnim->SetText(std::string());
    const auto user = Global::User();
    if (!user || user->IsGuest || !ControlScrollRewardItemSimple) return;
    for (const engine::Ref<ControlItem>& slot : ControlScrollRewardItemSimple->ControlItemList) {
        if (slot) VodiVoza::LoomTaskExtension::Run(slot->AnimationBonusItem(nullptr), VodiVoza::LoomTaskLevel::LEVEL_0);
    }
}

// Acts as a press of the OK button, and is ignored until InitAsync has run to its end, popups
// included.
void SceneResult3::OnBackKey() {
    // The blind takes the taps while the result reveals itself.
    if (!isOpeningDone || (ImageBlind && ImageBlind->GetGameObject().ActiveInHierarchy())) return;
    CButton::ClickIfShown(ButtonOK.Get());
}

}  // namespace Tonvale::UI
