#pragma once

namespace Tonvale::Helper {

// Stand-in until the collection lands: the rules the home scene asks of it.
class CollectionHelper {
public:
    // Stand-in: nothing is new in the collection until the reverse steps and unread stories exist.
    static bool IsNeedShowLobbyCollectionAlarm() { return false; }
};

}  // namespace Tonvale::Helper
