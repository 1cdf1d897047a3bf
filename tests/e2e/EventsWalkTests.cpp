// The live events walked as a player walks them against the stand-in server: the sample task event, whose
// popup opens at sign-in, moved on by a play from its mission's shortcut and its first goal reward taken;
// the all-player co-op event's page, an event play from its button and the page again with the new total
// and a reward step reached; the team competition's team choice at sign-in, a team joined by touch and the
// event page showing the team; and the default world, with no sample switch set, where a newcomer meets
// the task event and the team competition at sign-in. Elsewhere the sample task event and team competition
// run only for their walk.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "e2e/GameWalk.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/base/TimeSpan.h"
#include "frame/util/CONSTANTS.h"
#include "engine/core/RectTransform.h"
#include "engine/core/TestHost.h"
#include "engine/input/Keyboard.h"
#include "engine/ui/Text.h"
#include "features/events/ControlAllPlayerCoopBannerBase.h"
#include "features/events/ControlTaskEventGoalItem.h"
#include "features/events/ControlTaskEventMissionItem.h"
#include "features/events/PopupAllPlayerCoopPointGatheringEvent.h"
#include "features/events/PopupTaskEvent.h"
#include "features/events/PopupTeamCompetitionEvent.h"
#include "features/events/PopupTeamCompetitionEventSelectTeam.h"
#include "features/events/teamcompetition/ControlTeamCompetitionSymbolCharacter.h"
#include "features/events/ControlTeamCompetitionTeamDetail.h"
#include "features/characters/CharacterHelper.h"
#include "features/story/characters/CharacterViewHelper.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupYesNo.h"
#include "engine/core/Screen.h"
#include "features/gacha/PopupReward3.h"
#include "features/lobby/ControlLobbyEventButtons.h"
#include "features/events/ControlEventBanner.h"
#include "features/events/ControlEventBannerBase.h"
#include "ui/kit/scroll/UIExtendScrollViewPaged.h"
#include "features/events/ControlEventBannerViewer.h"
#include "features/lobby/ControlLobbyEventGenerator.h"
#include "features/lobby/ControlTaskEventButton.h"
#include "features/lobby/SceneLobby.h"
#include "features/songs/ScenePlayList.h"
#include "features/songs/widgets/ControlScenePlayListUI.h"
#include "frame/popups/PopupManager.h"
#include "frame/util/Global.h"
#include "frame/util/Util.h"
#include "models/catalogue/Track.h"
#include "models/notices/EventBanner.h"
#include "features/songs/ControlPlayListScrollView.h"
#include "features/songs/PlayListTrack.h"
#include "models/events/TaskEventMission.h"
#include "models/events/UserTeamCompetitionEvent.h"
#include "net/User.h"
#include "play/result/SceneResult3.h"
#include "play/scene/SceneGamePlay.h"
#include "ui/kit/items/ControlItem.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"

namespace {

using Tonvale::UI::PopupManager;

// The walks' common steps: the home ready, a play from the song list to its result and back home.
class EventsWalk : public e2e::GameWalk {
protected:
    void SetUp() override {
        runningSamples = running;
        shotNumber = 0;
        shotPrefix = "walk-events";
        GameWalk::SetUp();
    }
    void TearDown() override {
        GameWalk::TearDown();
        engine::Clock::Reset();
    }

    static bool HomeReady() {
        auto* home = Current<Tonvale::UI::SceneLobby>();
        return home && home->LobbyReady && PopupManager::Count() == 0;
    }

    // The shown component of type T under the root whose object is active; null when none is.
    template <class T>
    T* Shown() const {
        for (auto* found : root->GetComponentsInChildren<T>())
            if (found->GetGameObject().ActiveInHierarchy()) return found;
        return nullptr;
    }

