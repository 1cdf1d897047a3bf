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
Tonvale::UI::ControlLobbyEventGenerator& MakeEventColumn(engine::GameObject& canvas);

class LobbyWidgetTest : public frametest::FrameTest {
protected:
    void SetUp() override;
    void TearDown() override;

    void SetProfile(int64_t unreadMails = 0, int64_t unreceivedRewards = 0, const std::string& skin = "");

    // Two released task events and one ended, a cooperative event past its close but before its reward
    // end, one not released, the team competition with my team, and one released pass of two.
    void FillEvents();

    // Localised rows for the test: "key,en\n..." lines without the header.
    static void AddTexts(const std::string& rows);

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
