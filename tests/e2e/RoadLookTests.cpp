// The road's screens at three window sizes, walked as a player walks them against the stand-in server: the
// title, the sign-in popup, the day's notices, home, the mailbox, the settings, the song list, the option
// popup, the play, the pause menu and the result. Each screen is kept in the screenshot folder as
// "look-<width>x<height>-NN-<screen>.png" and checked as a player would read it: no picture is missing from
// the content, no text names a row the tables lack, and the numbers a player reads carry their captions.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/TextSize.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/TestHost.h"
#include "engine/input/Keyboard.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "features/events/PopupAllPlayerCoopPointGatheringEvent.h"
#include "features/lobby/ControlLobbyContents.h"
#include "features/lobby/SceneLobby.h"
#include "features/lobby/mail/PopupMailBox.h"
#include "features/lobby/notices/PopupNotice.h"
#include "features/lobby/signin/PopupLogin2.h"
#include "features/lobby/signin/SceneLogin2.h"
#include "features/settings/KeyboardHelper.h"
#include "features/settings/PopupSetting3.h"
#include "features/songs/ControlPlayListReady.h"
#include "features/songs/ScenePlayList.h"
#include "frame/indicator/ControlIndicatorCurrency.h"
#include "frame/localisation/L.h"
#include "frame/popups/Indicator.h"
#include "frame/popups/PopupManager.h"
#include "play/field/ControlIngameNotePanel.h"
#include "play/field/IngameLogic.h"
#include "play/field/NoteInfo.h"
#include "play/field/PatternMap.h"
#include "play/field/screen/ControlIngamePause.h"
#include "play/field/view/ControlIngamePanel.h"
#include "play/field/view/ControlIngamePlaySkinParts.h"
#include "play/field/view/hud/ControlIngameScouter.h"
#include "play/options/PopupGlobalPlayOption2.h"
#include "play/result/SceneResult3.h"
#include "play/scene/SceneGamePlay.h"
#include "platform/net/HttpClient.h"
#include "server/StandInServerTestKit.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/ControlPreventTouch.h"

namespace {

using Tonvale::UI::PopupManager;

struct Window {
    int32_t width;
    int32_t height;
};

class RoadLook : public standin::StandInServerTest, public ::testing::WithParamInterface<Window> {
protected:
    void SetUp() override {
        StandInServerTest::SetUp();
        // A window of the parameter's size that keeps its size, as a phone's screen does: the game's
        // request for its reference resolution changes nothing, and the canvas fits the screen.
        engine::Screen::SetSurface(GetParam().width, GetParam().height, 96.0f);
        engine::Screen::SetResolutionHandler([](int32_t, int32_t, engine::FullScreenMode) {});
    }

    void TapOn(const engine::GameObject& object) {
        host.Tap(engine::TestHost::ScreenCentre(object));
        host.Step(2);
    }

    void TypeInto(engine::InputField& field, const std::string& text) {
        TapOn(field.GetGameObject());
        engine::EventSystem::FeedText(text);
        host.Step(2);
    }

    // What a player would take for unfinished: a picture the content lacks, a text naming a missing row, a
    // text cut off or past its box or too small to read.
    std::vector<std::string> Unfinished() const {
        std::vector<std::string> found;
        const auto pathOf = [](const engine::GameObject& object) {
            std::string path = object.name;
            for (const engine::GameObject* parent = object.Parent(); parent; parent = parent->Parent()) path = parent->name + "/" + path;
            return path;
        };
        for (const auto* image : root->GetComponentsInChildren<engine::Image>())
            if (image->GetGameObject().ActiveInHierarchy() && image->GetSprite() && image->GetSprite()->IsPlaceholder())
                found.push_back("picture missing: " + pathOf(image->GetGameObject()));
        for (const auto* text : root->GetComponentsInChildren<engine::Text>())
            if (text->GetGameObject().ActiveInHierarchy() && text->GetText().starts_with("None "))
                found.push_back("missing row: " + pathOf(text->GetGameObject()) + " '" + text->GetText() + "'");
        for (const auto* text : root->GetComponentsInChildren<engine::Text>())
            if (text->IsActiveAndEnabled() && !text->GetText().empty()) {
                if (!text->Fits()) found.push_back("cut off or past its box: " + pathOf(text->GetGameObject()) + " '" + text->GetText() + "'");
                if (e2e::TooSmallToRead(*text)) found.push_back("too small to read: " + pathOf(text->GetGameObject()) + " '" + text->GetText() + "'");
            }
        return found;
    }

    std::vector<std::string> ShownTexts() const {
        std::vector<std::string> texts;
        for (const auto* text : root->GetComponentsInChildren<engine::Text>())
            if (text->GetGameObject().ActiveInHierarchy()) texts.push_back(text->GetText());
        return texts;
    }