    // The home's event buttons lie whole on the screen, clear of each other, of the banner strip, of the
    // help button and of the home's other buttons; each task event's pulse is its clock picture.
    void ExpectTheEventColumnStandsClear() {
        auto* home = Current<Tonvale::UI::SceneLobby>();
        ASSERT_TRUE(home && home->ControlLobbyEventGenerator);
        const auto overlap = [](const engine::Rect& a, const engine::Rect& b) {
            return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
        };
        std::vector<const engine::GameObject*> others = {&home->ControlEventBannerViewer->GetGameObject(), &home->ButtonTutorial->GetGameObject()};
        for (const auto* content : root->GetComponentsInChildren<Tonvale::UI::ControlLobbyContentBase>())
            if (content->GetGameObject().ActiveInHierarchy()) others.push_back(&content->GetGameObject());
        const engine::Rect screen{0.0f, 0.0f, static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())};
        const engine::GameObject& column = home->ControlLobbyEventGenerator->GetGameObject();
        int shown = 0;
        for (int32_t i = 0; i < column.ChildCount(); ++i) {
            const engine::GameObject& button = *column.GetChild(i);
            if (!button.ActiveInHierarchy()) continue;
            ++shown;
            const engine::Rect box = engine::TestHost::ScreenRect(button);
            EXPECT_TRUE(box.x >= screen.x && box.y >= screen.y && box.x + box.width <= screen.x + screen.width &&
                        box.y + box.height <= screen.y + screen.height) << button.name << " runs off the screen";
            for (const engine::GameObject* other : others)
                EXPECT_FALSE(other->ActiveInHierarchy() && overlap(box, engine::TestHost::ScreenRect(*other))) << button.name << " lies over " << other->name;
            others.push_back(&button);
            if (const auto* task = button.GetComponent<Tonvale::UI::ControlTaskEventButton>()) {
                EXPECT_NE(task->ImageTime->GetSprite(), nullptr);
            }
        }
        EXPECT_GE(shown, 3) << "the sample events give the home a task event, a co-op event and a battle pass";
    }

    // The popup of type T on top once it has finished opening and takes touches.
    template <class T, class Ready>
    T* OpenedPopup(Ready ready, int maxFrames = 1200) {
        T* popup = nullptr;
        StepUntil([&] {
            popup = dynamic_cast<T*>(PopupManager::GetCurrentPopup());
            return popup && popup->time > 1.0f && !PopupManager::IsLoading() && ready(*popup);
        }, maxFrames);
        return popup;
    }

    // From the song list the current row played with a key on every note, to the result and back to the
    // song list; the result's co-op points as shown, or -1 without them.
    int64_t PlayTheCurrentRow() {
        auto* result = PlayTheCurrentRowToItsResult();
        if (!result) return -2;
        host.Step(30);
        int64_t coopPoints = -1;
        if (result->TextCoopPoint && result->TextCoopPoint->GetGameObject().ActiveInHierarchy())
            coopPoints = std::strtoll(result->TextCoopPoint->GetText().c_str(), nullptr, 10);
        EXPECT_TRUE(BackToTheSongList(*result)) << Where();
        return coopPoints;
    }

    // From the song list by its back button to the ready home.
    bool BackHome() { return FromTheSongListHome(); }

    // The co-operative event's page closed by its close button, any other popup by the back key.
    void CloseThePopup(Tonvale::UI::Popup& popup) {
        if (auto* coop = dynamic_cast<Tonvale::UI::PopupAllPlayerCoopPointGatheringEvent*>(&popup); coop && coop->ButtonClose)
            TapOn(coop->ButtonClose->GetGameObject());
        else
            host.TapKey(engine::KeyCode::Escape);
    }

    // The sample events the walk meets as a newcomer does.
    std::vector<std::string> running;
};

// ---- The task event ----

class TaskEventWalk : public EventsWalk {
protected:
    TaskEventWalk() { running = {"TONVALE_SAMPLE_TASK_EVENT"}; }

    static constexpr const char* kFirstSong = "taskevent.sample_harbour_lights.first_song";
    static constexpr const char* kFreePlay = "taskevent.sample_harbour_lights.free_play";

