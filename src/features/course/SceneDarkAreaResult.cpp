/*
 * Turns the outcome of a finished course run into its result screen. OnInit copies the scene
 * parameters into fields, derives the averages, totals and gains from the play logics, blanks the
 * texts and then starts InitAsync. InitAsync fills the rewards, rows, character and experience
 * behind a loading cover and a touch block, then shows toasts and hands over to FadeIn, which
 * counts the numbers up in steps. The coroutines share the scene's fields, so those that touch
 * them after a wait first check a Ref to the scene. The derived fields must be set before
 * InitAsync starts, because the row, character and counter steps read them.
 */
#include "features/course/SceneDarkAreaResult.h"

#include <algorithm>
#include <utility>

#include "engine/anim/Ease.h"
#include "engine/anim/Tween.h"
#include "engine/anim/TweenShortcuts.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "features/characters/ConstellationHelper.h"
#include "features/characters/SkillToastHelper.h"
#include "features/course/AstralBonusHelper.h"
#include "features/course/ControlDarkAreaResultItem.h"
#include "features/course/SceneDarkMoon.h"
#include "features/missions/PerformerEXPHelper.h"
#include "features/story/characters/CharacterViewHelper.h"
#include "frame/localisation/L.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/toasts/ToastMessage.h"
#include "frame/toasts/ToastMessageManager.h"
#include "frame/util/Global.h"
#include "frame/util/Util.h"
#include "models/account/UserProfile.h"
#include "models/catalogue/Track.h"
#include "models/items/Item.h"
#include "models/play/Exp.h"
#include "net/User.h"
#include "play/field/IngameLogic.h"
#include "play/result/ResultWidgetHelper.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/ControlLoading.h"
#include "ui/kit/widgets/ControlPreventTouch.h"
#include "ui/kit/widgets/LoadingType.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

using VodiVoza::LoomTaskExtension;
using VodiVoza::UI::SceneManager;

namespace {

// Paired by index with AnimationResult. Loops over the two stop at the shorter one, so an extra
// controller without a name here is left alone.
constexpr std::string_view kResultClipNames[] = {"CTR_DARKAREARESULT_FADEIN", "CTR_DARKAREARESULT_TOPDECO"};
constexpr std::string_view kResultDefaultCharacter = "character.oruna";

// Reads into a temporary and assigns only when the bag reports the key as found, so a missing key
// leaves the field at its earlier value.
template <class T>
void ReadResultParameter(const VodiVoza::UI::ISceneParameters& bag, std::string_view key, T& field) {
    T value{};
    if (bag.GetData(key, value)) field = std::move(value);
}

// As above for optional fields: a missing key leaves the optional empty, which later code takes to
// mean that the run has no such record or skill result.
template <class T>
void ReadOptionalResultParameter(const VodiVoza::UI::ISceneParameters& bag, std::string_view key, std::optional<T>& field) {
    T value;
    if (bag.GetData(key, value)) field = std::move(value);
}

void SetResultText(const engine::Ref<CRichText>& text, std::string value) {
    if (text) text->SetText(std::move(value));
}

}  // namespace

// The idle movement started by CharacterMove loops without end and is targeted at the character's
// object, so it has to be killed here by that same target.
void SceneDarkAreaResult::OnDestroy() {
    if (characterView) engine::TweenManager::Kill(characterView->GetGameObject());
}

void SceneDarkAreaResult::ReadParameters(const VodiVoza::UI::ISceneParameters& bag) {
    // Keeps a separate bag with the entries this scene was opened with. A bag of another concrete
    // type cannot be copied this way and leaves OpenedWith empty, while the fields below are still
    // read from it.
    OpenedWith = VodiVoza::UI::SceneParameters::Create();
    if (const auto* parameters = dynamic_cast<const VodiVoza::UI::SceneParameters*>(&bag)) OpenedWith->AddAll(*parameters);
    ReadResultParameter(bag, "ingameLogics", ingameLogics);
    ReadResultParameter(bag, "courseTracks", courseTracks);
    ReadResultParameter(bag, "endState", endState);
    ReadOptionalResultParameter(bag, "darkAreaBestRecord", darkAreaBestRecord);
    ReadOptionalResultParameter(bag, "previousDarkAreaBestRecord", previousDarkAreaBestRecord);
    ReadResultParameter(bag, "darkAreaIsNewRecord", darkAreaIsNewRecord);
    ReadResultParameter(bag, "challengeRecords", challengeRecords);
    ReadResultParameter(bag, "challengeRecordIsNews", challengeRecordIsNews);
    ReadResultParameter(bag, "updatedUserItems", updatedUserItems);
    ReadResultParameter(bag, "teamCompetitionPoint", teamCompetitionPoint);
    ReadResultParameter(bag, "unlockedCharts", unlockedCharts);
    ReadResultParameter(bag, "exp", exp);
    // The key and the field differ in name: totalAccScore in the bag is the cumulating score here.
    ReadResultParameter(bag, "totalAccScore", cumulatingScore);
    ReadResultParameter(bag, "lunaticMode", lunaticMode);
    ReadOptionalResultParameter(bag, "skillTriggeredResult", skillTriggeredResult);
}

