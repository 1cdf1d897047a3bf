// The title scene's two sign-in roads, its skip and touch to start, and the login popup's rules and
// requests, against a loopback server.

#include <gtest/gtest.h>

#include "ui/kit/theme/Theme.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/TestHost.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "features/lobby/AccountPopupKit.h"
#include "features/lobby/signin/PopupLogin2.h"
#include "features/lobby/SceneLobby.h"
#include "frame/routes/Routes.h"
#include "frame/util/Util.h"
#include "features/lobby/signin/SceneLogin2.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Global.h"
#include "net/ApiTestKit.h"
#include "net/User.h"
#include "platform/services/DeviceServices.h"
#include "platform/services/FakeGamesService.h"
#include "support/TestFolders.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"

namespace {

using Tonvale::UserConfigs;
using Tonvale::UI::PopupLogin2;
using Tonvale::UI::SceneLogin2;
using VodiVoza::UI::SceneManager;
using PopupManager = Tonvale::UI::PopupManager;

// Fixture for the title scene: StartTitle launches the game, SkipIntro gets past the intro to the
// looping clip, and Tap clicks by touch input. What the title does next depends on what a test
// stored before StartTitle: with a token it tries to sign in, without one it offers the login
// popup.
class Title : public apitest::ApiTest {
protected:
    // Uses EXPECT because ASSERT cannot stand in a function that returns a value. A wrong scene
    // comes back as null, so callers assert the result before using it.
    SceneLogin2* StartTitle() {
        StartGame();
        auto* scene = Current<SceneLogin2>();
        EXPECT_TRUE(scene);
        return scene;
    }
    // Skips the intro and steps until the loop clip plays.
    void SkipIntro(SceneLogin2& scene) {
        // The button is tapped on the screen and not called, so it must be active in the hierarchy
        // first. Skipping jumps ahead within the intro and does not end it, hence the wait for
        // clipName[1].
        host.Step(2);
        ASSERT_TRUE(scene.ButtonAnimSkip->GetGameObject().ActiveInHierarchy());
        host.Tap(engine::TestHost::ScreenCentre(scene.ButtonAnimSkip->GetGameObject()));
        host.Step(2);
        ASSERT_TRUE(host.StepUntil([&] { return scene.AnimationTitle->IsPlaying(scene.clipName[1]); }, 120));
    }
    static engine::AudioSource& Music() { return *SceneManager::singleton->AudioSourceBGM; }
    // Empty when no clip is set, so a test can compare names at any moment, even before music
    // plays.
    static std::string MusicName() { return Music().Clip() ? Music().Clip()->name : std::string(); }
    // A finger down and up on the control's centre: the click lands with the second frame.
    void Tap(engine::Component& control) {
        host.Tap(engine::TestHost::ScreenCentre(control.GetGameObject()));
        host.Step(2);
    }
};

TEST_F(Title, WithoutATokenAGuestIsMadeAndTheLoginPopupShowsWithoutBlinder) {
    SceneLogin2* scene = StartTitle();
    ASSERT_TRUE(scene);
    host.Step(2);
    EXPECT_EQ(scene->TextVersion->GetText(), Tonvale::L::Get("scene.login.version", engine::Application::Version()));
    EXPECT_EQ(MusicName(), "title_intro");
    EXPECT_TRUE(scene->AnimationTitle->IsPlaying(scene->clipName[0]));
    EXPECT_FALSE(PopupManager::IsPopupOpend<PopupLogin2>());  // not before the intro has played

    // Skipping seeks instead of stopping: the music changes from title_intro to title_main at
    // SkipBgmTime, and the intro clip jumps to SkipAnimTime and plays out from there. The
    // tolerance of 0.1 s leaves room for the frames Tap steps after the click.
    Tap(*scene->ButtonAnimSkip);
    EXPECT_EQ(MusicName(), "title_main");
    EXPECT_NEAR(Music().Time(), SceneLogin2::SkipBgmTime, 0.1f);
    EXPECT_NEAR(scene->AnimationTitle->GetState(scene->clipName[0])->time, SceneLogin2::SkipAnimTime, 0.1f);
    EXPECT_FALSE(scene->ButtonAnimSkip->GetGameObject().ActiveSelf());

    ASSERT_TRUE(StepUntil([] { return PopupManager::IsPopupOpend<PopupLogin2>(); }, 120));
    EXPECT_TRUE(scene->AnimationTitle->IsPlaying(scene->clipName[1]));
    EXPECT_EQ(scene->AnimationTitle->GetState(scene->clipName[1])->wrapMode, engine::WrapMode::Loop);
    // This guest is made without asking the server: the request count checked further down is
    // still 0.
    const auto user = Tonvale::Global::User();
    ASSERT_TRUE(user);
    EXPECT_TRUE(user->IsGuest);
    EXPECT_EQ(user->LoginSocialPlatform, Tonvale::LoginSocialPlatform::LOCAL);
    EXPECT_FALSE(PopupManager::GetPopupFromOpenPopup<PopupLogin2>()->GetBgBlinder());
    EXPECT_EQ(SceneManager::IndicatorFlags(), VodiVoza::UI::IndicatorFlags::NONE);  // 31 leaves the bar as it is
    EXPECT_FALSE(scene->ButtonTouchToStart->GetGameObject().ActiveSelf());
    EXPECT_EQ(server.RequestCount(), 0u);

    // The main music plays once to its end; then the third title music loops.
    EXPECT_FALSE(Music().Loop());
    ASSERT_TRUE(host.StepUntil([] { return MusicName() == "TitleIntro3"; }, 240));
    EXPECT_TRUE(Music().Loop());
}

TEST_F(Title, ARejectedTokenShowsOneAlertThenTouchToStartLeadsHome) {
    // The reply is scripted before the title starts, because the stored token alone sets off the
    // request, with no further step by the test.
    server.On("GET", "/api/user/me", tests::ScriptedReply{401, R"({"state":1,"message":"token expired","data":null})",
                                                          "application/json"});
    UserConfigs::SaveUserToken("stale-token");
    SceneLogin2* scene = StartTitle();
    ASSERT_TRUE(scene);
    SkipIntro(*scene);
    ASSERT_TRUE(StepUntil([] { return PopupManager::IsPopupOpend<Tonvale::UI::PopupAlert>(); }));
    const auto user = Tonvale::Global::User();
    ASSERT_TRUE(user);
    EXPECT_TRUE(user->IsGuest);
    auto* alert = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupAlert>();
    EXPECT_EQ(alert->TxtContent->GetText(), user->Message);
    // Guards the comparison above, which would also hold for two empty texts.
    EXPECT_FALSE(user->Message.empty());
    EXPECT_EQ(PopupManager::Count(), 1);
    EXPECT_FALSE(scene->ButtonTouchToStart->GetGameObject().ActiveSelf());  // not until the alert is closed

    Tap(*alert->ButtonOk);
    ASSERT_TRUE(StepUntil([&] { return scene->ButtonTouchToStart->GetGameObject().ActiveSelf(); }, 60));
    EXPECT_EQ(PopupManager::Count(), 0);
    EXPECT_FALSE(PopupManager::IsPopupOpend<PopupLogin2>());
    EXPECT_TRUE(scene->TouchToStartImage->GetGameObject().ActiveSelf());
    EXPECT_TRUE(scene->ButtonTouchToStart->Interactable());
    EXPECT_EQ(scene->TextStatus->GetText(), "");  // a guest's status line is empty

    Tap(*scene->ButtonTouchToStart);
    EXPECT_TRUE(scene->touchToStart);
    EXPECT_TRUE(scene->AnimationTitle->IsPlaying(scene->clipName[2]));
    // Kept from before the fade. After 0.6 s the 0.5 s clip is over and the fade has run for about
    // 0.1 s; after another 0.25 s it is at about 0.35 of its 0.5 s, so the volume must lie
    // strictly between 0 and this value.
    const float volume = Music().Volume();
    EXPECT_GT(volume, 0.0f);
    // The closing clip (0.5 s), then the music fades to 0 over 0.5 s, then home.
    host.StepSeconds(0.6);
    EXPECT_TRUE(Current<SceneLogin2>());
    host.StepSeconds(0.25);
    EXPECT_GT(Music().Volume(), 0.0f);
    EXPECT_LT(Music().Volume(), volume);
    ASSERT_TRUE(host.StepUntil([] { return Current<Tonvale::UI::SceneLobby>() != nullptr; }, 60));
    EXPECT_EQ(Music().Volume(), 0.0f);
    EXPECT_NE(MusicName(), "TitleIntro3");  // touching to start kept the third music from starting
}

// The exhibition build starts each visitor at the kiosk's questions instead of home.
TEST_F(Title, InTheExhibitionBuildTouchToStartLeadsToTheKiosk) {
    server.On("GET", "/api/user/me", tests::ScriptedReply{401, R"({"state":1,"message":"token expired","data":null})",
                                                          "application/json"});
    UserConfigs::SaveUserToken("stale-token");
    // The flag diverts touch to start from the lobby to the kiosk route, which is a mere counter
    // here.
    Tonvale::Util::isFestival = true;
    // Static so that the route's lambda can reach it without a capture. A static keeps its value
    // when the test is repeated in one process, so it is set to 0 before use.
    static int kioskOpenings = 0;
    kioskOpenings = 0;
    Tonvale::Routes::SetKioskRoutes({[] { ++kioskOpenings; }, nullptr});
    SceneLogin2* scene = StartTitle();
    ASSERT_TRUE(scene);
    SkipIntro(*scene);
    ASSERT_TRUE(StepUntil([] { return PopupManager::IsPopupOpend<Tonvale::UI::PopupAlert>(); }));
    Tap(*PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupAlert>()->ButtonOk);
    ASSERT_TRUE(StepUntil([&] { return scene->ButtonTouchToStart->GetGameObject().ActiveSelf(); }, 60));
    Tap(*scene->ButtonTouchToStart);
    EXPECT_TRUE(host.StepUntil([] { return kioskOpenings > 0; }, 120));
    // Runs on for half a second after the first opening, so that a second opening or a late change
    // to the lobby would show.
    host.StepSeconds(0.5);
    EXPECT_EQ(kioskOpenings, 1);
    EXPECT_FALSE(Current<Tonvale::UI::SceneLobby>());
    // The routes are global, so the counting one is taken out again.
    Tonvale::Routes::SetKioskRoutes({});
}

// A legacy plain token takes the token road like the enciphered record, as a user of the stored platform.
TEST_F(Title, ALegacyPlainTokenSignsInWithTheStoredPlatform) {
    server.On("GET", "/api/user/me", tests::ScriptedReply{401, R"({"state":1,"message":"token expired","data":null})",
                                                          "application/json"});
    // Writes the entry directly and not through SaveUserToken, so the stored value is the plain
    // text. The platform is stored as a number and has to come back as GOOGLE on the user.
    UserConfigs::AccountToken.SetValue("legacy-token");
    UserConfigs::AccountPlatform.SetValue(static_cast<int32_t>(Tonvale::LoginSocialPlatform::GOOGLE));
    SceneLogin2* scene = StartTitle();
    ASSERT_TRUE(scene);
    // The user the title begins with; once the intro is skipped another object has to stand in its
    // place.
    const auto guest = Tonvale::Global::User();
    SkipIntro(*scene);
    const auto user = Tonvale::Global::User();
    ASSERT_TRUE(user);
    EXPECT_NE(user, guest);
    EXPECT_EQ(user->LoginSocialPlatform, Tonvale::LoginSocialPlatform::GOOGLE);
    EXPECT_EQ(scene->TextStatus->GetText(), Tonvale::L::Get("scene.login.login.progress"));
    ASSERT_TRUE(StepUntil([] { return PopupManager::IsPopupOpend<Tonvale::UI::PopupAlert>(); }));
    // The plain token must reach the server unaltered.
    EXPECT_EQ(server.LastRequest().Header("Custom-UserToken"), "legacy-token");
    EXPECT_FALSE(PopupManager::IsPopupOpend<PopupLogin2>());
}

TEST_F(Title, ScreenshotOfTheTitleWithTheLoginPopup) {
    SceneLogin2* scene = StartTitle();
    ASSERT_TRUE(scene);
    SkipIntro(*scene);
    ASSERT_TRUE(StepUntil([] { return PopupManager::IsPopupOpend<PopupLogin2>(); }, 120));
    auto* popup = PopupManager::GetPopupFromOpenPopup<PopupLogin2>();
    // Gives the popup a few frames to be drawn before the picture is taken.
    host.Step(3);

    const std::string path = tests::TestFolders::Root() + "/title-login.png";
    ASSERT_TRUE(engine::ScreenCapture::CaptureScreenshot(path));
    // For a person to look at: TONVALE_SCREENSHOT_DIR=folder keeps a copy.
    if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR"))
        engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/title-login.png");
    auto shot = engine::Texture::Load(path);
    ASSERT_TRUE(shot);

    // The account button of the popup shows the main action's colour over the title.
    const engine::Rect box = engine::TestHost::ScreenRect(popup->ButtonAccount->GetGameObject());
    // The button's screen rectangle serves directly as texture coordinates, so the picture must
    // have the screen's size. The point lies 8 pixels inside the left edge at half height, and the
    // tolerance of 0.08 allows about 20 of 255 levels in each channel.
    const engine::Color c = shot->GetPixel(static_cast<int32_t>(box.x + 8), static_cast<int32_t>(box.y + box.height / 2));
    EXPECT_NEAR(c.r, Tonvale::UI::Palette::Tide.r, 0.08f);
    EXPECT_NEAR(c.g, Tonvale::UI::Palette::Tide.g, 0.08f);
    EXPECT_NEAR(c.b, Tonvale::UI::Palette::Tide.b, 0.08f);
}

// ---- The login popup ----

TEST(LoginRules, TheFirstBrokenRuleIsNamed) {
    // Both checks return the text key of the first rule that fails, or an empty string when the
    // input may be sent. They are static, so the rules can be tested without a scene or a popup.
    struct Case {
        const char* id;
        const char* password;
        const char* expected;
    };
    // The ID needs 6 to 15 characters: 5 and 16 fail, 6 and 15 pass. The password needs 5 to 21: 4
    // and 22 fail, 5 and 21 pass. Too long and too short share one key. The row with é shows that
    // an accented letter does not count as a letter here.
    const Case login[] = {
        {"", "secret", "popup.login.needaccount"},
        {"abc12", "secret", "popup.login.shortaccount"},
        {"abcdefghij123456", "secret", "popup.login.shortaccount"},
        {"abcdefghij12345", "secret", ""},
        {"abcd-ef", "secret", "popup.login.accountenglishnum"},
        {"abcdé12", "secret", "popup.login.accountenglishnum"},
        {"abc-1", "secret", "popup.login.shortaccount"},  // the length is checked first
        {"abcdef", "", "popup.login.needpassword"},
        {"abcdef", "1234", "popup.login.shortpassword"},
        {"abcdef", "12345", ""},
        {"abcdef", "123456789012345678901", ""},
        {"abcdef", "1234567890123456789012", "popup.login.shortpassword"},
    };
    for (const auto& c : login) {
        SCOPED_TRACE(std::string(c.id) + " / " + c.password);
        EXPECT_EQ(PopupLogin2::CheckLoginInput(c.id, c.password), c.expected);
    }
    struct SignUpCase {
        const char* id;
        const char* password;
        const char* check;
        const char* expected;
    };
    // Signing up asks for at least 8 password characters instead of 5. Length is judged before the
    // repetition: the rows with 7 and 22 characters repeat the password correctly and still fail.
    // An empty repetition has its own key, apart from one that differs.
    const SignUpCase signUp[] = {
        {"", "", "", "popup.login.needaccount"},
        {"abcdef", "1234567", "1234567", "popup.login.shortpasswordsignup"},
        {"abcdef", "12345678", "", "popup.login.needpasswordcheck"},
        {"abcdef", "12345678", "12345679", "popup.login.notpasswordcheck"},
        {"abcdef", "12345678", "12345678", ""},
        {"abcdef", "1234567890123456789012", "1234567890123456789012", "popup.login.shortpasswordsignup"},
    };
    for (const auto& c : signUp) {
        SCOPED_TRACE(std::string(c.id) + " / " + c.password + " / " + c.check);
        EXPECT_EQ(PopupLogin2::CheckSignUpInput(c.id, c.password, c.check), c.expected);
    }
}

class LoginPopup : public Title {
protected:
    // Takes the road without a token, so a test must not store one first. The popup opens on its
    // choice of sign-ins; the tap on ButtonAccount moves on to the ID and password panel, where
    // the test then begins. Null means that the title or the popup did not come up.
    PopupLogin2* OpenFromTitle() {
        SceneLogin2* scene = StartTitle();
        if (!scene) return nullptr;
        SkipIntro(*scene);
        StepUntil([] { return PopupManager::IsPopupOpend<PopupLogin2>(); }, 120);
        auto* popup = PopupManager::GetPopupFromOpenPopup<PopupLogin2>();
        if (!popup) return nullptr;
        Tap(*popup->ButtonAccount);
        return popup;
    }
};

TEST_F(LoginPopup, ABrokenRuleShowsItsTextAndSendsNothing) {
    PopupLogin2* popup = OpenFromTitle();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->RectAccount->GetGameObject().ActiveSelf());
    EXPECT_FALSE(popup->RectSelect->GetGameObject().ActiveSelf());
    // The login tab is already open, so its button is locked until the other tab is chosen.
    EXPECT_FALSE(popup->ButtonTabLogin->Interactable());
    popup->InputFieldID->SetText("abc12");
    popup->InputFieldPassword->SetText("secret");
    Tap(*popup->ButtonLogin);
    EXPECT_EQ(popup->MessageLogin->GetText(), Tonvale::L::Get("popup.login.shortaccount"));