    // The task event's popup once its rows and goal markers are set and it takes touches.
    Tonvale::UI::PopupTaskEvent* TaskEventPopup() {
        return OpenedPopup<Tonvale::UI::PopupTaskEvent>([](Tonvale::UI::PopupTaskEvent& popup) { return !TouchBlocked(popup); });
    }
    // The shown mission row of `key`.
    Tonvale::UI::ControlTaskEventMissionItem* MissionRow(const std::string& key) const {
        for (auto* row : root->GetComponentsInChildren<Tonvale::UI::ControlTaskEventMissionItem>())
            if (row->GetGameObject().ActiveInHierarchy() && row->currentTaskEventMission && row->currentTaskEventMission->Key == key) return row;
        return nullptr;
    }
    // The shown goal marker of the reward needing `gauge` points.
    Tonvale::UI::ControlEventMissionGoalItem* GoalMarker(int64_t gauge) const {
        for (auto* marker : root->GetComponentsInChildren<Tonvale::UI::ControlEventMissionGoalItem>())
            if (marker->GetGameObject().ActiveInHierarchy() && marker->TaskEventRewardSelf && marker->TaskEventRewardSelf->RequiredGaugeValue == gauge)
                return marker;
        return nullptr;
    }
    static bool TouchBlocked(const Tonvale::UI::PopupTaskEvent& popup) { return popup.CtrPreventTouch && popup.CtrPreventTouch->IsPreventActive(); }
    static std::string CountOf(const Tonvale::UI::ControlTaskEventMissionItem* row) {
        return row && row->TextCount ? row->TextCount->GetText() : std::string("(no row)");
    }
};

TEST_F(TaskEventWalk, APlayFromAMissionShortcutMovesTheEventOnAndItsFirstGoalRewardIsTaken) {
    // The running event's popup opens on its own after the sign-in, the missions where every account starts.
    ASSERT_TRUE(SignInThroughTheTitle("taskwalk", "Lantern", false)) << standIn.Log() << Where();
    bool openedAtSignIn = false;
    ASSERT_TRUE(StepUntil([&] {
        if (HomeReady()) return true;
        auto* top = PopupManager::GetCurrentPopup();
        if (!top || top->time < 1.0f || PopupManager::IsLoading()) return false;
        if (auto* task = dynamic_cast<Tonvale::UI::PopupTaskEvent*>(top)) {
            if (TouchBlocked(*task)) return false;
            openedAtSignIn = true;
            host.StepSeconds(1.5);  // the rows' counters run up
            EXPECT_EQ(CountOf(MissionRow(kFirstSong)), "[0/1]");
            EXPECT_EQ(CountOf(MissionRow(kFreePlay)), "[1/3]");
            TapOn(task->ButtonClose->GetGameObject());
        } else {
            CloseThePopup(*top);
        }
        host.Step(10);
        return false;
    }, 2400)) << Where();
    EXPECT_TRUE(openedAtSignIn) << "the task event's popup opens at sign-in";
    const auto user = Tonvale::Global::User();
    ASSERT_TRUE(user);
    const int64_t fragmentsBefore = user->GetItemAmount("fragment");

    // The home's event button opens it again; the free-play mission's shortcut leads to the song list.
    auto* button = Shown<Tonvale::UI::ControlTaskEventButton>();
    ASSERT_TRUE(button && button->ButtonSelf) << "the home shows the task event's button";
    ExpectTheEventColumnStandsClear();
    TapOn(button->ButtonSelf->GetGameObject());
    auto* popup = TaskEventPopup();
    ASSERT_TRUE(popup) << Where();
    auto* row = MissionRow(kFreePlay);
    ASSERT_TRUE(row && row->ButtonShortcut && row->ButtonShortcut->GetGameObject().ActiveInHierarchy()) << "the mission offers its shortcut";
    ASSERT_TRUE(GoalMarker(50));
    TapOn(row->ButtonShortcut->GetGameObject());
    ASSERT_TRUE(StepUntil(SongListReady, 1800)) << Where();

    // A cleared play of the song list's row.
    ASSERT_GE(PlayTheCurrentRow(), -1);
    ASSERT_TRUE(BackHome()) << Where();

    // The popup again: the play missions moved on, the gauge reached the first goal, whose reward is taken
    // by a touch on its marker.
    TapOn(Shown<Tonvale::UI::ControlTaskEventButton>()->ButtonSelf->GetGameObject());
    popup = TaskEventPopup();
    ASSERT_TRUE(popup) << Where();
    host.StepSeconds(1.5);  // the gauge's run up
    EXPECT_EQ(CountOf(MissionRow(kFirstSong)), "[1/1]");
    EXPECT_EQ(CountOf(MissionRow(kFreePlay)), "[2/3]");
    ASSERT_TRUE(popup->TextCurrentGoal);
    EXPECT_EQ(popup->TextCurrentGoal->GetText(), "50") << "the gauge shows the first-song mission's points";
    Shot(1, "task-event");
    ExpectFinished("task event");
    auto* marker = GoalMarker(50);
    ASSERT_TRUE(marker && marker->ButtonSelf);
    TapOn(marker->ButtonSelf->GetGameObject());
    auto* reward = OpenedPopup<Tonvale::UI::PopupReward3>([](auto&) { return true; });
    ASSERT_TRUE(reward) << "the reward's presentation opens; " << Where() << standIn.Log();
    ExpectFinished("task event's reward");
    ASSERT_TRUE(StepClosingPopups([&] { return !PopupManager::IsPopupOpend<Tonvale::UI::PopupReward3>(); }, 1200)) << Where();
    EXPECT_EQ(user->GetItemAmount("fragment"), fragmentsBefore + 100) << "the first goal's fragments are held";
}