// The one test for the cumulating parts. OnInit, SetCumulatingUI and FadeIn all ask it, so
// buttons, detail text and counter follow the same rule: a season in progress and a nonzero score.
bool SceneDarkAreaResult::ShowsCumulating() const { return Helper::AstralBonusHelper::SeasonProgressing && cumulatingScore != 0; }

void SceneDarkAreaResult::OnInit(const VodiVoza::UI::ISceneParameters& sceneParameters) {
    ReadParameters(sceneParameters);
    // Relies on the order of IngameEndState: values below CLEAR get the failure music,
    // PERFECT_CLEAR its own, and the remaining values from CLEAR up the common one.
    const char* music = endState < IngameEndState::CLEAR               ? "bgm/result_fail"
                        : endState == IngameEndState::PERFECT_CLEAR ? "bgm/result_ap"
                                                                     : "bgm/result_common";
    SceneManager::PlayBGM(music);

    if (RectNewRecord) RectNewRecord->SetActive(darkAreaIsNewRecord);
    const bool cumulating = ShowsCumulating();
    if (RectCumulatingDetail) RectCumulatingDetail->GetGameObject().SetActive(cumulating);
    for (auto& button : ButtonCumulatingDetail) {
        if (!button) continue;
        button->GetGameObject().SetActive(cumulating);
        AddSubscription(ListenTo(*button, button->onClick, [this] { ClickButtonCumulatingDetail(); }));
    }
    if (ButtonOK)
        AddSubscription(ListenTo(*ButtonOK, ButtonOK->onClick, [this] {
            // Blocks touches before the switch begins, so that further taps do not land on this
            // scene while it is being left.
            if (ControlPreventTouch) ControlPreventTouch->SetPreventTouch(true);
            SceneManager::SceneTo<SceneDarkMoon>(nullptr, VodiVoza::UI::SceneLoadingType::NONE);
        }));

    // Starts the box at its empty width; InitAsync widens it once the rewards are set up. The
    // height is kept.
    if (RectRewardBox) RectRewardBox->SetSizeDelta({StartRewardBoxWidth, RectRewardBox->SizeDelta().y});
    for (std::size_t i = 0; i < AnimationResult.size() && i < std::size(kResultClipNames); ++i)
        if (AnimationResult[i]) AnimationResult[i]->AnimationInit(0.0f, std::string(kResultClipNames[i]), -1.0f);

    // The rate is averaged over the logics, while the judgement counts are pooled so that one
    // score can be computed for the whole course.
    int64_t rateSum = 0;
    int32_t perfect = 0, great = 0, good = 0;
    for (const auto& logic : ingameLogics) {
        if (!logic) continue;
        rateSum += static_cast<int64_t>(logic->Score);
        perfect += logic->GetGradeCount(0);
        great += logic->GetGradeCount(1);
        good += logic->GetGradeCount(2);
    }
    // Integer division drops the fraction: scores of 9900, 9800 and 9750 sum to 29450 and give
    // 9816. The empty check also prevents a division by zero.
    avgRate = ingameLogics.empty() ? 0 : rateSum / static_cast<int64_t>(ingameLogics.size());
    totalScore = Util::GetScore(perfect, great, good);
    // Takes the last logic's value as it stands, neither the largest nor a sum. An empty list or a
    // null last entry gives 0.
    MaxCombo = !ingameLogics.empty() && ingameLogics.back() ? ingameLogics.back()->MaxCombo : 0;

    // The course's end stored its reply's record before this scene opened, so the gains are taken against
    // the best it passed from before the run; without one there is nothing to gain over.
    if (darkAreaIsNewRecord && previousDarkAreaBestRecord) {
        // A new record need not improve on every figure, so gains are held at zero. With a
        // previous combo of 1200 and 1100 now, NewMaxCombo is 0 and FadeIn leaves that text blank.
        NewRate = std::max<int64_t>(0, avgRate - previousDarkAreaBestRecord->AvgRate);
        NewScore = std::max<int64_t>(0, totalScore - previousDarkAreaBestRecord->TotalScore);
        NewMaxCombo = std::max<int64_t>(0, MaxCombo - previousDarkAreaBestRecord->TotalCombo);
    }
    if (darkAreaIsNewRecord && darkAreaBestRecord)
        if (const auto user = Global::User()) user->UpdateDarkAreaRecord(std::make_shared<Models::DarkAreaRecord>(*darkAreaBestRecord));

    // The rank index picks the sprite here and the character's emotion in RefreshCharacter, so it
    // has to be known before InitAsync runs. An index outside SpriteResults leaves the image
    // unchanged.
    result = Global::RankToIngameLogicScore(avgRate);
    if (ImageRank && result >= 0 && static_cast<std::size_t>(result) < SpriteResults.size())
        ImageRank->SetSprite(SpriteResults[static_cast<std::size_t>(result)]);

    // Clears the texts so that nothing shows until FadeIn reaches them; a gain that is not above
    // zero simply stays blank.
    for (const auto* text : {&TextRate, &TextNewRecordRate, &TextScore, &TextNewRecordScore, &TextMaxCombo, &TextNewRecordMaxCombo, &TextCumulationScore})
        SetResultText(*text, "");
    // Needs totalScore from above, since the detail text shows the cumulating score as a
    // percentage of it.
    SetCumulatingUI();
    LoomTaskExtension::Run(InitAsync(), VodiVoza::LoomTaskLevel::LEVEL_0);
}

