#pragma once

#include <cstdint>
#include <string>

#include "models/notices/ToastTopMessageType.h"

namespace Tonvale::Models {

// A request for one top banner.
class ToastTopMessageInfo {
public:
    ToastTopMessageInfo(std::string message, Models::ToastTopMessageType toastTopMessageType)
        : ToastTopMessageType(toastTopMessageType), Message(std::move(message)) {}
    virtual ~ToastTopMessageInfo() = default;

    Models::ToastTopMessageType ToastTopMessageType = Models::ToastTopMessageType::DEFAULT;
    std::string Message;
};

// An achievement banner; its view finds the achievement by key.
class ToastTopMessageAchievementInfo : public ToastTopMessageInfo {
public:
    ToastTopMessageAchievementInfo(std::string message, std::string achievementKey)
        : ToastTopMessageInfo(std::move(message), Models::ToastTopMessageType::ACHIVEMENT),
          AchievementKey(std::move(achievementKey)) {}

    std::string AchievementKey;
};

// A battle-pass mission banner; its view finds the mission by id.
class ToastTopMessageBattlePassMissionInfo : public ToastTopMessageInfo {
public:
    ToastTopMessageBattlePassMissionInfo(std::string message, int32_t battlePassMissionID)
        : ToastTopMessageInfo(std::move(message), Models::ToastTopMessageType::BATTLEPASSMISSION),
          BattlePassMissionID(battlePassMissionID) {}

    int32_t BattlePassMissionID = 0;
};

}  // namespace Tonvale::Models