// ---- The co-op event ----

class CoopEventWalk : public EventsWalk {
protected:
    using Banner = Tonvale::UI::ControlAllPlayerCoopBannerDedo;

    // The co-op event's page once it has opened with its banner, its guide closed.
    Banner* CoopPage() {
        Banner* banner = nullptr;
        StepUntil([&] {
            auto* top = PopupManager::GetCurrentPopup();
            if (top && top->time > 1.0f && !PopupManager::IsLoading() && !dynamic_cast<Tonvale::UI::PopupAllPlayerCoopPointGatheringEvent*>(top)) {
                host.TapKey(engine::KeyCode::Escape);  // the first visit's guide
                host.Step(10);
                return false;
            }
            auto* page = dynamic_cast<Tonvale::UI::PopupAllPlayerCoopPointGatheringEvent*>(top);
            banner = page && page->time > 1.0f && page->Banner ? dynamic_cast<Banner*>(page->Banner.Get()) : nullptr;
            return banner && !page->CtrPreventTouch->IsPreventActive();
        }, 1800);
        return banner;
    }
    static bool StepReached(const Banner& banner, size_t step) {
        const auto& item = banner.EventRewardItemList.at(step);
        return item && item->ImageComplete && item->ImageComplete->GetGameObject().ActiveInHierarchy();
    }
    static std::string Gauge(int64_t total) {
        return Tonvale::Util::FormatNumberWithComma(total) + " / " + Tonvale::Util::FormatNumberWithComma(10000000);
    }
};

