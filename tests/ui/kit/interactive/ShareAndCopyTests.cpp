/*
 * Drives the share button and the two copy buttons inside a running game and checks what reaches
 * the share sheet, the clipboard, the popups and the log. The fixture installs its doubles and its
 * log sink before the game starts, then builds widgets under the probe scene's canvas. A share
 * runs over several frames, so its tests look at the state just after the tap, step the host until
 * the work ends, and look again. A copy is checked a couple of frames after the tap or call,
 * through the clipboard text and the popup on show.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Logger.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/core/TestHost.h"
#include "frame/FrameTestKit.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/util/Global.h"
#include "net/User.h"
#include "platform/services/DeviceServices.h"
#include "platform/services/FakeClipboard.h"
#include "platform/services/FakeShareSheet.h"
#include "support/TestFolders.h"
#include "ui/kit/interactive/ControlCopyString.h"
#include "ui/kit/interactive/ControlCopyUID.h"
#include "ui/kit/interactive/ControlNativeShare.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/ControlPreventTouch.h"
#include "ui/kit/widgets/TouchManager.h"

using namespace engine;
using Tonvale::UI::ControlCopyString;
using Tonvale::UI::ControlCopyUID;
using Tonvale::UI::ControlNativeShare;
using Tonvale::UI::PopupManager;
using VodiVoza::UI::SceneManager;

namespace {

// The game running on its probe scene, with the share sheet and the clipboard replaced by doubles
// and the log kept.
class ShareAndCopy : public frametest::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        platform::DeviceServices::SetShare(share);
        platform::DeviceServices::SetClipboard(clipboard);
        // Error lines go to errors and those of every other level to lines, so a test can tell a
        // logged failure from a plain report. The lambda holds this, which ties the sink's life to
        // the fixture's.
        Logger::SetSink([this](LogLevel level, std::string_view line) {
            (level == LogLevel::Error ? errors : lines).emplace_back(line);
        });
        StartGame();
        SwitchTo<frametest::SceneAlpha>();
        canvas = TestHost::FindObject("Root/Canvas");
        ASSERT_TRUE(canvas);
    }
    void TearDown() override {
        // The sink writes into this fixture's vectors, so it is detached before the base class
        // tears the game down; lines logged from here on are not collected.
        Logger::SetSink(nullptr);
        FrameTest::TearDown();
    }

    static void SignIn(bool guest) {
        auto user = std::make_shared<Tonvale::User>();
        // Each call makes a new user and replaces the global one, so nothing carries over from an
        // earlier sign-in.
        user->IsGuest = guest;
        Tonvale::Global::SetUser(user);
    }

    // A share button, with a touch blocker of its own, under the canvas.
    ControlNativeShare& MakeShare() {
        // The blocker is kept in a member because tests read its active state after the share has
        // ended. It starts inactive, so finding it active later means the widget turned it on.
        blocker = Build("Blocker", [](GameObject& root) {
            root.AddComponent<RectTransform>();
            root.AddComponent<Tonvale::UI::ControlPreventTouch>();
        }, canvas);
        blocker->SetActive(false);
        Ref<GameObject> object = Build("Share", [this](GameObject& root) {
            auto& rect = root.AddComponent<RectTransform>();
            rect.SetSizeDelta({200, 100});
            root.AddComponent<Tonvale::UI::CImage>();
            auto& share = root.AddComponent<ControlNativeShare>();
            share.CButtonTakeScreenshotAndShare = &root.AddComponent<Tonvale::UI::CButton>();
            share.ControlPreventTouch = blocker->GetComponent<Tonvale::UI::ControlPreventTouch>();
        }, canvas);
        return *object->GetComponent<ControlNativeShare>();
    }

    template <class T>
    T& MakeCopy(const std::string& entry) {
        Ref<GameObject> object = Build("Copy", [&entry](GameObject& root) {
            auto& rect = root.AddComponent<RectTransform>();
            rect.SetSizeDelta({200, 100});
            root.AddComponent<Tonvale::UI::CImage>();
            auto& copy = root.AddComponent<T>();
            // T has to offer ButtonCopy, TextContent and LocalizationEntry; both copy controls
            // fit, so one builder serves them. The text sits on a child object, apart from the
            // button's image.
            copy.ButtonCopy = &root.AddComponent<Tonvale::UI::CButton>();
            copy.TextContent = &GameObject::CreateUI("Text", &root)->AddComponent<Tonvale::UI::CRichText>();
            copy.LocalizationEntry = entry;
        }, canvas);
        return *object->GetComponent<T>();
    }

    static bool TouchEffectsOn() {
        // False means either that there is no manager or that its object is inactive. A test that
        // expects false should therefore first see true, as the share test does before its tap.
        return Tonvale::TouchManager::singleton && Tonvale::TouchManager::singleton->GetGameObject().ActiveSelf();
    }
    static std::string SharedFile() {
        // The path is worked out at each call from the current cache folder, so it follows a later
        // SetDataFolders.
        return (std::filesystem::path(Application::TemporaryCachePath()) / "shared img.png").string();
    }

    // The fixture and DeviceServices hold the same doubles, which is how a test reads the requests
    // the game made.
    std::shared_ptr<platform::FakeShareSheet> share = std::make_shared<platform::FakeShareSheet>();
    std::shared_ptr<platform::FakeClipboard> clipboard = std::make_shared<platform::FakeClipboard>();
    GameObject* canvas = nullptr;
    Ref<GameObject> blocker;
    std::vector<std::string> lines;
    std::vector<std::string> errors;
};

TEST_F(ShareAndCopy, TheShareButtonShowsOnlyForASignedInPlayer) {
    struct Case {
        const char* name;
        bool signedIn;
        bool guest;
        bool shown;
    };
    const Case cases[] = {{"nobody", false, false, false}, {"guest", true, true, false}, {"player", true, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the user left by the row before; without it a "nobody" row placed after another
        // would still find someone signed in.
        Tonvale::Global::SetUser(nullptr);
        if (c.signedIn) SignIn(c.guest);
        // Built after the user is set, because the widget's active state is read straight after
        // its creation.
        ControlNativeShare& widget = MakeShare();
        EXPECT_EQ(ControlNativeShare::CanActivateNativeShare(), c.shown);
        EXPECT_EQ(widget.GetGameObject().ActiveSelf(), c.shown);
        // Removed at once, so that the next row does not build a second object named Share beside
        // this one.
        DestroyImmediate(&widget.GetGameObject());
    }
}

TEST_F(ShareAndCopy, AShareCapturesWithoutOverlaysWritesTheFileAndGivesTouchesBack) {
    SignIn(false);
    MakeShare();
    ASSERT_TRUE(TouchEffectsOn());
    ASSERT_TRUE(host.Tap("Root/Canvas/Share"));
    // While it waits: no touch effects, touches blocked, the spinner up.
    EXPECT_FALSE(TouchEffectsOn());
    EXPECT_TRUE(blocker->ActiveSelf());
    EXPECT_TRUE(SceneManager::IsLoading());
    // The tap alone must not reach the sheet: the picture is taken in later frames, after the
    // touch effects are gone.
    EXPECT_TRUE(share->Requests.empty());

    ASSERT_TRUE(host.StepUntil([this] { return !share->Requests.empty(); }, 60));
    EXPECT_FALSE(SceneManager::IsLoading());
    ASSERT_EQ(share->Requests.size(), 1u);
    EXPECT_EQ(share->Requests[0].FilePath, SharedFile());
    EXPECT_EQ(share->Requests[0].Subject, "Oruna Result");
    EXPECT_TRUE(std::filesystem::file_size(SharedFile()) > 0);
    std::ifstream file(SharedFile(), std::ios::binary);
    // A PNG file starts with one byte outside ASCII and then the letters P, N, G, hence the offset
    // of 1 in the comparison. The zero fill makes a file that is too short fail the check instead
    // of comparing leftover memory.
    char signature[4] = {};
    file.read(signature, 4);
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
    // Given back without waiting for the sheet's answer.
    EXPECT_TRUE(TouchEffectsOn());
    EXPECT_FALSE(blocker->ActiveSelf());

    // A failed share is reported as an ordinary line: it is looked for in lines, while errors must
    // stay empty.
    share->Finish(platform::ShareResult::Failed, "");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Share result: Failed, selected app: "), lines.end());
    EXPECT_TRUE(errors.empty());
}

TEST_F(ShareAndCopy, AFailedCaptureIsLoggedSharesNothingAndStillGivesTouchesBack) {
    SignIn(false);
    // The cache folder is a file: the picture cannot be written.
    const std::string blockedCache = tests::TestFolders::Root() + "/not-a-folder";
    // The temporary stream closes at the end of this statement, so the file exists before its path
    // is used as a folder.
    std::ofstream(blockedCache) << "x";
    Application::SetDataFolders(tests::TestFolders::Persistent(), blockedCache, tests::TestFolders::Content());
    ControlNativeShare& widget = MakeShare();
    // Started directly instead of by a tap, since the test needs a handle to wait on: no request
    // will arrive here to mark the end.
    engine::TaskHandle task = engine::Run(widget.TakeScreenshotAndShare());
    ASSERT_TRUE(host.StepUntil([&] { return task.IsDone(); }, 60));
    EXPECT_TRUE(share->Requests.empty());
    // An assert, because errors.back() below is undefined on an empty vector.
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.back().find("shared img.png"), std::string::npos);
    EXPECT_TRUE(TouchEffectsOn());
    EXPECT_FALSE(blocker->ActiveSelf());
    EXPECT_FALSE(SceneManager::IsLoading());
}

TEST_F(ShareAndCopy, CopyingPutsTheTextOnTheClipboardAndConfirmsIt) {
    auto& copy = MakeCopy<ControlCopyString>("popup.friend.copyroomcode");
    host.Step();
    ASSERT_TRUE(host.Tap("Root/Canvas/Copy"));
    host.Step(2);
    EXPECT_EQ(PopupManager::Count(), 0);  // an empty text: nothing at all
    EXPECT_EQ(clipboard->Text, "");

    copy.SetContent("1234");
    ASSERT_TRUE(host.Tap("Root/Canvas/Copy"));
    host.Step(2);
    EXPECT_EQ(clipboard->Text, "1234");
    ASSERT_EQ(PopupManager::Count(), 1);
    // The cast gives null for any other kind of popup, and the assert then stops the test before
    // the text is read.
    auto* alert = dynamic_cast<Tonvale::UI::PopupAlert*>(PopupManager::GetCurrentPopup());
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->TxtContent->text(), Tonvale::L::Get("popup.friend.copyroomcode"));
}

TEST_F(ShareAndCopy, AUserIdIsCopiedAsDigitsWithTheDefaultConfirmation) {
    auto& copy = MakeCopy<ControlCopyUID>("");
    // The id is a number here and must reach the clipboard as its plain decimal digits, 4051 as
    // "4051". CopyContent is called directly, so no tap is involved.
    copy.SetUID(4051);
    copy.CopyContent();
    host.Step(2);
    EXPECT_EQ(clipboard->Text, "4051");
    auto* alert = dynamic_cast<Tonvale::UI::PopupAlert*>(PopupManager::GetCurrentPopup());
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->TxtContent->text(), Tonvale::L::Get("popup.friend.copyuid"));
}

}  // namespace
