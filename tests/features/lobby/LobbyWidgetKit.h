#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/UiTestKit.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "frame/FrameTestKit.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupManager.h"
#include "frame/util/Global.h"
#include "models/account/UserProfile.h"
#include "net/MetaData.h"
#include "net/User.h"
#include <nlohmann/json.hpp>

#include <vector>

#include "engine/core/RectTransform.h"
#include "frame/assets/AssetTestKit.h"
#include "models/events/AllPlayerCoopPointGatheringEvent.h"
#include "models/events/TaskEvent.h"
#include "models/events/TeamCompetitionEvent.h"
#include "models/events/UserTeamCompetitionEvent.h"
#include "models/missions/BattlePass.h"
#include "support/ParsedJson.h"
#include "support/RecordNodes.h"
#include "engine/ui/Image.h"
#include "features/lobby/ControlLobbyContentBase.h"
#include "features/lobby/ControlLobbyEventButtons.h"
#include "features/lobby/ControlLobbyEventGenerator.h"
#include "features/lobby/ControlTaskEventButton.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"

// The game's root on a probe scene, a canvas for the home widgets and a signed-in user.
namespace lobbytest {

inline const engine::DateTime LobbyNow(2025, 5, 5, 12, 0, 0, engine::DateTimeKind::Utc);

template <class T>
inline Tonvale::Collection<T> EventRecords(const std::vector<nlohmann::json>& list) {
    std::vector<T> records;
    for (const auto& node : list) records.emplace_back(tests::ParsedJson(node));
    return std::make_shared<const std::vector<T>>(std::move(records));
}

// A content button with its badge, built as a template so that Awake sees its fields.
template <class T>
T& MakeContent(engine::GameObject& parent, const std::string& name, Tonvale::LobbyContentType type) {
    T* made = nullptr;
    engine::Build(name, [&](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>().SetSizeDelta({120, 120});
        root.AddComponent<engine::Image>();
        made = &root.AddComponent<T>();
        made->ButtonSelf = &root.AddComponent<Tonvale::UI::CButton>();
        made->ContentType = type;
        made->RectAlarm = &uikit::MakeImage(root, "Alarm", {45, 45}, {30, 30}).GetGameObject();
    }, &parent);
    return *made;
}

// The event column with its four button templates, kept under a hidden holder.
inline Tonvale::UI::ControlLobbyEventGenerator& MakeEventColumn(engine::GameObject& canvas) {
    using namespace Tonvale::UI;
    engine::GameObject& templates = uikit::MakeRect(canvas, "Templates", {}, {1, 1});
    templates.SetActive(false);
    ControlLobbyEventGenerator* generator = nullptr;
    engine::Build("Column", [&](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>().SetSizeDelta({140, 600});
        generator = &root.AddComponent<ControlLobbyEventGenerator>();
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
        root.AddComponent<engine::Image>();
        auto& button = root.AddComponent<ControlLobbyBattlePassButton>();
        button.ButtonBattlePass = &root.AddComponent<CButton>();
        button.RectAlarm = &uikit::MakeImage(root, "Alarm", {45, 45}, {24, 24}).GetGameObject();
    }, &templates);
    engine::Build("TeamButton", [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>().SetSizeDelta({120, 120});
        root.AddComponent<engine::Image>();
        auto& button = root.AddComponent<ControlLobbyTeamCompetitionEventButton>();
        button.ButtonSelf = &root.AddComponent<CButton>();
        button.RectAlarm = &uikit::MakeImage(root, "Alarm", {45, 45}, {24, 24}).GetGameObject();
    }, &templates);
    generator->TaskEventButtonTemplate = templates.GetChild(0)->GetComponent<ControlTaskEventButton>();
    generator->AllPlayerCoopEventButtonTemplate = templates.GetChild(1)->GetComponent<ControlLobbyAllPlayerCoopEventButton>();
    generator->BattlePassButtonTemplate = templates.GetChild(2)->GetComponent<ControlLobbyBattlePassButton>();
    generator->TeamCompetitionEventButtonTemplate = templates.GetChild(3)->GetComponent<ControlLobbyTeamCompetitionEventButton>();
    return *generator;
}

class LobbyWidgetTest : public frametest::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        engine::Clock::SetFixed(LobbyNow);
        StartGame();
        SwitchTo<frametest::SceneAlpha>();
        canvas = &uikit::MakeCanvas("HomeCanvas");
        user = std::make_shared<Tonvale::User>(false);
        Tonvale::Global::SetUser(user);
        Tonvale::Global::SetMetaData(std::make_shared<Tonvale::MetaData>());
    }
    void TearDown() override {
        engine::Clock::Reset();
        FrameTest::TearDown();
    }

    void SetProfile(int64_t unreadMails = 0, int64_t unreceivedRewards = 0, const std::string& skin = "") {
        auto profile = std::make_shared<Tonvale::Models::UserProfile>(1, "player", "", "", "", "", skin);
        profile->UnreadMailCount = unreadMails;
        profile->UnreceivedAchievementRewardCount = unreceivedRewards;
        user->SetProfile(profile);
    }

    // Two released task events and one ended, a cooperative event past its close but before its reward
    // end, one not released, the team competition with my team, and one released pass of two.
    void FillEvents() {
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
        user->TeamCompetitionEvent = std::make_shared<Tonvale::Models::TeamCompetitionEvent>(tests::ParsedJson(tests::nodes::TeamCompetitionEvent({})));
        user->UserTeamCompetitionEvent =
            std::make_shared<Tonvale::Models::UserTeamCompetitionEvent>(tests::ParsedJson(tests::nodes::UserTeamCompetitionEvent({})));
        user->BattlePasses = EventRecords<Tonvale::Models::BattlePass>({
            tests::nodes::BattlePass({{"pk", 4}, {"openDate", "2025-05-01T00:00:00Z"}, {"closeDate", "2025-06-01T00:00:00Z"}}),
            tests::nodes::BattlePass({{"pk", 5}}),
        });
    }

    // Localised rows for the test: "key,en\n..." lines without the header.
    static void AddTexts(const std::string& rows) {
        const std::string table = "key,en\n" + rows;
        Tonvale::L::Add({reinterpret_cast<const uint8_t*>(table.data()), table.size()});
    }

    template <class T>
    static T* OpenPopup() {
        return Tonvale::UI::PopupManager::GetPopupFromOpenPopup<T>();
    }
    // Closes the open popup of type T and steps until it has gone.
    template <class T>
    void ClosePopup() {
        T* popup = OpenPopup<T>();
        ASSERT_NE(popup, nullptr);
        popup->Close();
        host.Step(2);
    }

    engine::GameObject* canvas = nullptr;
    std::shared_ptr<Tonvale::User> user;
};

}  // namespace lobbytest
