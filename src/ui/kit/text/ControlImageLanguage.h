#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "ui/kit/text/ControlUILanguageBase.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

// An image that shows the picture of the language at its native size, once, when created.
class ControlImageLanguage : public Tonvale::UI::ControlUILanguageBase {
public:
    // Its own image when unset.
    engine::Ref<engine::Image> ImageMain;
    // One picture per language index.
    std::vector<std::shared_ptr<engine::Sprite>> SpriteImage;

    // A language without a picture leaves the image as it is.
    void SetUIByLanguage() override;
};
