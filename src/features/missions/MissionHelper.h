#pragma once

namespace Tonvale::Helper {

// The mission badges of the home scene. Stand-in until the missions land: only the attendance rule.
class MissionHelper {
public:
    // False for a guest; else the attendance alarm. The periodic, battle-pass and team mission alarms
    // come with the missions.
    static bool IsLobbyMissionAlarmOn();
    // A member of the top membership whose attendance reward of today has not been received.
    static bool IsAttendanceAlarmOn();
};

}  // namespace Tonvale::Helper
