// The back key on every popup the game registers: each template is put on top of the popup stack of the
// running game and the back key pressed once. The popup must answer it, by closing (at once or after its
// closing clip) or by opening its question over itself, unless it is one of the popups that only their own
// buttons close; and a popup listed as such must stay.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/TestHost.h"
#include "frame/FrameTestKit.h"
#include "frame/popups/Popup.h"
#include "frame/popups/PopupManager.h"
#include "frame/routes/GameTemplates.h"
#include "features/lobby/signin/PopupLogin2.h"

namespace {

using Tonvale::UI::Popup;
using Tonvale::UI::PopupManager;

constexpr std::string_view kPopupPrefix = "prefab/popup/POPUP.";

// The popups that the back key leaves open: only their own buttons close them, or they must not be skipped.
const std::set<std::string, std::less<>>& LeftOpenByTheBackKey() {
    static const std::set<std::string, std::less<>> names = {
        // The sign-in's steps, first opened: they must not be skipped.
        "login2", "emailVerification2",
        // Choosers and flows that end by their own buttons.
        "astralBoost", "slotMachine", "buyVeziraDovova", "playListFingerMode", "reziAlbumPlayOption", "albumMapNotOwn",
        "darkMoonRerunShop", "playSkinPartsSetting", "playCustomize", "previewCharacter", "previewTrack", "obtainSticker",
        "specialCharacterOpen", "zovePartTrack", "communityMailDetail", "performerLevel", "battlePass",
        // The shop, its tabs and its single-track page; the friends popup.
        "shopManager", "friend", "currencyShop", "energyShop", "musicPackShop", "tradeShop", "singleTrackShop",
        // The friend rooms: leaving one goes through its own question.
        "playWithFriendJoinRoom", "playWithFriendRoom",
        // The events' pages.
        "allPlayerCoopPointGatheringEvent", "taskEvent", "teamCompetitionEvent", "teamCompetitionEventSelectTeam",
        "competitionTeamBonusTracks", "competitionTeamRanking", "competitionTeamRewardSimple",
    };
    return names;
}

// The popups that answer the back key once their opening has run (a clip, their rows, the story's first
// line), which this test does not give them; their own tests press it on an opened one.
const std::set<std::string, std::less<>>& AnswersOnceOpened() {
    static const std::set<std::string, std::less<>> names = {
        "charming", "noteSkin", "noteSpeed2", "patternModeSelect", "restrictionModeSelect", "showAllItems", "story2",
    };
    return names;
}

class PopupBackKey : public frametest::FrameTest {};

TEST_F(PopupBackKey, EveryPopupAnswersTheBackKeyOrIsOneOfThoseOnlyTheirButtonsClose) {
    engine::GameObject& root = StartGame();
    (void)root;
    PopupManager* manager = PopupManager::Instance();
    ASSERT_TRUE(manager);
    // The title opens its login popup over everything once: it is let open first, then taken down.
    host.StepUntil([] { return PopupManager::IsPopupOpend<Tonvale::UI::PopupLogin2>(); }, 600);
    PopupManager::CloseAllPopup();
    host.Step(2);

    std::vector<std::string> silent, closedButListed;
    size_t tried = 0;
    for (const std::string& key : engine::TemplateRegistry::Main().Keys()) {
        if (!key.starts_with(kPopupPrefix)) continue;
        const std::string name = key.substr(kPopupPrefix.size());
        if (AnswersOnceOpened().contains(name)) continue;
        engine::Ref<engine::GameObject> built = engine::TemplateRegistry::Main().Instantiate(key, &manager->GetGameObject());
        ASSERT_TRUE(built) << key;
        engine::Ref<Popup> popup(built->GetComponent<Popup>());
        ASSERT_TRUE(popup) << key << " holds no popup";
        manager->popups.emplace_back(popup);
        // Its first frames, and past the second some back buttons wait for.
        host.StepSeconds(1.2);
        ASSERT_EQ(PopupManager::GetCurrentPopup(), popup.Get()) << key << " is on top";
        ++tried;
        host.TapKey(engine::KeyCode::Escape);
        // Closed, or a question of its own over it (the title's login popup, which may open over anything
        // the first time round, is none).
        const bool answered = host.StepUntil([&] {
            if (!popup || std::ranges::find(manager->popups, popup) == manager->popups.end()) return true;
            const Popup* top = PopupManager::GetCurrentPopup();
            return top != popup.Get() && !dynamic_cast<const Tonvale::UI::PopupLogin2*>(top);
        }, 300);
        const bool listed = LeftOpenByTheBackKey().contains(name);
        if (!answered && !listed) silent.push_back(name);
        if (answered && listed) closedButListed.push_back(name);
        // Whatever stayed or opened is taken down before the next.
        PopupManager::CloseAllPopup();
        host.Step(2);
        if (built) engine::DestroyImmediate(built.Get());
        manager->popups.clear();
        host.Step(1);
    }
    EXPECT_GT(tried, 100u) << "the registry holds the game's popups";
    std::ostringstream list;
    for (const std::string& name : silent) list << "\n  " << name;
    EXPECT_TRUE(silent.empty()) << "popups the back key does nothing on:" << list.str();
    std::ostringstream closed;
    for (const std::string& name : closedButListed) closed << "\n  " << name;
    EXPECT_TRUE(closedButListed.empty()) << "popups listed as left open that the back key closes:" << closed.str();
}

}  // namespace