    Tap(*popup->ButtonTabSignUp);
    EXPECT_TRUE(popup->RectTabSignUp->GetGameObject().ActiveSelf());
    EXPECT_FALSE(popup->RectTabLogin->GetGameObject().ActiveSelf());
    popup->InputFieldSignUpID->SetText("abcdef");
    popup->InputFieldSignUpPassword->SetText("12345678");
    // The ID and the 8 character password pass, which leaves the empty repetition as the first
    // broken rule.
    popup->InputFieldSignUpPasswordCheck->SetText("");
    Tap(*popup->ButtonSignUpOK);
    EXPECT_EQ(popup->MessageSignUp->GetText(), Tonvale::L::Get("popup.login.needpasswordcheck"));
    // A request sent by mistake could need some frames to reach the server, so the count is read
    // after these.
    host.Step(5);
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(LoginPopup, TheBackKeyLeavesItOpen) {
    PopupLogin2* popup = OpenFromTitle();
    ASSERT_TRUE(popup);
    // The back key is sent as Escape, and three frames give a close time to take effect.
    host.TapKey(engine::KeyCode::Escape);
    host.Step(3);
    EXPECT_TRUE(PopupManager::IsPopupOpend<PopupLogin2>());
}

// The token is stored whatever the full sign-in does; a sign-in that ends as a guest leaves the popup
// open with the reason in both message lines and its controls usable again.
TEST_F(LoginPopup, ALoginPostsTheIdAndPasswordThenSignsInWithTheToken) {
    // The first reply grants a token and the second refuses it. This splits the login in two and
    // shows what is kept when just the first half succeeds.
    server.On("POST", "/api/auth/login", apitest::Reply({{"token", "fresh-token"}}));
    server.On("GET", "/api/user/me", tests::ScriptedReply{401, R"({"state":1,"message":"down for a while","data":null})",
                                                          "application/json"});
    PopupLogin2* popup = OpenFromTitle();
    ASSERT_TRUE(popup);
    popup->InputFieldID->SetText("player01");
    popup->InputFieldPassword->SetText("secret1");
    Tap(*popup->ButtonLogin);
    EXPECT_FALSE(popup->ButtonLogin->Interactable());
    EXPECT_FALSE(popup->InputFieldID->Interactable());
    EXPECT_EQ(popup->MessageLogin->GetText(), Tonvale::L::Get("scene.login.login.progress"));
    // The login button was locked by the tap, so its unlocking marks the point where the whole
    // attempt is over and the results can be read.
    ASSERT_TRUE(StepUntil([&] { return popup->ButtonLogin->Interactable(); }));

    const auto requests = server.Requests();
    // At least two, because the test settles the first two requests and their order and leaves
    // room for later ones.
    ASSERT_GE(requests.size(), 2u);
    const auto& login = requests[0];
    EXPECT_EQ(login.Method, "POST");
    EXPECT_EQ(login.Path, "/api/auth/login");
    EXPECT_EQ(login.Field("oAuthType"), "local");
    EXPECT_EQ(login.Field("id"), "player01");
    EXPECT_EQ(login.Field("pw"), "secret1");
    // No token exists yet when the login is posted; the next request carries the one just
    // received.
    EXPECT_FALSE(login.HasHeader("Custom-UserToken"));
    EXPECT_EQ(login.Header("Custom-Timeout"), "10");
    EXPECT_EQ(requests[1].Path, "/api/user/me");
    EXPECT_EQ(requests[1].Header("Custom-UserToken"), "fresh-token");

    EXPECT_EQ(UserConfigs::AccountEmail.Value(), "player01");
    EXPECT_EQ(UserConfigs::GetUserToken(), "fresh-token");
    EXPECT_EQ(UserConfigs::AccountPlatform.Value(), 3);
    const auto user = Tonvale::Global::User();
    ASSERT_TRUE(user);
    EXPECT_TRUE(user->IsGuest);
    EXPECT_EQ(popup->MessageLogin->GetText(), user->Message);
    EXPECT_EQ(popup->MessageSignUp->GetText(), user->Message);
    EXPECT_FALSE(popup->Result());
    EXPECT_TRUE(PopupManager::IsPopupOpend<PopupLogin2>());
    EXPECT_TRUE(Current<SceneLogin2>());
}

TEST_F(LoginPopup, ARefusedLoginShowsTheServerMessageAndUnlocks) {
    server.On("POST", "/api/auth/login", tests::ScriptedReply{400, R"({"state":1,"message":"wrong password","data":null})",
                                                              "application/json"});
    PopupLogin2* popup = OpenFromTitle();
    ASSERT_TRUE(popup);
    popup->InputFieldID->SetText("player01");
    popup->InputFieldPassword->SetText("secret1");
    Tap(*popup->ButtonLogin);
    ASSERT_TRUE(StepUntil([&] { return popup->ButtonLogin->Interactable(); }));
    EXPECT_EQ(popup->MessageLogin->GetText(), "wrong password");
    EXPECT_TRUE(popup->ButtonTabSignUp->Interactable());
    EXPECT_TRUE(popup->ButtonTabSignUp->GetGameObject().ActiveSelf());
    // A single request means that no sign-in followed the refusal. The ID is not remembered
    // either, so it is stored on a successful login and not on the press of the button.
    EXPECT_EQ(server.RequestCount(), 1u);
    EXPECT_EQ(UserConfigs::GetUserToken(), "");
    EXPECT_EQ(UserConfigs::AccountEmail.Value(), "");
}

// The open tab is the one drawn at full colour, and each field names what goes in it while empty.
TEST_F(LoginPopup, TheOpenTabStandsOutAndTheFieldsNameWhatGoesInThem) {
    PopupLogin2* popup = OpenFromTitle();
    ASSERT_TRUE(popup);
    // Adds up the three colour channels the tab's graphic is tinted with. The open tab is the one
    // that cannot be pressed, so its locked state must not make it darker than the other.
    const auto brightness = [](const engine::Ref<Tonvale::UI::CButton>& tab) {
        const engine::Color tint = tab->targetGraphic->Tint();
        return tint.r + tint.g + tint.b;
    };
    EXPECT_GT(brightness(popup->ButtonTabLogin), brightness(popup->ButtonTabSignUp));
    EXPECT_EQ(accounttest::ShownPlaceholder(*popup->InputFieldID), "ID");
    EXPECT_EQ(accounttest::ShownPlaceholder(*popup->InputFieldPassword), "Password");
    popup->InputFieldPassword->SetText("secret1");
    // With text in the field the helper reports the hint as hidden, so the hint has to give way to
    // the input.
    EXPECT_EQ(accounttest::ShownPlaceholder(*popup->InputFieldPassword), "(hidden)");

    Tap(*popup->ButtonTabSignUp);
    EXPECT_GT(brightness(popup->ButtonTabSignUp), brightness(popup->ButtonTabLogin));
    // The limits named in these hints are those of the sign-up rules, so a change to the rules
    // must be carried over to the texts.
    EXPECT_EQ(accounttest::ShownPlaceholder(*popup->InputFieldSignUpID), "ID (6 to 15 letters and digits)");
    EXPECT_EQ(accounttest::ShownPlaceholder(*popup->InputFieldSignUpPassword), "Password (8 to 21 characters)");
    EXPECT_EQ(accounttest::ShownPlaceholder(*popup->InputFieldSignUpPasswordCheck), "Password again");

    Tap(*popup->ButtonTabLogin);
    EXPECT_GT(brightness(popup->ButtonTabLogin), brightness(popup->ButtonTabSignUp));
}

TEST_F(LoginPopup, TheLastLoginIdFillsTheNextOpening) {
    // Stored before the title starts, because the popup fills the field on opening. Despite its
    // name the entry holds the login ID, as the login test shows when it finds player01 there.
    UserConfigs::AccountEmail.SetValue("player01");
    PopupLogin2* popup = OpenFromTitle();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->InputFieldID->GetText(), "player01");
}

