/*
 * Drives the whole lab scene as a player would: choosing a product, previewing its tracks,
 * researching, paying missions, and entering with parameters from elsewhere. Each test opens the
 * lab through the fixture, sets the server's next replies, taps, and waits until the scene has
 * reached the expected state. Replies have to be in place before the tap that sends the request.
 * The scene's fields, the user's profile and the list of sent requests are then compared with what
 * the step should have done.
 */
#include "LabSceneTest.h"

#include "features/lab/ControlRozezuzInfoTutorial.h"
#include "frame/tasks/LoomTask.h"
#include "ui/kit/text/CRichText.h"

namespace {

using namespace labtest;

// One long walk, because each stage needs what the one before left behind: a product must be under
// research before its missions open, and a mission must be paid before the list moves on.
TEST_F(LabScene, AWalkFromTheProductsThroughResearchAndBack) {
    auto* lab = Open();
    ASSERT_TRUE(lab);
    EXPECT_EQ(lab->labState, LabState::SELECT_PRODUCT);
    ASSERT_EQ(lab->productCount, 2);
    EXPECT_TRUE(lab->RectSelectPack->ActiveSelf());
    EXPECT_TRUE(lab->RectNotProgress->ActiveSelf());
    EXPECT_EQ(lab->productItemList[0]->TextTitle->GetText(), "Open Sea");
    EXPECT_TRUE(lab->productItemList[0]->RectAlarm->ActiveSelf()) << "never seen, never researched";

    // Centring the second card makes it the target and remembers its pack.
    lab->ScrollViewProduct->index = 1;
    // The index is set directly, and the scene is given a frame to follow it before the target is
    // checked.
    host.Step();
    EXPECT_EQ(lab->targetProductItem.Get(), lab->productItemList[1].Get());
    EXPECT_EQ(Tonvale::UserConfigs::ZuzuLabLastTargetedPackId.Value(), 4);
    lab->ScrollViewProduct->index = 0;
    // Back on "Open Sea", since the taps that follow are meant for the first card and product 12.
    host.Step();

    // The centred card's tap opens the preview of its pack's tracks and marks the product seen.
    Tap(*lab->productItemList[0]->ButtonSelf);
    EXPECT_TRUE(lab->isShowPreview);
    // Gives the preview time to open; the same wait follows when it closes.
    host.StepSeconds(0.6);
    EXPECT_TRUE(lab->RectPreview->ActiveSelf());
    ASSERT_GE(lab->productPackTrackItems.size(), 2u);
    EXPECT_EQ(lab->productPackTrackItems[0]->TextTitle->GetText(), "Tide");
    EXPECT_EQ(lab->productPackTrackItems[1]->TextTitle->GetText(), "Current");
    // Opening the preview stored the product's key under account 77, which turns its badge off
    // although research hasn't started.
    EXPECT_FALSE(lab->productItemList[0]->RectAlarm->ActiveSelf());
    EXPECT_EQ(Tonvale::UserConfigs::GetData(Tonvale::UserConfigs::LabProductShown, "77"),
              std::optional<std::string>(R"(["pack.sample_open_sea"])"));
    // The close button closes the preview first.
    Tap(*lab->ButtonClose);
    EXPECT_FALSE(lab->isShowPreview);
    host.StepSeconds(0.6);
    EXPECT_FALSE(lab->RectPreview->ActiveSelf());
    // The same button closed only the preview, so the lab is still the current scene.
    EXPECT_EQ(Current<SceneZuzuLab>(), lab);

    // Start research: a question, the begin request, the mission records, the researching panels.
    server.On("POST", "/api/lab/product/12/beginResearch", Reply({{"onResearchLabProductPkOrZero", 12}, {"onResearchLabMissionPkOrZero", 21}}));
    // From now on the server reports mission 21 as payable (state 1) and mission 22 as in progress
    // (state 0).
    LabReply(MissionRecords(1, 0));
    Tap(*lab->ButtonSelectPack);
    Answer(true);
    // Waiting for the panel alone is not enough: the loading cover must be gone too before the
    // next tap.
    ASSERT_TRUE(StepUntil([&] { return lab->RectPackSelected->ActiveSelf() && !lab->ControlLoading->GetGameObject().ActiveSelf(); }));
    EXPECT_TRUE(Sent("POST", "/api/lab/product/12/beginResearch"));
    EXPECT_TRUE(Sent("GET", "/api/lab/userlabmission"));
    EXPECT_EQ(lab->labState, LabState::PRODUCT_SELECTED);
    EXPECT_EQ(user->Profile()->OnResearchLabProductPkOrZero, 12);
    EXPECT_TRUE(lab->RectProgress->ActiveSelf());

    // The missions open on the first one not completed.
    Tap(*lab->ButtonStartPack);
    ASSERT_TRUE(StepUntil([&] { return lab->labState == LabState::MISSION; }));
    host.Step(2);
    EXPECT_TRUE(lab->StepMission->ActiveSelf());
    EXPECT_FALSE(lab->StepPack->ActiveSelf());
    ASSERT_EQ(lab->missionCount, 2);
    // Mission 21 is payable but not completed, so the list opens on it at index 0.
    EXPECT_EQ(lab->ScrollViewMission->index, 0);
    EXPECT_TRUE(lab->ButtonResearchMission->Interactable()) << "mission 0 is REWARD";
    EXPECT_EQ(lab->TextMissionResearchCost->GetText(), "100");
    EXPECT_EQ(lab->TextMissionRemainTime->GetText(), Tonvale::L::Get("scene.rozezuz.labmission.unlimited"));

    // Paying the REWARD mission: the question names the price, then the research request and the alert.
    server.On("POST", "/api/lab/mission/21/research", Reply({{"onResearchLabMissionPkOrZero", 22}}));
    // The next read shows mission 21 completed (state 2). This is what moves the list to mission
    // 22 once the alert is closed.
    LabReply(MissionRecords(2, 0));
    Tap(*lab->ButtonResearchMission);
    // The question is awaited here as well as in Answer, because its text has to be read before
    // the answer closes it.
    ASSERT_TRUE(StepUntil([] { return Top<Tonvale::UI::PopupYesNo>() != nullptr; }, 120));
    EXPECT_NE(Top<Tonvale::UI::PopupYesNo>()->TxtContent->GetText().find("100"), std::string::npos);
    Answer(true);
    ASSERT_TRUE(StepUntil([] { return Top<Tonvale::UI::PopupAlert>() != nullptr; }));
    EXPECT_TRUE(Sent("POST", "/api/lab/mission/21/research"));
    EXPECT_EQ(Top<Tonvale::UI::PopupAlert>()->TxtContent->GetText(), Tonvale::L::Get("scene.rozezuz.labproduct.completeresearch"));
    // One mission of two is paid: the alert does not say what the product's completion panel says.
    const auto* completion = lab->RectCompleteLabProduct->Find("TextTitle")->GetComponent<Tonvale::UI::CRichText>();
    EXPECT_NE(Top<Tonvale::UI::PopupAlert>()->TxtContent->GetText(), Tonvale::L::Get(completion->m_LocalizationEntryKey));
    Tap(*Top<Tonvale::UI::PopupAlert>()->ButtonOk);
    host.Step(3);
    EXPECT_EQ(lab->labState, LabState::MISSION);
    EXPECT_EQ(lab->ScrollViewMission->index, 1) << "the list moves on to the first mission not completed";
    // The research reply named mission 22 as the next one, and the profile has taken it over.
    EXPECT_EQ(user->Profile()->OnResearchLabMissionPkOrZero, 22);
    EXPECT_FALSE(lab->ButtonResearchMission->Interactable()) << "mission 1 is still in progress";

    // Closing the mission view goes back to the researching product view.
    Tap(*lab->ButtonClose);
    host.Step(3);
    EXPECT_EQ(lab->labState, LabState::PRODUCT_SELECTED);
    EXPECT_TRUE(lab->StepPack->ActiveSelf());

    // Cancelling research.
    server.On("POST", "/api/lab/product/12/cancelResearch", Reply({{"onResearchLabProductPkOrZero", 0}, {"onResearchLabMissionPkOrZero", 0}}));
    // Closing the missions left the research running, so it can be cancelled from the product
    // view; the reply's zeros mean that nothing is under research.
    Tap(*lab->ButtonCancelPack);
    Answer(true);
    // The state and the loading cover are awaited together, as after the start of research.
    ASSERT_TRUE(StepUntil([&] { return lab->labState == LabState::SELECT_PRODUCT && !lab->ControlLoading->GetGameObject().ActiveSelf(); }));
    // The product cards fade in again before the panels follow the centred one.
    ASSERT_TRUE(StepUntil([&] { return lab->RectNotProgress->ActiveSelf(); }, 300));
    EXPECT_TRUE(Sent("POST", "/api/lab/product/12/cancelResearch"));
    EXPECT_EQ(user->Profile()->OnResearchLabProductPkOrZero, 0);
    EXPECT_TRUE(lab->RectSelectPack->ActiveSelf());
    EXPECT_TRUE(lab->RectNotProgress->ActiveSelf());
}

// The begin request is answered with status 500. The scene shows an alert, reads the account again
// and stays on product selection.
TEST_F(LabScene, AFailedStartShowsTheServersMessageAndKeepsTheState) {
    auto* lab = Open();
    ASSERT_TRUE(lab);
    server.On("POST", "/api/lab/product/12/beginResearch", Reply(Json::object(), 500));
    Tap(*lab->ButtonSelectPack);
    Answer(true);
    ASSERT_TRUE(StepUntil([] { return Top<Tonvale::UI::PopupAlert>() != nullptr; }));
    // The server may have begun it all the same: the lab takes no tap before the account is read again.
    EXPECT_TRUE(lab->ControlLoading->GetGameObject().ActiveSelf());
    Top<Tonvale::UI::PopupAlert>()->Close();
    // The cover lifts only after the alert is closed and the account has been read, so the request
    // checked next has been sent by then.
    ASSERT_TRUE(StepUntil([&] { return !lab->ControlLoading->GetGameObject().ActiveSelf(); }));
    EXPECT_TRUE(Sent("GET", "/api/initialinfo"));
    EXPECT_EQ(lab->labState, LabState::SELECT_PRODUCT);
    EXPECT_EQ(user->Profile()->OnResearchLabProductPkOrZero, 0);
    // The mission records are asked for only after a successful start.
    EXPECT_FALSE(Sent("GET", "/api/lab/userlabmission"));
}

// The lab can be told which card to centre by the product's name or by its id, and the name
// decides when both are given.
TEST_F(LabScene, TheProductParameterBeatsTheProductId) {
    // "Open Sea" is the second card here.
    LabReply(MissionRecords(-1, -1), 2);
    struct Case {
        const char* name;
        bool product;
        int64_t labProductID;
        int32_t index;
    };
    // With order 2 "Open Sea" sits at index 1, behind product 13 at index 0. In the last case the
    // id 13 alone would mean index 0, so index 1 shows that the name was followed.
    const Case cases[] = {
        {"none", false, 0, 0},
        {"the id alone", false, 12, 1},
        {"both: the name wins", true, 13, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Leaves the lab first, so that each case enters it anew with its own parameters.
        SwitchTo<frametest::SceneAlpha>();
        // Clears the pack remembered by the case before, which could otherwise decide the card.
        Tonvale::UserConfigs::ZuzuLabLastTargetedPackId.SetValue(-1);
        auto bag = VodiVoza::UI::SceneParameters::Create();
        if (c.product) bag->AddData("product", Tonvale::L::Get("labproduct.name.pack.sample_open_sea"));
        if (c.labProductID != 0) bag->AddData("labProductID", c.labProductID);
        auto* lab = Open(bag);
        ASSERT_TRUE(lab);
        EXPECT_EQ(lab->ScrollViewProduct->index, c.index);
        EXPECT_EQ(lab->targetProductItem.Get(), lab->productItemList[static_cast<size_t>(c.index)].Get());
    }
}

// Both cases bring the same track of pack 3 and the same mission records. Only the play type
// differs, so it alone decides between product selection and the missions.
TEST_F(LabScene, ReturningFromACurationPlayDoesNotOpenTheMissions) {
    LabReply(MissionRecords(1, 0));
    const auto track = *user->Tracks->begin();
    struct Case {
        Tonvale::Models::PlayType playType;
        LabState state;
    };
    const Case cases[] = {
        {Tonvale::Models::PlayType::ROZEZUZ_CURATION, LabState::SELECT_PRODUCT},
        {Tonvale::Models::PlayType::ROZEZUZ_FREE_PLAY, LabState::MISSION},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.playType));
        SwitchTo<frametest::SceneAlpha>();
        auto bag = VodiVoza::UI::SceneParameters::Create();
        bag->AddData("track", track);
        bag->AddData("playType", c.playType);
        auto* lab = Open(bag);
        ASSERT_TRUE(lab);
        EXPECT_EQ(lab->labState, c.state);
        // The mission panel must agree with the state: on in MISSION, off otherwise.
        EXPECT_EQ(lab->StepMission->ActiveSelf(), c.state == LabState::MISSION);
    }
}

