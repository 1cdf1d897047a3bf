#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace engine {
class Animation;
class Toggle;
}  // namespace engine

namespace Tonvale::UI {

class CImage;
class CRichText;

// One pack tab of the achievement screen: a toggle with the pack's picture, a highlight while selected
// and a count badge.
class ControlPackItem : public engine::Component {
public:
    // The pack image's colour while the tab is off.
    static constexpr float OffAlpha = 0.7f;

    // `isPerfect` is not used.
    engine::Task<void> SetupAsync(std::string packKey, bool isPerfect, int32_t notice);

    engine::Ref<engine::Toggle> self;
    engine::Ref<CImage> ImageToggle;
    engine::Ref<CImage> ImageOnBack;
    engine::Ref<CImage> ImageNotice;
    engine::Ref<CRichText> TextNotice;
    // Optional: its default clip plays when the tab is switched on.
    engine::Ref<engine::Animation> AnimationToggle;
    std::string PackKey;

protected:
    void Awake() override;

private:
    void OnToggle(bool on);
};

}  // namespace Tonvale::UI
