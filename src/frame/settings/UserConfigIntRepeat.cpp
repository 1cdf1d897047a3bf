/*
 * Refuses a zero Repeat at construction, then reduces each value to its remainder before the plain
 * integer write; with Repeat 5, 7 stores 2 and -7 stores -2.
 */
#include "frame/settings/UserConfigIntRepeat.h"

#include <stdexcept>

namespace Tonvale::UserConfig {

namespace {

// Runs while Repeat is being initialised, so Store never divides by zero.
int32_t CheckedRepeat(int32_t repeat) {
    if (repeat == 0) throw std::invalid_argument("0이면 안됨.");
    return repeat;
}

}  // namespace

UserConfigIntRepeat::UserConfigIntRepeat(std::string key, int32_t defaultValue, int32_t repeat)
    : UserConfigInt(std::move(key), defaultValue), Repeat(CheckedRepeat(repeat)) {}

void UserConfigIntRepeat::Store(const int32_t& value) {
    // -1 is tested first: INT32_MIN % -1 would overflow.
    UserConfigInt::Store(Repeat == -1 ? 0 : value % Repeat);
}

}  // namespace Tonvale::UserConfig
