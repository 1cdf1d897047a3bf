/*
 * Splits the key at its dots and keeps empty fields: "a..b" gives "a", "" and "b", and an empty
 * key gives one empty field.
 */
#include "features/story/ControlScriptItem2.h"

#include <utility>

namespace Tonvale::UI {

ControlScriptItem2::ControlScriptItem2(std::string key) : Key(std::move(key)) {
    size_t start = 0;
    while (true) {
        const size_t dot = Key.find('.', start);
        Fields.push_back(Key.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    if (Fields.size() > 6) ScriptActionType = Fields[6];
}

}  // namespace Tonvale::UI
