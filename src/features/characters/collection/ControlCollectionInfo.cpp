/*
 * Fills the four pages of the character panel and decides which of them is visible.
 * RefreshInfoAsync stores the character and refills the open tab through SetUITabAsync, which runs
 * the page's own SetUI method and then SetTab for titles, marker and alarms. Pages that are not
 * open keep their old content until their tab is set, so each fill reads the stored character
 * afresh. Story and connection entries come from pools that are hidden before a fill and handed
 * out again in order. Taps on tabs and entries go out through the callbacks given to
 * SetOnClickAction.
 */
#include "features/characters/collection/CollectionParts.h"
#include "features/characters/collection/ControlCollectionInfo.h"

#include <algorithm>
#include <utility>

#include "engine/anim/Tween.h"
#include "engine/anim/TweenShortcuts.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/reactive/Observable.h"
#include "engine/ui/ScrollRect.h"
#include "features/characters/CharacterHelper.h"
#include "features/characters/CharacterRecords.h"
#include "features/characters/CollectionHelper.h"
#include "features/characters/ControlReverseUI.h"
#include "features/characters/collection/ControlCollectionStoryItems.h"
#include "frame/localisation/L.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "models/characters/CharacterConnection.h"
#include "models/characters/CharacterStory.h"
#include "models/characters/ConstellationCharacter.h"
#include "models/characters/Skill.h"
#include "models/characters/UserConstellationCharacter.h"
#include "net/User.h"
#include "ui/kit/screen/RectRebuildLayout.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"