TEST_F(CoopEventWalk, AnEventPlayFromThePageAddsItsPointsToTheTotalAndReachesARewardStep) {
    ASSERT_TRUE(SignInToTheHome("coopwalk", "Helper", false)) << standIn.Log() << Where();
    auto* button = Shown<Tonvale::UI::ControlLobbyAllPlayerCoopEventButton>();
    ASSERT_TRUE(button && button->ButtonSelf) << "the home shows the co-op event's button";
    TapOn(button->ButtonSelf->GetGameObject());
    Banner* page = CoopPage();
    ASSERT_TRUE(page) << Where();
    // Every player's points so far, two short of the third step; none of the player's own.
    constexpr int64_t kOthers = 4999998;
    EXPECT_EQ(page->TextEventGauge->GetText(), Gauge(kOthers));
    EXPECT_EQ(page->TextMyPoint->GetText(), "0");
    ASSERT_GE(page->EventRewardItemList.size(), 3u);
    EXPECT_FALSE(StepReached(*page, 2));

    // The page's play button: the song list with the event play on, a play and its points on the result.
    ASSERT_TRUE(page->ButtonGoPlayList);
    TapOn(page->ButtonGoPlayList->GetGameObject());
    ASSERT_TRUE(StepUntil(SongListReady, 1800)) << Where();
    const int64_t points = PlayTheCurrentRow();
    ASSERT_GT(points, 0) << "the result shows the play's co-op points";
    ASSERT_TRUE(BackHome()) << Where();

    // Two minutes at the home, past the page's refresh interval; the page again: the player's points, the
    // total with them and the third reward step reached.
    engine::Clock::Advance(engine::TimeSpan::FromSeconds(Tonvale::CONSTANTS::AllPlayerCoopPointGatheringEventUpdateCooldown + 1));
    host.Step(2);
    TapOn(Shown<Tonvale::UI::ControlLobbyAllPlayerCoopEventButton>()->ButtonSelf->GetGameObject());
    page = CoopPage();
    ASSERT_TRUE(page) << Where();
    EXPECT_EQ(page->TextMyPoint->GetText(), Tonvale::Util::FormatNumberWithComma(points)) << standIn.Log();
    EXPECT_EQ(page->TextEventGauge->GetText(), Gauge(kOthers + points));
    EXPECT_TRUE(StepReached(*page, 1));
    EXPECT_TRUE(StepReached(*page, 2)) << "the play passed the third step";
    EXPECT_FALSE(StepReached(*page, 3));
    Shot(2, "coop-event");
    ExpectFinished("co-op event");
}

// ---- The team competition ----

class TeamCompetitionWalk : public EventsWalk {
protected:
    TeamCompetitionWalk() { running = {"TONVALE_SAMPLE_TEAM_COMPETITION"}; }

    // The share of the figure's drawn box that lies on the screen, 0..1.
    static float OnScreenShare(const Tonvale::UI::ControlTeamCompetitionSymbolCharacter& figure) {
        const engine::GameObject* object = Tonvale::Story::CharacterViewHelper::ObjectOf(figure.ControlCharacterBase);
        if (!object) return 0.0f;
        const engine::Rect box = engine::TestHost::ScreenRect(*object);
        const float width = static_cast<float>(engine::Screen::Width());
        const float height = static_cast<float>(engine::Screen::Height());
        const float x = std::max(0.0f, std::min(box.x + box.width, width) - std::max(box.x, 0.0f));
        const float y = std::max(0.0f, std::min(box.y + box.height, height) - std::max(box.y, 0.0f));
        return box.width > 0 && box.height > 0 ? x * y / (box.width * box.height) : 0.0f;
    }
};