    // Every caption of `keys` is shown, in the current language.
    void ExpectCaptions(std::initializer_list<const char*> keys) const {
        const auto texts = ShownTexts();
        for (const char* key : keys) {
            SCOPED_TRACE(key);
            EXPECT_NE(std::find(texts.begin(), texts.end(), Tonvale::L::Get(key)), texts.end());
        }
    }

    // The screen as it stands: kept, and checked for what is unfinished.
    void Look(int number, const std::string& screen) {
        std::ostringstream name;
        name << "look-" << GetParam().width << "x" << GetParam().height << "-" << (number < 10 ? "0" : "") << number << "-" << screen << ".png";
        if (const char* folder = std::getenv("TONVALE_SCREENSHOT_DIR")) {
            EXPECT_TRUE(engine::ScreenCapture::CaptureScreenshot(std::string(folder) + "/" + name.str()));
        }
        const auto unfinished = Unfinished();
        std::ostringstream list;
        for (const auto& line : unfinished) list << "\n  " << line;
        EXPECT_TRUE(unfinished.empty()) << name.str() << ":" << list.str();
    }

    // Steps until `done`, letting `onPopup` look at what opens and closing what it leaves open.
    template <class Done, class OnPopup>
    bool StepThroughPopups(Done done, OnPopup onPopup, int maxFrames = 1500) {
        int frames = 0;
        return StepUntil([&] {
            if (PopupManager::GetCurrentPopup() && !onPopup() && ++frames % 20 == 0) LeaveTopPopup();
            return done();
        }, maxFrames);
    }

    // The back key, or the close button of a popup that leaves only by it.
    void LeaveTopPopup() {
        auto* coop = dynamic_cast<Tonvale::UI::PopupAllPlayerCoopPointGatheringEvent*>(PopupManager::GetCurrentPopup());
        if (coop && coop->ButtonClose)
            TapOn(coop->ButtonClose->GetGameObject());
        else
            host.TapKey(engine::KeyCode::Escape);
    }

    bool CloseTopPopup() {
        LeaveTopPopup();
        return StepUntil([] { return PopupManager::Count() == 0; }, 300);
    }