namespace Tonvale::UI {

using Helper::CollectionHelper;

namespace {

// Starts the rebuild without waiting for it, so the synchronous page fills can call this right
// after setting their texts.
void Rebuild(const engine::Ref<UI::RectRebuildLayout>& layout) {
    if (layout) VodiVoza::LoomTaskExtension::Run(layout->RebuildAsync());
}

// The first inactive entry of the pool, activated, else a new one from the template under the scroll's content.
template <class T>
T* PooledEntry(std::vector<engine::Ref<T>>& pool, const engine::Ref<T>& entryTemplate, const engine::Ref<engine::ScrollRect>& scroll,
               const std::function<void(T&)>& prepare) {
    // Being inactive is what marks an entry as free, so a caller hides the whole pool before a
    // fill. The search starts at the front each time, which makes reused entries come back in pool
    // order and so keeps the sorted order of the rows.
    for (const auto& entry : pool) {
        if (entry && !entry->GetGameObject().ActiveSelf()) {
            entry->GetGameObject().SetActive(true);
            return entry.Get();
        }
    }
    if (!entryTemplate || !scroll || !scroll->content) return nullptr;
    engine::Ref<engine::GameObject> made = engine::Instantiate(entryTemplate->GetGameObject(), &scroll->content->GetGameObject());
    if (!made) return nullptr;
    made->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    made->SetActive(true);
    T* entry = made->GetComponent<T>();
    if (entry == nullptr) return nullptr;
    // Runs once per created entry. Reused entries return above with the handler they were given
    // here, so handlers do not pile up from fill to fill.
    prepare(*entry);
    pool.emplace_back(entry);
    return entry;
}

}  // namespace

// The button's index becomes the tab type, so the list order must match the enum values. A tap
// does not switch the page itself: it reports the type, and the page changes when SetUITabAsync is
// called. The callback is looked up at tap time, so it may be set after Awake.
void ControlCollectionInfo::Awake() {
    for (size_t i = 0; i < ButtonTabList.size(); ++i) {
        if (!ButtonTabList[i]) continue;
        const auto type = static_cast<CollectionTabType>(i);
        AddSubscription(ButtonTabList[i]->OnClickAsObservable().Subscribe([this, type](const engine::Unit&) {
            if (actionChangeTab) actionChangeTab(type);
        }));
    }
}

// Replaces all three callbacks at once. Entries already in the pools use the new ones too, because
// their handlers read these members when tapped.
void ControlCollectionInfo::SetOnClickAction(std::function<void(CollectionTabType)> changeTab,
                                             std::function<void(ControlCollectionConnectionItem&)> connection,
                                             std::function<void(ControlCollectionStoryItem&)> story) {
    actionChangeTab = std::move(changeTab);
    actionSelectedConnection = std::move(connection);
    actionSelectedStoryItem = std::move(story);
}

// Takes its own copy of the character, so later tab changes do not depend on the caller's object.
// Both the copy and the key word must be set before the fill, since the page methods read them.
engine::Task<void> ControlCollectionInfo::RefreshInfoAsync(const Models::ConstellationCharacter& character) {
    constellationCharacter = std::make_shared<const Models::ConstellationCharacter>(character);
    currentCharacterSplitKey = std::string(Helper::CharacterHelper::CharacterWord(character.RootCharacterKey));
    auto fill = SetUITabAsync(tab);
    co_await fill;
}

// Stores the tab first, then fills its page, then shows it. The connection page is the one that
// waits, so the previous page stays visible until its entries are ready. If another tab is set
// during that wait, the final SetTab reads the newer value and does not jump back to connections.
engine::Task<void> ControlCollectionInfo::SetUITabAsync(CollectionTabType type) {
    engine::Ref<ControlCollectionInfo> self = this;
    tab = type;
    switch (type) {
        case CollectionTabType::PROFILE: SetUIProfile(); break;
        case CollectionTabType::SKILL: SetUISkill(); break;
        case CollectionTabType::STORY: SetUIStory(); break;
        case CollectionTabType::CONNECTION: {
            auto build = SetUIConnectionAsync();
            co_await build;
            // The panel can be destroyed while the entries load; without this check SetTab would
            // touch a dead component.
            if (!self) co_return;
            break;
        }
    }
    SetTab();
}

// Brings pages, title colours and marker in line with the stored tab. The lists are walked by
// their own lengths, so a shorter list in the template is not overrun.
void ControlCollectionInfo::SetTab() {
    const auto current = static_cast<size_t>(tab);
    for (size_t i = 0; i < RectTabList.size(); ++i) CollectionParts::Show(RectTabList[i], i == current);
    for (size_t i = 0; i < TextTabTitleList.size(); ++i)
        if (TextTabTitleList[i]) TextTabTitleList[i]->color = i == current ? colorTabSelected : colorTabUnselected;
    if (RectSelectedTab && current < RectTabTitleList.size() && RectTabTitleList[current]) {
        engine::Transform& marker = RectSelectedTab->GetTransform();
        // Only the marker's x changes, towards the local x of the selected title, so marker and
        // titles need matching local origins.
        engine::tweens::LocalMoveX(marker, RectTabTitleList[current]->LocalPosition().x, TabMoveDuration).SetTarget(RectSelectedTab->GetGameObject());
    }
    RefreshAlarm();
}

void ControlCollectionInfo::RefreshAlarm() {
    if (!constellationCharacter) return;
    CollectionParts::Show(RectStoryAlarm, CollectionHelper::IsCollectionStoryShowAlarm(*constellationCharacter));
    CollectionParts::Show(RectConnectionAlarm, CollectionHelper::IsCollectionConnectionShowAlarm(*constellationCharacter));
}

// Builds the text keys from the character's word. The detail fields use the lower-case word and
// the spoken line uses it unchanged: for a word "Abc" the keys are "profile.abc.age" and
// "profile.Abc.say".
void ControlCollectionInfo::SetUIProfile() {
    const std::string& k = currentCharacterSplitKey;
    const std::string lower = engine::strings::ToLowerInvariant(k);
    const auto text = [&](std::string_view field) { return L::Get(engine::Format("profile.{0}.{1}", lower, field)); };
    const std::string say = L::Get(engine::Format("profile.{0}.say", k));
    CollectionParts::SetText(TextSay, say);
    CollectionParts::SetText(TextSay2, say);
    CollectionParts::SetText(TextTribe, text("tribe"));
    CollectionParts::SetText(TextAge, text("age"));
    CollectionParts::SetText(TextBirth, text("birthday"));
    CollectionParts::SetText(TextGender, text("gender"));
    CollectionParts::SetText(TextJob, text("job"));
    CollectionParts::SetText(TextHeight, text("height"));
    CollectionParts::SetText(TextTeam, text("team"));
    CollectionParts::SetText(TextHome, text("home"));
    CollectionParts::SetText(TextElement, text("element"));
    CollectionParts::SetText(TextAbility, text("ability"));
    CollectionParts::SetText(TextPersonality, text("personality"));
    CollectionParts::SetText(TextLike, text("like"));
    CollectionParts::SetText(TextDislike, text("dislike"));
    Rebuild(RectRebuildLayoutProfile);
    // Resets the scroll on each fill, so a new character's profile does not open where the
    // previous one was left.
    if (ScrollProfile) ScrollProfile->SetVerticalNormalizedPosition(1.0f);
}

// Finds the skill by root key and then decides on the lock. The texts are filled in both cases, so
// a locked skill can still be read.
void ControlCollectionInfo::SetUISkill() {
    if (!constellationCharacter) return;
    const auto user = Global::User();
    const std::string& root = constellationCharacter->RootCharacterKey;
    const Models::Skill* skill = user ? FirstOf(user->Skills, [&](const Models::Skill& s) { return s.SourceItemKey == root; }) : nullptr;
    // A character without a skill record shows an empty page rather than another character's skill.
    CollectionParts::SetText(TextSkillName, skill ? engine::Format("{0}: {1}", L::Get("scene.constellation.skill"), skill->Title()) : std::string());
    CollectionParts::SetText(TextSkillDescription, skill ? skill->Description() : std::string());
    CollectionParts::SetText(TextSkillEffect, skill ? skill->EffectDescription() : std::string());
    Rebuild(RectRebuildLayoutSkill);

    int32_t needAwaken = 0, needReverse = 0;
    CollectionHelper::GetSkillNeedAwakenAndReverseValue(root, needAwaken, needReverse);
    const auto* owned = user ? Helper::CharacterRecords::OwnedOf(*user, constellationCharacter->ID) : nullptr;
    // The lock goes away once the owned character's reverse step reaches the needed one: with 3
    // needed, step 2 keeps it and step 3 removes it. A character that is not owned stays locked
    // whatever the value. The awaken value is used just for the lock text.
    if (owned != nullptr && owned->CurrentReverse >= needReverse) {
        CollectionParts::Show(RectLockSkill, false);
        return;
    }
    CollectionParts::Show(RectLockSkill, true);
    if (ControlReverseUI) ControlReverseUI->SetReverse(needReverse);
    CollectionParts::SetText(TextLockSkill, CollectionGoalLockText(needAwaken, needReverse));
}

void ControlCollectionInfo::SetUIStory() {
    if (!constellationCharacter) return;
    const auto user = Global::User();
    // Holds pointers into the user's story list. They are used up before this method returns and
    // must not be kept beyond it.
    std::vector<const Models::CharacterStory*> stories;
    if (user && user->CharacterStories)
        for (const Models::CharacterStory& story : *user->CharacterStories)
            if (story.RootCharacterKey == constellationCharacter->RootCharacterKey) stories.push_back(&story);
    // Stable, so stories with an equal Order keep the order they have in the user's list.
    std::stable_sort(stories.begin(), stories.end(), [](const auto* a, const auto* b) { return a->Order < b->Order; });
    // Frees the entire pool before refilling. After a character with five stories, one with three
    // reuses the first three entries and the other two stay hidden.
    for (const auto& entry : controlCollectionStoryItemList)
        if (entry) entry->GetGameObject().SetActive(false);
    for (const Models::CharacterStory* story : stories)
        if (ControlCollectionStoryItem* entry = GetStoryItem()) entry->InitStoryItem(*story);
    CollectionParts::Show(RectNoneStory, stories.empty());
}

engine::Task<void> ControlCollectionInfo::SetUIConnectionAsync() {
    engine::Ref<ControlCollectionInfo> self = this;
    // The entries are rebuilt only when the root key changes, so returning to this tab for the
    // same character costs nothing. Changed connection data under the same key is therefore not
    // picked up here.
    if (!constellationCharacter || currentConnectionKey == constellationCharacter->RootCharacterKey) co_return;
    currentConnectionKey = constellationCharacter->RootCharacterKey;
    for (const auto& entry : controlCollectionConnectionItemList)
        if (entry) entry->GetGameObject().SetActive(false);
    const auto user = Global::User();
    // Copies rather than pointers, as the list is still needed across the frames of the wait
    // below.
    std::vector<Models::CharacterConnection> connections;
    if (user && user->CharacterConnections)
        for (const Models::CharacterConnection& connection : *user->CharacterConnections)
            if (connection.RootCharacterKey == currentConnectionKey && connection.State == Models::StateType::RELEASED)
                connections.push_back(connection);
    std::stable_sort(connections.begin(), connections.end(), [](const auto& a, const auto& b) { return a.Order < b.Order; });
    // The entries are about to be reused for other connections, so the old selection must not
    // carry over.
    selectedConnection = nullptr;
    // Shared with the callbacks, because an entry may finish after this coroutine has ended and
    // its local variables are gone.
    auto finished = std::make_shared<size_t>(0);
    for (const Models::CharacterConnection& connection : connections) {
        ControlCollectionConnectionItem* entry = GetConnectionItem();
        if (entry == nullptr) {
            // An entry that could not be made still counts as finished; otherwise the wait below
            // would never reach the total.
            ++*finished;
            continue;
        }
        // Started without waiting, so all entries load side by side instead of one after another.
        VodiVoza::LoomTaskExtension::Run(entry->RefreshConnectionAsync(connection, [finished] { ++*finished; }));
    }
    // Checks once per frame until each entry has reported. With no connections the total is 0 and
    // the loop is skipped.
    while (*finished < connections.size()) {
        co_await engine::NextFrame{};
        if (!self) co_return;
    }
}

// Returns null when no entry is free and none can be made, which the caller has to check. The
// handler captures this panel, so the entries must not be tapped after it is gone.
ControlCollectionStoryItem* ControlCollectionInfo::GetStoryItem() {
    return PooledEntry<ControlCollectionStoryItem>(controlCollectionStoryItemList, StoryItemTemplate, ScrollStory,
                                                   [this](ControlCollectionStoryItem& entry) {
                                                       entry.SetAction([this](ControlCollectionStoryItem& tapped) {
                                                           if (actionSelectedStoryItem) actionSelectedStoryItem(tapped);
                                                       });
                                                   });
}

ControlCollectionConnectionItem* ControlCollectionInfo::GetConnectionItem() {
    return PooledEntry<ControlCollectionConnectionItem>(controlCollectionConnectionItemList, ConnectionItemTemplate, ScrollConnection,
                                                        [this](ControlCollectionConnectionItem& entry) {
                                                            entry.SetOnClickAction([this](ControlCollectionConnectionItem& tapped) {
                                                                if (actionSelectedConnection) actionSelectedConnection(tapped);
                                                            });
                                                        });
}

// The old entry is cleared before the new one is marked. In this order, choosing the selected
// entry again leaves it selected.
void ControlCollectionInfo::SetSelectedConnectionItem(ControlCollectionConnectionItem& entry) {
    if (selectedConnection) selectedConnection->SetSelected(false);
    selectedConnection = &entry;
    entry.SetSelected(true);
}

}  // namespace Tonvale::UI
