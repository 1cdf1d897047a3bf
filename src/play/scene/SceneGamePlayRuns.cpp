// Course and album runs: several charts in one visit of the play scene. A cleared stage loads the next
// one in place, with HP, combo and the album's allowances carried over; the last stage, or one that ended
// worse than CLEAR, ends the run with one request and the run's own result.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "features/album/ReziAlbumHelper.h"
#include "features/album/scene/SceneReziAlbum.h"
#include "features/album/result/SceneReziAlbumResult.h"
#include "features/course/SceneDarkAreaResult.h"
#include "net/downloads/ApiDownloadImageV2.h"
#include "frame/data/PlayPoolingHelper.h"
#include "frame/localisation/L.h"
#include "frame/scenes/SceneManager.h"
#include "frame/scenes/SceneParameters.h"
#include "frame/services/AmplitudeEvents.h"
#include "frame/services/AmplitudeManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/tasks/LoomTask.h"
#include "frame/toasts/ToastMessage.h"
#include "frame/toasts/ToastMessageManager.h"
#include "frame/util/CONSTANTS.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "frame/util/Util.h"
#include "models/account/UserProfile.h"
#include "models/album/Album.h"
#include "models/album/ReziAlbumChallengeReward.h"
#include "models/album/ReziAlbumStageData.h"
#include "models/album/UserAlbum.h"
#include "models/course/DarkAreaRankingInfoList.h"
#include "models/course/DarkAreaRecord.h"
#include "models/course/DarkAreaStageData.h"
#include "models/items/Item.h"
#include "net/MetaData.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "play/field/ControlIngameNotePanel.h"
#include "play/field/IngameHpHelper.h"
#include "play/field/actions/decorations/ControlIngameActionDecorationManager.h"
#include "play/field/screen/ControlGamePlayUI.h"
#include "play/field/screen/ControlReziAlbumVersusHp.h"
#include "play/field/screen/ControlSuperAnim.h"
#include "net/play/SafeApiAlbumPlayEnd.h"
#include "net/play/SafeApiDarkAreaEnd.h"
#include "play/scene/SceneGamePlay.h"
#include "play/scene/SceneGamePlayEndSteps.h"
#include "ui/kit/widgets/TouchManager.h"

