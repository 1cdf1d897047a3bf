#pragma once

namespace engine {
class GameObject;
}

namespace Tonvale::UI {

class ControlCollectionCharacter;
class ControlCollectionInfo;
class ControlCollectionReverse;
class ControlCollectionScroll;
class ControlCollectionStory;
class ControlReverseRewardItem;
class ControlReverseUIBig;

// The collection screen's widgets, each built on `root` (an object with a rectangle) in the theme's
// look, at the sizes of the 1280 × 720 reference; their entry templates are hidden children.
ControlCollectionReverse& BuildControlCollectionReverse(engine::GameObject& root);
ControlReverseRewardItem& BuildControlReverseRewardItem(engine::GameObject& root);
ControlReverseUIBig& BuildControlReverseUIBig(engine::GameObject& root);
ControlCollectionCharacter& BuildControlCollectionCharacter(engine::GameObject& root);
ControlCollectionScroll& BuildControlCollectionScroll(engine::GameObject& root);
ControlCollectionInfo& BuildControlCollectionInfo(engine::GameObject& root);
ControlCollectionStory& BuildControlCollectionStory(engine::GameObject& root);

}  // namespace Tonvale::UI
