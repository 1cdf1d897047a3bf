/*
 * Gives the states, types and categories of task events, their missions and their goal rewards as
 * fixed 32-bit numbers.
 */
#pragma once

#include <cstdint>

namespace Tonvale::Models {

// The state of a TaskEvent itself; its missions use TaskEventMissionState.
enum class EventMissionState : int32_t {
    NOT_RELEASED = 0,
    RELEASED = 1,
};

enum class TaskEventMissionState : int32_t {
    UNRELEASED = 0,
    RELEASED = 1,
};

// Whether a task-event goal reward has been taken.
enum class TaskEventState : int32_t {
    NOT_GET = 0,
    GET = 2,
};

// Not read from JSON: TaskEventMission::MissionType derives it from the daily and special flags.
enum class TaskEventMissionType : int32_t {
    NONE = 0,
    DAILY = 1,
    ACCUMULATE = 2,
    SPECAIL = 3,
};

// What a task-event mission counts.
enum class TaskEventMissionCategory : int32_t {
    // The numbers have gaps, 0 being followed by 2, so a value cannot serve as a position in a
    // list.
    FREE_PLAY = 0,
    ABYSS_COSMOS = 2,
    DAILY_MISSION_TRACK = 3,
    RANDOM_MIRROR = 4,
    ALL_COMBO_CLEAR = 5,
    RISK_CLEAR = 6,
    NOTE_COUNT = 8,
    GET_ENERGY = 9,
    GET_DARKMATTER = 10,
    USE_ENERGY = 11,
    CLEAR_DAILY_MISSION = 12,
    CONSUME_DARKMATTER = 13,
    CONSUME_VEZIRADOVOVA = 14,
    ACCESS = 15,
    OWN_PACK = 20,
    GET_MONEY = 25,
    USE_MONEY = 26,
    CLEAR_CERTAIN_TRACK = 30,
    CLEAR_DARKAREA_WITH_PACK = 31,
    SET_BACKGROUND = 53,
    CLEAR_WITH_CHARACTER = 54,
    INTERRECTION = 80,
};

}  // namespace Tonvale::Models
