/*
 * Supplies the shared ground for lobby widget tests: a fixed clock, a signed-in user with sample
 * events, and an event column wired to button templates. SetUp creates the canvas and user that
 * the other helpers work on, so they can be used only after it. SetProfile and FillEvents change
 * that same user, and have to run before the widgets under test read it.
 */
#include "features/lobby/LobbyWidgetKit.h"

namespace lobbytest {

// Builds the column and one template for each kind of button, then hands the templates to the
// generator. No buttons are created here; the caller starts SetupAsync for that. The returned
// reference lives on the Column object under the canvas and lasts no longer than it does.
Tonvale::UI::ControlLobbyEventGenerator& MakeEventColumn(engine::GameObject& canvas) {
    using namespace Tonvale::UI;
    engine::GameObject& templates = uikit::MakeRect(canvas, "Templates", {}, {1, 1});
    // Turning the holder off keeps the templates themselves out of the picture, without touching
    // their own active flags.
    templates.SetActive(false);
    ControlLobbyEventGenerator* generator = nullptr;
    engine::Build("Column", [&](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>().SetSizeDelta({140, 600});
        generator = &root.AddComponent<ControlLobbyEventGenerator>();
        // The column is its own parent for buttons, so tests find them as its direct children.
        generator->RectParent = &root;
    }, &canvas);
    engine::Build("TaskEventButton", [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>().SetSizeDelta({120, 120});
        auto& button = root.AddComponent<ControlTaskEventButton>();
        button.ButtonSelf = &root.AddComponent<CButton>();
        button.ImageMain = &uikit::MakeRect(root, "ImageMain", {}, {100, 100}).AddComponent<CImage>();
        button.ImageTime = &uikit::MakeRect(root, "ImageTime", {40, -40}, {30, 30}).AddComponent<CImage>();
    }, &templates);
    engine::Build("CoopButton", [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>().SetSizeDelta({120, 120});
        auto& button = root.AddComponent<ControlLobbyAllPlayerCoopEventButton>();
        button.ButtonSelf = &root.AddComponent<CButton>();
        button.ImageEvent = &uikit::MakeRect(root, "ImageEvent", {}, {100, 100}).AddComponent<CImage>();
        button.RectPointBonus2x = &uikit::MakeImage(root, "PointBonus2x", {40, 40}, {30, 30}).GetGameObject();
    }, &templates);
    engine::Build("BattlePassButton", [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>().SetSizeDelta({120, 120});
        // The pass and team templates carry an Image on the root, which is what the screenshot
        // test tints. The task and cooperative ones keep theirs on a child.
        root.AddComponent<engine::Image>();
        auto& button = root.AddComponent<ControlLobbyBattlePassButton>();
        button.ButtonBattlePass = &root.AddComponent<CButton>();
        // Centred at 45 and 24 wide, the badge spans 33 to 57, just inside the button's edge at
        // 60.
        button.RectAlarm = &uikit::MakeImage(root, "Alarm", {45, 45}, {24, 24}).GetGameObject();
    }, &templates);
    engine::Build("TeamButton", [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>().SetSizeDelta({120, 120});
        root.AddComponent<engine::Image>();
        auto& button = root.AddComponent<ControlLobbyTeamCompetitionEventButton>();
        button.ButtonSelf = &root.AddComponent<CButton>();
        button.RectAlarm = &uikit::MakeImage(root, "Alarm", {45, 45}, {24, 24}).GetGameObject();
    }, &templates);
    // The indices follow the order of the Build calls above: task, cooperative, pass, team. Adding
    // or moving a template means renumbering these lines, or GetComponent looks for the wrong
    // type.
    generator->TaskEventButtonTemplate = templates.GetChild(0)->GetComponent<ControlTaskEventButton>();
    generator->AllPlayerCoopEventButtonTemplate = templates.GetChild(1)->GetComponent<ControlLobbyAllPlayerCoopEventButton>();
    generator->BattlePassButtonTemplate = templates.GetChild(2)->GetComponent<ControlLobbyBattlePassButton>();
    generator->TeamCompetitionEventButtonTemplate = templates.GetChild(3)->GetComponent<ControlLobbyTeamCompetitionEventButton>();
    return *generator;
}

void LobbyWidgetTest::SetUp() {
    FrameTest::SetUp();
    // The events in FillEvents have absolute dates, so the clock is pinned to keep the set of open
    // ones the same on every run.
    engine::Clock::SetFixed(LobbyNow);
    StartGame();
    SwitchTo<frametest::SceneAlpha>();
    canvas = &uikit::MakeCanvas("HomeCanvas");
    user = std::make_shared<Tonvale::User>(false);
    // The fixture keeps its own pointer to the user it registers, so tests can go on filling it
    // afterwards.
    Tonvale::Global::SetUser(user);
    Tonvale::Global::SetMetaData(std::make_shared<Tonvale::MetaData>());
}
void LobbyWidgetTest::TearDown() {
    // Without this the pinned time would carry over into later tests in the same process.
    engine::Clock::Reset();
    FrameTest::TearDown();
}

// Replaces the whole profile, so a second call also drops the counts and skin set by the first.
void LobbyWidgetTest::SetProfile(int64_t unreadMails, int64_t unreceivedRewards, const std::string& skin) {
    auto profile = std::make_shared<Tonvale::Models::UserProfile>(1, "player", "", "", "", "", skin);
    profile->UnreadMailCount = unreadMails;
    profile->UnreceivedAchievementRewardCount = unreceivedRewards;
    user->SetProfile(profile);
}

void LobbyWidgetTest::FillEvents() {
    // The sprite key is a fixed prefix plus the event's gaugeItemKey. There is none for gauge.old,
    // whose event ends before the other two start; a test that shows it must store that sprite
    // too.
    for (const char* key : {"taskevent_itemicon_gauge.one", "taskevent_itemicon_gauge.two"}) assettest::StoreAddressableSprite(key);
    user->TaskEvents = EventRecords<Tonvale::Models::TaskEvent>({
        tests::nodes::TaskEvent({{"pk", 1}, {"gaugeItemKey", "gauge.one"}, {"startDate", "2025-05-01T00:00:00Z"}, {"endDate", "2025-05-30T00:00:00Z"}}),
        tests::nodes::TaskEvent({{"pk", 2}, {"gaugeItemKey", "gauge.old"}, {"startDate", "2025-04-01T00:00:00Z"}, {"endDate", "2025-04-30T00:00:00Z"}}),
        tests::nodes::TaskEvent({{"pk", 3}, {"gaugeItemKey", "gauge.two"}, {"startDate", "2025-05-01T00:00:00Z"}, {"endDate", "2025-05-06T00:00:00Z"}}),
    });
    user->AllPlayerCoopPointGatheringEvents = EventRecords<Tonvale::Models::AllPlayerCoopPointGatheringEvent>({
        tests::nodes::AllPlayerCoopPointGatheringEvent({{"pk", 8}, {"endDate", "2025-05-04T00:00:00Z"}}),
        tests::nodes::AllPlayerCoopPointGatheringEvent({{"pk", 9}, {"state", 0}}),
    });
    // The empty list overrides nothing, so the record keeps the defaults of the node helper.
    user->TeamCompetitionEvent = std::make_shared<Tonvale::Models::TeamCompetitionEvent>(tests::ParsedJson(tests::nodes::TeamCompetitionEvent({})));
    user->UserTeamCompetitionEvent =
        std::make_shared<Tonvale::Models::UserTeamCompetitionEvent>(tests::ParsedJson(tests::nodes::UserTeamCompetitionEvent({})));
    user->BattlePasses = EventRecords<Tonvale::Models::BattlePass>({
        tests::nodes::BattlePass({{"pk", 4}, {"openDate", "2025-05-01T00:00:00Z"}, {"closeDate", "2025-06-01T00:00:00Z"}}),
        tests::nodes::BattlePass({{"pk", 5}}),
    });
}

// Rows come without a header, as the key and English columns are named here. Passing "a,Hello\n"
// gives a table of 7 + 8 = 15 bytes.
void LobbyWidgetTest::AddTexts(const std::string& rows) {
    const std::string table = "key,en\n" + rows;
    // Only a pointer and a length are passed, so the text is held in a named local that outlives
    // the call.
    Tonvale::L::Add({reinterpret_cast<const uint8_t*>(table.data()), table.size()});
}

}  // namespace lobbytest
