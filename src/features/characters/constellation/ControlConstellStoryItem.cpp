/*
 * Fills one story row and decides whether the story can be read. InitStory keeps a copy of the
 * story, sets title and badge, then derives State and lock text together from ownership and the
 * awakening goals. The icon load is the only wait and comes after everything else is shown. A
 * press uses the stored story for the event and gives the row to the panel.
 */
#include "features/characters/constellation/ControlConstellStoryItem.h"

#include <utility>

#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/reactive/Observable.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "features/characters/CharacterHelper.h"
#include "features/characters/ConstellationHelper.h"
#include "features/characters/CharacterRecords.h"
#include "features/characters/collection/ControlCollectionStoryItems.h"
#include "features/characters/constellation/ControlConstellCharacterInfo.h"
#include "features/characters/constellation/SceneConstellation4.h"
#include "frame/localisation/L.h"
#include "frame/services/AmplitudeEvents.h"
#include "frame/services/AmplitudeManager.h"
#include "frame/util/Global.h"
#include "models/characters/CharacterStory.h"
#include "net/User.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"

namespace Tonvale::UI {

using Helper::CollectionStoryState;

void ControlConstellStoryItem::Awake() {
    if (!ButtonSelf) return;
    AddSubscription(ButtonSelf->OnClickAsObservable().Subscribe([this](const engine::Unit&) { ClickButtonSelf(); }));
}

// IsNew is kept even when the template has no badge image, so the flag can be read independently
// of what is shown.
void ControlConstellStoryItem::SetNew(bool isNew) {
    IsNew = isNew;
    if (ImageNewBadge) ImageNewBadge->GetGameObject().SetActive(isNew);
}

engine::Task<void> ControlConstellStoryItem::InitStory(engine::Ref<ControlConstellCharacterInfo> characterInfo, Models::CharacterStory story, bool isNew,
                                                       std::function<void()> onFinish) {
    engine::Ref<ControlConstellStoryItem> self = this;
    CharacterInfo = characterInfo;
    // The row holds its own constant copy. Filling the row again replaces the pointer, so anyone
    // still holding the earlier one keeps an unchanged story.
    CharacterStory = std::make_shared<const Models::CharacterStory>(story);
    CharacterKey = std::string(Helper::CharacterHelper::CharacterWord(story.RootCharacterKey));
    SetNew(isNew);
    // Only the title key uses the lower-cased name: "Oruna" with Order 2 gives
    // "constellation.oruna.story.title.2", while the "character." key below takes CharacterKey as
    // it is.
    if (TextStoryTitle)
        TextStoryTitle->SetText(L::Get(engine::Format("constellation.{0}.story.title.{1}", engine::strings::ToLowerInvariant(CharacterKey), story.Order)));

    const auto user = Global::User();
    // The record's full root key is used here, not the short CharacterKey. Without a user the
    // story counts as not owned.
    const bool owned = user && Helper::CharacterRecords::OwnedOfRoot(*user, story.RootCharacterKey);
    std::string lock;
    // Ownership is settled first, so a missing character is reported before any goal is compared.
    // The goals are then checked against the story's own constellation character, not the one open
    // in the panel.
    if (!owned) {
        State = CollectionStoryState::NEED_UNLOCK;
        lock = L::Get("scene.constellation.connection.needunlock", L::Get("character." + CharacterKey));
    } else if (Helper::ConstellationHelper::IsConstellationReverseFromTarget(story.ConstellationCharacterID, story.GoalAwaken, story.GoalReverse)) {
        State = CollectionStoryState::UNLOCK;
        // Unlike the locked cases this is an invitation to read, and it is set although RectLock
        // is switched off for this state.
        lock = L::Get("scene.constellation.readstory");
    } else {
        State = CollectionStoryState::NEED_REVERSE;
        lock = CollectionGoalLockText(story.GoalAwaken, story.GoalReverse);
    }
    if (TextLock) TextLock->SetText(lock);
    if (RectLock) RectLock->GetGameObject().SetActive(State != CollectionStoryState::UNLOCK);

    if (characterInfo && characterInfo->Constellation) {
        engine::Ref<CImage> icon = ImageStoryIcon;
        // For "oruna" the key becomes "profile_image.icon.oruna". It does not depend on State, so
        // locked and open rows share the same icon.
        auto load = characterInfo->Constellation->LoadAssetSprite(engine::Format("profile_image.{0}", "icon." + CharacterKey),
                                                                  [icon](std::shared_ptr<engine::Sprite> sprite) {
                                                                      // The image may be gone when the sprite arrives, so
                                                                      // the captured reference is tested; a null sprite
                                                                      // changes nothing.
                                                                      if (icon && sprite) icon->SetSprite(std::move(sprite));
                                                                  });
        co_await load;
        // onFinish is skipped for a row destroyed during the load, but it does run when there was
        // no scene to load from.
        if (!self) co_return;
    }
    if (onFinish) onFinish();
}

void ControlConstellStoryItem::ClickButtonSelf() {
    if (CharacterStory) AmplitudeManager::Send(AmplitudeEventStoryView(CharacterStory->StoryKey, "constellstory"));
    // The row does not filter by State: a press on a locked story is passed to SetStory as well,
    // with the row itself as argument so that its State can be read there.
    if (CharacterInfo) CharacterInfo->RunPanelTask(CharacterInfo->SetStory(this));
}

}  // namespace Tonvale::UI
