#pragma once

namespace Tonvale::UI {

// The base of the row records that the record lists show; it carries nothing of its own.
class ControlPlayListScrollItemInfoBase {
public:
    virtual ~ControlPlayListScrollItemInfoBase() = default;
};

}  // namespace Tonvale::UI