    static std::vector<std::pair<int32_t, engine::KeyCode>> Presses(const Tonvale::IngameLogic& logic) {
        const auto table = Tonvale::KeyboardHelper::GetKeyboardInputData().GetKeyCodeArray();
        std::vector<std::pair<int32_t, engine::KeyCode>> presses;
        for (const auto* note : logic.GetPatternMap().NoteInfos())
            if (note->Type() == Tonvale::TriggerType::NORMAL && note->Lane() < table.size() && !table[note->Lane()].empty())
                presses.emplace_back(note->TimeMilliseconds(), table[note->Lane()][0]);
        std::sort(presses.begin(), presses.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        return presses;
    }
};

TEST_P(RoadLook, EveryScreenOfTheRoadIsDrawnInTheThemeAndReadsFinished) {
    const std::string password = "password123";
    ASSERT_FALSE(SignUp("looker01", password).empty());
    SkipFirstStartGuides();

    // The title, then its sign-in popup, as a first start without an account shows them.
    StartGame();
    auto* title = Current<Tonvale::UI::SceneLogin2>();
    ASSERT_TRUE(title);
    host.Step(40);
    Look(1, "title");
    TapOn(title->ButtonAnimSkip->GetGameObject());
    ASSERT_TRUE(StepUntil([] { return PopupManager::IsPopupOpend<Tonvale::UI::PopupLogin2>(); }, 1200));
    host.Step(30);
    Look(2, "signin");
    auto* login = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupLogin2>();
    TapOn(login->ButtonAccount->GetGameObject());
    TypeInto(*login->InputFieldID, "looker01");
    TypeInto(*login->InputFieldPassword, password);
    TapOn(login->ButtonLogin->GetGameObject());
    ASSERT_TRUE(ChooseNicknameInPopup("Looker")) << standIn.Log();
    ASSERT_TRUE(VerifyEmailInPopup("looker@example.com")) << standIn.Log();

    // Home, after its opening: the day's notices are looked at when they have loaded.
    bool noticesSeen = false;
    ASSERT_TRUE(StepThroughPopups(
        [] {
            auto* home = Current<Tonvale::UI::SceneLobby>();
            return home && home->LobbyReady;
        },
        [&] {
            auto* notices = dynamic_cast<Tonvale::UI::PopupNotice*>(PopupManager::GetCurrentPopup());
            if (!notices || noticesSeen) return false;
            if (notices->isFirstLoad) return true;
            host.Step(45);
            Look(3, "notices");
            noticesSeen = true;
            return false;
        })) << standIn.Log();
    EXPECT_TRUE(noticesSeen);
    host.Step(10);
    Look(4, "home");
    auto* home = Current<Tonvale::UI::SceneLobby>();

    // The mailbox and the settings, each from its button and closed with the back key.
    TapOn(home->ControlLobbyMail->ButtonSelf->GetGameObject());
    ASSERT_TRUE(StepUntil([] { return PopupManager::IsPopupOpend<Tonvale::UI::PopupMailBox>(); }, 600));
    host.Step(40);
    Look(5, "mail");
    ASSERT_TRUE(CloseTopPopup());
    auto* indicator = Tonvale::UI::Indicator::singleton.Get();
    ASSERT_TRUE(indicator && indicator->ControlIndicatorCurrency);
    TapOn(indicator->ControlIndicatorCurrency->ButtonSetting->GetGameObject());
    ASSERT_TRUE(StepUntil([] { return PopupManager::IsPopupOpend<Tonvale::UI::PopupSetting3>(); }, 600));
    host.Step(20);
    Look(6, "settings");
    ASSERT_TRUE(CloseTopPopup());

    // The song list, the option popup and the play.
    TapOn(home->ControlLobbyFreePlay->ButtonSelf->GetGameObject());
    ASSERT_TRUE(StepUntil([] {
        auto* list = Current<Tonvale::UI::ScenePlayList>();
        return list && list->time > 0.8f && !list->ControlPreventTouch->IsPreventActive();
    }, 1200));
    Look(7, "songs");
    auto* list = Current<Tonvale::UI::ScenePlayList>();
    TapOn(list->ControlPlayListReady->ButtonReady->GetGameObject());
    ASSERT_TRUE(StepUntil([] {
        auto* popup = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupGlobalPlayOption2>();
        return popup && !popup->EscControl;
    }));
    host.Step(15);
    Look(8, "options");
    ExpectCaptions({"caption.notespeed", "caption.pattern", "caption.rule", "caption.hitsound"});
    TapOn(PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupGlobalPlayOption2>()->ControlPlayListReady->ButtonReady->GetGameObject());
    auto* play = AnswerUntilThePlayHasLoaded();
    ASSERT_TRUE(play) << standIn.Log();
    const auto logic = play->IngameNotePanel->IngameLogic();
    ASSERT_TRUE(logic);
    const auto presses = Presses(*logic);
    ASSERT_FALSE(presses.empty());

    // Every note pressed on its time; half-way the play is looked at, paused, looked at and resumed.
    std::size_t next = 0;
    bool paused = false;
    Tonvale::UI::SceneResult3* result = nullptr;
    const int32_t frame = static_cast<int32_t>(host.FrameSeconds() * 1000.0);
    for (int i = 0; i < 20000 && !result; ++i) {
        result = ResultOpened();
        auto* running = Current<Tonvale::UI::SceneGamePlay>();
        if (running && !paused && next > presses.size() / 2) {
            host.Step(6);
            Look(9, "play");
            ExpectCaptions({"caption.score", "caption.accuracy", "caption.hp"});
            const auto* parts = running->ControlIngamePanelBase->ControlIngamePlaySkinParts.Get();
            ASSERT_TRUE(parts && parts->ControlIngameScouter);
            TapOn(parts->ControlIngameScouter->ButtonPause->GetGameObject());
            ASSERT_TRUE(StepUntil([&] { return running->IngamePause->GetGameObject().ActiveInHierarchy(); }, 120));
            host.Step(10);
            Look(10, "pause");
            ExpectCaptions({"scene.ingame.pause", "word.resume", "word.retry", "word.abandon"});
            TapOn(running->IngamePause->ButtonResume->GetGameObject());
            paused = true;
        }
        if (running && logic)
            for (; next < presses.size() && presses[next].first <= logic->TimeMilliseconds + frame; ++next) {
                host.PressKey(presses[next].second);
                host.Step();
                host.ReleaseKey(presses[next].second);
            }
        platform::HttpClient::Main().WaitForActivity(1);
        host.Step();
    }
    ASSERT_TRUE(result) << standIn.Log();
    EXPECT_TRUE(paused);
    // The result's first-clear dialogue is read and closed, then the result is looked at.
    ASSERT_TRUE(StepThroughPopups([] { return PopupManager::Count() == 0; }, [] { return false; }, 900));
    host.Step(10);
    Look(11, "result");
    ExpectCaptions({"caption.perfect", "caption.great", "caption.good", "caption.miss", "caption.fast", "caption.slow",
                    "caption.maxcombo", "caption.score", "caption.accuracy", "caption.hp", "caption.rewards"});
    // The clear type's ribbon says it in words.
    bool stateShown = false;
    for (const auto& image : result->ImageResults)
        if (image && image->GetGameObject().ActiveInHierarchy())
            for (const auto* text : image->GetGameObject().GetComponentsInChildren<engine::Text>())
                stateShown = stateShown || !text->GetText().empty();
    EXPECT_TRUE(stateShown) << "the clear type's word";
}

INSTANTIATE_TEST_SUITE_P(Windows, RoadLook, ::testing::Values(Window{1280, 720}, Window{1920, 1080}, Window{2340, 1080}),
                         [](const ::testing::TestParamInfo<Window>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
