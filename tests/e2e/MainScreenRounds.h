#pragma once

// Rounds of the home's main screens through the real game against the stand-in server: each opened from
// its home button, left to settle, and left again as a player leaves it, back to the home. The memory
// walk and the memory benchmark share them.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "server/StandInServerTestKit.h"

namespace engine {
class GameObject;
}

namespace Tonvale::UI {
class Popup;
class SceneLobby;
}

namespace e2e {

// A main screen by the home's button that opens it.
struct MainScreen {
    const char* name;
    std::function<const engine::GameObject*(Tonvale::UI::SceneLobby&)> button;
};

// What the game holds alive: content objects, components, textures and their pixels' bytes.
struct LiveCounts {
    int32_t assets = 0;
    int32_t components = 0;
    int64_t textures = 0;
    int64_t textureBytes = 0;
    bool operator==(const LiveCounts&) const = default;
};
LiveCounts CountLive();
std::string Describe(const LiveCounts& counts);

// The button that closes a popup the back key leaves open, as a player closes it: the co-operative
// event's page's close button, the shop's and the friends popup's back buttons; none for any other.
const engine::GameObject* OwnCloseButton(Tonvale::UI::Popup* popup);

// The ten main screens of the home under `game`, in MainScreenRounds::MainScreens's order.
std::vector<MainScreen> MainScreensUnder(const engine::Ref<engine::GameObject>& game);

class MainScreenRounds : public standin::StandInServerTest {
protected:
    // A new account through the title, touch by touch with its prompts answered, up to the title's touch to
    // start; the song list will open on `trackID` when it is given. "", or what failed.
    std::string SignInToTheTitle(const std::string& account, int64_t trackID = 0);
    // The same, then the touch to start and the day's popups closed: the ready home with no popup over it.
    std::string SignInToTheHome(const std::string& account, int64_t trackID = 0);
    // The home ready, nothing over it.
    static bool HomeReady();
    // The current scene and top popup, for a failure's message.
    static std::string Where();

    // The ten: story, album, course, gacha, lab, collection, shop, missions, friends and events (the home's
    // co-operative event).
    std::vector<MainScreen> MainScreens() const;
    // The named ones of MainScreens, in its order.
    std::vector<MainScreen> MainScreens(const std::vector<std::string>& names) const;
    // The screen opened from the ready home and settled, then left back to the ready home: "", or what failed.
    std::string Visit(const MainScreen& screen);
    // Frames until nothing is loading and no reply is awaited for a second and a half.
    bool Settle();

    void TapOn(const engine::GameObject& object);

private:
    bool Leave();
};

}  // namespace e2e