// The percentage is truncated before the cases are chosen. Against a total of 1000000, 1050000
// gives 105% in blue with an up mark, 1009000 gives a plain 100%, and 995000 gives 99% in red with
// a down mark. A zero total counts as 0% and takes the red form.
std::string SceneDarkAreaResult::CumulatingRateText(int64_t cumulatingScore, int64_t totalScore) {
    const int64_t percent = totalScore == 0 ? 0 : cumulatingScore * 100 / totalScore;
    if (percent >= 101) return engine::Format("<color=#0080FF>{0}%▲</color>", percent);
    if (percent == 100) return engine::Format("{0}%", percent);
    return engine::Format("<color=#FF002A>{0}%▼</color>", percent);
}

void SceneDarkAreaResult::SetCumulatingUI() {
    if (!ShowsCumulating()) return;
    const std::string detail = L::Get("scene.darkareareult.cumulatingscore", CumulatingRateText(cumulatingScore, totalScore));
    SetResultText(TextCumulatingDetail, detail);
    // The clone carries the same words without the colour tags, so it has to be set from the same
    // string whenever the detail changes.
    SetResultText(TextCumulatingDetailClone, Util::RemoveRichTextColor(detail));
    // Starts the detail collapsed; ClickButtonCumulatingDetail scales it between 0 and 1.
    if (RectCumulatingDetail) RectCumulatingDetail->SetLocalScale(engine::Vector3::Zero());
}

void SceneDarkAreaResult::ClickButtonCumulatingDetail() {
    // The state flips at the tap, not when the tween ends, so a second tap within the 0.2 seconds
    // already aims for the opposite scale.
    CumulatingDetailOpen = !CumulatingDetailOpen;
    if (RectCumulatingDetail)
        engine::tweens::Scale(*RectCumulatingDetail, CumulatingDetailOpen ? 1.0f : 0.0f, 0.2f).SetTarget(*RectCumulatingDetail);
}

engine::Task<void> SceneDarkAreaResult::TextCountingPercent(engine::Ref<CRichText> text, std::string format, int64_t maxCount) {
    engine::Task<void> count = ControlDarkAreaResultItem::TextCountingPercent(std::move(text), std::move(format), maxCount);
    co_await count;
}

