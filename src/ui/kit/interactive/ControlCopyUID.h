#pragma once

#include <cstdint>
#include <string>

#include "ui/kit/interactive/ControlCopyString.h"

namespace Tonvale::UI {

// The copy widget of a user id.
class ControlCopyUID : public ControlCopyString {
public:
    void SetUID(int32_t uID) { SetContent(std::to_string(uID)); }
};

}  // namespace Tonvale::UI
