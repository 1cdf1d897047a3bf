/*
 * Declares the panel that shows one character's details on four tabs. The owner first passes its
 * callbacks to SetOnClickAction, then gives a character to RefreshInfoAsync, and switches pages
 * with SetUITabAsync. The chosen tab outlasts a change of character, so the new one opens on the
 * same page. Taps are reported to the owner, which answers by calling back into the panel.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/render/Color.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace Tonvale::Models {
class ConstellationCharacter;
}

namespace Tonvale::UI {

class CButton;
class CRichText;
class ControlCollectionConnectionItem;
class ControlCollectionStoryItem;
class ControlReverseUI;
class RectRebuildLayout;

// The info panel's tabs; button, title and page i belong to the tab of value i.
enum class CollectionTabType : int32_t { PROFILE = 0, SKILL = 1, STORY = 2, CONNECTION = 3 };

// The collection's information panel of the selected character: profile, skill with its unlock step,
// stories and connections on four tabs, with unread alarms on the last two.
class ControlCollectionInfo : public engine::Component {
public:
    // Seconds the marker takes to slide to the selected title.
    static constexpr float TabMoveDuration = 0.1f;
    engine::Color colorTabSelected{0.89f, 0.88f, 0.94f, 1.0f};
    engine::Color colorTabUnselected{0.56f, 0.56f, 0.66f, 0.4f};

    // Set in the template.
    std::vector<engine::Ref<CButton>> ButtonTabList;
    // Read by tab value like the buttons, so a change of order in one list has to be made in all
    // of them.
    std::vector<engine::Ref<engine::RectTransform>> RectTabTitleList;
    std::vector<engine::Ref<CRichText>> TextTabTitleList;
    std::vector<engine::Ref<engine::RectTransform>> RectTabList;
    engine::Ref<engine::RectTransform> RectSelectedTab;

    // Profile page.
    engine::Ref<UI::RectRebuildLayout> RectRebuildLayoutProfile;
    engine::Ref<engine::ScrollRect> ScrollProfile;
    engine::Ref<CRichText> TextSay, TextSay2, TextTribe, TextAge, TextBirth, TextGender, TextJob, TextHeight, TextPersonality, TextTeam,
        TextHome, TextElement, TextAbility, TextLike, TextDislike;

    // Skill page.
    engine::Ref<UI::RectRebuildLayout> RectRebuildLayoutSkill;
    engine::Ref<CRichText> TextSkillName, TextSkillDescription, TextSkillEffect;
    // Shown while the character is not owned or its reverse step is too low for the skill.
    engine::Ref<engine::RectTransform> RectLockSkill;
    engine::Ref<UI::ControlReverseUI> ControlReverseUI;
    engine::Ref<CRichText> TextLockSkill;

    // Story page.
    engine::Ref<engine::ScrollRect> ScrollStory;
    engine::Ref<engine::RectTransform> RectStoryAlarm;
    // Shown when the character has no stories.
    engine::Ref<engine::RectTransform> RectNoneStory;
    engine::Ref<ControlCollectionStoryItem> StoryItemTemplate;
    // Pool of created entries. Inactive ones are free for reuse, so the list grows to the longest
    // story list shown so far.
    std::vector<engine::Ref<ControlCollectionStoryItem>> controlCollectionStoryItemList;
    std::function<void(ControlCollectionStoryItem&)> actionSelectedStoryItem;

    // Connection page.
    engine::Ref<engine::ScrollRect> ScrollConnection;
    engine::Ref<engine::RectTransform> RectConnectionAlarm;
    engine::Ref<ControlCollectionConnectionItem> ConnectionItemTemplate;
    std::vector<engine::Ref<ControlCollectionConnectionItem>> controlCollectionConnectionItemList;
    // The root key the connection entries were last built for.
    std::string currentConnectionKey;
    std::function<void(ControlCollectionConnectionItem&)> actionSelectedConnection;
    // Null until an entry is selected, and again once the entries are rebuilt for another
    // character.
    ControlCollectionConnectionItem* CurrentSelectedConnectionItem() const { return selectedConnection.Get(); }

    // The panel's own copy, null before the first RefreshInfoAsync; the skill, story and
    // connection fills do nothing until then.
    std::shared_ptr<const Models::ConstellationCharacter> constellationCharacter;
    // The word from the root key that the profile text keys are built with.
    std::string currentCharacterSplitKey;

    CollectionTabType CurrentTab() const { return tab; }
    std::function<void(CollectionTabType)> actionChangeTab;

    void SetOnClickAction(std::function<void(CollectionTabType)> changeTab, std::function<void(ControlCollectionConnectionItem&)> connection,
                          std::function<void(ControlCollectionStoryItem&)> story);
    engine::Task<void> RefreshInfoAsync(const Models::ConstellationCharacter& character);
    engine::Task<void> SetUITabAsync(CollectionTabType type);
    // Updates the visuals for the stored tab without filling its page; SetUITabAsync does both.
    void SetTab();
    // Can be called alone, for example after something was read, without refilling a page.
    void RefreshAlarm();
    ControlCollectionStoryItem* GetStoryItem();
    ControlCollectionConnectionItem* GetConnectionItem();
    // The panel does not select on a tap by itself, so the owner calls this for the tapped entry.
    void SetSelectedConnectionItem(ControlCollectionConnectionItem& entry);

protected:
    void Awake() override;

private:
    void SetUIProfile();
    void SetUISkill();
    void SetUIStory();
    // Ends when each entry has reported that it is loaded, or at once if the character is
    // unchanged.
    engine::Task<void> SetUIConnectionAsync();

    CollectionTabType tab = CollectionTabType::PROFILE;
    // Points into the connection pool, so it is cleared whenever those entries are given new
    // content.
    engine::Ref<ControlCollectionConnectionItem> selectedConnection;
};

}  // namespace Tonvale::UI
