// Two players in one friend room end to end. This test's game signs in, makes a room from the home's
// friends popup, and starts a second game, this same test binary run as a child process on the guest's
// test, which signs in against the same stand-in server and joins the room by its code. Both ready on the
// room's song list and in the options, the host starts, each plays the first sample track (a short one
// when the link is slow) with its lane keys (the guest only the chart's second half) and sees the other's
// rate and score as it plays; both reach the friend result, where each reads the other's score, and both
// ready back to the song list. The guest reports what it saw in lines of its output that the host checks
// against its own play. The room server refuses a connection whose account token is wrong.

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "e2e/GameWalk.h"
#include "engine/core/RectTransform.h"
#include "features/lobby/ControlLobbyContents.h"
#include "features/social/ControlFriendTab.h"
#include "features/social/ControlPlayWithFriendResultRecord.h"
#include "features/social/ControlPlayWithFriendRoomItem.h"
#include "features/social/PopupFriend.h"
#include "features/social/PopupPlayWithFriendJoinRoom.h"
#include "features/social/PopupPlayWithFriendRoom.h"
#include "features/social/ScenePlayWithFriendResult.h"
#include "features/songs/ControlPlayListReady.h"
#include "features/songs/ScenePlayList.h"
#include "frame/indicator/ControlUserProfile.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Global.h"
#include "models/social/FriendTabType.h"
#include "net/account/ApiNicknameSet.h"
#include "net/account/ApiSendEmail.h"
#include "net/account/ApiVerifyEmailCode.h"
#include "net/User.h"
#include "net/socket/SocketPlayWithFriend.h"
#include "play/field/view/hud/ControlIngameRate.h"
#include "play/field/view/hud/ControlIngameScore.h"
#include "play/options/PopupGlobalPlayOption2.h"
#include "server/OtherPlayer.h"
#include "support/CuttingProxy.h"
#include "ui/kit/interactive/ControlCopyString.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CImage.h"

extern char** environ;

namespace {

using e2e::RoadKeyEvent;
using Tonvale::UI::PopupManager;
namespace UI = Tonvale::UI;

// The guest's side is told the server, its account's token and the file the room's code will be written to
// by these; without them its test is skipped.
constexpr const char* kGuestServer = "TONVALE_ROOM_GUEST_SERVER";
constexpr const char* kGuestToken = "TONVALE_ROOM_GUEST_TOKEN";
constexpr const char* kGuestCodeFile = "TONVALE_ROOM_GUEST_CODE_FILE";
// The room server's address for the guest's socket: the test's cutting proxy.
constexpr const char* kGuestSocket = "TONVALE_ROOM_GUEST_SOCKET";
// "lost" when the guest's link is cut past the grace during the play; "results" when the guest ends on its
// result, without the way back to the room.
constexpr const char* kGuestMode = "TONVALE_ROOM_GUEST_MODE";
// Set when the guest's link is slow: from the room on, its frames keep to the wall clock.
constexpr const char* kGuestPaced = "TONVALE_ROOM_GUEST_PACED";
constexpr const char* kGuestTest = "FriendRoomGuest.JoinsTheRoomByItsCodeAndPlaysAlong";
// The guest's report lines: "room-guest <what> <value>".
constexpr const char* kReport = "room-guest ";
constexpr const char* kHostName = "Mina";

// Written by the host once it is back on the room's song list, beside the file of the room's code.
std::string HostBackFile(const std::string& codeFile) { return codeFile + ".host-back"; }
constexpr const char* kGuestName = "Tavi";

// The second game: this binary run on the guest's test, its output in a file. It is killed with this
// object, and with the test process should that die first.
class GuestGame {
public:
    GuestGame() = default;
    GuestGame(const GuestGame&) = delete;
    GuestGame& operator=(const GuestGame&) = delete;
    ~GuestGame() { Kill(); }

    // Empty on success, otherwise what went wrong.
    std::string Start(const std::map<std::string, std::string>& told, std::string outputFile) {
        output = std::move(outputFile);
        std::error_code error;
        const std::string self = std::filesystem::read_symlink("/proc/self/exe", error).string();
        if (error) return "this test binary cannot be found: " + error.message();
        std::vector<std::string> arguments = {self, std::string("--gtest_filter=") + kGuestTest};
        // The test process's environment less gtest's own switches (its XML report, its filter).
        std::vector<std::string> environment;
        for (char** entry = environ; *entry; ++entry)
            if (std::strncmp(*entry, "GTEST_", 6) != 0) environment.emplace_back(*entry);
        for (const auto& [name, value] : told) environment.push_back(name + "=" + value);
        std::vector<char*> argv, envp;
        for (auto& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        for (auto& entry : environment) envp.push_back(entry.data());
        envp.push_back(nullptr);
        const int fd = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0) return "cannot open " + output + ": " + std::strerror(errno);
        const pid_t parent = ::getpid();
        pid = ::fork();
        if (pid == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (::getppid() != parent) ::_exit(126);
            ::dup2(fd, STDOUT_FILENO);
            ::dup2(fd, STDERR_FILENO);
            ::execve(argv[0], argv.data(), envp.data());
            ::_exit(127);
        }
        ::close(fd);
        if (pid < 0) return std::string("fork failed: ") + std::strerror(errno);
        return {};
    }