TEST_F(TeamCompetitionWalk, TheTeamChoiceAtSignInJoinsTheTeamTouchedAndTheEventPageShowsIt) {
    using Tonvale::UI::PopupTeamCompetitionEventSelectTeam;
    ASSERT_TRUE(SignInThroughTheTitle("teamwalk", "Dusker", false)) << standIn.Log() << Where();
    // The running competition asks for a team before the home is ready; the back key does not dismiss it.
    // Its guide opens over it the first time and is read and closed.
    PopupTeamCompetitionEventSelectTeam* choice = nullptr;
    bool guideRead = false;
    StepUntil([&] {
        auto* top = PopupManager::GetCurrentPopup();
        if (!top || top->time < 1.0f || PopupManager::IsLoading()) return false;
        choice = dynamic_cast<PopupTeamCompetitionEventSelectTeam*>(top);
        if (choice) return choice->IsIntroductionDone() && !choice->ControlPrevnetTouch->IsPreventActive();
        if (!guideRead && top->PopupTitle().find("guide") != std::string::npos) {
            guideRead = true;
            ExpectFinished("team competition's guide");
        }
        host.TapKey(engine::KeyCode::Escape);
        host.Step(10);
        return false;
    }, 2400);
    ASSERT_TRUE(choice) << Where();
    host.Step(30);
    Shot(3, "team-choice");
    ExpectFinished("team choice");
    // Both teams' figures stand on the screen.
    EXPECT_GT(OnScreenShare(*choice->ControlTeamCompetitionSymbolCharacterTeam1), 0.5f) << "the first team's figure";
    EXPECT_GT(OnScreenShare(*choice->ControlTeamCompetitionSymbolCharacterTeam2), 0.5f) << "the second team's figure";
    host.TapKey(engine::KeyCode::Escape);
    host.Step(20);
    ASSERT_EQ(PopupManager::GetCurrentPopup(), choice) << "a team has to be chosen";

    // The second team's detail, its choice and the question answered yes.
    const auto user = Tonvale::Global::User();
    ASSERT_TRUE(user);
    const int64_t fragmentsBefore = user->GetItemAmount("fragment");
    TapOn(choice->ButtonShowDetailTeam2->GetGameObject());
    ASSERT_TRUE(StepUntil([&] {
        return choice->ControlCompetitionTeamDetail->GetGameObject().ActiveInHierarchy() && !choice->ControlPrevnetTouch->IsPreventActive() &&
               !PopupManager::IsLoading();
    }, 1200)) << Where();
    host.Step(20);
    ExpectFinished("team choice > the second team");
    TapOn(choice->ButtonSelectTeam->GetGameObject());
    auto* question = OpenedPopup<Tonvale::UI::PopupYesNo>([](auto&) { return true; });
    ASSERT_TRUE(question) << Where();
    const std::string dusk = Tonvale::Helper::CharacterHelper::GetCharacterNameFromCharacterKey("character.zove");
    EXPECT_NE(question->TxtContent->GetText().find(dusk), std::string::npos) << question->TxtContent->GetText();
    TapOn(question->ButtonYes->GetGameObject());
    auto* done = OpenedPopup<Tonvale::UI::PopupAlert>([](auto&) { return true; });
    ASSERT_TRUE(done) << Where() << standIn.Log();
    ExpectFinished("team chosen");
    TapOn(done->ButtonOk->GetGameObject());
    ASSERT_TRUE(StepUntil([] { return !PopupManager::IsPopupOpend<PopupTeamCompetitionEventSelectTeam>(); }, 600)) << Where();
    ASSERT_TRUE(user->UserTeamCompetitionEvent);
    EXPECT_EQ(user->UserTeamCompetitionEvent->SelectedTeamID, 2);
    EXPECT_EQ(user->GetItemAmount("fragment"), fragmentsBefore + 50) << "the recommended team's bonus is held";

    // The home goes on to the event page, which shows the player's team: its figure and its name.
    Tonvale::UI::PopupTeamCompetitionEvent* page = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        auto* top = PopupManager::GetCurrentPopup();
        page = dynamic_cast<Tonvale::UI::PopupTeamCompetitionEvent*>(top);
        if (page) return page->IsOpened();
        if (!top || top->time < 1.0f || PopupManager::IsLoading()) return HomeReady();
        if (auto* coop = dynamic_cast<Tonvale::UI::PopupAllPlayerCoopPointGatheringEvent*>(top); coop && coop->ButtonClose)
            TapOn(coop->ButtonClose->GetGameObject());
        else
            host.TapKey(engine::KeyCode::Escape);
        host.Step(10);
        return false;
    }, 2400)) << Where();
    ASSERT_TRUE(page) << "the event page opens once a team is chosen; " << Where();
    host.Step(30);
    auto* figure = page->ControlTeamCompetitionSymbolCharacter.Get();
    ASSERT_TRUE(figure && figure->TextCharacterName);
    EXPECT_EQ(figure->TextCharacterName->GetText(), dusk);
    EXPECT_GT(OnScreenShare(*figure), 0.5f) << "the team's figure";
    Shot(4, "team-competition");
    ExpectFinished("team competition");
}

// ---- The default world ----

// The stand-in server as it starts with no sample switch set.
class DefaultWorldWalk : public TeamCompetitionWalk {
protected:
    DefaultWorldWalk() { running = {"TONVALE_SAMPLE_TASK_EVENT", "TONVALE_SAMPLE_TEAM_COMPETITION", "TONVALE_SAMPLE_FRIEND_PLAY"}; }

