#pragma once

namespace Tonvale::UI {

// A panel that lays itself out after its layout was rebuilt.
class IRebuild {
public:
    virtual ~IRebuild() = default;
    virtual void RebuildAction() = 0;
};

}  // namespace Tonvale::UI