    // Whether it has ended; its exit code in `code` (128 + the signal when one ended it).
    bool Ended(int& code) {
        if (pid <= 0) {
            code = exitCode;
            return true;
        }
        int status = 0;
        if (::waitpid(pid, &status, WNOHANG) != pid) return false;
        pid = -1;
        exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        code = exitCode;
        return true;
    }

    void Kill() {
        if (pid <= 0) return;
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        pid = -1;
        exitCode = 128 + SIGKILL;
    }

    std::string Output() const {
        std::ifstream in(output, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // The value of the last report line `what`; "" when there is none.
    std::string Reported(const std::string& what) const {
        std::istringstream lines(Output());
        const std::string head = kReport + what + " ";
        std::string found;
        for (std::string line; std::getline(lines, line);)
            if (line.rfind(head, 0) == 0) found = line.substr(head.size());
        return found;
    }

    // For a failure's message: the exit and the output's last lines.
    std::string Story() {
        int code = 0;
        const bool ended = Ended(code);
        std::string text = Output();
        if (text.size() > 6000) text = "..." + text.substr(text.size() - 6000);
        return std::string("\n--- the guest game ") + (ended ? "ended with " + std::to_string(code) : "is still running") + ":\n" + text;
    }

private:
    pid_t pid = -1;
    int exitCode = -1;
    std::string output;
};

// One side of the room, the host's or the guest's: the same screens, from the home to the friend result.
class FriendRoomSide : public e2e::GameWalk {
protected:
    // Steps the frames, the network waited for between them, until `done` or `seconds` of real time: the
    // other game answers on its own clock.
    bool StepWithin(double seconds, const std::function<bool()>& done) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > giveUp) return false;
            platform::HttpClient::Main().WaitForActivity(5);
            PaceToTheWallClock();
            host.Step();
        }
        return true;
    }

    // From the ready home: the friends popup, its room tab, once the rooms have loaded.
    UI::PopupFriend* OpenTheRoomTab() {
        auto* home = Current<UI::SceneLobby>();
        if (!home) return nullptr;
        TapOn(home->ControlLobbyFriend->ButtonSelf->GetGameObject());
        if (!StepUntil([] {
                auto* popup = PopupManager::GetPopupFromOpenPopup<UI::PopupFriend>();
                return popup && popup->time > 0.5f && !PopupManager::IsLoading() && PopupManager::GetCurrentPopup() == popup;
            }))
            return nullptr;
        auto* friends = PopupManager::GetPopupFromOpenPopup<UI::PopupFriend>();
        const auto& tab = friends->ControlFriendTabs[static_cast<size_t>(Tonvale::FriendTabType::FRIEND_MULTIPLAY_ROOMLIST)];
        EXPECT_TRUE(tab && tab->GetGameObject().ActiveInHierarchy()) << "the room tab is shown";
        if (!tab) return nullptr;
        TapOn(tab->ButtonTabSelf->GetGameObject());
        return StepUntil([&] { return friends->RectMultiPlay->ActiveInHierarchy() && !PopupManager::IsLoading() && !VodiVoza::UI::SceneManager::IsLoading(); })
                   ? friends
                   : nullptr;
    }

    // The room popup once both players' cards are shown.
    static UI::PopupPlayWithFriendRoom* RoomWithBoth() {
        auto* room = PopupManager::GetPopupFromOpenPopup<UI::PopupPlayWithFriendRoom>();
        const bool both = room && room->ControlPlayWithFriendRoomItemFriend && room->ControlPlayWithFriendRoomItemFriend->GetGameObject().ActiveInHierarchy();
        return both ? room : nullptr;
    }
    static std::string NicknameOn(const UI::ControlPlayWithFriendRoomItem& card) {
        return card.ContrlUserProfile && card.ContrlUserProfile->TextNickname ? card.ContrlUserProfile->TextNickname->GetText() : std::string();
    }

    // The room's song list, its cards set up and taking touches.
    static UI::ScenePlayList* RoomSongList() {
        auto* list = Current<UI::ScenePlayList>();
        return list && list->isPlayWithFriend && list->socketPlayWithFriend && list->time > 0.8f && !VodiVoza::UI::SceneManager::IsLoading() &&
                       PopupManager::Count() == 0
                   ? list
                   : nullptr;
    }