    // The team choice read, the first team's detail and its choice answered yes: whether the team was joined.
    bool JoinTheFirstTeam(Tonvale::UI::PopupTeamCompetitionEventSelectTeam& choice) {
        host.Step(30);
        ExpectFinished("team choice");
        TapOn(choice.ButtonShowDetailTeam1->GetGameObject());
        if (!StepUntil([&] {
                return choice.ControlCompetitionTeamDetail->GetGameObject().ActiveInHierarchy() && !choice.ControlPrevnetTouch->IsPreventActive() &&
                       !PopupManager::IsLoading();
            }, 1200))
            return false;
        TapOn(choice.ButtonSelectTeam->GetGameObject());
        auto* question = OpenedPopup<Tonvale::UI::PopupYesNo>([](auto&) { return true; });
        if (!question) return false;
        TapOn(question->ButtonYes->GetGameObject());
        auto* done = OpenedPopup<Tonvale::UI::PopupAlert>([](auto&) { return true; });
        if (!done) return false;
        TapOn(done->ButtonOk->GetGameObject());
        return StepUntil([] { return !PopupManager::IsPopupOpend<Tonvale::UI::PopupTeamCompetitionEventSelectTeam>(); }, 600);
    }
};

// Signed in as a newcomer, the team competition asks for a team and, once one is joined, shows its page; the
// task event's popup opens with its missions; the home's event column then holds both events' buttons.
TEST_F(DefaultWorldWalk, ANewcomerMeetsTheTaskEventAndTheTeamCompetitionWithNoSwitchSet) {
    ASSERT_TRUE(SignInThroughTheTitle("newcomer", "Wayfarer", false)) << standIn.Log() << Where();
    bool teamJoined = false, teamPageSeen = false, taskEventSeen = false;
    ASSERT_TRUE(StepUntil([&] {
        if (HomeReady()) return true;
        auto* top = PopupManager::GetCurrentPopup();
        if (!top || top->time < 1.0f || PopupManager::IsLoading()) return false;
        if (auto* choice = dynamic_cast<Tonvale::UI::PopupTeamCompetitionEventSelectTeam*>(top)) {
            if (!choice->IsIntroductionDone() || choice->ControlPrevnetTouch->IsPreventActive()) return false;
            EXPECT_FALSE(teamJoined) << "the team choice opens again once a team is joined";
            teamJoined = JoinTheFirstTeam(*choice);
            EXPECT_TRUE(teamJoined) << Where() << standIn.Log();
            return !teamJoined;
        }
        if (auto* page = dynamic_cast<Tonvale::UI::PopupTeamCompetitionEvent*>(top)) {
            if (!page->IsOpened()) return false;
            if (!teamPageSeen) {
                host.Step(30);
                ExpectFinished("team competition");
                teamPageSeen = true;
            }
            TapOn(page->ButtonClosePopup->GetGameObject());
        } else if (auto* task = dynamic_cast<Tonvale::UI::PopupTaskEvent*>(top)) {
            if (task->CtrPreventTouch && task->CtrPreventTouch->IsPreventActive()) return false;
            host.StepSeconds(1.5);  // the rows' counters run up
            ExpectFinished("task event");
            bool rows = false;
            for (auto* row : root->GetComponentsInChildren<Tonvale::UI::ControlTaskEventMissionItem>()) rows = rows || row->GetGameObject().ActiveInHierarchy();
            EXPECT_TRUE(rows) << "the task event shows its missions";
            taskEventSeen = true;
            TapOn(task->ButtonClose->GetGameObject());
        } else {
            CloseThePopup(*top);
        }
        host.Step(10);
        return false;
    }, 3600)) << Where();
    ASSERT_TRUE(teamJoined) << "the team competition asks a newcomer for a team";
    EXPECT_TRUE(teamPageSeen) << "the team competition's page opens once a team is joined";
    EXPECT_TRUE(taskEventSeen) << "the task event's popup opens at sign-in";
    const auto user = Tonvale::Global::User();
    ASSERT_TRUE(user && user->UserTeamCompetitionEvent);
    EXPECT_EQ(user->UserTeamCompetitionEvent->SelectedTeamID, 1);

    host.Step(30);
    ExpectTheEventColumnStandsClear();
    EXPECT_TRUE(Shown<Tonvale::UI::ControlTaskEventButton>()) << "the home shows the task event's button";
    auto* team = Shown<Tonvale::UI::ControlLobbyTeamCompetitionEventButton>();
    ASSERT_TRUE(team && team->ButtonSelf) << "the home shows the team competition's button";
    // Its button opens the page again.
    TapOn(team->ButtonSelf->GetGameObject());
    auto* page = OpenedPopup<Tonvale::UI::PopupTeamCompetitionEvent>([](auto& popup) { return popup.IsOpened(); });
    ASSERT_TRUE(page) << Where();
    host.Step(30);
    ExpectFinished("team competition from the home");
}