// Only a zero count uses the caller's format. Other counts are shown with thousands separators
// whatever was passed, so a combo of 1234 given with "{0}" still reads 1,234.
engine::Task<void> SceneDarkAreaResult::TextCountingScore(engine::Ref<CRichText> text, std::string format, int64_t maxCount) {
    if (!text) co_return;
    if (maxCount == 0) {
        text->SetText(engine::Format(format, 0));
        co_return;
    }
    std::function<std::string(int64_t)> shown = [](int64_t count) { return engine::Format("{0:#,###}", count); };
    // The closing text is built from maxCount itself, so the exact figure is at hand for the end
    // of the count.
    std::string last = engine::Format("{0:#,###}", maxCount);
    engine::Task<void> count = ControlDarkAreaResultItem::CountUp(text, maxCount, std::move(shown), std::move(last));
    co_await count;
}

engine::Task<void> SceneDarkAreaResult::InitAsync() {
    // The scene can be destroyed during a wait. This Ref then tests false, and the coroutine must
    // return before touching a member; keep such a check after each new co_await.
    engine::Ref<SceneDarkAreaResult> self(*this);
    if (ControlPreventTouch) ControlPreventTouch->SetPreventTouch(true);
    if (ControlLoading) ControlLoading->SetLoading(true, LoadingType::BASIC);
    {
        std::optional<Models::ItemAmount> point;
        if (teamCompetitionPoint) point = *teamCompetitionPoint;
        engine::Task<void> strip = PlayResult::ResultWidgetHelper::SetupRewardStrip(ControlScrollRewardItemSimple, updatedUserItems, point);
        co_await strip;
        if (!self) co_return;
    }
    // The team competition point takes a slot in the strip beside the items, so it counts towards
    // the width. Two items and a point widen the box by three steps; beyond MaxRewardCount it
    // stops growing.
    const auto rewardCount = static_cast<int32_t>(updatedUserItems.size()) + (teamCompetitionPoint ? 1 : 0);
    if (RectRewardBox)
        RectRewardBox->SetSizeDelta(
            {StartRewardBoxWidth + AddRewardWidth * static_cast<float>(std::min(rewardCount, MaxRewardCount)), RectRewardBox->SizeDelta().y});

    // Shared with the tasks started below, so one that ends after this coroutine has gone can
    // still raise the counter.
    auto finished = std::make_shared<int32_t>(0);
    int32_t started = 0;
    for (std::size_t i = 0; i < ResultItems.size(); ++i) {
        auto& row = ResultItems[i];
        if (!row) continue;
        // A row needs both a logic and a track. One without is hidden and not counted in started,
        // since no task will report for it.
        if (i >= ingameLogics.size() || i >= courseTracks.size()) {
            row->GetGameObject().SetActive(false);
            continue;
        }
        // The record lists may be shorter than the rows; a missing flag means not new, and a
        // missing record is passed on as empty.
        const bool isNew = i < challengeRecordIsNews.size() && challengeRecordIsNews[i];
        std::optional<Models::ChallengeRecord> record;
        if (i < challengeRecords.size()) record = challengeRecords[i];
        ++started;
        LoomTaskExtension::Run(row->InitAsync(ingameLogics[i], courseTracks[i], isNew, record, [finished] { ++*finished; }),
                               VodiVoza::LoomTaskLevel::LEVEL_0);
    }
    // The character load counts as one more task. Three running rows and the character make
    // started 4, and the frame loop further down waits until finished reaches it.
    ++started;
    LoomTaskExtension::Run(RefreshCharacter(finished), VodiVoza::LoomTaskLevel::LEVEL_0);

    // The rows took their gains when they started; only now are the new records stored.
    if (const auto user = Global::User()) {
        for (std::size_t i = 0; i < challengeRecordIsNews.size(); ++i) {
            // A new flag without its record has nothing to store.
            if (!challengeRecordIsNews[i] || i >= challengeRecords.size()) continue;
            // Lunatic runs go to their own best records, apart from the normal ones.
            if (lunaticMode) user->UpdateLunaticBestRecord(challengeRecords[i]);
            else user->UpdateBestRecord(challengeRecords[i]);
        }
    }

    engine::Task<void> experience = PlayResult::ResultWidgetHelper::SetupExperience(ControlExperience, exp, false);
    co_await experience;
    if (!self) co_return;
    while (self && *finished < started) co_await engine::NextFrame();
    if (!self) co_return;

    // The cover comes off only after the rows and the character have reported, so their loading is
    // not seen. Touches stay blocked until the end of the method.
    if (ControlLoading) ControlLoading->SetLoading(false, LoadingType::BASIC);
    LoomTaskExtension::Run(PlayResult::ResultWidgetHelper::PlayExpAnimation(ControlExperience), VodiVoza::LoomTaskLevel::LEVEL_0);

    // Queued before ShowToastMessage is called, so that the unlocks are among the messages it can
    // show. The toasts are awaited one kind after the other, ahead of the fades.
    QueueUnlockChartToasts();
    engine::Task<void> toasts = ToastMessageManager::ShowToastMessage();
    co_await toasts;
    if (!self) co_return;

    // Only the loading depends on this run having a skill result; ShowCurrentSkillToast is called
    // either way.
    if (skillTriggeredResult) {
        engine::Task<void> load = SkillToastHelper::LoadSkillToast(*skillTriggeredResult);
        co_await load;
        if (!self) co_return;
    }
    engine::Task<void> skills = SkillToastHelper::ShowCurrentSkillToast();
    co_await skills;
    if (!self) co_return;

    // Uses the same limits as the loop that started the rows, so hidden rows are not faded in. The
    // delay grows by ChallengeRecordWait per index, and as the tasks are not awaited, the rows
    // appear alongside FadeIn.
    for (std::size_t i = 0; i < ResultItems.size() && i < ingameLogics.size() && i < courseTracks.size(); ++i) {
        engine::Ref<ControlDarkAreaResultItem> row = ResultItems[i];
        const float delay = ChallengeRecordWait * static_cast<float>(i);
        LoomTaskExtension::Run(RowFadeIn(row, delay), VodiVoza::LoomTaskLevel::LEVEL_0);
    }
    co_await FadeIn();
    if (!self) co_return;

    engine::Task<void> performer = PerformerEXPHelper::ShowPerformerEXPAsync(ControlPerformerExp);
    co_await performer;
    // Touches return only after the performer experience has been shown. The scene is tested first
    // because ControlPreventTouch is its member.
    if (self && ControlPreventTouch) ControlPreventTouch->SetPreventTouch(false);
}