    // In the options the room opened: ready, the download prompts answered, until the play has loaded.
    UI::SceneGamePlay* ReadyInTheOptions(double seconds) {
        if (!StepWithin(seconds, [] {
                auto* popup = PopupManager::GetPopupFromOpenPopup<UI::PopupGlobalPlayOption2>();
                return popup && !popup->EscControl && popup->time > 0.5f && !VodiVoza::UI::SceneManager::IsLoading();
            }))
            return nullptr;
        auto* options = PopupManager::GetPopupFromOpenPopup<UI::PopupGlobalPlayOption2>();
        EXPECT_EQ(options->playType, Tonvale::Models::PlayType::PLAY_WITH_FIREND);
        TapOn(options->ControlPlayListReady->ButtonReady->GetGameObject());
        UI::SceneGamePlay* play = nullptr;
        StepWithin(seconds, [&] {
            if (auto* question = dynamic_cast<UI::PopupYesNo*>(PopupManager::GetCurrentPopup()))
                TapOn(question->ButtonYes->GetGameObject());
            else if (auto* alert = dynamic_cast<UI::PopupAlert*>(PopupManager::GetCurrentPopup()))
                TapOn(alert->ButtonOk->GetGameObject());
            play = Current<UI::SceneGamePlay>();
            return play && play->loaded;
        });
        return play && play->loaded ? play : nullptr;
    }

    // What the play showed of the friend: the most its rate and score read, as numbers.
    struct FriendSeen {
        double rate = 0.0;
        long long score = 0;
        std::string rateText;
        std::string scoreText;
    };
    static long long Digits(const std::string& text) {
        std::string digits;
        for (const char c : text)
            if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
        return digits.empty() ? 0 : std::stoll(digits);
    }

    // The play with `events` to the friend result; what was seen of the friend meanwhile in `seen`.
    UI::ScenePlayWithFriendResult* PlayToTheFriendResult(UI::SceneGamePlay& play, const std::vector<RoadKeyEvent>& events, FriendSeen& seen,
                                                         const std::function<void(int32_t playedMilliseconds)>& duringPlay = {}) {
        EXPECT_EQ(play.playType, Tonvale::Models::PlayType::PLAY_WITH_FIREND);
        EXPECT_TRUE(play.isPlayWithFriend);
        engine::Ref<UI::ControlIngameRate> rate = play.ControlIngameRateFriend;
        engine::Ref<UI::ControlIngameScore> score = play.ControlingameScoreFriend;
        EXPECT_TRUE(rate && rate->GetGameObject().ActiveInHierarchy()) << "the friend's rate is on the field";
        EXPECT_TRUE(score && score->GetGameObject().ActiveInHierarchy()) << "the friend's score is on the field";
        const auto look = [&] {
            if (!Current<UI::SceneGamePlay>()) return;
            if (rate && rate->TextRate && rate->GetGameObject().ActiveInHierarchy()) {
                const std::string text = rate->TextRate->GetText();
                std::string number;
                for (const char c : text)
                    if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') number += c;
                const double value = number.empty() ? 0.0 : std::atof(number.c_str());
                if (value > seen.rate) seen.rate = value, seen.rateText = text;
            }
            if (score && score->TextScore && score->GetGameObject().ActiveInHierarchy()) {
                const std::string text = score->TextScore->GetText();
                if (Digits(text) > seen.score) seen.score = Digits(text), seen.scoreText = text;
            }
        };
        const auto logic = play.IngameNotePanel->IngameLogic();
        PlayToResult(play, events, [&] {
            look();
            if (duringPlay && logic && Current<UI::SceneGamePlay>()) duringPlay(logic->TimeMilliseconds);
            // An alert in the play ends the room.
            if (Current<UI::SceneGamePlay>() && !AlertOnTop().empty()) return true;
            auto* result = Current<UI::ScenePlayWithFriendResult>();
            return result && !VodiVoza::UI::SceneManager::IsLoading();
        });
        auto* result = Current<UI::ScenePlayWithFriendResult>();
        if (!result) return nullptr;
        // The counts run up to their values; they are read once they hold still.
        std::string last;
        int still = 0;
        StepWithin(30.0, [&] {
            const auto& record = *result->ControlPlayWithFriendResultRecord;
            const std::string now = record.My.TextScore->GetText() + "|" + record.Friend.TextScore->GetText() + "|" + record.My.TextRate->GetText() +
                                    "|" + record.Friend.TextRate->GetText();
            still = now == last ? still + 1 : 0;
            last = now;
            return still >= 60;
        });
        return result;
    }

    // The result's OK readies; with both ready the room goes back to its song list.
    bool ReadyBackToTheSongList(UI::ScenePlayWithFriendResult& result, double seconds) {
        TapOn(result.ButtonOK->GetGameObject());
        return StepWithin(seconds, [] { return RoomSongList() != nullptr; });
    }
};

// ---- The host: this test's own game ----

// What the guest's network does on the way: its socket goes through the test's proxy, which cuts it for a
// while with both in the room, or a few seconds into the play, or slows it each way. A slowed walk plays
// the host's last track, one of the short sample tracks, for its frames keep to the wall clock.
struct RoomWeather {
    std::chrono::milliseconds cutInTheRoom{0};
    std::chrono::milliseconds cutInThePlay{0};
    std::chrono::milliseconds latency{0};
};