// The explanation runs as a task while the test steps frames and presses its next button until the
// task reports its end.
TEST_F(LabScene, TheInfoButtonDimsTheScreenForItsExplanationAndLiftsTheDimAfter) {
    auto* lab = Open();
    ASSERT_TRUE(lab);
    Tonvale::UI::ControlEventPopup& spotlight = *PopupManager::GetEventPopup();
    // Both layers are switched off beforehand, so finding them on afterwards proves that the
    // explanation turned them on.
    spotlight.SetImageBG(false);
    spotlight.SetPreventTouch(false);
    bool done = false;
    VodiVoza::LoomTask::RunTask(frametest::Flagging(lab->ClickButtonInfoTutorial(), &done), VodiVoza::LoomTaskLevel::LEVEL_0);
    // The explanation waits at each step for its next button.
    for (int press = 0; press < 8 && !done; ++press) {
        // The wait also ends on done, because the last press may finish the task with no further
        // button to show.
        ASSERT_TRUE(StepUntil([&] { return done || lab->InfoTutorial->ButtonNext->GetGameObject().ActiveInHierarchy(); }, 900));
        if (!done) lab->InfoTutorial->ButtonNext->onClick.Invoke();
        host.Step();
    }
    ASSERT_TRUE(StepUntil([&] { return done; }, 60));
    EXPECT_TRUE(spotlight.ImageBG->GetGameObject().ActiveSelf()) << "the explanation ran over the dim layer";
    EXPECT_TRUE(spotlight.ImagePreventTouch->GetGameObject().ActiveSelf()) << "and the touch blocker";
    // The two layers keep their own active flags. The dim is lifted by switching off the popup
    // object that holds them.
    EXPECT_FALSE(spotlight.GetGameObject().ActiveSelf()) << "which is lifted once it ends";
}

