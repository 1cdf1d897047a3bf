#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/Subject.h"

namespace engine {
class Animator;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

namespace Tonvale::UI {

class CButton;

// An older in-play result panel that no play uses; nothing fills its fields. Its OK button asks to leave.
class ControlIngameResult : public engine::Component {
public:
    engine::Observable<engine::Unit> OnExitRequest() const { return onExitRequest.AsObservable(); }

    engine::Ref<engine::Image> ImageCover;
    engine::Ref<engine::Animator> AnimatorMain;
    engine::Ref<engine::Image> ImageTitle;
    std::vector<engine::Ref<engine::Image>> ImageResults;
    engine::Ref<engine::Text> TextTitle;
    engine::Ref<engine::Text> TextArtist;
    engine::Ref<engine::Text> TextMode;
    engine::Ref<engine::Text> TextScore;
    engine::Ref<engine::Text> TextHighscore;
    engine::Ref<engine::Text> TextGradeCounts;
    engine::Ref<engine::Image> ImageModeBorder;
    engine::Ref<engine::RectTransform> RectItemParent;
    engine::Ref<CButton> ButtonOK;
    std::vector<std::shared_ptr<engine::Sprite>> SpriteResults;
    std::shared_ptr<engine::Sprite> SpriteFail;
    std::shared_ptr<engine::Sprite> SpriteClear;
    std::shared_ptr<engine::Sprite> SpriteNewRecord;
    std::shared_ptr<engine::Sprite> SpriteFullCombo;
    std::shared_ptr<engine::Sprite> SpritePerfectPlay;

protected:
    // Hides the panel and binds OK: one press, then the button is unusable.
    void Awake() override;

private:
    engine::Subject<engine::Unit> onExitRequest;
};

}  // namespace Tonvale::UI
