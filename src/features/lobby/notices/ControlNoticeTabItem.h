#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "models/notices/Notice.h"

namespace engine {
class GameObject;
class Image;
class Sprite;
class Toggle;
}  // namespace engine

namespace Tonvale::UI {

class CRichText;

// One row of the notice popup's tab list: the title, the unopened mark and a highlight that animates in
// when the row is chosen.
class ControlNoticeTabItem : public engine::Component {
public:
    enum class Anim : int32_t { HORIZONTAL_SCALE = 0, VERTICAL_SCALE = 1, TRANSPARENT = 2 };

    void Setup(const Models::Notice& notice);
    // The title, and the alarm while the notice is unopened.
    void RefreshUI();

    engine::Ref<engine::Toggle> self;
    Anim AnimType = Anim::HORIZONTAL_SCALE;
    engine::Ref<engine::Image> ImageToggle;
    engine::Ref<engine::GameObject> RectAlarm;
    std::shared_ptr<engine::Sprite> SpriteOn;
    std::shared_ptr<engine::Sprite> SpriteOff;
    float duration = 0.3f;
    engine::Ref<CRichText> TextTitle;
    std::optional<Models::Notice> CurrentNotice;

protected:
    void Awake() override;

private:
    void OnToggle(bool on);
};

}  // namespace Tonvale::UI
