// The road's screens at three window sizes, walked as a player walks them against the stand-in server: the
// title, the sign-in popup, the day's notices, home, the mailbox, the settings, the song list, the option
// popup, the play, the pause menu and the result; then from home a screen of every other subsystem that has
// one: the exit question, the story, album, course, lottery, lab, collection, shop, missions, friends and the
// co-operative event. Each screen is kept in the screenshot folder as "look-<width>x<height>-NN-<screen>.png"
// and checked as a player would read it: no picture is missing from the content, no text is "None", names a
// row the tables lack or is a bare key, every page of a guide shows a text and a picture, and the numbers a
// player reads carry their captions.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/GameWalk.h"
#include "e2e/MainScreenRounds.h"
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
#include "features/lobby/tutorials/GuidePopups.h"
#include "features/settings/KeyboardHelper.h"
#include "features/settings/PopupSetting3.h"
#include "features/shop/PopupShopManager.h"
#include "features/social/PopupFriend.h"
#include "features/songs/ControlPlayListReady.h"
#include "features/songs/ScenePlayList.h"
#include "frame/indicator/ControlIndicatorCurrency.h"
#include "frame/localisation/L.h"
#include "frame/popups/Indicator.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/scenes/SceneManager.h"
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

class RoadLook : public e2e::GameWalk, public ::testing::WithParamInterface<Window> {
protected:
    void SetUp() override {
        GameWalk::SetUp();
        // A window of the parameter's size that keeps its size, as a phone's screen does: the game's
        // request for its reference resolution changes nothing, and the canvas fits the screen.
        engine::Screen::SetSurface(GetParam().width, GetParam().height, 96.0f);
        engine::Screen::SetResolutionHandler([](int32_t, int32_t, engine::FullScreenMode) {});
    }