// The track the room's song list opens on: the host's last, or the first sample track when it has none.
int64_t RoomTrack(const RoomWeather& weather) {
    const nlohmann::json catalogue = standin::SampleCatalogue();
    const auto& tracks = catalogue["tracks"];
    if (weather.latency.count() == 0) return tracks[0]["pk"].get<int64_t>();
    // The shortest sample track of a starter pack, which every account holds.
    std::set<int64_t> starters;
    for (const auto& pack : catalogue["packs"])
        if (pack.value("starter", false)) starters.insert(pack["pk"].get<int64_t>());
    const nlohmann::json* shortest = nullptr;
    for (const auto& track : tracks)
        if (starters.contains(track["pack"].get<int64_t>()) && (!shortest || track["seconds"] < (*shortest)["seconds"])) shortest = &track;
    return (*shortest)["pk"].get<int64_t>();
}


class FriendRoomWalk : public FriendRoomSide {
protected:
    void SetUp() override {
        // Only this server runs friend play, as a newcomer's server does.
        runningSamples = {"TONVALE_SAMPLE_FRIEND_PLAY"};
        FriendRoomSide::SetUp();
        shotPrefix = "walk-room";
        shotNumber = 0;
    }

    // The guest's account made whole as its first start left it: nickname chosen, e-mail verified.
    std::string MakeTheGuestsAccount() {
        const std::string guest = SignUp("roomguest", "password123");
        if (guest.empty()) return {};
        Tonvale::Api::ApiNicknameSet name(kGuestName, guest);
        Expect(name);
        Tonvale::Api::ApiSendEmail mail("roomguest@example.com", guest);
        Expect(mail);
        Tonvale::Api::ApiVerifyEmailCode verify(standin::EmailCodeInLog(standIn), guest);
        Expect(verify);
        return guest;
    }

    UI::ScenePlayWithFriendResult* WalkToTheResult(const RoomWeather& weather, GuestGame& guest, FriendSeen& seen,
                                                   const std::string& mode = std::string());
    bool CutAndSeeTheGuestBack(std::chrono::milliseconds length, GuestGame& guest);
    // Without `wayBack` the guest, told "results", ends on its result.
    void ExpectBothResultsAndTheWayBack(UI::ScenePlayWithFriendResult& result, GuestGame& guest, const FriendSeen& seen, bool wayBack = true);
    void ExpectTheWayBack(UI::ScenePlayWithFriendResult& result, GuestGame& guest);

    // The guest's socket goes through it.
    tests::CuttingProxy proxy;
    // Where the room's code is told to the guest; beside it, the host's word that it is back on the song list.
    std::string codeFile;
    int64_t mapID = 0;
};