// Checks the finished picture as well as the fields, so the entry animations must be over before
// the screenshot is taken.
TEST_F(LabScene, TheProductView) {
    auto* lab = Open();
    ASSERT_TRUE(lab);
    host.StepSeconds(0.5);
    // The doctor has faded in from transparent, slid in to where the template put her.
    auto* doctor = dynamic_cast<Tonvale::UI::ControlCharacterBase*>(lab->ControlCharacterDoctorZuzu.Get());
    ASSERT_TRUE(doctor);
    EXPECT_EQ(doctor->CharacterKey, "character.zuzu");
    EXPECT_FLOAT_EQ(doctor->GetCharacterColor().a, 1.0f);
    auto shot = Capture("lab-product-view.png");
    ASSERT_TRUE(shot);
    // The centred card's badge is the theme's danger colour.
    const engine::Rect badge = engine::TestHost::ScreenRect(*lab->productItemList[0]->RectAlarm);
    const engine::Color colour =
        shot->GetPixel(static_cast<int32_t>(badge.x + badge.width / 2), static_cast<int32_t>(badge.y + badge.height / 2));
    // Only the red part is compared, within 0.08, which leaves room for blending and rounding in
    // the picture.
    EXPECT_NEAR(colour.r, Tonvale::UI::Palette::Danger.r, 0.08f);
    Tap(*lab->productItemList[0]->ButtonSelf);
    host.StepSeconds(0.6);
    // The preview's picture is only checked to have been written and loaded again; its pixels
    // aren't compared.
    ASSERT_TRUE(Capture("lab-product-preview.png"));
}

}  // namespace