// The home's banners of the song list each lead to songs: tapped as a player taps it, once it has come into
// the strip, a banner that opens the song list shows its track there, in a category that holds it, with no
// alert that the category is empty.
TEST_F(EventsWalk, TheHomesSongBannerOpensTheSongListOnItsTrack) {
    ASSERT_TRUE(SignInToTheHome("bannerwalk", "Banny", false)) << standIn.Log() << Where();
    using Action = Tonvale::Models::NoticeBannerActionType;
    auto* home = Current<Tonvale::UI::SceneLobby>();
    auto* viewer = dynamic_cast<Tonvale::UI::ControlEventBannerViewer*>(home->ControlEventBannerViewer.Get());
    ASSERT_TRUE(viewer && viewer->CTR_EventBanner);
    const auto& strip = *viewer->CTR_EventBanner;
    Tonvale::UI::ControlEventBannerBase* songs = nullptr;
    for (const auto& banner : strip.ControlEventBannerList)
        if (banner && banner->EventBanner &&
            (banner->EventBanner->NoticeBannerActionType == Action::TARGET_PLAYLIST_PACK ||
             banner->EventBanner->NoticeBannerActionType == Action::TARGET_PLAYLIST_MEMBERSHIP ||
             banner->EventBanner->NoticeBannerActionType == Action::TARGET_PLAYLIST_TRACK))
            songs = banner.Get();
    ASSERT_TRUE(songs) << "the sample banners lead to the song list";
    const int64_t trackID = songs->EventBanner->ActionTargetID;
    // The strip turns its pages by itself; the banner is tapped once it stands whole in the strip.
    const engine::GameObject& view = strip.ScrollViewBanner->GetGameObject();
    ASSERT_TRUE(StepUntil([&] {
        const engine::Rect shown = engine::TestHost::ScreenRect(songs->GetGameObject());
        const engine::Rect frame = engine::TestHost::ScreenRect(view);
        return shown.x >= frame.x - 1.0f && shown.x + shown.width <= frame.x + frame.width + 1.0f;
    }, 1800)) << "the song banner comes into the strip";
    TapOn(songs->GetGameObject());
    ASSERT_TRUE(StepUntil([] {
        auto* list = Current<Tonvale::UI::ScenePlayList>();
        return list && list->time > 0.8f && !list->ControlPreventTouch->IsPreventActive();
    }, 1200)) << Where();
    host.Step(30);
    const auto* alert = dynamic_cast<Tonvale::UI::PopupAlert*>(PopupManager::GetCurrentPopup());
    EXPECT_FALSE(alert) << "an alert over the song list: \"" << (alert && alert->TxtContent ? alert->TxtContent->GetText() : "") << "\"";
    auto* list = Current<Tonvale::UI::ScenePlayList>();
    const auto row = list->ControlPlayListScrollView->CurrentPlayListTrack;
    ASSERT_TRUE(row) << "the list shows songs";
    EXPECT_EQ(row->Track->TrackID, trackID) << "the banner's track is the one chosen";
}

}  // namespace