void SceneDarkAreaResult::QueueUnlockChartToasts() const {
    const auto user = Global::User();
    for (const Models::UnlockedChart& chart : unlockedCharts) {
        const int64_t trackID = chart.TrackID();
        // With no user or no matching track this is null, and the toast then gets an empty title.
        const Models::Track* track = user ? FirstOf(user->Tracks, [&](const Models::Track& t) { return t.TrackID == trackID; }) : nullptr;
        const int32_t mode = chart.Mode();
        // A chart the catalogue lacks, or a mode past the eight names, still gets its toast with what is known.
        const std::string_view difficulty = mode >= 0 && static_cast<std::size_t>(mode) < Difficulty.size() ? Difficulty[mode] : std::string_view();
        ToastMessageManager::AddMessage(
            ToastMessage(L::Get("toast.unlockchart", track ? track->Title : std::string(), std::string(difficulty)), -1.0f));
    }
}

// After the delay it uses only the row, so it checks the row and not the scene.
engine::Task<void> SceneDarkAreaResult::RowFadeIn(engine::Ref<ControlDarkAreaResultItem> row, float delay) {
    co_await engine::Delay(delay);
    if (!row) co_return;
    engine::Task<void> fade = row->FadeIn();
    co_await fade;
}

// Runs in four steps, WaitAnim apart: rate, score, combo, cumulating score. The counters are
// started without being awaited, so a long count may overlap the next step, and this method
// returns once the last has started.
engine::Task<void> SceneDarkAreaResult::FadeIn() {
    engine::Ref<SceneDarkAreaResult> self(*this);
    for (std::size_t i = 0; i < AnimationResult.size() && i < std::size(kResultClipNames); ++i)
        if (AnimationResult[i]) LoomTaskExtension::Run(AnimationResult[i]->ForcePlay(1.0f, std::string(kResultClipNames[i]), true, nullptr));
    CharacterMove();
    co_await engine::Delay(WaitAnim);
    if (!self) co_return;
    LoomTaskExtension::Run(TextCountingPercent(TextRate, "{0}%", avgRate));
    // The gain runs beside its figure, and only when there is something above zero to show.
    if (darkAreaIsNewRecord && NewRate > 0) LoomTaskExtension::Run(TextCountingPercent(TextNewRecordRate, "{0}%", NewRate));
    co_await engine::Delay(WaitAnim);
    if (!self) co_return;
    LoomTaskExtension::Run(TextCountingScore(TextScore, totalScore == 0 ? "{0}" : "{0:#,###}", totalScore));
    if (darkAreaIsNewRecord && NewScore > 0) LoomTaskExtension::Run(TextCountingScore(TextNewRecordScore, "{0:#,###}", NewScore));
    co_await engine::Delay(WaitAnim);
    if (!self) co_return;
    LoomTaskExtension::Run(TextCountingScore(TextMaxCombo, "{0}", MaxCombo));
    if (darkAreaIsNewRecord && NewMaxCombo > 0) LoomTaskExtension::Run(TextCountingScore(TextNewRecordMaxCombo, "{0}", NewMaxCombo));
    co_await engine::Delay(WaitAnim);
    if (!self) co_return;
    if (ShowsCumulating()) LoomTaskExtension::Run(TextCountingScore(TextCumulationScore, "{0:#,###}", cumulatingScore));
    else SetResultText(TextCumulationScore, "-");
}

