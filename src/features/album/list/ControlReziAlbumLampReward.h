#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

namespace Tonvale::Models {
class Album;
}

namespace Tonvale::UI {

class CButton;
class ControlItem;

// The album's three lamp rewards, completed up to the number of lamps lit; it starts open.
class ControlReziAlbumLampReward : public engine::Component {
public:
    // Set in the template; the album scene binds the button.
    engine::Ref<CButton> ButtonReward;
    engine::Ref<engine::RectTransform> RectList;
    std::vector<engine::Ref<ControlItem>> ControlItemList;

    bool IsOpen() const { return isOpen; }
    void OpenRewardList();
    void CloseRewardList();
    void SetLampReward(const Models::Album& album);

protected:
    // Opens the list and makes every slot show its tooltip without details.
    void Awake() override;

private:
    bool isOpen = false;
};

}  // namespace Tonvale::UI