// The walk's host side to the friend result: the room made, the guest in by the code, both through the
// song list and the options into the play, the cuts of `weather` on the way. The guest game and the proxy
// stay with the caller. Null, with the failure added, when a step did not come.
UI::ScenePlayWithFriendResult* FriendRoomWalk::WalkToTheResult(const RoomWeather& weather, GuestGame& guest, FriendSeen& seen,
                                                               const std::string& mode) {
    const std::string guestToken = MakeTheGuestsAccount();
    EXPECT_FALSE(guestToken.empty()) << standIn.Log();
    if (guestToken.empty()) return nullptr;
    EXPECT_EQ(proxy.Start(static_cast<uint16_t>(std::stoi(standIn.Url().substr(standIn.Url().rfind(':') + 1)))), "");
    proxy.SetDelay(weather.latency);
    const int64_t roomTrack = RoomTrack(weather);
    if (roomTrack != standin::SampleCatalogue()["tracks"][0]["pk"].get<int64_t>()) Tonvale::UserConfigs::PlayListLastTrackID.SetValue(static_cast<int32_t>(roomTrack));
    // The second game signs in meanwhile and waits on the room tab for the code.
    codeFile = tests::TestFolders::Root() + "/room-code";
    const std::string started = guest.Start({{kGuestServer, standIn.Url()}, {kGuestToken, guestToken}, {kGuestCodeFile, codeFile},
                                             {kGuestSocket, proxy.Url()}, {kGuestMode, mode},
                                             {kGuestPaced, weather.latency.count() > 0 ? "1" : ""}},
                                            tests::TestFolders::Root() + "/guest-game.log");
    EXPECT_EQ(started, "");
    if (!started.empty()) return nullptr;
    if (!SignInToTheHome("roomhost", kHostName, false)) {
        ADD_FAILURE() << standIn.Log() << Where() << guest.Story();
        return nullptr;
    }
    // The sign-in talks to the server directly; from the room on, the frames keep to the slow link's clock.
    pacedToTheWallClock = weather.latency.count() > 0;

    // The host makes a room: its code is shown on the room popup, which waits for the friend.
    auto* friends = OpenTheRoomTab();
    EXPECT_TRUE(friends) << Where();
    if (!friends) return nullptr;
    TapOn(friends->ButtonCreateRoom->GetGameObject());
    if (!StepUntil([] {
            auto* room = PopupManager::GetPopupFromOpenPopup<UI::PopupPlayWithFriendRoom>();
            return room && room->socketPlayWithFriend && !room->socketPlayWithFriend->RoomCode.empty() && room->RectWaitFriend->GetGameObject().ActiveInHierarchy();
        })) {
        ADD_FAILURE() << standIn.Log() << Where();
        return nullptr;
    }
    auto* room = PopupManager::GetPopupFromOpenPopup<UI::PopupPlayWithFriendRoom>();
    const std::string code = room->ControlCopyString->TextContent->GetText();
    EXPECT_EQ(code.size(), 6u) << "the room's code is shown: \"" << code << "\"";
    EXPECT_EQ(code, room->socketPlayWithFriend->RoomCode);
    EXPECT_FALSE(room->ButtonPlay->IsInteractable()) << "no play before the friend is in";
    EXPECT_EQ(NicknameOn(*room->ControlPlayWithFriendRoomItemMy), kHostName);

    // The second game joins by the code, told as a friend would tell it.
    {
        std::ofstream(codeFile + ".new") << code;
        std::filesystem::rename(codeFile + ".new", codeFile);
    }
    if (!StepWithin(70.0 + 10.0 * weather.latency.count() / 1000.0, [] { return RoomWithBoth() && RoomWithBoth()->ButtonPlay->IsInteractable(); })) {
        ADD_FAILURE() << "the guest did not join\n" << Where() << standIn.Log() << guest.Story();
        return nullptr;
    }
    room = RoomWithBoth();
    EXPECT_EQ(NicknameOn(*room->ControlPlayWithFriendRoomItemFriend), kGuestName);
    host.Step(20);
    Shot(1, "room");
    if (weather.cutInTheRoom.count() > 0 && !CutAndSeeTheGuestBack(weather.cutInTheRoom, guest)) return nullptr;

    // Play: the room's song list on the first sample track; both ready, then the options.
    TapOn(room->ButtonPlay->GetGameObject());
    if (!StepWithin(40.0, [] { return RoomSongList() != nullptr; })) {
        ADD_FAILURE() << Where() << guest.Story();
        return nullptr;
    }
    auto* list = RoomSongList();
    EXPECT_TRUE(list->socketPlayWithFriend->IsHost);
    if (!StepWithin(20.0, [&] { return list->ControlPlayListScrollView->CurrentPlayListTrack != nullptr; })) return nullptr;
    const int64_t trackID = list->ControlPlayListScrollView->CurrentPlayListTrack->Track->TrackID;
    EXPECT_EQ(trackID, roomTrack);
    host.Step(10);
    TapOn(list->ControlPlayListReady->ButtonReady->GetGameObject());
    auto* play = ReadyInTheOptions(60.0);
    if (!play) {
        ADD_FAILURE() << "the friend play did not start\n" << Where() << standIn.Log() << guest.Story();
        return nullptr;
    }
    mapID = play->currentMap ? play->currentMap->MapID() : 0;

    // Every note hit; the guest's rate and score are seen on the field as it plays.
    bool cut = weather.cutInThePlay.count() == 0;
    auto* result = PlayToTheFriendResult(*play, KeysForEveryNote(*play->IngameNotePanel->IngameLogic()), seen, [&](int32_t played) {
        if (cut || played < 3000) return;
        cut = true;
        proxy.Cut(weather.cutInThePlay);
    });
    if (!result) ADD_FAILURE() << "the friend result did not open\n" << Where() << standIn.Log() << guest.Story();
    return result;
}

// Cuts the guest's link for `length` and waits until the room server has it back in its seat.
bool FriendRoomWalk::CutAndSeeTheGuestBack(std::chrono::milliseconds length, GuestGame& guest) {
    const size_t before = standIn.LogLines("is back in room").size();
    proxy.Cut(length);
    const bool back = StepWithin(30.0, [&] { return standIn.LogLines("is back in room").size() > before; });
    EXPECT_TRUE(back) << "the guest did not take its seat back\n" << standIn.Log() << guest.Story();
    EXPECT_GE(proxy.Refused(), 1) << "the cut refused a reconnection";
    return back;
}

// The result's check of the walk: what each saw of the other, and with `wayBack` both back to the room's
// song list.
void FriendRoomWalk::ExpectBothResultsAndTheWayBack(UI::ScenePlayWithFriendResult& result, GuestGame& guest, const FriendSeen& seen, bool wayBack) {
    EXPECT_GT(seen.score, 0) << "the guest's score was never shown during the play";
    EXPECT_GT(seen.rate, 0.0) << "the guest's rate was never shown during the play";
    const auto& record = *result.ControlPlayWithFriendResultRecord;
    const std::string myScore = record.My.TextScore->GetText();
    const std::string friendScore = record.Friend.TextScore->GetText();
    EXPECT_GT(Digits(myScore), Digits(friendScore)) << "the guest missed the first half: " << myScore << " vs " << friendScore;
    EXPECT_GE(Digits(friendScore), seen.score) << "the field showed more of the guest's score than the result";

    if (wayBack) ExpectTheWayBack(result, guest);

    // The guest's game ended well, and what each saw of the other is what the other scored.
    int ended = -1;
    ASSERT_TRUE(StepWithin(60.0, [&] { return guest.Ended(ended); })) << guest.Story();
    EXPECT_EQ(ended, 0) << guest.Story();
    EXPECT_EQ(guest.Reported("own-score"), friendScore) << guest.Story();
    EXPECT_EQ(guest.Reported("friend-score"), myScore) << guest.Story();
    EXPECT_EQ(guest.Reported("host-name"), kHostName) << guest.Story();
    EXPECT_GT(std::atoll(guest.Reported("seen-host-score").c_str()), 0) << guest.Story();
    if (wayBack) EXPECT_EQ(guest.Reported("back-in-room"), "yes") << guest.Story();
}

