#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/DateTime.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/render/Color.h"

namespace Tonvale {

class User;
class MetaData;

// The client's shared state: the current account and the server's game constants, both observable, with
// the epoch, the server's time zone and the small rules of levels, tiers, modes and grades.
// Set and read on the main thread only.
class Global {
public:
    // Empty until a sign-in or the offline start publishes one; the same object again notifies no one.
    // Defined in Global.cpp: an inline definition would build both properties in every unit that reads this.
    static engine::ReactiveProperty<std::shared_ptr<Tonvale::User>> user;
    static engine::ReactiveProperty<std::shared_ptr<Tonvale::MetaData>> metaData;

    // The epoch of hour stamps: 1970-01-01 00:00 with no time zone.
    static constexpr engine::DateTime GENESIS{engine::DateTime::UnixEpochTicks, engine::DateTimeKind::Unspecified};
    // The server's offset from UTC in hours.
    static constexpr int32_t GMTKorea = 9;

    static std::shared_ptr<Tonvale::User> User();
    static void SetUser(std::shared_ptr<Tonvale::User> value);
    static std::shared_ptr<Tonvale::MetaData> MetaData();
    static void SetMetaData(std::shared_ptr<Tonvale::MetaData> value);
    // The current user at once, then every later one.
    static engine::Observable<std::shared_ptr<Tonvale::User>> UserChangedAsObservable();

    // At least 1: exp / 1000.
    static int64_t ExpToLevel(int64_t exp);
    static int64_t LevelRequireExp(int64_t level);
    static int32_t BattlePointToTier(uint16_t points);
    static int32_t BattlePointToSubtier(uint16_t points);

    // Modes 0 to 3; anything else has the fall-back text or colour.
    static std::string GetModeInitial(uint8_t mode);
    static std::string GetModeWord(uint8_t mode);
    static engine::Color GetModeColor(uint8_t mode);

    // The grade index 0 ("-", a score of 0) to 9 ("P", a perfect score); any other score, also a
    // negative one, is at least 1 ("F").
    static int32_t RankToIngameLogicScore(int64_t score);
    static std::string ScoreToGradeText(int64_t score);
    // "F" for an index outside 0 to 9.
    static std::string ResultToGradeText(int32_t index);

    // Whether the selected UI object carries a text input field, which takes the keyboard.
    static bool IsInputFocused();

    // Empties both properties and drops their subscribers.
    static void Reset();
};

}  // namespace Tonvale
