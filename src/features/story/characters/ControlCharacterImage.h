#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "features/story/characters/ControlCharacterBase.h"

namespace engine {
class Image;
class RectTransform;
class Sprite;
}  // namespace engine

namespace Tonvale::UI {

// A character shown as one picture, chosen by emotion number.
class ControlCharacterImage : public ControlCharacterBase {
public:
    static constexpr std::string_view MissingImage = "해당 이미지가 없습니다 name = {0}, index = {1}";

    engine::Ref<engine::Image> ImageMain;
    // One picture per emotion number; entries may be empty.
    std::vector<std::shared_ptr<engine::Sprite>> SpriteCharacters;

    engine::RectTransform* RectCharacter() const;
    void SetRectCharacter(engine::Ref<engine::RectTransform> rect);

    void SetCharacterColor(engine::Color color) override;
    engine::Color GetCharacterColor() const override;
    engine::Task<void> SetCharacterColorAsync(engine::Color color, float duration) override;
    engine::Task<void> Emotion(int32_t emotion) override;
    engine::Task<void> Pose(int32_t pose) override;
    // Activates an inactive figure and fades it in; a shown figure stays as it is.
    void Show() override;
    void Setup(std::string characterKey, int32_t emotion, bool showDecoration) override;
    // Shows picture `index`; an empty entry is logged, an index past the list ignored.
    virtual engine::Task<void> changeImage(int32_t index);

protected:
    void OnDestroy() override;

private:
    bool HasSprite(int32_t index) const;
    void StopAndRun(engine::Task<void> task);
    engine::Task<void> ShowCharacter();
};

}  // namespace Tonvale::UI