// Both ready on the result: back to the room's song list; the friend gone as its game ends, and home.
void FriendRoomWalk::ExpectTheWayBack(UI::ScenePlayWithFriendResult& result, GuestGame& guest) {
    TapOn(result.ButtonOK->GetGameObject());
    ASSERT_TRUE(StepWithin(40.0, [] {
        auto* songs = Current<UI::ScenePlayList>();
        return songs && songs->isPlayWithFriend && songs->time > 0.8f;
    })) << Where() << guest.Story();
    std::ofstream(HostBackFile(codeFile)) << "back";

    ASSERT_TRUE(StepWithin(30.0, [] { return AlertOnTop() == Tonvale::L::Get("popup.alert.leavefriend"); })) << Where() << guest.Story();
    TapOn(dynamic_cast<UI::PopupAlert*>(PopupManager::GetCurrentPopup())->ButtonOk->GetGameObject());
    EXPECT_TRUE(StepWithin(40.0, [] {
        auto* home = Current<UI::SceneLobby>();
        return home && home->LobbyReady && PopupManager::Count() == 0;
    })) << Where();
}

TEST_F(FriendRoomWalk, TwoGamesPlayOneChartInAFriendRoomAndReadEachOthersScores) {
    GuestGame guest;
    FriendSeen seen;
    auto* result = WalkToTheResult({}, guest, seen);
    ASSERT_TRUE(result);
    const auto& record = *result->ControlPlayWithFriendResultRecord;
    // Each new-best mark stands clear of its side's accuracy figure: of the figure's drawn width, not its box.
    const std::pair<const UI::CImage*, const UI::CRichText*> sides[] = {{record.ImageNewRecordMy.Get(), record.My.TextRate.Get()},
                                                                {record.ImageNewRecordFriend.Get(), record.Friend.TextRate.Get()}};
    for (const auto& [mark, rate] : sides) {
        ASSERT_TRUE(mark && rate);
        if (!mark->GetGameObject().ActiveInHierarchy()) continue;
        const engine::Rect pill = engine::TestHost::ScreenRect(mark->GetGameObject());
        const engine::Rect box = engine::TestHost::ScreenRect(rate->GetGameObject());
        const float scale = box.width / engine::RectTransformOf(rate->GetGameObject())->SizeDelta().x;
        const float half = std::min(rate->PreferredWidth() * scale, box.width) / 2.0f;
        const float centre = box.x + box.width / 2.0f;
        const bool apart = pill.x >= centre + half || pill.x + pill.width <= centre - half || pill.y >= box.y + box.height ||
                           pill.y + pill.height <= box.y;
        EXPECT_TRUE(apart) << rate->GetText() << ": the mark " << pill.x << ".." << pill.x + pill.width << " over the figure "
                           << centre - half << ".." << centre + half;
    }
    Shot(2, "friend-result");
    ExpectBothResultsAndTheWayBack(*result, guest, seen);
}

// The guest's link cut for 2 s in the room and again in the play: each time it is back in its seat within
// the server's grace, neither player hears of it, and the room goes on to both results.
TEST_F(FriendRoomWalk, TwoSecondCutsInTheRoomAndInThePlayGoOnToBothResults) {
    GuestGame guest;
    FriendSeen seen;
    auto* result = WalkToTheResult({std::chrono::seconds(2), std::chrono::seconds(2), {}}, guest, seen);
    ASSERT_TRUE(result);
    EXPECT_EQ(standIn.LogLines("is back in room").size(), 2u) << standIn.Log();
    EXPECT_EQ(standIn.LogLines(" left room ").size(), 0u) << "nobody left during the cuts\n" << standIn.Log();
    ExpectBothResultsAndTheWayBack(*result, guest, seen);
}

