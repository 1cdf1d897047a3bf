/*
 * Writes one level text per difficulty, matching texts and values by their index.
 */
#include "features/social/ControlPlayWithFriendGuestDifficulty.h"

#include "ui/kit/text/CRichText.h"

namespace Tonvale::UI {

void ControlPlayWithFriendGuestDifficulty::SetDifficulty(std::span<const int32_t> difficultys,
                                                         const std::function<std::string(int32_t)>& levelString) {
    for (size_t i = 0; i < TextLevels.size(); ++i) {
        if (!TextLevels[i]) continue;
        // A text beyond the end of the values is treated as 0 and shows "-", so levelString is
        // asked only about indexes that have a value.
        const int32_t value = i < difficultys.size() ? difficultys[i] : 0;
        TextLevels[i]->SetText(value < 1 ? std::string("-") : levelString(static_cast<int32_t>(i)));
    }
}

}  // namespace Tonvale::UI
