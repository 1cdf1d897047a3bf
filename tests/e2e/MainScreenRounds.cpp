/*
 * Drives the running game by taps and back keys and reports each outcome as a string, empty for
 * success and otherwise the step that failed. The sign-in methods bring a new account to the ready
 * home, where HomeReady must hold before Visit is called. Visit finds a screen's button through
 * its MainScreen entry, taps it, waits in Settle, and hands over to Leave, which brings HomeReady
 * back for the next visit. Waiting goes through StepUntil with a step limit, so a stuck game ends
 * in a message from Where rather than a hang.
 */
#include "e2e/MainScreenRounds.h"

#include <algorithm>

#include "engine/base/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestHost.h"
#include "engine/core/World.h"
#include "engine/render/Texture.h"
#include "features/events/PopupAllPlayerCoopPointGatheringEvent.h"
#include "features/lobby/ControlLobbyContents.h"
#include "features/lobby/ControlLobbyEventButtons.h"
#include "features/lobby/SceneLobby.h"
#include "features/lobby/signin/SceneLogin2.h"
#include "features/shop/PopupShopManager.h"
#include "features/social/PopupFriend.h"
#include "frame/popups/Popup.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/settings/UserConfigs.h"
#include "platform/net/HttpClient.h"
#include "ui/kit/widgets/CButton.h"