// The guest's link cut past the grace in the play: the guest is told and goes home; the host plays on to
// its own result, is told the friend left, and keeps the record the server stored.
TEST_F(FriendRoomWalk, ACutPastTheGraceTellsBothPlayersAndTheHostKeepsItsRecord) {
    GuestGame guest;
    FriendSeen seen;
    auto* result = WalkToTheResult({{}, std::chrono::seconds(20), {}}, guest, seen, "lost");
    ASSERT_TRUE(result);
    ASSERT_TRUE(StepWithin(30.0, [] { return AlertOnTop() == Tonvale::L::Get("popup.alert.leavefriend"); })) << Where() << guest.Story();
    const auto& record = *result->ControlPlayWithFriendResultRecord;
    EXPECT_GT(Digits(record.My.TextScore->GetText()), 0) << "the host's own result shows";
    const auto user = Tonvale::Global::User();
    ASSERT_TRUE(user);
    EXPECT_GT(user->GetBestScore(mapID, false), 0) << "the host's record is stored";
    int ended = -1;
    ASSERT_TRUE(StepWithin(60.0, [&] { return guest.Ended(ended); })) << guest.Story();
    EXPECT_EQ(ended, 0) << guest.Story();
    EXPECT_EQ(guest.Reported("told"), Tonvale::L::Get("socket.failconnected")) << guest.Story();
    EXPECT_EQ(guest.Reported("home"), "yes") << guest.Story();
    // The guest's play never ended: the server gives back what its start took, once, and the host, whose
    // play ended, is given nothing.
    const auto givenBack = [&] { return standIn.LogLines("friend play could not end"); };
    ASSERT_TRUE(StepWithin(30.0, [&] { return !givenBack().empty(); })) << standIn.Log();
    const auto lines = givenBack();
    ASSERT_EQ(lines.size(), 1u) << standIn.Log();
    EXPECT_NE(lines.front().find("are given back"), std::string::npos) << lines.front();
}

// Two seconds of latency each way on the guest's link: the room, the play and both results come through.
// The way back to the room is the other walks' (each of its steps one more slow round trip).
TEST_F(FriendRoomWalk, TwoSecondsOfLatencyEachWayPlaysThrough) {
    GuestGame guest;
    FriendSeen seen;
    auto* result = WalkToTheResult({{}, {}, std::chrono::seconds(2)}, guest, seen, "results");
    ASSERT_TRUE(result);
    ExpectBothResultsAndTheWayBack(*result, guest, seen, false);
}

// A connection to the room server with a token that is no account's is refused with the server's
// message; the account's own token on the same client gets in.
TEST_F(FriendRoomWalk, TheRoomServerRefusesAConnectionWithAWrongToken) {
    const std::string token = SignUp("roomtoken", "password123");
    ASSERT_FALSE(token.empty());
    standin::OtherPlayer other;
    std::string wrong = token;
    wrong.back() = wrong.back() == 'x' ? 'y' : 'x';
    for (const std::string& bad : {wrong, std::string("not-a-token"), std::string()}) {
        SCOPED_TRACE("token \"" + bad + "\"");
        other.heard.clear();
        other.Connect(standIn.Url(), bad);
        ASSERT_TRUE(StepWithin(10.0, [&] { return other.Last("connect_error") || other.Last("connected"); }));
        ASSERT_TRUE(other.Last("connect_error")) << "a wrong token got in";
        EXPECT_EQ(other.Last("connect_error")->argument, "Your session has ended. Please sign in again.");
        EXPECT_FALSE(other.client->Connected());
    }
    EXPECT_EQ(standIn.LogLines("refused: no valid account token").size(), 3u);
    other.heard.clear();
    other.Connect(standIn.Url(), token);
    ASSERT_TRUE(StepWithin(10.0, [&] { return other.Last("connected") || other.Last("connect_error"); }));
    EXPECT_TRUE(other.Last("connected")) << standIn.Log();
    other.client->EmitString("createRoom", "");
    ASSERT_TRUE(StepWithin(10.0, [&] { return other.Last("createRoom") != nullptr; }));
    EXPECT_EQ(other.Last("createRoom")->argument.get<std::string>().size(), 6u);
}

// ---- The guest: the child game ----

class FriendRoomGuest : public FriendRoomSide {
protected:
    void SetUp() override {
        const char* server = std::getenv(kGuestServer);
        const char* token = std::getenv(kGuestToken);
        const char* code = std::getenv(kGuestCodeFile);
        if (!server || !token || !code) GTEST_SKIP() << "the guest's side of the friend room walk runs only as its child game";
        told = true;
        codeFile = code;
        accountToken = token;
        // The host's server, not one of this process's own.
        apitest::ApiTest::SetUp();
        ASSERT_TRUE(Tonvale::ServerHosts::SetServer(server));
        if (const char* socket = std::getenv(kGuestSocket); socket && *socket) Tonvale::ServerHosts::SetSocketBaseUrl(socket);
        if (const char* mode = std::getenv(kGuestMode)) guestMode = mode;
        if (const char* paced = std::getenv(kGuestPaced)) slowLink = std::string(paced) == "1";
        shotPrefix = "walk-room-guest";
        shotNumber = 0;
    }
    void TearDown() override {
        if (told) apitest::ApiTest::TearDown();
    }
    static void Report(const std::string& what, const std::string& value) {
        std::printf("%s%s %s\n", kReport, what.c_str(), value.c_str());
        std::fflush(stdout);
    }

    bool told = false;
    // The link is slow: from the room on, the frames keep to the wall clock.
    bool slowLink = false;
    std::string guestMode;
    std::string codeFile;
    std::string accountToken;
};

