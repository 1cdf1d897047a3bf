#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/Sequence.h"
#include "features/story/characters/ControlCharacterImage.h"

namespace Tonvale::UI {

// A figure with a small companion ("qq") that bobs and sways endlessly and blinks while it shows
// emotion 0; the companion has emotion rows of its own.
class CharacterCodeI : public ControlCharacterImage {
public:
    static constexpr std::string_view SubCharacterName = "qq";
    static constexpr float MaxMoveY = 30.0f;
    static constexpr float MoveDelay = 2.3f;
    static constexpr float MoveAngle = 10.0f;
    static constexpr float EmotionDelay = 4.3f;
    static constexpr float BlinkLength = 0.2f;

    void SetCharacterColor(engine::Color color) override;
    engine::Task<void> SetCharacterColorAsync(engine::Color color, float duration) override;
    // A "changeemotion" row of "qq" changes only the companion.
    engine::Task<void> DoScript(ControlScriptItem2 scriptItem, std::function<void()> onFinished) override;
    // Shows companion sprite `index`; only emotion 0 blinks. An index outside the list changes nothing.
    engine::Task<void> ChangeSubCharacterImage(int32_t index);

    engine::Ref<engine::Image> ImageSubCharacter;
    engine::Ref<engine::RectTransform> RectSubCharacterLeft;
    engine::Ref<engine::RectTransform> RectSubCharacterRight;
    std::vector<engine::Ref<engine::Image>> ImageSubCharacterDeco;
    std::vector<std::shared_ptr<engine::Sprite>> SpriteSubCharacter;
    std::shared_ptr<engine::Sprite> SpriteSubCharacterCloseEye;
    engine::Sequence seqSubCharacter1;
    engine::Sequence seqSubCharacter2;
    bool isEmotionChahge = true;

protected:
    // The endless sequences start once the template has set the parts.
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Tonvale::UI
