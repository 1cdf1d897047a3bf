/*
 * Runs the sign-in of a User end to end against two loopback HTTP servers, one for the API and one
 * for static content, and checks the requests sent, the popups raised and the state left in the
 * user. A test scripts the replies, puts a User in Global, starts TryLogin on the frame task
 * runner and steps frames until a popup wants an answer or IsLoginAttemptFinished is set. The path
 * runs from the login through a pending reward and the account prompts to the initial information,
 * the dark-moon data and the content files. A failure up to the initial information can end as a
 * guest, while a later one leaves the sign-in to complete. The last test calls UpdateInitialInfo
 * by itself.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "net/WebRequest.h"
#include "net/course/ApiDarkMoonAll.h"
#include "features/lobby/signin/PopupEmailVerification2.h"
#include "features/lobby/signin/PopupSetNickName2.h"
#include "frame/assets/PackIconManager.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/ClientActionHelper.h"
#include "models/catalogue/Track.h"
#include "models/course/DarkMoon.h"
#include "models/items/Item.h"
#include "models/missions/Mission.h"
#include "net/ApiTestKit.h"
#include "net/MetaData.h"
#include "platform/Base64.h"
#include "platform/Files.h"
#include "platform/Gzip.h"
#include "support/ParsedJson.h"
#include "support/RecordNodes.h"
#include "ui/kit/text/CRichText.h"

namespace {

using Tonvale::Global;
using Tonvale::User;
using Tonvale::UI::PopupManager;
using tests::RecordedRequest;
using tests::ScriptedReply;

// The login reply's data: an account of `state`, with its own id and password when `isLocal`.
nlohmann::json SignInLoginData(int state, bool isLocal, int versionState, int battlePass = 0) {
    // isGoogle is the negation of isLocal, so the account is of one kind at a time; the prompts
    // depend on that kind as well as on the state.
    const nlohmann::json account = {{"pk", 42},           {"permission", 2},       {"state", state},
                                    {"isLocal", isLocal}, {"isGoogle", !isLocal}, {"isGamecenter", false},
                                    {"googleSocialId", "g-1"}, {"gamecenterSocialId", nullptr}, {"id", "account-id"},
                                    {"email", "a@b.c"}};
    // The nickname here differs from the one in the initial information, so a test that finds
    // "Lumi" knows the later reply has replaced this one. A battlePass of 0 means nothing is
    // pending, and no reward request is expected then.
    return {{"user", account},
            {"userProfile", tests::nodes::UserProfile({{"UserPk", 42}, {"nickname", "before"}})},
            {"versionState", versionState},
            {"notReceiveRewardBattlePassPk", battlePass}};
}

// The initial information with one item and its holding, one track, the profile of account 42, and the
// patch and atlas file names.
nlohmann::json SignInInitialData(const std::string& patch, const std::string& atlas) {
    // Starts from the shared test data and replaces only the keys the sign-in tests look at.
    nlohmann::json data = apitest::InitialInfoData();
    data["items"] = nlohmann::json::array({tests::nodes::Item({{"pk", 9}, {"key", "performerexp"}})});
    // The holding refers to the item above through ItemPk 9; its amount of 4000 is what the
    // complete sign-in expects back as PerformerLastEXP.
    data["useritems"] = nlohmann::json::array({tests::nodes::Holding({{"pk", 3}, {"ItemPk", 9}, {"amount", 4000}})});
    data["tracks"] = nlohmann::json::array({tests::nodes::Track({{"pk", 11}, {"title", "first light"}})});
    data["userProfile"] = tests::nodes::UserProfile({{"UserPk", 42}, {"nickname", "Lumi"}});
    // An empty file name makes the sign-in skip that download, so tests that don't care about
    // content pass "" for both.
    data["localizationEntryFilename"] = patch;
    data["packIconAtlasFilename"] = atlas;
    return data;
}

// One request as the sign-in sent it: method, path and the token header ("-" for none).
std::string SignInLine(const RecordedRequest& request) {
    // The "-" keeps a request without the header apart from one that carries an empty token, which
    // would end in a bare space.
    return request.Method + " " + request.Path + " " +
           (request.HasHeader("Custom-UserToken") ? request.Header("Custom-UserToken") : std::string("-"));
}

// Fixture with a second server for the content host, so that API and content traffic are recorded
// apart, and with a record of the URLs the game asks to open.
class SignIn : public apitest::ApiTest {
protected:
    // The base set-up runs first and the token is saved before any test body, since the API
    // requests are expected to carry "tok".
    void SetUp() override {
        ApiTest::SetUp();
        Tonvale::ServerHosts::Set(server.BaseUrl(), content.BaseUrl());
        StartGame();  // the popup stack and the pack icon manager
        // Store links end up in this list instead of a browser, and a test compares the list
        // afterwards.
        engine::Application::SetOpenUrlHandler([this](const std::string& url) { opened.push_back(url); });
        Tonvale::UserConfigs::SaveUserToken("tok");
        // The atlas reply needs the bytes of a real image to be loaded as one. If the file can't
        // be read, the assertion leaves SetUp before Value is used, and googletest then skips the
        // test body.
        const auto png = platform::Files::ReadAllBytes(std::string(TONVALE_CONTENT_DIR) + "/sprite/white.png");
        ASSERT_TRUE(png);
        atlasBytes.assign(png.Value().begin(), png.Value().end());
    }

    // A server that signs in an account of `state` with every later step succeeding.
    void ScriptSignIn(tests::LoopbackHttpServer& contentHost, int state, bool isLocal, int versionState,
                      const std::string& patch = "patch.csv", const std::string& atlas = "atlas.png") {
        // Tests that need another reply for one of these routes call On or OnSequence after this
        // function, so their own script is the later one.
        server.On("GET", "/api/user/me", apitest::Reply(SignInLoginData(state, isLocal, versionState)));
        server.On("GET", "/api/initialinfo", apitest::CompressedReply(SignInInitialData(patch, atlas)));
        // The null darkmoonMulti is the case of a season that isn't released: the user is expected
        // to have no DarkMoonMulti and a false release flag.
        server.On("GET", "/api/darkmoon/all",
                  apitest::Reply({{"darkmoonThumb", tests::nodes::DarkMoon({{"specialMapPk", 5}})},
                                  {"userDarkmoonThumb", tests::nodes::UserDarkMoon({})}, {"darkmoonMulti", nullptr}}));
        // Both content routes are scripted whatever the names are; whether they are requested
        // depends on the file names in the initial information. The key signin.patched has no text
        // until this patch is loaded.
        contentHost.On("GET", "/asset/text/patch.csv", ScriptedReply{200, "key,en\nADD,\nsignin.patched,Patched text\n"});
        contentHost.On("GET", "/iconfiles/atlas.png", ScriptedReply{200, atlasBytes, "image/png"});
    }

    // A new User in Global, its sign-in started on the frame task runner.
    std::shared_ptr<User> StartSignIn() {
        // The user is in Global before the task starts. The call returns without waiting for the
        // outcome, so the caller goes on with Finished or WaitForPopup and keeps the returned
        // pointer to inspect the user.
        auto user = std::make_shared<User>();
        Global::SetUser(user);
        VodiVoza::LoomTask::RunTask(user->TryLogin(), VodiVoza::LoomTaskLevel::LEVEL_0);
        return user;
    }

    // The flag is set for a guest as well as for a signed-in account, so a true result says only
    // that the attempt is over; callers check IsGuest for the outcome.
    bool Finished(const User& user) {
        return StepUntil([&] { return user.IsLoginAttemptFinished; });
    }

    // Steps frames until a popup of type T is open. The result of the wait is ignored and the
    // popup looked up again, so a wait that ran out returns null and callers must assert the
    // pointer before using it.
    template <class T>
    T* WaitForPopup() {
        StepUntil([] { return PopupManager::GetPopupFromOpenPopup<T>() != nullptr; });
        return PopupManager::GetPopupFromOpenPopup<T>();
    }
    // With no alert open, or one without a content text, the placeholder turns a comparison into a
    // readable mismatch instead of a null dereference.
    static std::string AlertText() {
        auto* alert = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupAlert>();
        return alert && alert->TxtContent ? alert->TxtContent->text() : std::string("(no alert)");
    }
    // Lists all API requests and then all content requests. The order within one server is real,
    // but the order between the two isn't shown; for that a test must let one server play both
    // hosts.
    std::vector<std::string> Sequence() const {
        std::vector<std::string> lines;
        for (const RecordedRequest& request : server.Requests()) lines.push_back(SignInLine(request));
        for (const RecordedRequest& request : content.Requests()) lines.push_back(SignInLine(request));
        return lines;
    }

    // Its address goes to ServerHosts as the content host, next to the API's server.
    tests::LoopbackHttpServer content;
    std::string atlasBytes;
    std::vector<std::string> opened;
};

// State 2 and version state 2 raise no question, so each case runs straight through and differs
// only in which content files the initial information names.
TEST_F(SignIn, ACompleteSignInSendsItsRequestsInOrderAndFillsTheUser) {
    struct Case {
        const char* name;
        std::string patch;
        std::string atlas;
        std::vector<std::string> contentRequests;
    };
    // The atlas is fetched once a run, so the case that loads it comes last.
    const Case cases[] = {
        {"no patch, no atlas", "", "", {}},
        {"patch only", "patch.csv", "", {"GET /asset/text/patch.csv -"}},
        {"both", "patch.csv", "atlas.png", {"GET /asset/text/patch.csv -", "GET /iconfiles/atlas.png -"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both servers live as long as the test, so without clearing them the second case would
        // also count the requests of the first.
        server.ClearRequests();
        content.ClearRequests();
        ScriptSignIn(content, 2, true, 2, c.patch, c.atlas);
        const auto user = StartSignIn();
        ASSERT_TRUE(Finished(*user)) << log;

        // The three API calls carry the token and the content calls show "-". The last case
        // therefore expects five lines, the first one three.
        std::vector<std::string> expected = {"GET /api/user/me tok", "GET /api/initialinfo tok", "GET /api/darkmoon/all tok"};
        expected.insert(expected.end(), c.contentRequests.begin(), c.contentRequests.end());
        EXPECT_EQ(Sequence(), expected);
        EXPECT_FALSE(user->IsGuest);
        EXPECT_TRUE(user->isReadyToReceiveInfo);
        EXPECT_EQ(user->Token, "tok");
        EXPECT_EQ(user->ID, 42);
        EXPECT_EQ(user->Permission, 2);
        EXPECT_EQ(user->UserState, 2);
        // The login reply said "before"; this name comes from the initial information, which is
        // applied after it.
        EXPECT_EQ(user->NickName, "Lumi");
        ASSERT_TRUE(user->Profile());
        EXPECT_EQ(user->Profile()->Nickname, "Lumi");
        ASSERT_TRUE(user->Tracks);
        ASSERT_EQ(user->Tracks->size(), 1u);
        EXPECT_EQ(user->Tracks->front().Title, "first light");
        // The list must exist and be empty; a null list fails here too.
        EXPECT_TRUE(user->TaskEventMissions && user->TaskEventMissions->empty());
        ASSERT_TRUE(user->UserPlaySkinList);
        EXPECT_TRUE(user->IsDarkMoonThumbReleased);
        ASSERT_TRUE(user->DarkMoonThumb);
        EXPECT_EQ(user->DarkMoonThumb->SpecialMapID, 5);
        EXPECT_TRUE(user->DarkMoonThumb->IsThumb);
        EXPECT_TRUE(user->UserDarkMoonThumb);
        EXPECT_FALSE(user->IsDarkMoonMultiReleased);
        EXPECT_FALSE(user->DarkMoonMulti);
        ASSERT_TRUE(Global::MetaData());
        EXPECT_EQ(Global::MetaData()->VeziraDovova->VeziraDovovaMaxCount, 30);
        // Counted once the user is no guest, so the holding is there.
        EXPECT_EQ(user->PerformerLastEXP, 4000);
        // A key without a text comes back as "None " and the key. The case without a patch runs
        // first, so no text loaded by another case can answer for it.
        EXPECT_EQ(Tonvale::L::Get("signin.patched"), c.patch.empty() ? "None signin.patched" : "Patched text");
    }
    // Checked after the loop because only the last case names an atlas.
    EXPECT_TRUE(Tonvale::PackIconManager::Instance->IsAtlasLoaded());
    EXPECT_EQ(PopupManager::Count(), 0);
}

// A stand-in server may serve the content paths from the API's own host; they still get no token.
TEST_F(SignIn, ContentOnTheApiHostGetsNoToken) {
    // Replaces the hosts from SetUp, so both kinds of path go to one server. Its request list then
    // shows the true order across all five requests, which two separate servers can't.
    Tonvale::ServerHosts::Set(server.BaseUrl(), server.BaseUrl());
    ScriptSignIn(server, 2, false, 2);
    const auto user = StartSignIn();
    ASSERT_TRUE(Finished(*user)) << log;
    EXPECT_EQ(Sequence(), (std::vector<std::string>{"GET /api/user/me tok", "GET /api/initialinfo tok", "GET /api/darkmoon/all tok",
                                                    "GET /asset/text/patch.csv -", "GET /iconfiles/atlas.png -"}));
    EXPECT_FALSE(user->IsGuest);
}

// A 401 is a refusal: it ends the attempt after one request with no question to try again, unlike
// the server error in the next test. The user is filled beforehand so that each reset is visible.
TEST_F(SignIn, AFailedLoginLeavesAGuestWithAnEmptyCatalogue) {
    server.On("GET", "/api/user/me", apitest::Reply(nullptr, 401));
    auto user = std::make_shared<User>();
    // One item is held before the login, so the empty list checked below proves that the catalogue
    // was cleared rather than never filled.
    user->Items = std::make_shared<const std::vector<Tonvale::Models::Item>>(
        std::vector<Tonvale::Models::Item>{Tonvale::Models::Item(tests::ParsedJson(tests::nodes::Item({})))});
    // The list is empty, so its content would prove nothing; the test compares the pointer to see
    // that the same list is still held.
    const auto missions = std::make_shared<const std::vector<Tonvale::Models::Mission>>();
    user->Missions = missions;
    // Set away from the values expected at the end, LOCAL and not linked, so the failed login has
    // to put them back.
    user->AccountLinked = true;
    user->LoginSocialPlatform = Tonvale::LoginSocialPlatform::GOOGLE;
    Global::SetUser(user);
    VodiVoza::LoomTask::RunTask(user->TryLogin(), VodiVoza::LoomTaskLevel::LEVEL_0);
    ASSERT_TRUE(Finished(*user));

    EXPECT_EQ(Sequence(), std::vector<std::string>{"GET /api/user/me tok"});
    EXPECT_TRUE(user->IsGuest);
    EXPECT_FALSE(user->isReadyToReceiveInfo);
    EXPECT_EQ(user->Message, "server text");
    EXPECT_EQ(user->NickName, "Guest");
    ASSERT_TRUE(user->Profile());
    const auto& profile = *user->Profile();
    EXPECT_EQ(profile.UserID, 0);
    EXPECT_EQ(profile.Nickname, "Guest");
    EXPECT_EQ(profile.IconKey, "icon.default");
    EXPECT_EQ(profile.TitleKey, "title.default");
    EXPECT_EQ(profile.IconBorderKey, "iconborder.default");
    EXPECT_EQ(profile.BackgroundKey, "background.default");
    EXPECT_EQ(profile.CharacterSkinKey, "character.oruna");
    for (const bool empty : {user->Items->empty(), user->Products->empty(), user->UserItems->empty(), user->Maps->empty(),
                             user->Tracks->empty(), user->Packs->empty()})
        EXPECT_TRUE(empty);
    EXPECT_EQ(user->Missions, missions);  // other collections keep what they held
    EXPECT_FALSE(user->AccountLinked);
    EXPECT_EQ(user->LoginSocialPlatform, Tonvale::LoginSocialPlatform::LOCAL);
    // The failure goes to the log and to Message, not to a popup.
    EXPECT_NE(log.find("login failed: "), std::string::npos);
    EXPECT_EQ(PopupManager::Count(), 0);
}

// A brief failure of the login or of the initial information (a server error, a body that is no envelope,
// a dropped connection) asks whether to try again, without the reply's own network alert: trying again signs
// in, declining leaves a guest as a refusal does.
TEST_F(SignIn, ANetworkFailureDuringTheSignInAsksToTryAgain) {
    // One failure, the route it hits and the button that answers the question. The expected
    // outcome isn't a field, as it follows from the button.
    struct Case {
        const char* name;
        const char* path;
        ScriptedReply failure;
        const char* answer;
        int attempts = 1;  // a dropped connection is tried four times by the request itself
    };
    const ScriptedReply error = apitest::Reply(nullptr, 500);
    const ScriptedReply garbage{200, "<html>busy</html>", "text/html"};
    const ScriptedReply dropped{200, std::string(200, 'x'), "application/json", {}, 0.0, true};
    const Case cases[] = {
        {"login 500, tried again", "/api/user/me", error, "ButtonYes"},
        {"login garbage, tried again", "/api/user/me", garbage, "ButtonYes"},
        {"login dropped, tried again", "/api/user/me", dropped, "ButtonYes", VodiVoza::WebRequest::MaxAttempts},
        {"login 500, declined", "/api/user/me", error, "ButtonNo"},
        {"initial information 500, tried again", "/api/initialinfo", error, "ButtonYes"},
        {"initial information garbage, declined", "/api/initialinfo", garbage, "ButtonNo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptSignIn(content, 2, false, 2, "", "");
        // The good reply has to suit the failing route: the login is sent plain, the initial
        // information compressed.
        const ScriptedReply good = std::string(c.path) == "/api/user/me" ? apitest::Reply(SignInLoginData(2, false, 2))
                                                                          : apitest::CompressedReply(SignInInitialData("", ""));
        // The failures cover the attempts the request makes by itself, and the good reply comes
        // after them. For the dropped connection that is four failures and then one success, so
        // the question appears after the fourth and only a new try reaches the fifth reply.
        std::vector<ScriptedReply> replies(static_cast<std::size_t>(c.attempts), c.failure);
        replies.push_back(good);
        server.OnSequence("GET", c.path, replies);
        const auto user = StartSignIn();
        auto* question = WaitForPopup<Tonvale::UI::PopupYesNo>();
        ASSERT_TRUE(question);
        EXPECT_EQ(question->TxtContent->text(), Tonvale::L::Get("scene.login.networkretry"));
        EXPECT_EQ(PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupAlert>(), nullptr);
        // The question holds the sign-in open: the attempt isn't over until a button is tapped.
        EXPECT_FALSE(user->IsLoginAttemptFinished);
        ASSERT_TRUE(host.Tap(std::string("Root/Canvas/PopupManager/POPUP.yesNo/Panel/") + c.answer));
        ASSERT_TRUE(Finished(*user));
        // Yes leads to the good reply and a signed-in user; No leaves the good reply unused and
        // ends as a guest.
        const bool retried = std::string(c.answer) == "ButtonYes";
        EXPECT_EQ(user->IsGuest, !retried);
        EXPECT_EQ(user->isReadyToReceiveInfo, retried);
        EXPECT_EQ(PopupManager::Count(), 0);
        host.Step(2);
    }
}

// Version state 1 asks about the update, while 2 and the unknown 7 go on without a question.
// Accepting opens the store page but doesn't hold up the sign-in, so all four cases end signed in.
TEST_F(SignIn, ASuggestedUpdateAsksAndTheSignInCompletesEitherWay) {
    struct Case {
        const char* name;
        int versionState;
        const char* answer;  // null: no question
        bool store;
    };
    const Case cases[] = {
        {"up to date", 2, nullptr, false},
        {"an unknown verdict", 7, nullptr, false},
        {"new version declined", 1, "ButtonNo", false},
        {"new version accepted", 1, "ButtonYes", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list belongs to the fixture, so a link opened by one case would otherwise count for
        // the next.
        opened.clear();
        ScriptSignIn(content, 2, false, c.versionState, "", "");
        const auto user = StartSignIn();
        if (c.answer) {
            auto* question = WaitForPopup<Tonvale::UI::PopupYesNo>();
            ASSERT_TRUE(question);
            EXPECT_EQ(question->TxtContent->text(), Tonvale::L::Get("global.suggestupdate"));
            EXPECT_TRUE(question->GetBgBlinder());
            EXPECT_FALSE(user->IsLoginAttemptFinished);
            ASSERT_TRUE(host.Tap(std::string("Root/Canvas/PopupManager/POPUP.yesNo/Panel/") + c.answer));
        }
        ASSERT_TRUE(Finished(*user));
        EXPECT_FALSE(user->IsGuest);
        EXPECT_EQ(opened, c.store ? std::vector<std::string>{ClientActionHelper::StorePageUrl()} : std::vector<std::string>{});
    }
}

// Version state 0 stops the sign-in right after the login reply, before any other request is made.
TEST_F(SignIn, AForcedUpdateShowsTheStoreAndNeverCompletes) {
    ScriptSignIn(content, 2, false, 0);
    const auto user = StartSignIn();
    ASSERT_TRUE(WaitForPopup<Tonvale::UI::PopupAlert>());
    EXPECT_EQ(AlertText(), Tonvale::L::Get("global.needupdate"));
    EXPECT_TRUE(opened.empty());  // the store opens once the alert has closed
    ASSERT_TRUE(host.Tap("Root/Canvas/PopupManager/POPUP.alert/Panel/ButtonOk"));
    // There is no event to wait for when something must not happen, so a fixed 300 frames give the
    // sign-in time to go on wrongly before the checks below.
    host.Step(300);

    EXPECT_EQ(opened, std::vector<std::string>{ClientActionHelper::StorePageUrl()});
    EXPECT_EQ(Sequence(), std::vector<std::string>{"GET /api/user/me tok"});
    EXPECT_FALSE(user->IsLoginAttemptFinished);
    EXPECT_TRUE(user->IsGuest);
    EXPECT_FALSE(user->isReadyToReceiveInfo);
    // The sign-in task hasn't returned; it stays running and so leaves the attempt unfinished
    // instead of ending as a guest.
    EXPECT_TRUE(VodiVoza::LoomTask::IsTaskRunning(VodiVoza::LoomTaskLevel::LEVEL_0));
}

// The prompts answer through their own controls: a chosen nickname and a verified code are requests of
// their own; a prompt closed without them fails the sign-in.
TEST_F(SignIn, PromptsFollowTheAccountState) {
    // The two answer flags say whether a prompt is filled in or closed; a flag for a prompt that
    // doesn't appear in the case has no effect.
    struct Case {
        const char* name;
        int state;
        bool isLocal;
        bool nicknameAnswer;
        bool emailAnswer;
        std::vector<std::string> prompts;
        bool guest;
        const char* message;  // a key, or null for the empty text
        size_t requests;
    };
    // The request counts add up from the steps taken. The first case sends the login, the
    // nickname, the send-code and verify-code requests, the initial information and the dark-moon
    // request, which makes 6. Without the nickname it is 5, without any prompt 3, and a closed
    // prompt leaves only the login.
    const Case cases[] = {
        {"id account without a nickname: nickname, then e-mail", 0, true, true, true, {"nickname", "email"}, false, nullptr, 6},
        {"games-service account with a nickname", 1, false, true, true, {}, false, nullptr, 3},
        {"id account with a nickname and no e-mail", 1, true, true, true, {"email"}, false, nullptr, 5},
        {"complete account", 2, true, true, true, {}, false, nullptr, 3},
        {"nickname not chosen", 0, false, false, true, {"nickname"}, true, "popup.setnickname.needsetnickname", 1},
        {"e-mail not verified", 1, true, true, false, {"email"}, true, "popup.emailverification.needemailverification", 1},
    };
    // The replies move the account on: an accepted nickname returns state 1 and a verified code
    // state 2. An id account that starts at 0 therefore meets both prompts, one after the other.
    server.On("POST", "/api/user/profile/update/nickname", apitest::Reply({{"user", SignInLoginData(1, true, 2)["user"]}}));
    server.On("POST", "/api/user/email/send/code", apitest::Reply({{"emailCodeExpireDate", 1700000600}}));
    server.On("POST", "/api/user/email/verify/code", apitest::Reply({{"user", SignInLoginData(2, true, 2)["user"]}}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.ClearRequests();
        ScriptSignIn(content, c.state, c.isLocal, 2, "", "");
        const auto user = StartSignIn();
        std::vector<std::string> prompts;
        // The condition below runs again and again while a popup stays open. Remembering the popup
        // last answered makes sure each one is recorded and answered once.
        const Tonvale::UI::Popup* answered = nullptr;
        bool codeSent = false;
        // The wait does the user's part as well: each call answers a newly opened prompt and then
        // reports whether the attempt is over, so the prompts may come in any number and order.
        const bool ended = StepUntil([&] {
            auto* nickname = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupSetNickName2>();
            if (nickname && nickname != answered) {
                answered = nickname;
                EXPECT_TRUE(nickname->IsFirst());
                EXPECT_TRUE(nickname->GetBgBlinder());
                prompts.push_back("nickname");
                if (c.nicknameAnswer) {
                    nickname->InputFieldNickname->SetText("Lumi");
                    nickname->OnClickOk();
                } else {
                    // Closing without a choice is the failing answer; the sign-in then ends as a
                    // guest with the message for this prompt.
                    nickname->Close();
                }
            }
            auto* email = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupEmailVerification2>();
            if (email && email != answered) {
                answered = email;
                EXPECT_FALSE(email->ChangeEmail());
                prompts.push_back("email");
                // Starting from 0, the state must already be 1 when this prompt opens; the other
                // cases show it with the state they began with.
                EXPECT_EQ(user->UserState, c.state == 0 ? 1 : c.state);  // the nickname was recorded first
                if (c.emailAnswer) {
                    email->ToggleOlderThan14->SetIsOn(true);
                    email->TogglePermissionPersonalInformation->SetIsOn(true);
                    email->InputFieldEmail->SetText("a@b.c");
                    email->OnClickSendMail();
                    codeSent = false;
                } else {
                    email->Close();
                }
            }
            // Sending the mail is a request of its own, so the code can't be entered in the same
            // step. A remaining time above zero shows that a code is running, and codeSent keeps
            // it from being submitted again in later calls.
            if (email && c.emailAnswer && !codeSent && email->RemainVerificationTime() > 0.0) {
                codeSent = true;
                email->InputFieldVerification->SetText("123456");
                email->OnClickVerification();
            }
            return user->IsLoginAttemptFinished;
        });
        ASSERT_TRUE(ended);
        EXPECT_EQ(prompts, c.prompts);
        EXPECT_EQ(user->IsGuest, c.guest);
        // Message holds the localised text rather than the key, and a successful sign-in leaves it
        // empty.
        EXPECT_EQ(user->Message, c.message ? Tonvale::L::Get(c.message) : std::string());
        // A guest never asked for the initial information.
        EXPECT_EQ(server.RequestCount(), c.requests);
    }
}

// A nonzero battle pass number in the login reply, here 5, triggers the claim. The claim is
// answered with a 500, and the nickname prompt must still appear.
TEST_F(SignIn, APendingBattlePassRewardIsClaimedBeforeThePromptsWhateverItsOutcome) {
    ScriptSignIn(content, 0, false, 2, "", "");
    // Replaces the login reply scripted just above with one that has a reward pending.
    server.On("GET", "/api/user/me", apitest::Reply(SignInLoginData(0, false, 2, 5)));
    server.On("POST", "/api/battlepass/all/5/receive/reward", apitest::Reply(nullptr, 500));
    const auto user = StartSignIn();
    auto* nickname = WaitForPopup<Tonvale::UI::PopupSetNickName2>();
    ASSERT_TRUE(nickname);
    // Taken while the prompt is open, so exactly these two requests prove that the claim went out
    // before the user was asked anything.
    EXPECT_EQ(Sequence(), (std::vector<std::string>{"GET /api/user/me tok", "POST /api/battlepass/all/5/receive/reward tok"}));
    // The number travels in the path, and the body of the claim stays empty.
    EXPECT_EQ(server.LastRequest().Body, "");
    // This reply can be scripted so late because the nickname request goes out only with
    // OnClickOk.
    server.On("POST", "/api/user/profile/update/nickname", apitest::Reply({{"user", SignInLoginData(1, false, 2)["user"]}}));
    nickname->InputFieldNickname->SetText("Lumi");
    nickname->OnClickOk();
    ASSERT_TRUE(Finished(*user));
    EXPECT_FALSE(user->IsGuest);
}

// The nickname popup sends the nickname itself; a refused one keeps it open, an accepted one closes it.
// The initial information then fails, and the user stays a guest.
TEST_F(SignIn, AFailedInitialInformationAfterAGoodNicknameEndsAsAGuest) {
    ScriptSignIn(content, 0, false, 2);
    // A 400 counts as a refusal, so the sign-in ends without the question to try again that a 500
    // would raise.
    server.On("GET", "/api/initialinfo", apitest::Reply(nullptr, 400));
    const nlohmann::json account = SignInLoginData(1, false, 2)["user"];
    // The first nickname is refused with the message "taken", the second accepted with an account
    // of state 1.
    server.OnSequence("POST", "/api/user/profile/update/nickname",
                      {ScriptedReply{409, nlohmann::json{{"state", 1}, {"message", "taken"}, {"data", nullptr}}.dump(),
                                     "application/json"},
                       apitest::Reply({{"user", account}})});
    const auto user = StartSignIn();
    auto* nickname = WaitForPopup<Tonvale::UI::PopupSetNickName2>();
    ASSERT_TRUE(nickname);

    nickname->InputFieldNickname->SetText("Taken");
    nickname->OnClickOk();
    ASSERT_TRUE(WaitForPopup<Tonvale::UI::PopupAlert>());
    // The alert shows the server's own message from the refused reply.
    EXPECT_EQ(AlertText(), "taken");
    ASSERT_TRUE(host.Tap("Root/Canvas/PopupManager/POPUP.alert/Panel/ButtonOk"));
    host.Step(2);
    // The same pointer shows that the prompt stayed open through the refusal, so the second
    // nickname can go into the same field.
    ASSERT_EQ(PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupSetNickName2>(), nickname);  // still open
    EXPECT_FALSE(nickname->Result());

    nickname->InputFieldNickname->SetText("Lumi");
    nickname->OnClickOk();
    ASSERT_TRUE(Finished(*user));
    const auto requests = server.Requests();
    // Guards the index below: request 0 is the login, 1 the refused nickname and 2 the accepted
    // one.
    ASSERT_GE(requests.size(), 3u);
    EXPECT_EQ(requests[2].Field("nickname"), "Lumi");
    EXPECT_EQ(requests[2].Header("Custom-UserToken"), "tok");
    EXPECT_EQ(SignInLine(requests.back()), "GET /api/initialinfo tok");
    EXPECT_TRUE(user->IsGuest);
    EXPECT_FALSE(user->isReadyToReceiveInfo);
    EXPECT_EQ(user->Message, "server text");
    EXPECT_EQ(user->NickName, "Guest");
    EXPECT_TRUE(user->Items && user->Items->empty());
    EXPECT_EQ(user->UserState, 1);  // the nickname stays chosen
    // The file names come with the initial information, so its failure leaves no content to fetch.
    EXPECT_TRUE(content.Requests().empty());
}

// All three later steps fail at once: the dark-moon request with a 500, the patch with a 404 and
// the atlas with bytes that are no image. Unlike at the login, the 500 here raises no question.
TEST_F(SignIn, FailuresAfterTheInitialInformationDoNotStopTheSignIn) {
    ScriptSignIn(content, 2, false, 2);
    server.On("GET", "/api/darkmoon/all", apitest::Reply(nullptr, 500));
    content.On("GET", "/asset/text/patch.csv", ScriptedReply{404, "missing"});
    content.On("GET", "/iconfiles/atlas.png", ScriptedReply{200, "not an image", "image/png"});
    auto user = std::make_shared<User>();
    const nlohmann::json season = tests::nodes::DarkMoon({{"specialMapPk", 3}});
    // A season held before the sign-in lets the test tell members left alone from members reset;
    // the pointer comparison below would also catch an equal copy.
    const auto held = std::make_shared<Tonvale::Models::DarkMoon>(tests::ParsedJson(season), true);
    user->DarkMoonThumb = held;
    user->IsDarkMoonThumbReleased = true;
    Global::SetUser(user);
    VodiVoza::LoomTask::RunTask(user->TryLogin(), VodiVoza::LoomTaskLevel::LEVEL_0);
    ASSERT_TRUE(Finished(*user));

    EXPECT_FALSE(user->IsGuest);
    // Both files are still requested, so neither the dark-moon failure nor the missing patch cuts
    // the chain short.
    EXPECT_EQ(content.RequestCount(), 2u);
    EXPECT_EQ(user->DarkMoonThumb, held);  // the dark-moon members keep what they held
    EXPECT_TRUE(user->IsDarkMoonThumbReleased);
    EXPECT_FALSE(Tonvale::PackIconManager::Instance->IsAtlasLoaded());
    EXPECT_EQ(Tonvale::L::Get("signin.patched"), "None signin.patched");
    EXPECT_EQ(PopupManager::Count(), 0);
}

// Calls the update outside the sign-in, on a user who is already signed in, first with a failing
// reply and then with a good one.
TEST_F(SignIn, UpdateInitialInfoWithoutACallbackSucceedsOrFailsSilently) {
    auto user = SignedInUser();
    // Kept to compare by pointer: after the failure the user must still hold this very list.
    const auto tracks = std::make_shared<const std::vector<Tonvale::Models::Track>>();
    user->Tracks = tracks;
    server.On("GET", "/api/initialinfo", apitest::Reply(nullptr, 500));
    engine::TaskHandle failed = engine::Run(user->UpdateInitialInfo());
    // The task finishes in both outcomes, so being done says nothing about success; the Tracks
    // checks tell the two apart.
    ASSERT_TRUE(StepUntil([&] { return failed.IsDone(); }));
    EXPECT_EQ(user->Tracks, tracks);  // nothing of a failed reply is copied

    server.On("GET", "/api/initialinfo", apitest::CompressedReply(SignInInitialData("", "")));
    engine::TaskHandle succeeded = engine::Run(user->UpdateInitialInfo());
    ASSERT_TRUE(StepUntil([&] { return succeeded.IsDone(); }));
    ASSERT_TRUE(user->Tracks);
    // The list held before was empty, so the one track must come from the second reply.
    EXPECT_EQ(user->Tracks->size(), 1u);
}

}  // namespace