// Must raise finished on every way out, because InitAsync keeps its loading cover up until the
// count is complete. That holds for a scene destroyed during the load and for a view that was not
// created.
engine::Task<void> SceneDarkAreaResult::RefreshCharacter(std::shared_ptr<int32_t> finished) {
    engine::Ref<SceneDarkAreaResult> self(*this);
    const auto user = Global::User();
    const std::string skinKey = user && user->Profile() ? user->Profile()->CharacterSkinKey : std::string();
    // The profile names the worn skin by key; it counts only if the user's items hold that key.
    // Otherwise the default character is loaded.
    const Models::Item* skin = user ? FirstOf(user->Items, [&](const Models::Item& i) { return i.Key == skinKey; }) : nullptr;
    const std::string characterKey = skin && !skin->Key.empty() ? engine::strings::ToLowerInvariant(skin->Key) : std::string(kResultDefaultCharacter);
    const bool guest = !user || user->IsGuest;
    // Guests and users without a matching skin get emotion 0; for others it follows from the
    // skin's root character and the rank found in OnInit.
    const int32_t emotion = guest || !skin ? 0 : Helper::ConstellationHelper::GetConstellationResultEmotion(skin->RootCharacterKey, result);
    engine::Ref<engine::Component> view;
    if (RectCharacterParent) {
        engine::Task<engine::Ref<engine::Component>> load = Story::CharacterViewHelper::InstantiateCharacterAsync(characterKey, RectCharacterParent);
        view = co_await load;
    }
    if (!self) {
        ++*finished;
        co_return;
    }
    if (view) {
        // Removes an earlier view before the new one takes its place, so that two characters never
        // stand in the scene together.
        if (characterView) engine::Destroy(&characterView->GetGameObject());
        characterView = view;
        // Kept inactive until CharacterMove, so the character does not appear before its slide.
        view->GetGameObject().SetActive(false);
        Story::CharacterViewHelper::Setup(*view, "", emotion, true);
    }
    ++*finished;
}

void SceneDarkAreaResult::CharacterMove() {
    if (!characterView) return;
    engine::Transform& transform = characterView->GetTransform();
    characterView->GetGameObject().SetActive(true);
    // Starts 400 units to the side, then slides to x = 0 in 0.4 seconds.
    transform.SetLocalPosition({400, 0, 0});
    // The callback holds a Ref to the view instead of the scene, so it can tell when the view has
    // been destroyed and stop there.
    engine::Ref<engine::Component> view = characterView;
    engine::tweens::LocalMoveX(transform, 0, 0.4f).SetEase(engine::Ease::Linear).SetTarget(characterView->GetGameObject()).OnComplete([view] {
        if (!view) return;
        engine::Transform& moved = view->GetTransform();
        // Begins only after the slide. From y = 0 it drifts to 10 in 4 seconds and back in another
        // 4, without end. Both tweens target the view's object, which lets OnDestroy stop
        // whichever is running.
        engine::tweens::LocalMoveY(moved, moved.LocalPosition().y + 10, 4.0f)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetTarget(view->GetGameObject());
    });
}

}  // namespace Tonvale::UI
