/*
 * Shows a character's stories and connections as entries that are either open or locked with a
 * reason, and the reader for a story's full text. Both kinds of entry keep a copy of their model,
 * take their state from CollectionHelper in RefreshUI and check that stored state on each tap, so
 * a tap follows the last refresh. A connection entry also loads a portrait before it shows its
 * state, and reports back when done. The reader is filled by SetStory, while its opening and
 * closing animations are separate calls that run an action at the end.
 */
#include "features/characters/collection/CollectionParts.h"
#include "features/characters/collection/ControlCollectionStoryItems.h"

#include <utility>

#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/reactive/Observable.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ScrollRect.h"
#include "features/characters/CharacterHelper.h"
#include "features/characters/ControlReverseUI.h"
#include "frame/assets/LoadAsset.h"
#include "frame/localisation/L.h"
#include "frame/util/Global.h"
#include "frame/util/Util.h"
#include "models/characters/CharacterConnection.h"
#include "models/characters/CharacterStory.h"
#include "models/items/Item.h"
#include "net/User.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"

namespace Tonvale::UI {

using Helper::CharacterHelper;
using Helper::CollectionConnectionState;
using Helper::CollectionHelper;
using Helper::CollectionStoryState;

namespace {

// The lamp, box or portrait of a locked entry: the colour with its red, green and blue halved.
engine::Color Halved(engine::Color color) { return {color.r * 0.5f, color.g * 0.5f, color.b * 0.5f, color.a}; }

// Equals Halved applied to opaque white, the colour SetUnlock gives the same parts.
constexpr engine::Color kLockedGrey{0.5f, 0.5f, 0.5f, 1.0f};

}  // namespace

// A goalAwaken of 0 or less selects the text without an awakening. Goals 0 and 3 give the
// "needreverse" text with the plain number 3; goals 1 and 3 give "needawakenreverse" with the
// language symbols for 1 and 3.
std::string CollectionGoalLockText(int32_t goalAwaken, int32_t goalReverse) {
    if (goalAwaken < 1) return L::Get("scene.constellation.connection.needreverse", goalReverse);
    return L::Get("scene.constellation.connection.needawakenreverse", Util::GetLanguageSymbol(goalAwaken), Util::GetLanguageSymbol(goalReverse));
}

// ---- Story entry ----

void ControlCollectionStoryItem::Awake() {
    if (!ButtonSelf) return;
    AddSubscription(ButtonSelf->OnClickAsObservable().Subscribe([this](const engine::Unit&) {
        // The state is read at tap time, so a story that opens after Awake becomes tappable with
        // the next RefreshUI, without a new subscription.
        if (storyState == CollectionStoryState::UNLOCK && actionSelected) actionSelected(*this);
    }));
}

void ControlCollectionStoryItem::InitStoryItem(const Models::CharacterStory& story) {
    CurrentCharacterStory = std::make_shared<const Models::CharacterStory>(story);
    RefreshUI();
}

void ControlCollectionStoryItem::RefreshUI() {
    if (!CurrentCharacterStory) return;
    const Models::CharacterStory& story = *CurrentCharacterStory;
    const std::string word(CharacterHelper::CharacterWord(story.RootCharacterKey));
    CollectionParts::SetText(TextName, CharacterHelper::GetCharacterNameFromCharacterKey(story.RootCharacterKey));
    // The key needs the word in lower case: for a word W and order 2 it ends up as
    // "constellation.w.story.title.2".
    CollectionParts::SetText(TextTitle, L::Get(engine::Format("constellation.{0}.story.title.{1}", engine::strings::ToLowerInvariant(word), story.Order)));
    // With 5 sprites, orders 0 to 4 pick one. For an order outside the list, the image keeps the
    // sprite it had.
    if (ImageIndex && story.Order >= 0 && static_cast<size_t>(story.Order) < SpriteIndexList.size())
        ImageIndex->SetSprite(SpriteIndexList[static_cast<size_t>(story.Order)]);
    const engine::Color unique = CharacterHelper::GetCharacterUniqueColorFromRootCharacterKey(story.RootCharacterKey);

    storyState = CollectionHelper::GetCollectionStoryState(story);
    CollectionParts::Show(RectAlarm, CollectionHelper::IsConstellationStoryNotRead(story));
    const bool locked = storyState == CollectionStoryState::NEED_UNLOCK || storyState == CollectionStoryState::NEED_REVERSE;
    // A state other than these three would leave the texts and the lock as they were.
    if (storyState == CollectionStoryState::UNLOCK || locked) {
        if (TextTitle) TextTitle->SetEnabled(!locked);
        if (TextName) TextName->SetEnabled(!locked);
        CollectionParts::Show(RectLock, locked);
    }
    std::string lockText;
    if (storyState == CollectionStoryState::NEED_UNLOCK) {
        CollectionParts::Show(RectLockImage, true);
        // The entry may have shown a reverse goal before, so the badge is switched off; the
        // NEED_REVERSE branch switches it on again.
        if (ControlReverseUI) ControlReverseUI->GetGameObject().SetActive(false);
        lockText = L::Get("scene.constellation.connection.needunlock", CharacterHelper::GetCharacterNameFromCharacterKey(story.RootCharacterKey));
    } else if (storyState == CollectionStoryState::NEED_REVERSE) {
        CollectionParts::Show(RectLockImage, false);
        if (ControlReverseUI) {
            ControlReverseUI->GetGameObject().SetActive(true);
            ControlReverseUI->SetReverse(story.GoalReverse);
        }
        lockText = CollectionGoalLockText(story.GoalAwaken, story.GoalReverse);
    }
    if (locked) {
        // The story item note goes on a second line, below the reason for the lock.
        if (story.HasStoryItem) lockText = engine::Format("{0}\n{1}", lockText, L::Get("scene.collection.story_item"));
        CollectionParts::SetText(TextLock, std::move(lockText));
    }
    // Computed from the character's colour each time, not from the lamp's present one, so repeated
    // refreshes do not darken it further. A colour of 0.8, 0.4, 0.2 becomes 0.4, 0.2, 0.1 with the
    // same alpha.
    if (ImageLamp) ImageLamp->color = locked ? Halved(unique) : unique;
}

// ---- Connection entry ----

void ControlCollectionConnectionItem::Awake() {
    if (!ButtonSelf) return;
    AddSubscription(ButtonSelf->OnClickAsObservable().Subscribe([this](const engine::Unit&) {
        if (currentConnectionState == CollectionConnectionState::UNLOCK && actionSelected) actionSelected(*this);
    }));
}

// Copies the connection, waits for the portrait, then clears the selection and shows the state.
// The entry may be destroyed during the wait, so its members are used afterwards only if self
// still holds, while actionFinished runs in both cases.
engine::Task<void> ControlCollectionConnectionItem::RefreshConnectionAsync(const Models::CharacterConnection& connection,
                                                                           std::function<void()> actionFinished) {
    engine::Ref<ControlCollectionConnectionItem> self = this;
    CharacterConnection = std::make_shared<const Models::CharacterConnection>(connection);
    auto load = LoadCharacterAsync();
    co_await load;
    if (self) {
        SetSelected(false);
        RefreshUI();
    }
    // The panel counts every entry, also one destroyed meanwhile.
    if (actionFinished) actionFinished();
}

engine::Task<void> ControlCollectionConnectionItem::LoadCharacterAsync() {
    engine::Ref<ControlCollectionConnectionItem> self = this;
    if (!CharacterConnection) co_return;
    // The portrait is that of the character at the other end, so the key is built from
    // ConnectionKey and not from RootCharacterKey. The same key serves for the sprite's name and
    // for its offset.
    const std::string otherKey = engine::Format("character.{0}", CharacterHelper::CharacterWord(CharacterConnection->ConnectionKey));
    VodiVoza::LoadAssetSprite loader(engine::Format("sample_character_image_{0}", otherKey));
    auto load = loader.Load();
    co_await load;
    // Image and offset change together or not at all: without a sprite, the entry keeps both.
    if (!self || !loader.Result || !ImageCharacter) co_return;
    ImageCharacter->SetSprite(loader.Result);
    const engine::Vector2 offset = CharacterHelper::GetCollectionCharacterPortraitVector(otherKey);
    ImageCharacter->GetTransform().SetLocalPosition({offset.x, offset.y, 0.0f});
}

void ControlCollectionConnectionItem::RefreshUI() {
    if (!CharacterConnection) return;
    const Models::CharacterConnection& connection = *CharacterConnection;
    // Used twice: as the entry's title and, in the NEED_CHARACTER case, as the name of the
    // character still to be unlocked.
    const std::string otherName = CollectionParts::ItemName(engine::Format("character.{0}", CharacterHelper::CharacterWord(connection.ConnectionKey)));
    CollectionParts::SetText(TextName, otherName);
    currentConnectionState = CollectionHelper::GetCollectionConnectionState(connection);
    CollectionParts::Show(RectAlarm, CollectionHelper::IsConstellationConnectionNotRead(connection));
    switch (currentConnectionState) {
        case CollectionConnectionState::UNLOCK:
            SetUnlock();
            // Returns instead of breaking, because the code after the switch would paint the white
            // parts grey again.
            return;
        case CollectionConnectionState::NEED_UNLOCK:
            // This lock names the character whose panel it is, while the NEED_CHARACTER lock names
            // the other one.
            CollectionParts::SetText(TextLockSelf, L::Get("scene.constellation.connection.needunlock",
                                         CharacterHelper::GetCharacterNameFromCharacterKey(connection.RootCharacterKey)));
            SetLockSelf();
            break;
        case CollectionConnectionState::NEED_REVERSE:
            CollectionParts::SetText(TextLockReverse, CollectionGoalLockText(connection.GoalAwaken, connection.GoalReverse));
            SetLockReverse(connection.GoalReverse);
            break;
        case CollectionConnectionState::NEED_CHARACTER:
            CollectionParts::SetText(TextLockConnection, L::Get("scene.constellation.connection.needunlock", otherName));
            SetLockConnection();
            break;
    }
    // Reached by the locked cases, which all end in break.
    for (const engine::Ref<CImage>& image : {ImageBox, ImageCharacter})
        if (image) image->color = kLockedGrey;
    if (TextName) TextName->color = kLockedGrey;
}

// Besides hiding the three locks, this has to undo the grey that RefreshUI leaves on a locked
// entry, since the same entry can open later.
void ControlCollectionConnectionItem::SetUnlock() {
    CollectionParts::Show(RectLockSelf, false);
    CollectionParts::Show(RectLockReverse, false);
    CollectionParts::Show(RectLockConnection, false);
    for (const engine::Ref<CImage>& image : {ImageBox, ImageCharacter})
        if (image) image->color = engine::Color::White();
    if (TextName) TextName->color = engine::Color::White();
}

// Like the two methods below, this sets all three locks and not just its own, so exactly one shows
// whichever was visible before.
void ControlCollectionConnectionItem::SetLockSelf() {
    CollectionParts::Show(RectLockSelf, true);
    CollectionParts::Show(RectLockReverse, false);
    CollectionParts::Show(RectLockConnection, false);
}

void ControlCollectionConnectionItem::SetLockReverse(int32_t reverse) {
    CollectionParts::Show(RectLockSelf, false);
    CollectionParts::Show(RectLockReverse, true);
    CollectionParts::Show(RectLockConnection, false);
    // The badge shows the reverse step the connection asks for, not the one the user has reached.
    if (ControlReverseUI) ControlReverseUI->SetReverse(reverse);
}

void ControlCollectionConnectionItem::SetLockConnection() {
    CollectionParts::Show(RectLockSelf, false);
    CollectionParts::Show(RectLockReverse, false);
    CollectionParts::Show(RectLockConnection, true);
}

void ControlCollectionConnectionItem::SetSelected(bool on) { CollectionParts::Show(RectSelected, on); }

// ---- Story reader ----

void ControlCollectionStory::Awake() {
    if (!ButtonBack) return;
    AddSubscription(ButtonBack->OnClickAsObservable().Subscribe([this](const engine::Unit&) {
        // The button does not hide the reader itself. It only calls the action, which has to start
        // AnimationCloseStory if the reader is to close.
        if (actionCloseStory) actionCloseStory();
    }));
}

void ControlCollectionStory::SetStory(const Models::CharacterStory& story) {
    currentCharacterStory = std::make_shared<const Models::CharacterStory>(story);
    RefreshStory();
}

// Shows the panel even when no story is set; the texts then stay as they were.
void ControlCollectionStory::RefreshStory() {
    CollectionParts::Show(RectMain, true);
    if (!currentCharacterStory) return;
    const Models::CharacterStory& story = *currentCharacterStory;
    const std::string characterKey = CharacterHelper::GetCharacterKeyFromRootCharacterKey(story.RootCharacterKey);
    if (TextTitle) {
        TextTitle->SetText(L::Get(engine::Format("constellation.{0}.story.title.{1}", CharacterHelper::CharacterWord(characterKey), story.Order)));
        TextTitle->color = CharacterHelper::GetCharacterUniqueColorFromRootCharacterKey(story.RootCharacterKey);
    }
    CollectionParts::SetText(TextContent, L::Get(story.StoryKey));
    // Scrolls back to the start after the text is replaced, so a new story does not open at the
    // place where the last one was left.
    if (ScrollStory) ScrollStory->SetVerticalNormalizedPosition(1.0f);
}

// The panel is shown before the clip starts, so that the movement is visible. Without an
// AnimationController the action runs at once; if the reader is destroyed during the clip, the
// action is not called.
engine::Task<void> ControlCollectionStory::AnimationOpenStory(std::function<void()> action) {
    engine::Ref<ControlCollectionStory> self = this;
    CollectionParts::Show(RectMain, true);
    if (AnimationStory) {
        auto play = AnimationStory->ForcePlay(1.0f, std::string(AnimationClip), true, nullptr);
        co_await play;
        if (!self) co_return;
    }
    if (action) action();
}

// Plays the opening clip with -1 in place of 1. The panel is hidden only after the clip has ended,
// since hiding it first would cut the movement off, and the action runs once it is hidden.
engine::Task<void> ControlCollectionStory::AnimationCloseStory(std::function<void()> action) {
    engine::Ref<ControlCollectionStory> self = this;
    if (AnimationStory) {
        auto play = AnimationStory->ForcePlay(-1.0f, std::string(AnimationClip), true, nullptr);
        co_await play;
        if (!self) co_return;
    }
    CollectionParts::Show(RectMain, false);
    if (action) action();
}

}  // namespace Tonvale::UI
