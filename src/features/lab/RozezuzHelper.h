#pragma once

#include <cstdint>

namespace engine {
class GameObject;
}

namespace Tonvale::Models {
class LabMission;
class LabProduct;
class UserLabMission;
}

namespace Tonvale::Helper {

// The research lab's rules, shared by the lab scene, its product cards and the home scene's lab button:
// what is on offer, seen, completable and badged. It reads the lab collections of the current User and
// keeps the per-account list of products seen in the setting "LabProductShown". Without a signed-in User
// every answer is false and nothing is saved.
class RozezuzHelper {
public:
    // On offer now: opened (strictly before now, UTC), and owned or not yet closed (strictly after now).
    static bool IsLabProductReleased(const Models::LabProduct& labProduct);
    // Not a guest, and some released product of the list shows its badge.
    static bool IsShowLobbyRozezuzAlarm();
    // Not for an unlocked pack; else unseen, a mission completable or the product completable.
    static bool IsLabPorductShowAlarm(const Models::LabProduct& labProduct);
    static bool IsLabProductPackUnlock(const Models::LabProduct& labProduct);
    // Research on the pack's first listed mission was started at some time, or the key is in the seen list.
    static bool IsLabProductShown(const Models::LabProduct& labProduct);
    // Walking the pack's missions by order: a paid one is passed over, one without a record ends the walk,
    // the first cleared one the player can pay (undiscounted) answers true.
    static bool IsLabMissionCanComplete(const Models::LabProduct& labProduct);
    // Every mission of the pack paid, and the report price (undiscounted) held.
    static bool IsLabPorductCanComplete(const Models::LabProduct& labProduct);
    // The signed-in player's record of that lab mission, or none.
    static const Models::UserLabMission* FindUserLabMission(int64_t labMissionID);
    // Appends the product's key to this account's seen list; writes nothing when it is there already.
    static void SaveLabProductShown(const Models::LabProduct& labProduct);
    // A lab mission card under `parent`, filled as the after-play notice shows it (started, not awaited).
    static void ShowNoticeMissionCard(engine::GameObject& parent, const Models::LabMission& mission);
};

}  // namespace Tonvale::Helper