namespace Tonvale::UI {

namespace {

using VodiVoza::UI::SceneManager;
using VodiVoza::UI::SceneParameters;

// Relies on the order of the enum's values, as RunEndState does: a new end state has to be placed
// by how good it is.
bool IsClearOrBetter(IngameEndState endState) { return endState >= IngameEndState::CLEAR; }

// One stage record of the end request per finished stage, in play order.
template <class Stage>
std::vector<Stage> StageRecordsOfRun(const std::vector<std::shared_ptr<IngameLogic>>& logics,
                                     const std::vector<Models::CourseTrack>& tracks, const std::vector<IngameEndState>& ends) {
    std::vector<Stage> stages;
    // The three lists are matched by index and the shortest one sets the end: a run of four tracks
    // that ends on the second has two logics and two ends, and so gives two records.
    for (size_t i = 0; i < logics.size() && i < tracks.size() && i < ends.size(); ++i)
        if (logics[i]) stages.emplace_back(logics[i]->Tally(), tracks[i], ends[i]);
    return stages;
}

// The keys of the challenge level rewards that the player would get again although each is unique and
// already owned: they are not shown among the level rewards.
std::vector<std::string> OwnedUniqueLevelRewardKeys(int32_t albumID) {
    std::vector<std::string> duplicates;
    const auto user = Global::User();
    const auto meta = Global::MetaData();
    if (!user || !meta) return duplicates;
    const Models::Album* album = FirstOf(user->Albums, [&](const Models::Album& a) { return a.AlbumID == albumID; });
    if (album == nullptr || album->AlbumType != Models::AlbumType::CHALLENGE) return duplicates;
    // The player has a separate challenge level for thumb and for multi play, and the album's
    // finger mode picks the one that counts.
    const bool thumb = album->AlbumFingerMode == Models::AlbumFingerMode::THUMB;
    const auto& profile = user->Profile();
    // The rewards looked at are those of the level above the present one: level 4 looks at 5, and
    // a player without a profile at 1. From level 12 there is no next one, and the list stays
    // empty.
    const int32_t nextLevel = (profile ? (thumb ? profile->AquaThumbLevel : profile->AquaMultiLevel) : 0) + 1;
    if (nextLevel > 12) return duplicates;
    const auto entry = std::find_if(meta->ReziAlbumChallengeRewards.begin(), meta->ReziAlbumChallengeRewards.end(),
                                    [&](const Models::ReziAlbumChallengeReward& r) { return r.IsThumb == thumb && r.ChallengeLevel == nextLevel; });
    if (entry == meta->ReziAlbumChallengeRewards.end()) return duplicates;
    for (const Models::RewardItem& reward : entry->RewardItems) {
        const std::string& key = reward.Key();
        // A reward that is not unique can be owned many times, so it is no duplicate even if the
        // player has it.
        if (std::find(meta->UniqueRewards.begin(), meta->UniqueRewards.end(), key) == meta->UniqueRewards.end()) continue;
        const Models::Item* item = FirstOf(user->Items, [&](const Models::Item& i) { return i.Key == key; });
        if (item != nullptr && user->GetItemUnlocked(item->ItemID)) duplicates.push_back(key);
    }
    return duplicates;
}

// The text of a course ranking's standing before the run.
std::string DarkAreaRankingBeforeText(const Models::DarkAreaPlayEndRankingInfo& info) {
    // The format type tells which field holds the standing: 1 a percentage, 0 a rank. For other
    // types there is no standing to show, hence the dash.
    if (info.BeforeFormatType == 1) return L::Get("scene.darkarea.seasontoprate", info.BeforPercentage);
    if (info.BeforeFormatType == 0) return L::Get("scene.darkarea.seasonrank", info.BeforValue);
    return "-";
}

}  // namespace

// Sums up the run for the end request. The average is rounded up twice: scores of 970000.2 and
// 980000 add up to 970001 + 980000 = 1950001, and half of that, 975000.5, becomes 975001.
SceneGamePlay::RunTotals SceneGamePlay::TotalsOfRun(const std::vector<std::shared_ptr<IngameLogic>>& logics) {
    RunTotals totals;
    for (const auto& logic : logics) {
        if (!logic) continue;
        totals.perfect += logic->GetGradeCount(0);
        totals.great += logic->GetGradeCount(1);
        totals.good += logic->GetGradeCount(2);
        totals.scoreSum += static_cast<int64_t>(std::ceil(logic->Score));
    }
    // An empty run would divide by zero here.
    if (!logics.empty())
        totals.averageRate = static_cast<int64_t>(std::ceil(static_cast<double>(totals.scoreSum) / static_cast<double>(logics.size())));
    totals.rank = Global::RankToIngameLogicScore(totals.averageRate);
    // The total score is worked out anew from the summed grades, while the rank comes from the
    // averaged stage scores; neither follows from the other.
    totals.totalScore = Util::GetScore(totals.perfect, totals.great, totals.good);
    return totals;
}

// The worst stage decides the run: one DEAD among clears makes the whole run DEAD. An empty list
// is answered first, because min_element would then return the end, which must not be
// dereferenced.
IngameEndState SceneGamePlay::RunEndState(const std::vector<IngameEndState>& endStates) {
    if (endStates.empty()) return IngameEndState::DEAD;
    return *std::min_element(endStates.begin(), endStates.end());
}

// Has to run before the next chart replaces the logic, since the end request and the course totals
// are built from these lists. It is called once a stage; a second call would enter the stage
// twice.
void SceneGamePlay::KeepFinishedStage(IngameEndState endState) {
    const std::shared_ptr<IngameLogic> logic = Logic();
    if (logic) ingameLogics.push_back(logic);
    endStates.push_back(endState);
    // Despite its name this field takes the combo as it stands at the end of the stage. ReLoad
    // writes it into the next logic, so a combo can run on over several charts.
    currentMapMaxCombo = logic ? logic->Combo : 0;
    allMapTotalMaxCombo = logic ? logic->MaxCombo : 0;
}

void SceneGamePlay::StopNotePanelForNextStage() {
    if (!IngameNotePanel) return;
    if (IngameNotePanel->IngameLogic()) IngameNotePanel->UnPlay();
    IngameNotePanel->IsSettedUp = false;
}

engine::Task<void> SceneGamePlay::CoursePlayEnd(IngameEndState endState) {
    // The scene can go away while a task waits. This reference is tested after the awaits, before
    // members are touched again.
    engine::Ref<SceneGamePlay> self(this);
    KeepFinishedStage(endState);
    // StageNum counts from 0, so with four tracks stage 3 is the last: 3 + 1 is not below 4 and
    // the run goes to its end. The constant limits a course in the same way, however long its
    // track list is.
    if (IsClearOrBetter(endState) && StageNum < CONSTANTS::DarkAreaMaxStageNumber - 1 &&
        StageNum + 1 < static_cast<int32_t>(courseTracks.size())) {
        const auto user = Global::User();
        const Models::CourseTrack& next = courseTracks[static_cast<size_t>(StageNum + 1)];
        const Models::Track* nextTrack =
            user ? FirstOf(user->Tracks, [&](const Models::Track& t) { return t.TrackID == next.TrackID; }) : nullptr;
        // Two lookups with different keys: track and mode give mapInfo, the map's id gives
        // currentMap.
        const Models::Map* nextModeMap = user ? FirstOf(user->Maps, [&](const Models::Map& m) {
            return m.TrackID() == next.TrackID && m.Mode() == next.Mode;
        }) : nullptr;
        const Models::Map* nextMap = user ? FirstOf(user->Maps, [&](const Models::Map& m) { return m.MapID() == next.MapID; }) : nullptr;
        // The scene's state is changed only once track and both maps are found. Until then the
        // stage number and the panel are untouched, and a missing chart can still end the run on
        // the finished stage.
        if (nextTrack != nullptr && nextModeMap != nullptr && nextMap != nullptr) {
            StopNotePanelForNextStage();
            StageNum += 1;
            mapInfo = {nextModeMap->TrackID(), nextModeMap->Mode()};
            track = *nextTrack;
            currentMap = *nextMap;
            auto cover = std::make_shared<Api::ApiDownloadImageV2>(track.CoverFileName, std::optional<std::string>(user->Token));
            co_await cover->Send();
            if (!self) co_return;
            co_await SceneManager::GamePlayLoading(track);
            if (!self) co_return;
            // The reload runs as a task of its own; this one ends here and does not wait for the
            // next stage to open.
            VodiVoza::LoomTaskExtension::Run(ReLoad(track), VodiVoza::LoomTaskLevel::LEVEL_0);
            co_return;
        }
        // The writers of a course fill only catalogue charts; one that is missing ends the run here.
        Log::Error("course stage {0} is not in the catalogue (map {1})", StageNum + 1, next.MapID);
    }
    // Three ways lead here: a stage below CLEAR, the last stage, and a next chart that could not
    // be found.
    co_await CourseEndAsync();
}

engine::Task<void> SceneGamePlay::CourseEndAsync() {
    engine::Ref<SceneGamePlay> self(this);
    const IngameEndState courseEndState = RunEndState(endStates);
    const auto stages = StageRecordsOfRun<Models::DarkAreaStageData>(ingameLogics, courseTracks, endStates);
    const RunTotals totals = TotalsOfRun(ingameLogics);

    // The course's play id, as the course's start event carries it: a course play has no play token.
    if (AmplitudeManager::isAmplitudeInitiated && AmplitudeManager::isAmplitudeUserSetted)
        AmplitudeManager::SendLazy(AmplitudeEventDarkAreaPlayEnd(PlayID, StageNum, courseEndState));

    const auto user = Global::User();
    auto request = std::make_shared<Api::SafeApiDarkAreaEnd>(
        sendList, courseEndState, stages, gameMode, mode, StageNum, totals.rank, totals.averageRate, allMapTotalMaxCombo,
        totals.totalScore, TriggeredSkills, astralBonusIndex, astralInjected ? 1 : 0,
        PlayID.empty() ? std::nullopt : std::optional<std::string>(PlayID), pubKey, user ? user->Token : std::string());
    const PlayEndDelivery delivery = co_await DeliverPlayEnd(request);
    if (!self) co_return;

    // The result scene takes the new record's gains over the best from before this run.
    const std::shared_ptr<Models::DarkAreaRecord> previousBest = user ? user->DarkAreaBestRecord : nullptr;
    // The stored best changes only when the request was sent and brought a record. The earlier one
    // is fetched above because this update puts a new record in its place.
    if (delivery == PlayEndDelivery::SENT && request->DarkAreaBestRecord && user)
        user->UpdateDarkAreaRecord(std::make_shared<Models::DarkAreaRecord>(*request->DarkAreaBestRecord));
    // From here on the outcome of the delivery is not asked again: the course goes to its result
    // scene even if the request did not get through, with whatever the request holds.
    EndTriggeredSkills = request->EndTriggeredSkills;
    if (request->AstralRating) QueueAstralRatingOfPlayEnd(*request->AstralRating);
    if (request->RankingInfoList) QueueDarkAreaRankingToast(*request->RankingInfoList);
    unlockedCharts = request->UnlockedCharts;
    if (request->TeamCompetitionPoint) teamCompetitionPoint = std::make_shared<Models::ItemAmount>(*request->TeamCompetitionPoint);
    // Set to null when there is none, so that a value from before does not reach the result scene.
    Exp = request->Exp ? std::make_shared<Models::Exp>(*request->Exp) : nullptr;

    auto bag = SceneParameters::Create();
    if (Exp) bag->AddData("exp", Exp);
    bag->AddData("lunaticMode", lunaticMode)
        .AddData("mode", mode)
        .AddData("ingameLogics", ingameLogics)
        .AddData("courseTracks", courseTracks)
        .AddData("unlockedCharts", unlockedCharts)
        .AddData("stageNum", StageNum)
        .AddData("endState", courseEndState);
    // Optional values are put in only when they exist, so the result scene has to treat a missing
    // key as no value.
    if (request->DarkAreaBestRecord) bag->AddData("darkAreaBestRecord", *request->DarkAreaBestRecord);
    // An empty record (id -1) is no best to gain over.
    if (previousBest && previousBest->RecordID >= 0) bag->AddData("previousDarkAreaBestRecord", *previousBest);
    bag->AddData("darkAreaIsNewRecord", request->DarkAreaIsNewRecord)
        .AddData("challengeRecords", request->ChallengeRecords)
        .AddData("challengeRecordIsNews", request->ChallengeRecordIsNews)
        .AddData("updatedUserItems", request->UpdatedUserItems);
    if (EndTriggeredSkills) bag->AddData("skillTriggeredResult", *EndTriggeredSkills);
    bag->AddData("totalAccScore", request->totalAccScore);
    if (teamCompetitionPoint) bag->AddData("teamCompetitionPoint", teamCompetitionPoint);
    TouchManager::SetTouchEffect(true);
    SceneManager::SceneTo<SceneDarkAreaResult>(bag);
}

void SceneGamePlay::QueueDarkAreaRankingToast(const Models::DarkAreaRankingInfoList& rankingInfo) const {
    const Models::DarkAreaPlayEndRankingInfo* info = &rankingInfo.AccRankingInfo;
    std::string title = L::Get("scene.darkarea.accumulateranking");
    // The ranking follows the player's setting: 1 is thumb, 2 is multi, and other values keep the
    // accumulated ranking chosen above.
    if (UserConfigs::DarkAreaRankType.Value() == 1) {
        info = &rankingInfo.ThumbRankingInfo;
        title = L::Get("scene.darkarea.thumbranking");
    } else if (UserConfigs::DarkAreaRankType.Value() == 2) {
        info = &rankingInfo.MultiRankingInfo;
        title = L::Get("scene.darkarea.multiranking");
    }
    const std::string before = DarkAreaRankingBeforeText(*info);
    // The standing after the run decides the form of the toast, apart from the form used for the
    // one before. With an after type other than 0 or 1 no toast is queued.
    if (info->AfterFormatType == 1) {
        ToastMessageManager::AddMessage(ToastMessage(title, before, L::Get("scene.darkarea.seasontopratetext") + "{0}%",
                                                     info->BeforPercentage, info->AfterPercentage, "N2", -1.0f));
    } else if (info->AfterFormatType == 0) {
        ToastMessageManager::AddMessage(ToastMessage(title, before, L::Get("scene.darkarea.seasonrank", info->AfterValue), -1.0f));
    }
}

// Takes the album to its next chart or to its end. Unlike a course, it raises the stage number
// before it looks for a next chart, so at the end StageNum is the number of stages cleared: 3
// after three clears, 1 when the second stage fails.
engine::Task<void> SceneGamePlay::ReziAlbumPlayEnd(IngameEndState endState) {
    engine::Ref<SceneGamePlay> self(this);
    KeepFinishedStage(endState);
    if (IsClearOrBetter(endState)) {
        // Also done after the last stage, so the panel is already stopped while the end request is
        // under way.
        StopNotePanelForNextStage();
        StageNum += 1;
        if (StageNum < static_cast<int32_t>(albumMapIDs.size())) {
            const auto user = Global::User();
            const int64_t mapID = albumMapIDs[static_cast<size_t>(StageNum)];
            const Models::Map* map = user ? FirstOf(user->Maps, [&](const Models::Map& m) { return m.MapID() == mapID; }) : nullptr;
            // A map can only have been found through the user, so user needs no check of its own
            // here.
            const Models::Track* nextTrack =
                map ? FirstOf(user->Tracks, [&](const Models::Track& t) { return t.TrackID == map->TrackID(); }) : nullptr;
            const Models::Album* album = user ? FirstOf(user->Albums, [&](const Models::Album& a) { return a.AlbumID == AlbumID; }) : nullptr;
            if (map != nullptr && nextTrack != nullptr) {
                currentMap = *map;
                track = *nextTrack;
                mapInfo = {track.TrackID, map->Mode()};
                co_await PlayPoolingHelper::LoadCover(track.CoverFileName);
                if (!self) co_return;
                // A missing album does not stop the run: the loading screen then gets an empty
                // track list.
                std::vector<Models::Track> trackList = album ? Helper::ReziAlbumHelper::GetTrackListFromAlbum(*album) : std::vector<Models::Track>();
                co_await SceneManager::GamePlayLoading(std::move(trackList), StageNum, AlbumID);
                if (!self) co_return;
                VodiVoza::LoomTaskExtension::Run(ReLoad(track), VodiVoza::LoomTaskLevel::LEVEL_0);
                co_return;
            }
            // The album's writers fill only catalogue charts; one that is missing ends the run at it.
            Log::Error("album chart {0} is not in the catalogue", mapID);
        }
    }
    VodiVoza::LoomTaskExtension::Run(ReziAlbumEndAsync(endState), VodiVoza::LoomTaskLevel::LEVEL_0);
}

// The parameter is left unnamed because the last stage's state is not enough: the result comes
// from the list of end states, where an earlier, worse stage counts too.
engine::Task<void> SceneGamePlay::ReziAlbumEndAsync(IngameEndState /*endState*/) {
    engine::Ref<SceneGamePlay> self(this);
    const IngameEndState albumEndState = RunEndState(endStates);
    const auto stages = StageRecordsOfRun<Models::ReziAlbumStageData>(ingameLogics, courseTracks, endStates);
    const RunTotals totals = TotalsOfRun(ingameLogics);
    // The gauge goes out as a whole percentage with the fraction cut off: 0.756 is sent as 75.
    const int32_t hp = static_cast<int32_t>(CurrentHp() * 100.0f);
    // Worked out before the request, so that it goes by what the player owned when the run ended
    // and not by what this run brings.
    const std::vector<std::string> duplicates = OwnedUniqueLevelRewardKeys(AlbumID);

    const auto user = Global::User();
    auto request = std::make_shared<Api::SafeApiAlbumPlayEnd>(
        AlbumID, StageNum, albumEndState, allMapTotalMaxCombo, totals.totalScore, totals.averageRate, gameMode, lunaticMode, hp,
        stages, UserConfigs::NoteSpeed.Value(), totals.rank, pubKey, user ? user->Token : std::string());
    const PlayEndDelivery delivery = co_await DeliverPlayEnd(request, false);
    if (!self) co_return;

    // An album has a result scene only for a request that was sent. Otherwise the player gets an
    // alert and goes back to the album scene.
    if (delivery == PlayEndDelivery::SENT) {
        std::vector<Models::RewardItem> levelRewards;
        // Rewards are compared by key; those found among the duplicates are left out of the
        // display list, and the request's own list stays as it is.
        for (const Models::RewardItem& reward : request->LevelRewardItems)
            if (std::find(duplicates.begin(), duplicates.end(), reward.Key()) == duplicates.end()) levelRewards.push_back(reward);
        // An empty answer leaves the earlier playRewardItems in place, and those are then what the
        // result scene gets.
        if (!request->UpdatedUserItems.empty()) playRewardItems = request->UpdatedUserItems;
        if (request->TeamCompetitionPoint) teamCompetitionPoint = std::make_shared<Models::ItemAmount>(*request->TeamCompetitionPoint);
        auto bag = SceneParameters::Create();
        bag->AddData("albumID", AlbumID)
            .AddData("ingameLogics", ingameLogics)
            .AddData("endState", albumEndState)
            .AddData("oldLampCount", request->OldLampCount)
            .AddData("newLampCount", request->NewOpenLampCount)
            .AddData("isNewRecord", request->IsNewRecored)
            .AddData("levelReward", levelRewards);
        if (request->OldUserAlbum) bag->AddData("oldUserAlbum", *request->OldUserAlbum);
        bag->AddData("updatedLevel", request->UpdatedLevel).AddData("updatedUserItems", playRewardItems);
        if (teamCompetitionPoint) bag->AddData("teamCompetitionPoint", teamCompetitionPoint);
        TouchManager::SetTouchEffect(true);
        co_await Helper::ReziAlbumHelper::ReziAlbumChallengeEnd(AlbumID, request->OldUserAlbum);
        if (!self) co_return;
        SceneManager::SceneTo<SceneReziAlbumResult>(bag);
        co_return;
    }
    std::string message;
    // A message exists only for a refusal with a response. In the other failures the alert is
    // given an empty text.
    if (delivery == PlayEndDelivery::REFUSED && request->Response) message = request->Response->Message;
    co_await AlertPlayEndRefused(std::move(message));
    if (!self) co_return;
    TouchManager::SetTouchEffect(true);
    SceneManager::SceneTo<SceneReziAlbum>();
}

void SceneGamePlay::ReLoadModule() {
    if (isReziVersus && ControlReziAlbumVersusHp) ControlReziAlbumVersusHp->SetOption(StageNum);
}

// Builds the next stage in the running scene: values and texts first, then media, note panel,
// combo, opening, and audio last. The track is taken by value, so the task has its own copy across
// the waits.
engine::Task<void> SceneGamePlay::ReLoad(Models::Track playTrack) {
    engine::Ref<SceneGamePlay> self(this);
    InitIngameLogicValue();
    ReLoadModule();
    // Hides the clear banner of the stage before, which ClearEvent may have played on this same
    // control.
    if (ControlSuperAnim) ControlSuperAnim->GetGameObject().SetActive(false);
    if (UI && UI->ImageCountDown) UI->ImageCountDown->GetGameObject().SetActive(true);
    SetupGameInfo(playTrack);
    if (currentMap && controlIngameActionDecorationManager)
        co_await controlIngameActionDecorationManager->RefreshDecorationAsync(*currentMap);
    if (!self) co_return;

    auto media = co_await LoadStageMedia(playTrack);
    // The panel cannot be reset without the chart and config in the media, so the reload stops
    // here if there are none.
    if (!self || !media) co_return;
    if (PlaySE) ResetCharmingSoundTimer();
    VodiVoza::LoomTaskExtension::Run(SceneManager::GamePlayLoadingOff(), VodiVoza::LoomTaskLevel::LEVEL_0);
    // This comes before the combo is written below: until the panel has the new chart, the logic
    // belongs to the finished stage, which is already kept for the result.
    if (IngameNotePanel) IngameNotePanel->Reset(media->config, media->chart, lunaticMode);
    Log::Trace("노트패널을 초기화 했습니다.");
    if (const auto& logic = Logic()) {
        // The combo and the max combo go on from the stage before.
        logic->Combo = currentMapMaxCombo;
        logic->MaxCombo = allMapTotalMaxCombo;
        // The share of one note depends on the chart, so it is renewed with each stage: 800 notes
        // give 0.00125. A chart without notes is left out, as it would divide by zero.
        if (logic->NoteCount() > 0) IngameHpHelper::SetNoteCountReverse(1.0f / static_cast<float>(logic->NoteCount()));
    }
    // Cleared only now that the new chart is in place; until then the back key and the periodic
    // damage are still held off by it.
    isFinished = false;
    if (IngameNotePanel) {
        IngameNotePanel->GetGameObject().SetActive(true);
        co_await IngameNotePanel->InitIngameAction();
        if (!self) co_return;
    }

    RefreshIngameAction();
    const bool opened = co_await PlayStageOpening(false);
    // When the opening does not go through, neither notes nor audio are started.
    if (!self || !opened) co_return;

    if (IngameNotePanel) {
        // StopNotePanelForNextStage or a game over may have halted the panel, so the flag is
        // cleared before Play. The stage's audio follows after the notes.
        IngameNotePanel->IsPaused = false;
        IngameNotePanel->Play();
    }
    if (UI && UI->AudioPlayer) UI->AudioPlayer->Play();
    co_await StartStageAudio();
}

}  // namespace Tonvale::UI
