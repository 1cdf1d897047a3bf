#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "models/play/PlayType.h"
#include "net/ApiTestKit.h"
#include "server/StandInServer.h"
#include "support/TestFolders.h"

namespace Tonvale {
class User;
}  // namespace Tonvale

namespace engine {
class Component;
}  // namespace engine

namespace Tonvale::UI {
class SceneGamePlay;
class SceneResult3;
}  // namespace Tonvale::UI

namespace standin {

// A request of the API or the content host whose reply the test reads itself.
class ProbeRequestGet : public VodiVoza::WebRequestGet {
public:
    using VodiVoza::WebRequestGet::WebRequestGet;

protected:
    engine::Task<void> Finished() override { co_return; }
};

class ProbeRequestPost : public VodiVoza::WebRequestPost {
public:
    using VodiVoza::WebRequestPost::WebRequestPost;

protected:
    engine::Task<void> Finished() override { co_return; }
};

// The last e-mail code the server wrote to its log for an account, since it sends no mail; "" when none.
std::string EmailCodeInLog(const tests::StandInServer& server);

// The sample catalogue the server serves, as the test reads it for its expectations.
nlohmann::json SampleCatalogue();

// A running game frame whose API and content host are the stand-in server, with its data in the test's
// temporary folder; the client's own requests talk to it.
class StandInServerTest : public apitest::ApiTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Stops the server and starts it again on the same data folder (`arguments` such as "--reset").
    void Restart(const std::vector<std::string>& arguments = {});
    // A new account; its token. Without an id, "tester01" on a server of the test's own, and on a shared
    // server a name no test of the server has had ("tester02", ...); `accountId` holds it after.
    std::string SignUp(const std::string& id = {}, const std::string& password = "password123");
    // A new User with `token`, made the current one.
    static std::shared_ptr<Tonvale::User> CurrentUserWith(const std::string& token);
    // Makes `user` a new current User of `token` holding the account's catalogue, holdings and profile
    // from its initial information, ready to receive the piggy-backed keys.
    void SignInWithInitialInfo(const std::string& token, std::shared_ptr<Tonvale::User>& user);
    // Sends the request and expects success, or the refusal's message.
    void Expect(VodiVoza::WebRequest& request, const char* refusal = nullptr);
    // "{server}/api/..." of `path` ("play/start").
    std::string Api(std::string_view path) const;
    // The text of the top popup when it is an alert; "" when none is open.
    static std::string AlertOnTop();
    // The sign-in's prompts answered through their controls: the open nickname popup takes `nickname`;
    // the open e-mail popup, both consents on, sends a code to `email` and verifies the code the server
    // logged. Each steps until its popup has closed; false when it did not.
    bool ChooseNicknameInPopup(const std::string& nickname);
    bool VerifyEmailInPopup(const std::string& email);
    // The first-start guides (prologue, timing calibration, home and song-list tutorials, first-play guide)
    // marked as seen, so that a walk of the road meets none of them.
    static void SkipFirstStartGuides();
    // The result scene that has opened, or null; on the way, the performer experience a play brought (shown
    // over the result until the player closes it) is closed by a tap on its button.
    Tonvale::UI::SceneResult3* ResultOpened();
    // A tap on the close button of a result's performer experience overlay (`overlay`) once it shows one.
    void CloseThePerformerExperience(engine::Component* overlay);
    // A play of `playType` of the chart `mapID` started and ended cleared, the client's own requests; the
    // refusal's message, "" when both succeeded.
    std::string ClearedPlay(const std::string& token, Tonvale::Models::PlayType playType, int64_t mapID);
    // After the option popup's ready button: answers the download questions and alerts until the play
    // has loaded; the play scene, or none when it did not load in `maxFrames`.
    Tonvale::UI::SceneGamePlay* AnswerUntilThePlayHasLoaded(int maxFrames = 3000);

    tests::StandInServer standIn{tests::TestFolders::Root() + "/stand-in-data"};
    // Set before SetUp by a fixture whose tests can share one server: its tests then take over one
    // server of the process, started by the first of them, and each signs up accounts of its own. A test
    // that needs a fresh world (a restart, a quiet world, a killed server) keeps its own.
    bool shareTheServer = false;
    // The id of the last account SignUp made.
    std::string accountId;
    // What every start of the server gets besides a restart's own arguments ("--super-accounts", "tester01").
    std::vector<std::string> serverArguments;
    // The sample task event, team competition and friend play that the server runs, as a newcomer meets them
    // (the names of their switches); the others are off for a test that walks something else, as a running
    // event opens its popups at sign-in.
    std::vector<std::string> runningSamples;
};

}  // namespace standin