// While one games-service sign-in runs the social buttons take no second one, so two sign-ins never
// replace the current user at once; a refused token request is told in an alert and unlocks them.
TEST_F(LoginPopup, TheSocialButtonIsLockedWhileItsSignInRuns) {
    // The fake leaves a sign-in pending until CompleteSignIn, which lets the test press the button
    // again in between. Service and platform are set before the title starts; under Android the
    // popup shows ButtonGoogle and hides ButtonGamecenter.
    auto games = std::make_shared<platform::FakeGamesService>();
    platform::DeviceServices::SetGames(games);
    engine::Application::SetPlatformOverride("Android");
    server.On("POST", "/api/auth/social/login/", tests::ScriptedReply{400, R"({"state":1,"message":"no such player","data":null})",
                                                                      "application/json"});
    PopupLogin2* popup = OpenFromTitle();
    ASSERT_TRUE(popup);
    // OpenFromTitle ends on the ID and password panel, so that has to be closed to get back to the
    // social buttons.
    Tap(*popup->ButtonCloseAccount);
    ASSERT_TRUE(popup->ButtonGoogle->GetGameObject().ActiveSelf());
    EXPECT_FALSE(popup->ButtonGamecenter->GetGameObject().ActiveSelf());

    Tap(*popup->ButtonGoogle);
    EXPECT_EQ(games->PendingSignIns(), 1u);
    EXPECT_FALSE(popup->ButtonGoogle->Interactable());
    // The second tap lands on a locked button, so the pending count stays at 1 and does not rise
    // to 2.
    Tap(*popup->ButtonGoogle);
    EXPECT_EQ(games->PendingSignIns(), 1u);
    games->CompleteSignIn(true);
    ASSERT_TRUE(StepUntil([] { return PopupManager::IsPopupOpend<Tonvale::UI::PopupAlert>(); }));
    EXPECT_EQ(PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupAlert>()->TxtContent->GetText(), "no such player");
    EXPECT_TRUE(popup->ButtonGoogle->Interactable());
    // The refused social login is the sole request: no sign-in with a token follows it, and none
    // is stored.
    ASSERT_EQ(server.RequestCount(), 1u);
    const auto request = server.LastRequest();
    EXPECT_EQ(request.Field("oAuthType"), "google");
    EXPECT_EQ(request.Field("token"), "identity-token");
    EXPECT_FALSE(request.HasHeader("Custom-UserToken"));
    EXPECT_EQ(UserConfigs::GetUserToken(), "");
}

TEST_F(LoginPopup, AFailedGamesServiceSignInSaysSoAndSendsNothing) {
    auto games = std::make_shared<platform::FakeGamesService>();
    platform::DeviceServices::SetGames(games);
    engine::Application::SetPlatformOverride("Android");
    PopupLogin2* popup = OpenFromTitle();
    ASSERT_TRUE(popup);
    Tap(*popup->ButtonCloseAccount);
    Tap(*popup->ButtonGoogle);
    // With false the service yields no identity, so there is nothing to send: the alert shows one
    // of the game's own texts, the button unlocks and the server sees no request.
    games->CompleteSignIn(false);
    ASSERT_TRUE(StepUntil([] { return PopupManager::IsPopupOpend<Tonvale::UI::PopupAlert>(); }));
    EXPECT_EQ(PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupAlert>()->TxtContent->GetText(),
              Tonvale::L::Get("scene.login.social.fail"));
    EXPECT_TRUE(popup->ButtonGoogle->Interactable());
    EXPECT_EQ(server.RequestCount(), 0u);
}

}  // namespace
