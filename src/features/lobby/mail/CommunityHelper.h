#pragma once

#include <string>
#include <vector>

#include "models/notices/Mail.h"

namespace Tonvale::UI {

// The reward texts of a mail.
class CommunityHelper {
public:
    // "{name} x{count}" for each pack reward, then each item reward, in order. A pack reads as
    // "word.pack" of its title; an item as its catalogue name, or its key when the catalogue lacks it.
    static std::vector<std::string> GetMailAllRewardStringList(const Models::Mail& mail);
    // The same texts, each followed by ", ".
    static std::string GetMailRewardListString(const Models::Mail& mail);
};

}  // namespace Tonvale::UI
