#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "ui/kit/lists/ControlPlayListScrollItemBase.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace Tonvale {
class PlayListTrack;
}

namespace Tonvale::UI {

// One ad-play track row: title, artist, level and best lamp of the row's mode, the lock of a mode ad play
// does not allow, the final-week and original marks and, where the layout has it, the ad badge.
class ControlAdPlayListItem : public ControlPlayListScrollItemBase {
public:
    using ActionOnClickSelf = std::function<void(ControlAdPlayListItem&)>;

    static constexpr engine::Color colorLock{0.5f, 0.5f, 0.5f, 1.0f};

    // Rows are drawn by the three-argument form.
    void Setup(const std::shared_ptr<ControlPlayListScrollItemInfoBase>& itemInfoBase, int32_t index) override;
    void Setup(std::shared_ptr<Tonvale::PlayListTrack> itemInfoBase, int32_t index, bool lunatic);
    void RefreshUI();
    void SetActionClick(ActionOnClickSelf actionClick) { actionOnClickSelf = std::move(actionClick); }

    engine::Ref<engine::GameObject> RectMain;
    engine::Ref<engine::Text> TextTitle;
    engine::Ref<engine::Text> TextArtist;
    engine::Ref<engine::Text> TextLevel;
    engine::Ref<engine::GameObject> RectLock;
    engine::Ref<engine::GameObject> RectLamp;
    engine::Ref<engine::GameObject> RectFinal;
    engine::Ref<engine::GameObject> RectOriginal;
    engine::Ref<engine::Image> ImageLamp;
    // CLEAR, RISK_CLEAR, FULLCOMBO_CLEAR, PERFECT_CLEAR.
    std::vector<std::shared_ptr<engine::Sprite>> SpriteLampList;
    engine::Ref<engine::Button> ButtonSelf;
    // Absent from some layouts.
    engine::Ref<engine::GameObject> RectAd;
    bool isLunatic = false;
    std::shared_ptr<Tonvale::PlayListTrack> PlayListTrack;

protected:
    void Awake() override;

private:
    ActionOnClickSelf actionOnClickSelf;
};

}  // namespace Tonvale::UI