TEST_F(FriendRoomGuest, JoinsTheRoomByItsCodeAndPlaysAlong) {
    // The account its first start made: the title signs it in without prompts.
    Tonvale::UserConfigs::SaveUserToken(accountToken);
    SkipFirstStartGuides();
    Tonvale::UserConfigs::TutorialGlobalPanelSetting.SetValue(true);
    StartGame();
    auto* title = Current<UI::SceneLogin2>();
    ASSERT_TRUE(title);
    host.Step(2);
    TapOn(title->ButtonAnimSkip->GetGameObject());
    ASSERT_TRUE(StepWithin(40.0, [&] { return title->ButtonTouchToStart->GetGameObject().ActiveInHierarchy(); })) << Where();
    TapOn(title->ButtonTouchToStart->GetGameObject());
    ASSERT_TRUE(StepClosingPopups([] {
        auto* home = Current<UI::SceneLobby>();
        return home && home->LobbyReady;
    }, 2400)) << Where();
    pacedToTheWallClock = slowLink;

    // The room tab's join by code.
    auto* friends = OpenTheRoomTab();
    ASSERT_TRUE(friends) << Where();
    std::string roomCode;
    ASSERT_TRUE(StepWithin(60.0, [&] {
        std::ifstream in(codeFile);
        return static_cast<bool>(in >> roomCode);
    })) << "the host told no room code";
    TapOn(friends->ButtonJoinRoom->GetGameObject());
    ASSERT_TRUE(StepUntil([] {
        auto* join = PopupManager::GetPopupFromOpenPopup<UI::PopupPlayWithFriendJoinRoom>();
        return join && join->time > 0.5f && PopupManager::GetCurrentPopup() == join;
    })) << Where();
    auto* join = PopupManager::GetPopupFromOpenPopup<UI::PopupPlayWithFriendJoinRoom>();
    TypeInto(*join->InputJoinCode, roomCode);
    TapOn(join->ButtonJoin->GetGameObject());
    ASSERT_TRUE(StepWithin(30.0, [] { return RoomWithBoth() != nullptr; })) << Where();
    auto* room = RoomWithBoth();
    ASSERT_TRUE(StepWithin(10.0, [&] { return !NicknameOn(*room->ControlPlayWithFriendRoomItemFriend).empty(); }));
    const std::string hostName = NicknameOn(*room->ControlPlayWithFriendRoomItemFriend);
    Report("host-name", hostName);
    EXPECT_FALSE(room->ButtonPlay->GetGameObject().ActiveInHierarchy()) << "only the host starts";

    // The host's play takes the room to its song list, where the guest follows the host's track.
    ASSERT_TRUE(StepWithin(60.0, [] { return RoomSongList() != nullptr; })) << Where();
    auto* list = RoomSongList();
    EXPECT_FALSE(list->socketPlayWithFriend->IsHost);
    ASSERT_TRUE(StepWithin(30.0, [&] { return list->playWithFriendPlayListTrack != nullptr; })) << "the host's track never came";
    host.Step(10);
    TapOn(list->ControlPlayListReady->ButtonReady->GetGameObject());
    auto* play = ReadyInTheOptions(60.0);
    ASSERT_TRUE(play) << Where();

    // Only the chart's second half is played.
    const auto logic = play->IngameNotePanel->IngameLogic();
    std::vector<RoadKeyEvent> events = KeysForEveryNote(*logic);
    ASSERT_FALSE(events.empty());
    const int32_t half = (events.front().atMilliseconds + events.back().atMilliseconds) / 2;
    std::erase_if(events, [half](const RoadKeyEvent& event) { return event.atMilliseconds < half; });
    FriendSeen seen;
    if (guestMode == "lost") {
        // The link cut past the grace: the play is stopped with the lost-connection alert, then home.
        PlayToTheFriendResult(*play, events, seen);
        std::string alert;
        ASSERT_TRUE(StepWithin(60.0, [&] {
            alert = AlertOnTop();
            return !alert.empty();
        })) << Where();
        Report("told", alert);
        TapOn(dynamic_cast<UI::PopupAlert*>(PopupManager::GetCurrentPopup())->ButtonOk->GetGameObject());
        const bool home = StepWithin(40.0, [] {
            auto* lobby = Current<UI::SceneLobby>();
            return lobby && lobby->LobbyReady;
        });
        Report("home", home ? "yes" : "no");
        return;
    }
    auto* result = PlayToTheFriendResult(*play, events, seen);
    ASSERT_TRUE(result) << Where();
    Report("seen-host-score", std::to_string(seen.score));
    Report("seen-host-rate", seen.rateText);
    EXPECT_GT(seen.score, 0) << "the host's score was never shown during the play";
    const auto& record = *result->ControlPlayWithFriendResultRecord;
    Report("own-score", record.My.TextScore->GetText());
    Report("friend-score", record.Friend.TextScore->GetText());
    Shot(1, "friend-result");
    if (guestMode == "results") return;

    const bool back = ReadyBackToTheSongList(*result, 40.0);
    Report("back-in-room", back ? "yes" : "no");
    EXPECT_TRUE(back) << Where();
    // On the song list until the host has arrived there too, before this game leaves the room.
    EXPECT_TRUE(StepWithin(40.0, [&] { return std::filesystem::exists(HostBackFile(codeFile)); })) << "the host did not come back to the song list";
}

}  // namespace
