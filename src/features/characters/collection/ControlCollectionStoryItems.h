#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "features/characters/CollectionHelper.h"

namespace engine {
class Image;
class RectTransform;
class ScrollRect;
class Sprite;
}  // namespace engine

namespace Tonvale::Models {
class CharacterConnection;
class CharacterStory;
}  // namespace Tonvale::Models

class AnimationController;

namespace Tonvale::UI {

class CButton;
class CImage;
class CRichText;
class ControlReverseUI;

// A story entry of the info panel: title, order, lamp, and why it is still locked; taps count only
// while it is open.
class ControlCollectionStoryItem : public engine::Component {
public:
    // Set in the template.
    engine::Ref<CRichText> TextName;
    engine::Ref<CRichText> TextTitle;
    engine::Ref<CImage> ImageLamp;
    engine::Ref<CImage> ImageIndex;
    // Sprite n shows story order n.
    std::vector<std::shared_ptr<engine::Sprite>> SpriteIndexList;
    engine::Ref<engine::RectTransform> RectLock;
    engine::Ref<engine::RectTransform> RectAlarm;
    engine::Ref<engine::RectTransform> RectLockImage;
    engine::Ref<UI::ControlReverseUI> ControlReverseUI;
    engine::Ref<CRichText> TextLock;
    engine::Ref<CButton> ButtonSelf;

    Helper::CollectionStoryState storyState = Helper::CollectionStoryState::UNLOCK;
    std::shared_ptr<const Models::CharacterStory> CurrentCharacterStory;
    std::function<void(ControlCollectionStoryItem&)> actionSelected;

    void SetAction(std::function<void(ControlCollectionStoryItem&)> action) { actionSelected = std::move(action); }
    void InitStoryItem(const Models::CharacterStory& story);
    void RefreshUI();

protected:
    void Awake() override;
};

// A connection entry: the other character's portrait and name, and which of the three locks holds it.
class ControlCollectionConnectionItem : public engine::Component {
public:
    // Set in the template.
    engine::Ref<CRichText> TextName;
    engine::Ref<CImage> ImageBox;
    engine::Ref<engine::RectTransform> RectSelected;
    engine::Ref<engine::RectTransform> RectAlarm;
    engine::Ref<CImage> ImageCharacter;
    engine::Ref<CButton> ButtonSelf;
    engine::Ref<engine::RectTransform> RectLockSelf;
    engine::Ref<CRichText> TextLockSelf;
    engine::Ref<engine::RectTransform> RectLockReverse;
    engine::Ref<UI::ControlReverseUI> ControlReverseUI;
    engine::Ref<CRichText> TextLockReverse;
    engine::Ref<engine::RectTransform> RectLockConnection;
    engine::Ref<CRichText> TextLockConnection;

    std::function<void(ControlCollectionConnectionItem&)> actionSelected;
    Helper::CollectionConnectionState currentConnectionState = Helper::CollectionConnectionState::UNLOCK;
    std::shared_ptr<const Models::CharacterConnection> CharacterConnection;

    void SetOnClickAction(std::function<void(ControlCollectionConnectionItem&)> action) { actionSelected = std::move(action); }
    engine::Task<void> RefreshConnectionAsync(const Models::CharacterConnection& connection, std::function<void()> actionFinished);
    engine::Task<void> LoadCharacterAsync();
    void RefreshUI();
    void SetUnlock();
    void SetLockSelf();
    void SetLockReverse(int32_t reverse);
    void SetLockConnection();
    void SetSelected(bool on);

protected:
    void Awake() override;
};

// The story reader: the whole text of an open story, sliding in over the scene.
class ControlCollectionStory : public engine::Component {
public:
    static constexpr std::string_view AnimationClip = "CTR_CONSTELLATION_STORY";

    // Set in the template.
    engine::Ref<::AnimationController> AnimationStory;
    engine::Ref<engine::RectTransform> RectMain;
    engine::Ref<engine::ScrollRect> ScrollStory;
    engine::Ref<CRichText> TextTitle;
    engine::Ref<CRichText> TextContent;
    engine::Ref<CButton> ButtonBack;

    std::shared_ptr<const Models::CharacterStory> currentCharacterStory;
    std::function<void()> actionCloseStory;

    void SetOnClickAction(std::function<void()> action) { actionCloseStory = std::move(action); }
    void SetStory(const Models::CharacterStory& story);
    void RefreshStory();
    engine::Task<void> AnimationOpenStory(std::function<void()> action);
    engine::Task<void> AnimationCloseStory(std::function<void()> action);

protected:
    void Awake() override;
};

// The lock text of a goal: the reverse count alone at awakening 0, else both steps as ordinals.
std::string CollectionGoalLockText(int32_t goalAwaken, int32_t goalReverse);

}  // namespace Tonvale::UI