    // What a player would take for unfinished: a picture the content lacks, a text that is "None", names a
    // missing row or is a bare key, a text cut off or past its box or too small to read.
    std::vector<std::string> Unfinished() const {
        std::vector<std::string> found;
        const auto pathOf = [](const engine::GameObject& object) { return PathOf(object); };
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
        for (const auto& text : UnfinishedOnScreen())
            if (!text.starts_with("\"None ")) found.push_back("none or a bare key: " + text);
        return found;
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
    // The top popup left by its own button where only that closes it (the co-op event's page, the shop, the
    // friends popup), else by the back key.
    void LeaveTopPopup() {
        Tonvale::UI::Popup* top = PopupManager::GetCurrentPopup();
        const engine::GameObject* own = nullptr;
        if (auto* coop = dynamic_cast<Tonvale::UI::PopupAllPlayerCoopPointGatheringEvent*>(top); coop && coop->ButtonClose)
            own = &coop->ButtonClose->GetGameObject();
        if (auto* shop = dynamic_cast<Tonvale::UI::PopupShopManager*>(top); shop && shop->ButtonBack) own = &shop->ButtonBack->GetGameObject();
        if (auto* friends = dynamic_cast<Tonvale::UI::PopupFriend*>(top); friends && friends->ButtonBack)
            own = &friends->ButtonBack->GetGameObject();
        if (own)
            TapOn(*own);
        else
            host.TapKey(engine::KeyCode::Escape);
    }

    bool CloseTopPopup() {
        LeaveTopPopup();
        return StepUntil([] { return PopupManager::Count() == 0; }, 300);
    }

    // The pages of the guide on top, the shown one's index and its next button; no pages for another popup.
    struct GuidePages {
        const std::vector<engine::Ref<engine::GameObject>>* pages = nullptr;
        int shown = 0;
        const Tonvale::UI::CButton* next = nullptr;
    };
    static GuidePages GuideOnTop() {
        auto* top = PopupManager::GetCurrentPopup();
        if (auto* guide = dynamic_cast<Tonvale::UI::PopupGuideBase*>(top)) return {&guide->RectGuideList, guide->Page, guide->ButtonNext.Get()};
        if (auto* guide = dynamic_cast<Tonvale::UI::PopupGuidePages*>(top)) return {&guide->guideList, guide->page, guide->ButtonNext.Get()};
        return {};
    }

    // Each page of the guide on top, turned by its next button, shows a text and a picture of the content
    // and reads finished; then the guide is closed as a player closes it.
    void ReadTheGuide(const std::string& screen) {
        auto* guide = PopupManager::GetCurrentPopup();
        GuidePages pages = GuideOnTop();
        ASSERT_TRUE(pages.pages);
        ASSERT_FALSE(pages.pages->empty()) << screen << ": a guide without pages";
        for (std::size_t turned = 0; turned < pages.pages->size(); ++turned) {
            host.Step(20);
            pages = GuideOnTop();
            const int index = pages.shown;
            ASSERT_TRUE(index >= 0 && index < static_cast<int>(pages.pages->size())) << screen;
            const engine::GameObject* page = (*pages.pages)[index].Get();
            ASSERT_TRUE(page) << screen << " guide page " << index;
            bool worded = false, pictured = false;
            for (const auto* text : page->GetComponentsInChildren<engine::Text>()) worded = worded || (Seen(*text) && !text->GetText().empty());
            for (const auto* image : page->GetComponentsInChildren<engine::Image>())
                pictured = pictured || (Seen(*image) && image->GetSprite() && !image->GetSprite()->IsPlaceholder());
            EXPECT_TRUE(worded) << screen << " guide page " << index << " shows no text: " << PathOf(*page);
            EXPECT_TRUE(pictured) << screen << " guide page " << index << " shows no picture: " << PathOf(*page);
            const auto unfinished = Unfinished();
            for (const auto& line : unfinished) ADD_FAILURE() << screen << " guide page " << index << ": " << line;
            if (!pages.next || !pages.next->GetGameObject().ActiveInHierarchy()) break;
            TapOn(pages.next->GetGameObject());
        }
        // The back key, or the start or close button that the last page offers.
        host.TapKey(engine::KeyCode::Escape);
        if (StepUntil([&] { return PopupManager::GetCurrentPopup() != guide; }, 60)) return;
        for (const std::string& path : TappablePaths(guide->GetGameObject())) {
            const std::string name = engine::TestHost::FindObject(path)->name;
            if (name.find("Start") == std::string::npos && name.find("Close") == std::string::npos) continue;
            TapOn(*engine::TestHost::FindObject(path));
            break;
        }
        EXPECT_TRUE(StepUntil([&] { return PopupManager::GetCurrentPopup() != guide; }, 300)) << screen << ": the guide does not close";
    }

    static bool HomeReady() {
        auto* home = Current<Tonvale::UI::SceneLobby>();
        return home && home->LobbyReady && PopupManager::Count() == 0;
    }

    // Frames until nothing loads and no reply is awaited for a second and a half; each guide that opens on
    // the way is read and closed.
    bool SettleReadingGuides(const std::string& screen) {
        int quiet = 0;
        return StepUntil([&] {
            if (GuideOnTop().pages && PopupManager::GetCurrentPopup()->time > 0.5f && !PopupManager::IsLoading()) {
                ReadTheGuide(screen);
                quiet = 0;
            }
            quiet = platform::HttpClient::Main().ActiveCount() == 0 && !PopupManager::IsLoading() ? quiet + 1 : 0;
            return quiet >= 90;
        }, 2400);
    }

    // One way back at a time, each once the one before has closed its popup or left its scene, to the ready
    // home.
    bool BackHome() {
        for (int presses = 0; presses < 12; ++presses) {
            if (StepUntil(HomeReady, 30)) return true;
            const Tonvale::UI::Popup* top = PopupManager::GetCurrentPopup();
            const engine::Ref<VodiVoza::UI::Scene> scene(VodiVoza::UI::SceneManager::GetCurrentScene());
            if (!top && Current<Tonvale::UI::SceneLobby>()) {
                if (StepUntil(HomeReady, 600)) return true;
                continue;
            }
            if (top)
                LeaveTopPopup();
            else
                host.TapKey(engine::KeyCode::Escape);
            StepUntil([&] {
                return top ? PopupManager::GetCurrentPopup() != top : VodiVoza::UI::SceneManager::GetCurrentScene() != scene.Get();
            }, 600);
        }
        return HomeReady();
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

// From home, a screen of each subsystem the road above does not show: the exit question of the back key, then
// each main screen from its home button, its first-visit guide read page by page on the way.
TEST_P(RoadLook, AScreenOfEverySubsystemReadsFinished) {
    ASSERT_TRUE(SignInToTheHome("looker02", "Looker", false)) << standIn.Log() << Where();
    ASSERT_TRUE(StepUntil(HomeReady, 600)) << Where();
    host.Step(10);

    host.TapKey(engine::KeyCode::Escape);
    ASSERT_TRUE(StepUntil([] { return dynamic_cast<Tonvale::UI::PopupYesNo*>(PopupManager::GetCurrentPopup()) != nullptr; }, 300)) << Where();
    auto* question = dynamic_cast<Tonvale::UI::PopupYesNo*>(PopupManager::GetCurrentPopup());
    host.Step(20);
    Look(12, "exit");
    TapOn(question->ButtonNo->GetGameObject());
    ASSERT_TRUE(StepUntil(HomeReady, 300)) << Where();

    int number = 13;
    int guidesRead = 0;
    for (const auto& screen : e2e::MainScreensUnder(root)) {
        SCOPED_TRACE(screen.name);
        auto* home = Current<Tonvale::UI::SceneLobby>();
        ASSERT_TRUE(home);
        const engine::GameObject* button = screen.button(*home);
        ASSERT_TRUE(button) << "the home shows no button for the " << screen.name;
        TapOn(*button);
        ASSERT_TRUE(StepUntil([] { return !Current<Tonvale::UI::SceneLobby>() || PopupManager::Count() > 0; }, 600)) << screen.name << " did not open";
        ASSERT_TRUE(SettleReadingGuides(screen.name)) << screen.name << " did not settle; " << Where();
        Look(number++, screen.name);
        // The screen's guide, from its guide button where it has one, read page by page.
        for (const std::string& path : TappablePaths(*root)) {
            if (engine::TestHost::FindObject(path)->name != "ButtonGuide" || PopupManager::Count() > 0) continue;
            TapOn(*engine::TestHost::FindObject(path));
            ASSERT_TRUE(StepUntil([] { return GuideOnTop().pages && PopupManager::GetCurrentPopup()->time > 0.5f && !PopupManager::IsLoading(); }, 300))
                << screen.name << "'s guide button opens no guide; " << Where();
            ReadTheGuide(screen.name);
            ++guidesRead;
            break;
        }
        ASSERT_TRUE(BackHome()) << "no way home from the " << screen.name << "; " << Where();
    }
    EXPECT_GE(guidesRead, 1) << "the story's guide is read";
}

INSTANTIATE_TEST_SUITE_P(Windows, RoadLook, ::testing::Values(Window{1280, 720}, Window{1920, 1080}, Window{2340, 1080}),
                         [](const ::testing::TestParamInfo<Window>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
