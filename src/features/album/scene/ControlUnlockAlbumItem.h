#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Tonvale::UI {

class CRichText;

// One row of the unlock announcement: an album's title.
class ControlUnlockAlbumItem : public engine::Component {
public:
    // The title of the catalogue's album of that id; an id the catalogue lacks leaves the row empty.
    void Setup(int32_t albumID);

    // Set in the template.
    engine::Ref<CRichText> TextTitle;
};

}  // namespace Tonvale::UI
