/*
 * Exercises the artist editing panel through its widgets and tasks, with a loopback server
 * answering for three artists. Opening the panel loads the list, which selects the first row and
 * looks that artist up; the tests start from that state. From there they select, rename, search,
 * add and upload, and check the requests sent, the widgets and the log. Most actions finish some
 * frames later, so a test steps the host until a condition holds before it judges the result.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/TestHost.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "features/developer/editor/ControlArtistManager.h"
#include "features/developer/editor/EditorLists.h"
#include "features/developer/editor/EditorTemplates.h"
#include "frame/popups/PopupInput.h"
#include "frame/popups/PopupInputString.h"
#include "frame/popups/PopupManager.h"
#include "frame/tasks/LoomTask.h"
#include "net/ApiTestKit.h"
#include "platform/Bytes.h"
#include "platform/Files.h"
#include "support/TestFolders.h"
#include "ui/kit/widgets/CButton.h"

namespace {

using namespace Tonvale::UI;
using nlohmann::json;

// Used for the list and for the single lookup alike, so both replies have the same record shape.
json Artist(int pk, const char* name) { return {{"pk", pk}, {"name", name}}; }

// The artist panel on a scene, over a server with three artists.
class ArtistManager : public apitest::ApiTest {
protected:
    // Templates must be registered before the panel is instantiated, and the replies scripted
    // before that too, since opening the panel already sends requests.
    void SetUp() override {
        ApiTest::SetUp();
        RegisterEditorTemplates(engine::TemplateRegistry::Main());
        StartGame();
        SignedInUser();
        // The names are chosen for the search test: "Aria" and "aria low" differ in case, and "Bo
        // Dee" contains two spaces in a row.
        server.On("GET", "/api/artist", apitest::Reply({{"artists", {Artist(1, "Aria"), Artist(2, "Bo  Dee"), Artist(3, "aria low")}}}));
        for (int pk : {1, 2, 3})
            server.On("GET", "/api/artist/" + std::to_string(pk),
                      apitest::Reply({{"artist", Artist(pk, pk == 1 ? "Aria" : pk == 2 ? "Bo  Dee" : "aria low")}}));
        SwitchTo<frametest::SceneAlpha>();
        engine::GameObject& scene = Current<frametest::SceneAlpha>()->GetGameObject();
        panel = engine::TemplateRegistry::Main().Instantiate(kArtistManagerTemplate, &scene);
        ASSERT_TRUE(panel);
        manager = panel->GetComponent<ControlArtistManager>();
        ASSERT_NE(manager, nullptr);
        // Opening the panel loads the list, which selects its first row and looks that artist up.
        ASSERT_TRUE(StepUntil([this] { return manager->selectedArtist.Value().has_value(); }));
    }
    // Matches the whole path, so counting "/api/artist" leaves out "/api/artist/1" and
    // "/api/artist/create".
    int Requests(const std::string& method, const std::string& path) const {
        int count = 0;
        for (const auto& request : server.Requests()) count += request.Method == method && request.Path == path ? 1 : 0;
        return count;
    }
    // The list may hold inactive rows, so what counts as shown is decided by the row's active
    // state. Names come back in list order.
    std::vector<std::string> ShownNames() const {
        std::vector<std::string> names;
        for (const auto& row : manager->CtrArtistList->items)
            if (row->GetGameObject().ActiveInHierarchy()) names.push_back(row->TextName->GetText());
        return names;
    }

    engine::Ref<engine::GameObject> panel;
    ControlArtistManager* manager = nullptr;
};

TEST_F(ArtistManager, TheSelectedArtistFillsTheDetailAndEditingTheNameBackDisablesSave) {
    EXPECT_TRUE(manager->ArtistInfo->ActiveSelf());
    EXPECT_EQ(manager->TextName->GetText(), "Aria");
    EXPECT_EQ(manager->TextID->GetText(), "1");
    EXPECT_EQ(manager->InputName->GetText(), "Aria");
    // Save follows the difference between the typed name and the loaded one, so typing the old
    // name back turns it off again.
    EXPECT_FALSE(manager->BtnSave->Interactable());
    manager->InputName->SetText("aria");  // the check is case-sensitive
    EXPECT_TRUE(manager->BtnSave->Interactable());
    manager->InputName->SetText("Aria");
    EXPECT_FALSE(manager->BtnSave->Interactable());

    // Turning the row's toggle on selects it and starts a lookup. The detail changes when the
    // reply arrives, hence the wait for the new id.
    manager->CtrArtistList->items[1]->Toggle()->SetIsOn(true);
    ASSERT_TRUE(StepUntil([this] { return manager->TextID->GetText() == "2"; }));
    EXPECT_EQ(manager->InputName->GetText(), "Bo  Dee");
}

TEST_F(ArtistManager, SavingSendsTheNewNameAndNothingWithoutAChangeOrASelection) {
    server.On("POST", "/api/artist/update/1", apitest::Reply(json::object()));
    // The task ends normally here, with just a log line to show for it. The count of exactly one
    // further down proves that this call sent nothing.
    ASSERT_TRUE(RunTask(manager->ModArtist()));  // no change
    EXPECT_NE(log.find("수정사항이 없어 저장하지 않았습니다."), std::string::npos);
    manager->InputName->SetText("Aria Nova");
    ASSERT_TRUE(RunTask(manager->ModArtist()));
    ASSERT_EQ(Requests("POST", "/api/artist/update/1"), 1);
    for (const auto& request : server.Requests())
        if (request.Path == "/api/artist/update/1") {
            // Compared as raw text, so the key names, their order and the number form of the id
            // are all fixed.
            EXPECT_EQ(request.Body, R"({"ArtistID":1,"Name":"Aria Nova"})");
        }
    // The list is loaded again, and its row turned on again loads that artist afresh.
    EXPECT_EQ(server.Requests().back().Path, "/api/artist");
    ASSERT_TRUE(StepUntil([this] { return server.Requests().back().Path == "/api/artist/1"; }));

    // Clearing the selection is enough to hide the detail; no request or reply is involved.
    manager->selectedArtist.SetValue(std::nullopt);
    EXPECT_FALSE(manager->ArtistInfo->ActiveSelf());
    // A typed name makes sure that the missing selection, and not a missing change, is what stops
    // the save.
    manager->InputName->SetText("Someone");
    // The earlier save would otherwise still be counted below.
    server.ClearRequests();
    ASSERT_TRUE(RunTask(manager->ModArtist()));
    EXPECT_EQ(Requests("POST", "/api/artist/update/1"), 0);
    EXPECT_NE(log.find("선택된 아티스트가 없어 수정하지 않았습니다."), std::string::npos);
}

TEST_F(ArtistManager, AFailedLookupHidesTheDetailShownBefore) {
    ASSERT_TRUE(manager->ArtistInfo->ActiveSelf());
    // Replaces the good reply from SetUp for the second artist alone, so the first one's detail is
    // on show when the lookup fails.
    server.On("GET", "/api/artist/2", apitest::Reply(json::object(), 500));
    manager->CtrArtistList->items[1]->Toggle()->SetIsOn(true);
    // The failure clears the selection, and that in turn hides the detail; the old artist must not
    // remain on display.
    ASSERT_TRUE(StepUntil([this] { return !manager->selectedArtist.Value().has_value(); }));
    EXPECT_FALSE(manager->ArtistInfo->ActiveSelf());
    EXPECT_NE(log.find("아티스트 정보를 조회하는데 실패했습니다."), std::string::npos);
}

// The text is used as typed, without trimming and with case respected. Two spaces match just "Bo
// Dee", as "aria low" has a single one, and "aria" doesn't match "Aria".
TEST_F(ArtistManager, ASearchOfBlanksFiltersByBlanksAndAnEmptyOneShowsAll) {
    struct Case {
        const char* text;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {"  ", {"Bo  Dee"}},
        {"aria", {"aria low"}},
        {"", {"Aria", "Bo  Dee", "aria low"}},
    };
    std::vector<std::string> before = ShownNames();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.text + "'");
        manager->InputSearch->SetText(c.text);
        // The filter runs with a delay after typing: after 0.5 seconds the old rows must still be
        // there, and at 1.2 seconds in total the new ones. A delay outside that span fails the
        // test.
        host.StepSeconds(0.5);
        EXPECT_EQ(ShownNames(), before);  // not yet
        host.StepSeconds(0.7);
        EXPECT_EQ(ShownNames(), c.shown);
        // The next case starts from these rows, which is what its "not yet" check expects.
        before = c.shown;
    }
}

// The panel's group stops taking input when the add begins and is released when the whole flow is
// over, including the closing alert.
TEST_F(ArtistManager, AddingLocksThePanelUntilItEndsAndRefreshesTheList) {
    server.On("POST", "/api/artist/create", apitest::Reply(json::object()));
    engine::CanvasGroup* group = panel->GetComponent<engine::CanvasGroup>();
    host.Step();
    EXPECT_TRUE(group->interactable);
    manager->BtnAdd->onClick.Invoke();
    PopupInput* input = nullptr;
    // The condition also stores the popup it finds, so the pointer is set once the wait succeeds.
    ASSERT_TRUE(StepUntil([&] { return (input = dynamic_cast<PopupInput*>(PopupManager::GetCurrentPopup())) != nullptr; }));
    host.Step(2);
    EXPECT_FALSE(group->interactable);
    input->InputFieldText->SetText("Cielo");
    input->ButtonYes->onClick.Invoke();
    ASSERT_TRUE(StepUntil([this] { return Requests("POST", "/api/artist/create") == 1; }));
    EXPECT_EQ(server.LastRequest().Field("name"), "Cielo");
    // The first of the two is from opening the panel, the second is the refresh after the add.
    ASSERT_TRUE(StepUntil([this] { return Requests("GET", "/api/artist") == 2; }));
    // The alert stays until it is answered; then the panel takes input again.
    ASSERT_TRUE(StepUntil([] { return PopupManager::GetCurrentPopup() != nullptr; }));
    PopupManager::GetCurrentPopup()->Close();
    ASSERT_TRUE(StepUntil([&] { return group->interactable; }));
}

TEST_F(ArtistManager, ACancelledAddSendsNothing) {
    manager->BtnAdd->onClick.Invoke();
    PopupInput* input = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (input = dynamic_cast<PopupInput*>(PopupManager::GetCurrentPopup())) != nullptr; }));
    host.Step(2);
    input->ButtonNo->onClick.Invoke();
    // Waiting for the log line shows that the flow has ended; a count of zero taken earlier could
    // just mean that the request had not gone out yet.
    ASSERT_TRUE(StepUntil([this] { return log.find("아티스트 추가를 취소했습니다.") != std::string::npos; }));
    EXPECT_EQ(Requests("POST", "/api/artist/create"), 0);
}

// Three answers to the prompt: an empty path counts as cancelling, a path without a file fails
// before anything is sent, and a real file is uploaded as the part named "data".
TEST_F(ArtistManager, TheBundleUploadTakesATypedPath) {
    const std::string bundle = tests::TestFolders::Root() + "/ui_android.bundle";
    ASSERT_TRUE(platform::Files::WriteAllBytes(bundle, platform::AsBytes("bundle bytes")).IsOk());
    // The route ends in the file's own name, taken from the typed path.
    server.On("POST", "/api/file/asset/bundle/Android/ui_android.bundle", apitest::Reply(json::object()));
    // An ASSERT that fails in here leaves the lambda and not the test. The final wait for the
    // prompt to close lets the next call open a new one.
    const auto uploadWith = [&](const std::string& path) {
        manager->ButtonUploadAOS->onClick.Invoke();
        PopupInputString* prompt = nullptr;
        ASSERT_TRUE(StepUntil([&] { return (prompt = dynamic_cast<PopupInputString*>(PopupManager::GetCurrentPopup())) != nullptr; }));
        host.Step(2);
        prompt->TextInputField->SetText(path);
        prompt->ButtonOK->onClick.Invoke();
        ASSERT_TRUE(StepUntil([] { return PopupManager::GetCurrentPopup() == nullptr; }));
    };

    uploadWith("");
    ASSERT_TRUE(StepUntil([this] { return log.find("파일 선택을 취소했습니다.") != std::string::npos; }));

    uploadWith(tests::TestFolders::Root() + "/missing.bundle");
    ASSERT_TRUE(StepUntil([this] { return log.find("업로드 실패") != std::string::npos; }));
    // The total equals the list and first-artist lookups made on opening, so no other request
    // exists.
    EXPECT_EQ(server.RequestCount(), Requests("GET", "/api/artist") + Requests("GET", "/api/artist/1"));  // nothing was sent

    uploadWith(bundle);
    ASSERT_TRUE(StepUntil([this] { return log.find("업로드 성공") != std::string::npos; }));
    EXPECT_NE(log.find("ui_android.bundle"), std::string::npos);
    ASSERT_NE(server.LastRequest().Part("data"), nullptr);
    EXPECT_EQ(server.LastRequest().Part("data")->Data, "bundle bytes");
}

}  // namespace

namespace {

TEST_F(ArtistManager, ThePanel) {
    // A changed name puts the panel in its edited state for the picture, with Save enabled.
    manager->InputName->SetText("Aria Nova");
    host.Step(3);
    const std::string path = tests::TestFolders::Root() + "/editor-artist-manager.png";
    ASSERT_TRUE(engine::ScreenCapture::CaptureScreenshot(path));
    // When the variable is set, a second copy goes to that folder for keeping; its outcome doesn't
    // affect the test.
    if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR"))
        engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/editor-artist-manager.png");
}

}  // namespace
