#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Tonvale::UI {

class CImage;
class CRichText;

// One reward icon of a one-line band row: the item's picture and its amount, larger for the own band.
class ControlDarkAreaUpdateItem : public engine::Component {
public:
    static constexpr float isNotMySize = 40;
    static constexpr float isMySize = 48;

    void InitItem(const std::string& itemKey, int64_t amount, bool isMy);

    engine::Ref<CImage> ImageItem;
    engine::Ref<CRichText> TextAmountNormal;
    engine::Ref<CRichText> TextAmountMy;
};

}  // namespace Tonvale::UI
