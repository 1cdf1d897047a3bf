#pragma once

namespace engine {
class GameObject;
class TemplateRegistry;
}  // namespace engine

namespace Tonvale::Missions {

// The templates of the mission rows and tab buttons, by the names the mission lists instantiate.
inline constexpr const char* kPeriodicMissionRowTemplate = "prefab/ui/mission/ControlPeriodicMissionItem";
inline constexpr const char* kBattlePassMissionRowTemplate = "prefab/ui/mission/ControlBattlePassMissionItem";
inline constexpr const char* kAttendanceRowTemplate = "prefab/ui/mission/ControlAttendanceItem";
inline constexpr const char* kMissionTypeItemTemplate = "prefab/ui/mission/ControlMissionTypeItem";

void BuildPeriodicMissionRow(engine::GameObject& root);
void BuildBattlePassMissionRow(engine::GameObject& root);
void BuildAttendanceRow(engine::GameObject& root);
void BuildMissionTypeItem(engine::GameObject& root);

void RegisterRowTemplates(engine::TemplateRegistry& registry);

}  // namespace Tonvale::Missions
