// The panel's story list with its reading view, and the recycling connection list with the pair's
// scripted exchange. "New" follows the collection's record of what the player has opened.

#include <algorithm>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/anim/TweenShortcuts.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "features/characters/CharacterHelper.h"
#include "features/characters/CharacterRecords.h"
#include "features/characters/CollectionHelper.h"
#include "features/characters/ConstellationHelper.h"
#include "features/characters/ControlPortrait.h"
#include "features/characters/constellation/ControlConstellCharacterInfo.h"
#include "features/characters/constellation/ControlConstellConnectionItem.h"
#include "features/characters/constellation/ControlConstellStoryItem.h"
#include "features/story/characters/CharacterViewHelper.h"
#include "frame/localisation/L.h"
#include "frame/popups/Indicator.h"
#include "frame/scenes/SceneManager.h"
#include "frame/util/Global.h"
#include "models/characters/CharacterStory.h"
#include "models/characters/ConstellationCharacter.h"
#include "net/User.h"
#include "ui/kit/interactive/ControlAutoScrollDialog.h"
#include "ui/kit/screen/RectRebuildLayout.h"
#include "ui/kit/scroll/ControlInfinitieScrollView.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"

namespace Tonvale::UI {

namespace {

using VodiVoza::UI::SceneManager;
using Helper::CollectionConnectionState;
using Helper::CollectionHelper;
using Helper::CollectionStoryState;

constexpr std::string_view kStoryDetailClip = "CTR_CONSTELLATION_STORY";

// REVERSABLE counts as owned as well, since it is a further state of an unlocked character.
bool OwnsState(ConstellState state) { return state == ConstellState::UNLOCK || state == ConstellState::REVERSABLE; }

// Lets several animations run at once and be awaited together: each is started through this
// wrapper, and the caller waits until `finished` reaches the number it started. The counter is
// shared so that it outlives a caller that leaves early.
engine::Task<void> StoryCounted(engine::Task<void> task, std::shared_ptr<size_t> finished) {
    co_await task;
    ++*finished;
}

// Scrolls a view to its top (normalised 1) over `duration`.
void ScrollToTop(const engine::Ref<engine::ScrollRect>& view, float duration) {
    if (!view) return;
    engine::Ref<engine::ScrollRect> scroll = view;
    // Both lambdas test the reference on each call, because the view can be destroyed while the
    // tween still runs. The getter then answers 1, the end value.
    engine::tweens::To<float>([scroll] { return scroll ? scroll->VerticalNormalizedPosition() : 1.0f; },
                              [scroll](float value) {
                                  if (scroll) scroll->SetVerticalNormalizedPosition(value);
                              },
                              1.0f, duration)
        .SetTarget(scroll->GetGameObject());
}

// Returns copies of one character's entries, so callers can keep them across waits without
// depending on the user's list. The stable sort keeps entries of equal Order as they were listed:
// orders 2, 1, 1 become 1, 1, 2 with the two ones unswapped. A missing list gives an empty result.
template <class T>
std::vector<T> OrderedOf(const std::shared_ptr<const std::vector<T>>& list, const std::string& rootCharacterKey) {
    std::vector<T> picked;
    if (!list) return picked;
    for (const T& entry : *list)
        if (entry.RootCharacterKey == rootCharacterKey) picked.push_back(entry);
    std::stable_sort(picked.begin(), picked.end(), [](const T& a, const T& b) { return a.Order < b.Order; });
    return picked;
}

void ParentView(const engine::Ref<ControlCharacterBase>& view, const engine::Ref<engine::RectTransform>& parent) {
    engine::GameObject* object = Story::CharacterViewHelper::ObjectOf(view);
    if (!object) return;
    // An empty `parent` leaves the view where it hangs and only the position is reset, which
    // ClickButtonStoryBack uses at its end to centre the view again.
    if (parent) object->SetParent(&parent->GetGameObject(), false);
    object->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
}

}  // namespace

void ControlConstellCharacterInfo::Start() {
    // Hands the scroll the panel, the row template and the pool of rows. The number of connections
    // follows later, through RebindConnections.
    if (ScrollViewConnection && PrefabConnectionItem)
        ScrollViewConnection->InitScroll<ControlConstellConnectionItem>(this, PrefabConnectionItem->GetGameObject(), ConnectionItemList, 0);
}

// ---- Stories ----

engine::Task<void> ControlConstellCharacterInfo::InitStoryAsync() {
    engine::Ref<ControlConstellCharacterInfo> self = this;
    if (RebuildStoryText) RebuildStoryText->RebuildAction = [this] { StoryRebuild(); };
    const auto user = Global::User();
    const std::vector<Models::CharacterStory> stories =
        user ? OrderedOf(user->CharacterStories, RootCharacterKey) : std::vector<Models::CharacterStory>{};
    // IsNew is cleared along with the row, so that a flag from the previous character can't light
    // the tab's badge.
    for (const auto& row : StoryItemList) {
        if (!row) continue;
        row->GetGameObject().SetActive(false);
        row->IsNew = false;
    }
    const bool owned = OwnsState(PortraitState());
    engine::GameObject* content = ScrollViewStory && ScrollViewStory->content ? &ScrollViewStory->content->GetGameObject() : nullptr;
    auto finished = std::make_shared<size_t>(0);
    size_t drawn = 0;
    for (const Models::CharacterStory& story : stories) {
        // Unreleased stories are skipped before `drawn` moves on, so the visible rows follow one
        // another without gaps.
        if (story.State != Models::StateType::RELEASED) continue;
        // New until opened: the collection's record of opened stories decides, once the goal is reached.
        const bool isNew = owned &&
                           Helper::ConstellationHelper::IsConstellationReverseFromTarget(story.ConstellationCharacterID, story.GoalAwaken, story.GoalReverse) &&
                           !CollectionHelper::IsStoryShown(story);
        ControlConstellStoryItem* row = nullptr;
        if (drawn < StoryItemList.size() && StoryItemList[drawn]) {
            row = StoryItemList[drawn].Get();
            row->GetGameObject().SetActive(true);
        } else if (PrefabStoryItem && content) {
            engine::Ref<engine::GameObject> made = engine::Instantiate(PrefabStoryItem->GetGameObject(), content);
            if (made) {
                made->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
                made->SetActive(true);
                row = made->GetComponent<ControlConstellStoryItem>();
                if (row) StoryItemList.emplace_back(row);
            }
        }
        // Counted even if no row could be made, in which case `finished` is raised by hand. With
        // three released stories and one missing row, one count comes from here and two from the
        // callbacks, and the wait at the end still reaches 3.
        ++drawn;
        if (!row) {
            ++*finished;
            continue;
        }
        // The callback holds only the shared counter, so a row that finishes after the panel has
        // gone touches nothing of the panel's.
        Run(row->InitStory(this, story, isNew, [finished] { ++*finished; }));
    }
    const auto storyTab = static_cast<size_t>(TabInfoType::STORY);
    // A character without released stories gets a disabled tab, with its title dimmed to match.
    if (ButtonTabInfo[storyTab]) ButtonTabInfo[storyTab]->SetInteractable(drawn > 0);
    if (TextButtonStoryTitle) TextButtonStoryTitle->color = engine::Color{1.0f, 1.0f, 1.0f, drawn > 0 ? 1.0f : 0.6f};
    CheckNewStory();
    while (*finished < drawn) {
        co_await engine::NextFrame{};
        if (!self) co_return;
    }
}

void ControlConstellCharacterInfo::CheckNewStory() {
    bool any = false;
    // Rows stay in the pool when hidden, so only active ones may count toward the badge.
    for (const auto& row : StoryItemList)
        if (row && row->GetGameObject().ActiveSelf() && row->IsNew) any = true;
    if (ImageTabBadgeStory) ImageTabBadgeStory->GetGameObject().SetActive(any);
}

// Sizes the text's container from the text itself, so it must run after the text is set. A
// preferred height of 540 gives a container 640 high; without a story list to measure, the
// container keeps its own width.
void ControlConstellCharacterInfo::SizeStoryContent() {
    if (!RectStoryContent) return;
    const float width = ScrollViewStory && ScrollViewStory->content ? ScrollViewStory->content->Rect().width : RectStoryContent->SizeDelta().x;
    const float height = TextStoryInfo ? TextStoryInfo->PreferredHeight() : 0.0f;
    RectStoryContent->SetSizeDelta({width, height + 100.0f});
}

void ControlConstellCharacterInfo::StoryRebuild() {
    SizeStoryContent();
    ScrollToTop(ScrollViewStory, Delay);
}

// Plays the reading view's clip, forward to open with a speed of 1 and backward to close with -1.
// The object is activated first, because it is switched off after each close. A missing animation
// returns at once, so the callers go on without it.
engine::Task<void> ControlConstellCharacterInfo::SetAnimationDetail(float speed, AmimationDetailType detail) {
    const auto at = static_cast<size_t>(detail);
    if (at >= AnimationDetail.size() || !AnimationDetail[at]) co_return;
    AnimationDetail[at]->GetGameObject().SetActive(true);
    auto play = AnimationDetail[at]->ForcePlay(speed, std::string(kStoryDetailClip), true, nullptr);
    co_await play;
}

// Opens a story: marks it as read, folds the tab and the panel's other parts away one after
// another, then fills the reading view and plays it in. Input on the map stays blocked until every
// one of these animations has ended.
engine::Task<void> ControlConstellCharacterInfo::SetStory(engine::Ref<ControlConstellStoryItem> story) {
    engine::Ref<ControlConstellCharacterInfo> self = this;
    if (!story || story->State != CollectionStoryState::UNLOCK || !story->GetStory()) co_return;
    // Copied, because the waits below give the row time to be set up for another story.
    const Models::CharacterStory record = *story->GetStory();
    if (CTR_Dialog) CTR_Dialog->StopDialog();
    // The view keeps its skin key, so that later script rows still find it.
    Story::CharacterViewHelper::Setup(Character, CharacterSkinKey, 0, true);
    if (Indicator::singleton) Run(Indicator::singleton->AnimationFadeOutAllIndicator());

    // A story opened before its goal is met stays unrecorded, so it can still turn up as new
    // later. The row's flag is cleared before CheckNewStory, which works out the badge from the
    // rows.
    if (Helper::ConstellationHelper::IsConstellationReverseFromTarget(record.ConstellationCharacterID, record.GoalAwaken, record.GoalReverse)) {
        CollectionHelper::SaveStoryShown(record);
        story->SetNew(false);
        CheckNewStory();
    }

    SceneManager::PlaySfx("sfx/sfx_cons_story");
    BlockMap(true);
    auto finished = std::make_shared<size_t>(0);
    size_t started = 0;
    const auto tab = static_cast<size_t>(tabInfoType);
    if (tab < AnimationTab.size() && AnimationTab[tab]) {
        ++started;
        Run(StoryCounted(AnimationTab[tab]->ForcePlay(-1.0f, AnimationTabName(tab), true, nullptr), finished));
    }
    co_await engine::Delay(Delay);
    if (!self) co_return;
    // Counts down and leaves out index 0: with four entries it visits 3, 2 and 1. An empty list
    // ends at the first test, before the wrapped index could be used.
    for (size_t i = AnimationUI.size(); i-- > 1;) {
        if (!AnimationUI[i]) continue;
        // Counted as it is launched; the animations overlap, each starting one Delay after the one
        // before.
        ++started;
        Run(StoryCounted(AnimationUI[i]->ForcePlay(-1.0f, AnimationUiName(i), true, nullptr), finished));
        co_await engine::Delay(Delay);
        if (!self) co_return;
    }

    if (RectStory) RectStory->GetGameObject().SetActive(true);
    const std::string word = std::string(Helper::CharacterHelper::CharacterWord(record.RootCharacterKey));
    if (TextStoryTitle) {
        // The title key is built from the character's word and the story's Order: the word "abc"
        // and order 2 give constellation.abc.story.title.2. The body text has a key of its own in
        // the record.
        TextStoryTitle->SetText(L::Get(engine::Format("constellation.{0}.story.title.{1}", word, record.Order)));
        TextStoryTitle->color = Helper::CharacterHelper::GetCharacterUniqueColorFromRootCharacterKey(record.RootCharacterKey);
    }
    if (TextStoryInfo) TextStoryInfo->SetText(L::Get(record.StoryKey));
    ParentView(Character, RectStoryCharacter);
    // Has to follow SetText above, since the height is measured from the text now in place.
    SizeStoryContent();
    ScrollToTop(ScrollViewStoryInfo, Delay);

    auto detail = SetAnimationDetail(1.0f, AmimationDetailType::CTR_CONSTELLATION_STORY);
    co_await detail;
    if (!self) co_return;
    // The reading view may be in before the last part has folded away, so the map is released only
    // when both are done.
    while (*finished < started) {
        co_await engine::NextFrame{};
        if (!self) co_return;
    }
    BlockMap(false);
}

// Undoes SetStory in the opposite order: the reading view plays out, the character returns to its
// usual parent, the tab is set again, and the panel's parts come back from index 1 upward. The map
// is blocked throughout.
engine::Task<void> ControlConstellCharacterInfo::ClickButtonStoryBack() {
    engine::Ref<ControlConstellCharacterInfo> self = this;
    SceneManager::PlaySfx("sfx/sfx_cons_story");
    BlockMap(true);
    auto detail = SetAnimationDetail(-1.0f, AmimationDetailType::CTR_CONSTELLATION_STORY);
    co_await detail;
    if (!self) co_return;
    // Hidden only after the backward clip has ended; earlier, the view would vanish instead of
    // playing out.
    if (RectStory) RectStory->GetGameObject().SetActive(false);
    ParentView(Character, RectCharacter);
    if (Indicator::singleton) Run(Indicator::singleton->AnimationFadeInAllIndicator());
    // Awaited before the other parts return, so the tab is in place when they start to appear.
    auto tab = SetTabInfo();
    co_await tab;
    if (!self) co_return;
    auto finished = std::make_shared<size_t>(0);
    size_t started = 0;
    for (size_t i = 1; i < AnimationUI.size(); ++i) {
        if (!AnimationUI[i]) continue;
        ++started;
        Run(StoryCounted(AnimationUI[i]->ForcePlay(1.0f, AnimationUiName(i), true, nullptr), finished));
        co_await engine::Delay(Delay);
        if (!self) co_return;
    }
    while (*finished < started) {
        co_await engine::NextFrame{};
        if (!self) co_return;
    }
    ParentView(Character, engine::Ref<engine::RectTransform>());
    const auto at = static_cast<size_t>(AmimationDetailType::CTR_CONSTELLATION_STORY);
    // Switched off last. SetAnimationDetail turns it on again when the next story opens.
    if (at < AnimationDetail.size() && AnimationDetail[at]) AnimationDetail[at]->GetGameObject().SetActive(false);
    BlockMap(false);
}

// ---- Connections ----

void ControlConstellCharacterInfo::SetConnectionUI() {
    // The rows are about to be bound to other connections, so the old selection would point at the
    // wrong one.
    SelectConnectionItem = nullptr;
    ConnectionList.clear();
    ConnectionNewList.clear();
    const auto user = Global::User();
    const bool owned = OwnsState(PortraitState());
    for (const Models::CharacterConnection& connection :
         user ? OrderedOf(user->CharacterConnections, RootCharacterKey) : std::vector<Models::CharacterConnection>{}) {
        if (connection.State != Models::StateType::RELEASED) continue;
        // An owned character's connection is new from its first listing until it is opened.
        ConnectionNewList.push_back(owned && !CollectionHelper::IsConnectionShown(connection));
        ConnectionList.push_back(connection);
    }
    CheckNewConnection();
    RebindConnections();
}

void ControlConstellCharacterInfo::RebindConnections() {
    if (ScrollViewConnection) ScrollViewConnection->RefreshScroll(static_cast<int32_t>(ConnectionList.size()), 0);
}

// Binds one entry of the list to the row that displays it. The view recycles a limited set of
// rows, so `index` is a place in ConnectionList while `slot` is a place in the pool; entry 12 may
// well sit in slot 2. Either can be out of range, and then nothing is bound.
void ControlConstellCharacterInfo::InfiniteScrollItemInit(int32_t index) {
    if (!ScrollViewConnection || index < 0 || static_cast<size_t>(index) >= ConnectionList.size()) return;
    const int32_t slot = ScrollViewConnection->GetItemIndex(index);
    if (slot < 0 || static_cast<size_t>(slot) >= ConnectionItemList.size() || !ConnectionItemList[static_cast<size_t>(slot)]) return;
    Run(ConnectionItemList[static_cast<size_t>(slot)]->InitConnection(this, index, ConnectionList[static_cast<size_t>(index)], nullptr));
}

void ControlConstellCharacterInfo::CheckNewConnection() {
    // Looks at the flags and not at the rows, because connections scrolled out of sight have no
    // row of their own but still count for the badge.
    const bool any = std::find(ConnectionNewList.begin(), ConnectionNewList.end(), true) != ConnectionNewList.end();
    if (ImageTabBadgeConnection) ImageTabBadgeConnection->GetGameObject().SetActive(any);
}

// Selects a connection, records it as opened when its conditions are met, scrolls to it and plays
// one of its exchanges, picked at random.
engine::Task<void> ControlConstellCharacterInfo::ClickButtonConnectionItem(engine::Ref<ControlConstellConnectionItem> item) {
    engine::Ref<ControlConstellCharacterInfo> self = this;
    if (!item) co_return;
    SelectConnectionItem = item;
    // A locked row still becomes the selected one, but it answers with a different sound and goes
    // no further.
    if (item->State != CollectionConnectionState::UNLOCK || !item->Connection) {
        SceneManager::PlaySfx("sfx/sfx_keyboard_f");
        co_return;
    }
    const Models::CharacterConnection connection = *item->Connection;
    const auto user = Global::User();
    // The goal is checked against the character this panel shows; the connection's own ID serves
    // only when there is none.
    const int64_t panelID = CurrentConstellationCharacter ? CurrentConstellationCharacter->ID : connection.ConstellationCharacterID;
    const bool partnerOwned = user && Helper::CharacterRecords::OwnedOfRoot(*user, connection.ConnectionKey);
    // The connection counts as opened only if both characters are owned and the goal is reached.
    // Otherwise it keeps its "new" mark, though the scroll and the exchange still go ahead.
    if (IsOwned() && partnerOwned &&
        Helper::ConstellationHelper::IsConstellationReverseFromTarget(panelID, connection.GoalAwaken, connection.GoalReverse)) {
        CollectionHelper::SaveConnectionShown(connection);
        item->SetBadge(false);
        // The list's flag is cleared as well as the row's badge: CheckNewConnection below reads
        // the list, and a recycled row would otherwise be bound to an entry still marked as new.
        if (item->index >= 0 && static_cast<size_t>(item->index) < ConnectionNewList.size()) ConnectionNewList[static_cast<size_t>(item->index)] = false;
    }
    CheckNewConnection();
    SceneManager::PlaySfx("sfx/sfx_scroll_con");
    if (ScrollViewConnection) Run(ScrollViewConnection->SetScrollIndexAsync(item->index, true, Delay));

    // A click during a running exchange still updates the badge and scrolls, but it does not start
    // a second exchange on top of the first.
    if (IsDialogProgressing) co_return;
    IsDialogProgressing = true;
    // The group's keys end in a dot, so that group 1 does not take the rows of group 10.
    const std::string major = "constellationconnection." + item->DialogueMajorPartKey + ".";
    const int32_t count = L::GetNumberOfKeys(major);
    int32_t group = 0;
    // Groups are numbered from 0, so a count of 3 draws 0, 1 or 2. The test is needed because the
    // distribution requires its upper bound not to be below its lower one; with no keys, group 0
    // is asked for.
    if (count > 0) {
        // Seeded once per thread and then kept, so later clicks continue the same sequence instead
        // of seeding again.
        static thread_local std::mt19937 random{std::random_device{}()};
        group = std::uniform_int_distribution<int32_t>(0, count - 1)(random);
    }
    // The dot after the group number serves the same end as the one in `major`. For a part key "x"
    // and group 1 the prefix is constellationconnection.x.1. with its closing dot.
    auto rows = PlayScriptRows(L::GetKeyList(engine::Format("{0}{1}.", major, group)));
    co_await rows;
    if (!self) co_return;
    // Cleared only when the rows have played to the end, which is what lets the next click start
    // an exchange.
    IsDialogProgressing = false;
}

}  // namespace Tonvale::UI
