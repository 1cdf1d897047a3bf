#include "server/StandInServerTestKit.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>

#include "engine/core/RectTransform.h"
#include "engine/core/TestHost.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "features/lobby/signin/PopupEmailVerification2.h"
#include "features/lobby/signin/PopupSetNickName2.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/scenes/SceneManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Global.h"
#include "frame/data/DataEncryptor.h"
#include "net/ApiGetInitialInfo.h"
#include "net/catalogue/ApiMapGetList.h"
#include "net/catalogue/ApiTrackGetList.h"
#include "net/play/ApiPlayStart.h"
#include "net/play/SafeApiPlayEnd.h"
#include "net/ServerHosts.h"
#include "net/User.h"
#include "net/account/ApiSignUp.h"
#include "features/missions/ControlPerformerEXP.h"
#include "play/result/SceneResult3.h"
#include "play/scene/SceneGamePlay.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"

namespace standin {

// Read afresh on each call; a file that is missing or is not JSON makes the parse throw.
nlohmann::json SampleCatalogue() {
    std::ifstream in(tests::StandInServer::CatalogueFile());
    return nlohmann::json::parse(in);
}

// The order matters: a shared server is chosen by the suite's name, the arguments and the settings
// together, so the switches and the sharing have to be settled before Start. The address is known
// only after it, because the server picks a free port.
void StandInServerTest::SetUp() {
    ApiTest::SetUp();
    standIn.SwitchSampleEventsOff(runningSamples);
    if (shareTheServer) standIn.ShareWithTheProcess(::testing::UnitTest::GetInstance()->current_test_suite()->name());
    const std::string error = standIn.Start(serverArguments);
    ASSERT_EQ(error, "") << "the stand-in server did not start";
    ASSERT_TRUE(Tonvale::ServerHosts::SetServer(standIn.Url()));
}

// The server is left first: one of the test's own stops here, a shared one keeps running for the
// next test.
void StandInServerTest::TearDown() {
    standIn.Leave();
    ApiTest::TearDown();
}

// The given arguments come after the fixture's own, for this start only. A shared object keeps its
// hold on the server through Stop, so the same server starts again on the same data folder,
// whatever the added arguments are. The port may differ afterwards, so the client is given the
// address again.
void StandInServerTest::Restart(const std::vector<std::string>& arguments) {
    platform::HttpClient::Reset();  // no connection kept alive to the old process
    standIn.Stop();
    std::vector<std::string> all = serverArguments;
    all.insert(all.end(), arguments.begin(), arguments.end());
    const std::string error = standIn.Start(all);
    ASSERT_EQ(error, "") << "the stand-in server did not start again";
    ASSERT_TRUE(Tonvale::ServerHosts::SetServer(standIn.Url()));
}

// Meant to be asked repeatedly while stepping: it gives null until the result scene has finished
// opening, and each call before that closes the performer experience overlay if it is showing.
Tonvale::UI::SceneResult3* StandInServerTest::ResultOpened() {
    auto* result = dynamic_cast<Tonvale::UI::SceneResult3*>(VodiVoza::UI::SceneManager::GetCurrentScene());
    if (!result) return nullptr;
    if (result->isOpeningDone) return result;
    CloseThePerformerExperience(result->ControlPerformerEXP.Get());
    return nullptr;
}

// Does nothing for a null or different component, or while the close area is inactive, so it can
// be called at any moment of the opening.
void StandInServerTest::CloseThePerformerExperience(engine::Component* overlay) {
    auto* exp = dynamic_cast<Tonvale::UI::ControlPerformerEXP*>(overlay);
    if (!exp || !exp->RectClose || !exp->RectClose->GetGameObject().ActiveInHierarchy() || !exp->ButtonClose) return;
    host.Tap(engine::TestHost::ScreenCentre(exp->ButtonClose->GetGameObject()));
    host.Step(2);
}

// Plays a chart through requests alone, with no scene. Returns an empty string on success,
// otherwise the server's message or the step that failed.
std::string StandInServerTest::ClearedPlay(const std::string& token, Tonvale::Models::PlayType playType, int64_t mapID) {
    Tonvale::Helper::DataEncryptor::Init();
    Tonvale::Api::ApiMapGetList maps(token);
    Tonvale::Api::ApiTrackGetList tracks(token);
    if (!Run(maps) || !Run(tracks) || !maps.Maps || !tracks.Tracks) return "the catalogue did not read";
    const auto map = std::find_if(maps.Maps->begin(), maps.Maps->end(), [&](const auto& entry) { return entry.MapID() == mapID; });
    if (map == maps.Maps->end()) return "no such chart";
    const auto track = std::find_if(tracks.Tracks->begin(), tracks.Tracks->end(), [&](const auto& entry) { return entry.TrackID == map->TrackID(); });
    if (track == tracks.Tracks->end()) return "no track of the chart";
    Tonvale::Api::ApiPlayStart start(playType, Tonvale::GameMode::NONE, Tonvale::RestrictionMode::NONE, false, *track, *map, token,
                                     Tonvale::EventType::NONE, 0, 0);
    if (!Run(start) || !start.Response->IsSucceed) return start.Response ? start.Response->Message : "the start was not sent";
    // The end carries the play token and public key that the start's answer brought, so it can
    // only be built after a successful start.
    Tonvale::Api::SafeApiPlayEnd end(map->TrackID(), playType, 975000.0, 400, 20, 5, 2, 300, 41850, Tonvale::IngameEndState::CLEAR, 0.8f,
                                     start.PlayToken, false, *start.PublicKey, std::nullopt, false, token);
    if (!Run(end) || !end.Response->IsSucceed) return end.Response ? end.Response->Message : "the end was not sent";
    return "";
}

std::string StandInServerTest::SignUp(const std::string& id, const std::string& password) {
    accountId = id;
    if (accountId.empty()) {
        // The shared server's default accounts are counted across its tests.
        static std::map<std::string, int> madeOn;
        // Counted per data folder, since that is where the accounts stay, even over a restart. On
        // a shared server the first call gives "tester01" and the tenth "tester10"; a server of
        // the test's own gives "tester01" every time, so a second account there needs an id passed
        // in.
        const int number = standIn.Shared() ? ++madeOn[standIn.DataFolder()] : 1;
        accountId = std::string(number < 10 ? "tester0" : "tester") + std::to_string(number);
    }
    Tonvale::Api::ApiSignUp request(accountId, password);
    EXPECT_TRUE(Run(request));
    EXPECT_TRUE(request.Response && request.Response->IsSucceed) << standIn.Log();
    // A refused sign-up marks the test failed but does not stop it; the caller then gets an empty
    // token.
    return request.Token.value_or("");
}

// Makes the token's user the current one without asking the server, so its items, tracks and
// profile are not filled in.
std::shared_ptr<Tonvale::User> StandInServerTest::CurrentUserWith(const std::string& token) {
    auto user = std::make_shared<Tonvale::User>();
    user->Token = token;
    Tonvale::Global::SetUser(user);
    return user;
}

// Fills the user from one request instead of going through TryLogin and its prompts. The user
// comes back through a parameter because ASSERT needs a function returning void.
void StandInServerTest::SignInWithInitialInfo(const std::string& token, std::shared_ptr<Tonvale::User>& user) {
    user = CurrentUserWith(token);
    Tonvale::Api::ApiGetInitialInfo info(token);
    ASSERT_TRUE(Run(info));
    ASSERT_TRUE(info.Response->IsSucceed) << info.Response->Message;
    user->Items = info.Items;
    user->UserItems = info.UserItems;
    user->Maps = info.Maps;
    user->Tracks = info.Tracks;
    user->Packs = info.Packs;
    user->ItemObtainConditions = info.ItemObtainConditions;
    user->SetProfile(info.UserProfile);
    user->isReadyToReceiveInfo = true;
}

std::string StandInServerTest::Api(std::string_view path) const {
    return Tonvale::ServerHosts::ApiBaseUrl() + "/api/" + std::string(path);
}

// The last matching line counts, so a code sent again replaces the earlier one. A line holding "):
// 123456 " gives "123456"; with no such line the result is empty.
std::string EmailCodeInLog(const tests::StandInServer& server) {
    const auto lines = server.LogLines("e-mail code for account");
    std::smatch found;
    if (lines.empty() || !std::regex_search(lines.back(), found, std::regex(R"(\): (\d{6}) )"))) return {};
    return found[1];
}

std::string StandInServerTest::AlertOnTop() {
    auto* alert = dynamic_cast<Tonvale::UI::PopupAlert*>(Tonvale::UI::PopupManager::GetCurrentPopup());
    return alert && alert->TxtContent ? alert->TxtContent->text() : std::string();
}

// True only once the popup has closed again, so a nickname that leaves it open gives false.
bool StandInServerTest::ChooseNicknameInPopup(const std::string& nickname) {
    using Tonvale::UI::PopupSetNickName2;
    if (!StepUntil([] { return Tonvale::UI::PopupManager::IsPopupOpend<PopupSetNickName2>(); })) return false;
    auto* popup = Tonvale::UI::PopupManager::GetPopupFromOpenPopup<PopupSetNickName2>();
    popup->InputFieldNickname->SetText(nickname);
    popup->OnClickOk();
    return StepUntil([] { return !Tonvale::UI::PopupManager::IsPopupOpend<PopupSetNickName2>(); });
}

bool StandInServerTest::VerifyEmailInPopup(const std::string& email) {
    using Tonvale::UI::PopupEmailVerification2;
    if (!StepUntil([] { return Tonvale::UI::PopupManager::IsPopupOpend<PopupEmailVerification2>(); })) return false;
    auto* popup = Tonvale::UI::PopupManager::GetPopupFromOpenPopup<PopupEmailVerification2>();
    popup->ToggleOlderThan14->SetIsOn(true);
    popup->TogglePermissionPersonalInformation->SetIsOn(true);
    popup->InputFieldEmail->SetText(email);
    popup->OnClickSendMail();
    // The running countdown shows that the sending went through; only then is the code looked up
    // in the log.
    if (!StepUntil([&] { return popup->RemainVerificationTime() > 0.0; })) return false;
    popup->InputFieldVerification->SetText(EmailCodeInLog(standIn));
    popup->OnClickVerification();
    return StepUntil([] { return !Tonvale::UI::PopupManager::IsPopupOpend<PopupEmailVerification2>(); });
}

// A null `refusal` expects success, otherwise the message has to match exactly. A failure here
// ends only this function, and the calling test goes on.
void StandInServerTest::Expect(VodiVoza::WebRequest& request, const char* refusal) {
    ASSERT_TRUE(Run(request));
    if (refusal == nullptr) {
        EXPECT_TRUE(request.Response->IsSucceed) << request.Url << ": " << request.Response->Message;
    } else {
        EXPECT_FALSE(request.Response->IsSucceed) << request.Url;
        EXPECT_EQ(request.Response->Message, refusal) << request.Url;
    }
}

void StandInServerTest::SkipFirstStartGuides() {
    Tonvale::UserConfigs::FirstPrologue2.SetValue(false);
    Tonvale::UserConfigs::IsFirstSync.SetValue(false);
    Tonvale::UserConfigs::IsFirstLobby.SetValue(false);
    Tonvale::UserConfigs::IsFirstPlayGame.SetValue(false);
    Tonvale::UserConfigs::PlayListFirstPlay.SetValue(false);
}

Tonvale::UI::SceneGamePlay* StandInServerTest::AnswerUntilThePlayHasLoaded(int maxFrames) {
    using Tonvale::UI::PopupManager;
    // The condition acts as well as checks: on each step it answers a question with yes or an
    // alert with OK, so popups cannot hold up the loading.
    const bool loaded = StepUntil([this] {
        if (auto* question = dynamic_cast<Tonvale::UI::PopupYesNo*>(PopupManager::GetCurrentPopup())) {
            host.Tap(engine::TestHost::ScreenCentre(question->ButtonYes->GetGameObject()));
            host.Step(2);
        } else if (auto* alert = dynamic_cast<Tonvale::UI::PopupAlert*>(PopupManager::GetCurrentPopup())) {
            host.Tap(engine::TestHost::ScreenCentre(alert->ButtonOk->GetGameObject()));
            host.Step(2);
        }
        // Looked up after the taps, since the frames they step may have changed the scene.
        auto* play = Current<Tonvale::UI::SceneGamePlay>();
        return play && play->loaded;
    }, maxFrames);
    return loaded ? Current<Tonvale::UI::SceneGamePlay>() : nullptr;
}

}  // namespace standin