namespace e2e {

using Tonvale::UI::PopupManager;
using Tonvale::UI::SceneLobby;

namespace {

// Taking a pointer to member lets one template serve lobby controls of different types. The
// control is looked up at each call, so the list can be built before the lobby exists; a missing
// control or button gives null.
template <class Content>
std::function<const engine::GameObject*(SceneLobby&)> ButtonOf(engine::Ref<Content> SceneLobby::*content) {
    return [content](SceneLobby& home) -> const engine::GameObject* {
        const auto& control = home.*content;
        return control && control->ButtonSelf ? &control->ButtonSelf->GetGameObject() : nullptr;
    };
}

}  // namespace

// A null popup is allowed: each dynamic_cast then yields null and the result is null, which Leave
// relies on when only a scene is open. Callers take null as the cue to press Escape.
const engine::GameObject* OwnCloseButton(Tonvale::UI::Popup* popup) {
    if (auto* coop = dynamic_cast<Tonvale::UI::PopupAllPlayerCoopPointGatheringEvent*>(popup); coop && coop->ButtonClose)
        return &coop->ButtonClose->GetGameObject();
    if (auto* shop = dynamic_cast<Tonvale::UI::PopupShopManager*>(popup); shop && shop->ButtonBack) return &shop->ButtonBack->GetGameObject();
    if (auto* friends = dynamic_cast<Tonvale::UI::PopupFriend*>(popup); friends && friends->ButtonBack)
        return &friends->ButtonBack->GetGameObject();
    return nullptr;
}

LiveCounts CountLive() {
    // Filled by position, so these calls must keep the order of LiveCounts's fields, or Describe
    // would print numbers under the wrong names.
    return {engine::Content::LoadedAssetCount(), engine::World::ComponentCount(), engine::Texture::LiveCount(),
            engine::Texture::LiveBytes()};
}

std::string Describe(const LiveCounts& counts) {
    return std::to_string(counts.assets) + " content objects, " + std::to_string(counts.components) + " components, " +
           std::to_string(counts.textures) + " textures of " + std::to_string(counts.textureBytes) + " bytes";
}

void MainScreenRounds::TapOn(const engine::GameObject& object) {
    // Aimed at the object's centre on screen, with two steps after it for the game to take the
    // tap. Predicates inside StepUntil call host.Tap directly instead, since they are already
    // being stepped.
    host.Tap(engine::TestHost::ScreenCentre(object));
    host.Step(2);
}

bool MainScreenRounds::HomeReady() {
    auto* home = Current<SceneLobby>();
    return home && home->LobbyReady && PopupManager::Count() == 0;
}

std::string MainScreenRounds::Where() {
    auto* scene = VodiVoza::UI::SceneManager::GetCurrentScene();
    auto* popup = PopupManager::GetCurrentPopup();
    return std::string("scene ") + (scene ? scene->SceneTitle() : "none") + ", popup " + (popup ? popup->PopupTitle() : "none");
}

std::string MainScreenRounds::SignInToTheTitle(const std::string& account, int64_t trackID) {
    const std::string token = SignUp(account, "password123");
    if (token.empty()) return "the sign-up failed: " + standIn.Log();
    // The token, the guides and the track are all set before StartGame, so that the game finds
    // them as it starts.
    Tonvale::UserConfigs::SaveUserToken(token);
    SkipFirstStartGuides();
    if (trackID > 0) Tonvale::UserConfigs::PlayListLastTrackID.SetValue(static_cast<int32_t>(trackID));
    StartGame();
    auto* title = Current<Tonvale::UI::SceneLogin2>();
    if (!title) return "the title did not open";
    host.Step(2);
    TapOn(title->ButtonAnimSkip->GetGameObject());
    if (!ChooseNicknameInPopup("Rounds") || !VerifyEmailInPopup(account + "@example.com")) return "the account's prompts did not close";
    if (!StepUntil([&] { return title->ButtonTouchToStart->GetGameObject().ActiveInHierarchy(); })) return "no touch to start";
    return {};
}

std::string MainScreenRounds::SignInToTheHome(const std::string& account, int64_t trackID) {
    if (std::string error = SignInToTheTitle(account, trackID); !error.empty()) return error;
    auto* title = Current<Tonvale::UI::SceneLogin2>();
    if (!title) return "the title has gone: " + Where();
    TapOn(title->ButtonTouchToStart->GetGameObject());
    // The day's notices and events closed as a player closes them.
    int frames = 0;
    const bool home = StepUntil([&] {
        // Counts only steps with a popup on top, and acts on every twentieth: one that stays for
        // 45 such steps from the start is pressed at 20 and 40. The count carries over from one
        // popup to the next.
        if (auto* top = PopupManager::GetCurrentPopup(); top && ++frames % 20 == 0) {
            if (const engine::GameObject* close = OwnCloseButton(top))
                host.Tap(engine::TestHost::ScreenCentre(*close));
            else
                host.TapKey(engine::KeyCode::Escape);
        }
        return HomeReady();
    }, 2400);
    if (!home) return "the home did not open: " + Where();
    host.Step(5);
    return {};
}

std::vector<MainScreen> MainScreensUnder(const engine::Ref<engine::GameObject>& game) {
    return {
        {"story", ButtonOf(&SceneLobby::ControlLobbyStoryMode)},
        {"album", ButtonOf(&SceneLobby::ControlLobbyStageMode)},
        {"course", ButtonOf(&SceneLobby::ControlLobbyDarkArea)},
        {"gacha", ButtonOf(&SceneLobby::ControlLobbyWish)},
        {"lab", ButtonOf(&SceneLobby::ControlLobbyZuzuLab)},
        {"collection", ButtonOf(&SceneLobby::ControlLobbyCollectaion)},
        {"shop", ButtonOf(&SceneLobby::ControlLobbyShop)},
        {"missions", ButtonOf(&SceneLobby::ControlLobbyPeriodicMission)},
        {"friends", ButtonOf(&SceneLobby::ControlLobbyFriend)},
        {"events",
         [game](SceneLobby&) -> const engine::GameObject* {
             // The lambda holds its own copy of `game`, as the parameter is only a reference.
             // Unlike the other entries, this one requires an active button and takes the first it
             // finds; with none, Visit reports that there is no button.
             if (!game) return nullptr;
             for (auto* button : game->GetComponentsInChildren<Tonvale::UI::ControlLobbyAllPlayerCoopEventButton>())
                 if (button->GetGameObject().ActiveInHierarchy() && button->ButtonSelf) return &button->ButtonSelf->GetGameObject();
             return nullptr;
         }},
    };
}

std::vector<MainScreen> MainScreenRounds::MainScreens() const { return MainScreensUnder(root); }

std::vector<MainScreen> MainScreenRounds::MainScreens(const std::vector<std::string>& names) const {
    // Repeated names give one entry and unknown names are dropped silently: shop, album, shop
    // yields album, then shop.
    std::vector<MainScreen> chosen;
    for (auto& screen : MainScreens())
        if (std::find(names.begin(), names.end(), screen.name) != names.end()) chosen.push_back(std::move(screen));
    return chosen;
}

bool MainScreenRounds::Settle() {
    int quiet = 0;
    return StepUntil([&] {
        // Any request or loading sets the count back to zero, so 89 quiet steps followed by one
        // request start again. This bridges the gap between one reply and the request that follows
        // it.
        quiet = platform::HttpClient::Main().ActiveCount() == 0 && !PopupManager::IsLoading() ? quiet + 1 : 0;
        return quiet >= 90;
    }, 2400);
}

std::string MainScreenRounds::Visit(const MainScreen& screen) {
    auto* home = Current<SceneLobby>();
    const engine::GameObject* button = home ? screen.button(*home) : nullptr;
    if (!button) return std::string("no button for the ") + screen.name;
    TapOn(*button);
    // Either a new scene or a popup counts as opened. A popup already up before the tap would
    // satisfy this at once, hence the need to start from the ready home.
    if (!StepUntil([] { return !Current<SceneLobby>() || PopupManager::Count() > 0; }, 600))
        return std::string("the ") + screen.name + " did not open";
    if (!Settle()) return std::string("the ") + screen.name + " did not settle: " + Where();
    if (!Leave()) return std::string("the home did not come back from the ") + screen.name + ": " + Where();
    return {};
}

// One back key (or the close button of a popup the back key leaves open) at a time, each once the one before has
// closed its popup or left its scene.
bool MainScreenRounds::Leave() {
    for (int presses = 0; presses < 12; ++presses) {
        if (StepUntil(HomeReady, 30)) return true;
        const engine::Ref<Tonvale::UI::Popup> top(PopupManager::GetCurrentPopup());
        const engine::Ref<VodiVoza::UI::Scene> scene(VodiVoza::UI::SceneManager::GetCurrentScene());
        // In the lobby with no popup there is nothing to leave, so a back key would go to the home
        // itself; wait for it to become ready instead. Each such wait still uses up one of the
        // twelve rounds.
        if (!top && Current<SceneLobby>()) {
            if (StepUntil(HomeReady, 600)) return true;
            continue;
        }
        if (const engine::GameObject* close = OwnCloseButton(top.Get()))
            host.Tap(engine::TestHost::ScreenCentre(*close));
        else
            host.TapKey(engine::KeyCode::Escape);
        // With a popup, the wait ends once another or none is on top; without one, once the scene
        // changes. A timeout is not an error here: the next round looks at what is on top and
        // presses again.
        StepUntil([&] {
            return top ? PopupManager::GetCurrentPopup() != top.Get() : VodiVoza::UI::SceneManager::GetCurrentScene() != scene.Get();
        }, 600);
    }
    // The loop checks only before a press, so the twelfth one is judged here.
    return HomeReady();
}

}  // namespace e2e
