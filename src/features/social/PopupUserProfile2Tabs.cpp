// The profile editor's tabs: the icon, border, title and background lists with their detail and apply
// buttons, the character tab with its dress-room round trip, and the home tab (play record, roster,
// public play mode, nickname).
#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/anim/TweenShortcuts.h"
#include "engine/base/Content.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/render/Sprite.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "features/characters/ConstellationHelper.h"
#include "features/characters/PopupDressRoom.h"
#include "features/gacha/items/ItemHelper.h"
#include "features/lobby/signin/PopupSetNickName2.h"
#include "features/social/ControlProfileConstellItem.h"
#include "features/social/ControlProfileItem.h"
#include "features/social/ControlUserProfileUI.h"
#include "features/social/PopupUserProfile2.h"
#include "features/social/ProfilePlayCounts.h"
#include "features/story/characters/CharacterViewHelper.h"
#include "frame/indicator/ControlUserProfile.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/services/AmplitudeEvents.h"
#include "frame/services/AmplitudeManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "models/account/UserProfile.h"
#include "models/account/UserPublicProfile.h"
#include "models/characters/ConstellationCharacter.h"
#include "models/characters/Skill.h"
#include "models/characters/UserConstellationCharacter.h"
#include "models/items/ItemCategoryType.h"
#include "models/items/UserItem.h"
#include "models/items/UserItemState.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/profile/ApiUserProfilePublicrangeChage.h"
#include "net/profile/ApiUserProfileSet.h"
#include "ui/kit/interactive/ControlBackgroundGenerator.h"
#include "ui/kit/screen/RectRebuildLayout.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/LoadingType.h"

namespace Tonvale::UI {

using VodiVoza::LoomTaskExtension;
using VodiVoza::LoomTaskLevel;
using VodiVoza::UI::IndicatorFlags;
using VodiVoza::UI::SceneManager;
using Tab = PopupUserProfile2::AnimationTabType;

// What tells one decoration tab from another: its list, its keys and its widgets.
struct PopupUserProfile2::DecorationTab {
    // Decoration() fills this struct positionally, so the field order here and the order of its
    // braced lists must stay in step. Several neighbours share a type, such as name and
    // description, and a swap of those would still compile.
    Models::ItemCategoryType category;
    Models::ProfileItemType profileItemType;
    std::string_view analyticsCategory;
    std::string_view selectSound;
    // This pointer and the ones for selected and appliedKey lead into the popup's own members, so
    // a write through them changes the popup. They must not be followed after a wait until the
    // popup is known to be alive.
    EntryList* list;
    engine::Ref<ControlProfileItem> entryTemplate;
    engine::Ref<ControlProfileItem>* selected;
    std::string* appliedKey;
    engine::Ref<engine::RectTransform> endTime;
    engine::Ref<CRichText> endTimeText;
    engine::Ref<CRichText> name;
    engine::Ref<CRichText> description;
    // Null for the background tab, which previews on the popup's own background instead.
    engine::Ref<CImage> selectedPicture;
    // Filled for the title tab alone; SetDecorationUI takes a null here as having no line to
    // write.
    engine::Ref<CRichText> titleLine;
    engine::Ref<CImage> applyImage;
    engine::Ref<CRichText> applyLabel;
    engine::Ref<RectRebuildLayout> rebuild;
};

namespace {

// A null rect is skipped, so callers may pass widgets that a tab does not have.
void TabShowMarker(const engine::Ref<engine::RectTransform>& rect, bool on) {
    if (rect) rect->GetGameObject().SetActive(on);
}

// A null text is skipped, which lets one routine serve tabs with different widgets.
void TabWrite(const engine::Ref<CRichText>& text, const std::string& value) {
    if (text) text->SetText(value);
}

// The entry at `index` of `list`, moved under `parent` and shown again, or a new one made there from
// `entryTemplate`.
template <class T>
engine::Ref<T> EntryAt(std::vector<engine::Ref<T>>& list, size_t index, const engine::Ref<T>& entryTemplate, engine::GameObject* parent) {
    // Reuse works even when `parent` is null: the entry then stays where it already hangs. Only
    // making a new entry needs both a template and a parent.
    if (index < list.size() && list[index]) {
        engine::GameObject& object = list[index]->GetGameObject();
        if (parent && object.Parent() != parent) object.SetParent(parent, false);
        object.SetActive(true);
        return list[index];
    }
    if (!entryTemplate || !parent) return {};
    engine::Ref<engine::GameObject> copy = engine::Instantiate(entryTemplate->GetGameObject(), parent);
    if (!copy) return {};
    copy->SetActive(true);
    copy->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    copy->GetTransform().SetLocalScale(engine::Vector3::One());
    engine::Ref<T> entry = copy->GetComponent<T>();
    // A slot whose entry is null is refilled in place, so the list does not grow. If the copy
    // lacks the component, a null is stored and returned; callers do not advance their index on
    // null, so the next item tries this same slot again.
    if (index < list.size()) list[index] = entry;
    else list.push_back(entry);
    return entry;
}

// Hides the entries from `index` to the end without destroying them, so a later fill can take them
// up again. With 8 entries and an index of 5, entries 0 to 4 are left alone and 5 to 7 are hidden.
template <class T>
void HideFrom(std::vector<engine::Ref<T>>& list, size_t index) {
    for (size_t i = index; i < list.size(); ++i)
        if (list[i]) list[i]->GetGameObject().SetActive(false);
}

// The released items of `category`, owned first, each group by order; a hidden item only when owned.
std::vector<PopupUserProfile2::ListEntry> ListedItems(Models::ItemCategoryType category) {
    std::vector<PopupUserProfile2::ListEntry> listed;
    const auto user = Global::User();
    if (!user || !user->Items) return listed;
    // The pairs point into the user's catalogue to avoid copying during the sort. The items that
    // pass the filter are copied into `listed` before returning, so the result does not depend on
    // the catalogue staying put.
    std::vector<std::pair<bool, const Models::Item*>> items;
    for (const auto& item : *user->Items)
        if (item.Category == category) items.emplace_back(user->GetItemUnlocked(item.ItemID), &item);
    // The sort is stable, so items with equal Order keep their catalogue order. An owned item with
    // Order 30 comes before an unowned one with Order 10; within the owned group, 10 comes before
    // 30.
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first) return a.first;
        return a.second->Order < b.second->Order;
    });
    // A hidden item passes when it is owned and is dropped when it is not. An unreleased one is
    // dropped even when owned.
    for (const auto& entry : items)
        if (entry.second->IsReleased() && (!entry.second->IsHidden || entry.first)) listed.push_back({*entry.second, entry.first});
    return listed;
}

// A description's "\n" pairs as line breaks.
std::string WithLineBreaks(const std::string& text) { return engine::strings::Replace(text, "\\n", "\n"); }

// The player's end of a time-limited item, when it is owned for a time.
const Models::UserItem* PeriodicHolding(const User& user, const Models::Item& item) {
    // Ownership is tested first, so a held record of an item that no longer counts as unlocked
    // gives null. The pointer returned leads into user.UserItems and is meant for use at once, as
    // the callers do when they read EndDate.
    if (!user.GetItemUnlocked(item.ItemID)) return nullptr;
    const Models::UserItem* held = FirstOf(user.UserItems, [&](const Models::UserItem& entry) { return entry.ItemID == item.ItemID; });
    return held && held->State == Models::UserItemState::RELEASED_PERIODIC ? held : nullptr;
}

// Reads the key the profile currently holds for one item type. The switch has no default; a value
// outside the enumerators falls through to the empty string.
std::string ProfileKey(const Models::UserProfile& profile, Models::ProfileItemType type) {
    switch (type) {
        case Models::ProfileItemType::PROFILE_ICON: return profile.IconKey;
        case Models::ProfileItemType::PROFILE_TITLE: return profile.TitleKey;
        case Models::ProfileItemType::PROFILE_BORDER: return profile.IconBorderKey;
        case Models::ProfileItemType::PROFILE_BACKGROUND: return profile.BackgroundKey;
        case Models::ProfileItemType::PROFILE_CHARACTER: return profile.CharacterSkinKey;
    }
    return {};
}

// The uppercase word is lowercased by SetCharacterUI to build a sprite path: FIRE becomes
// "sprite/element/fire". A value outside the enumerators gives "NONE".
std::string_view ElementWord(Models::Element element) {
    switch (element) {
        case Models::Element::NONE: return "NONE";
        case Models::Element::DARKNESS: return "DARKNESS";
        case Models::Element::LIGHT: return "LIGHT";
        case Models::Element::FIRE: return "FIRE";
        case Models::Element::WATER: return "WATER";
        case Models::Element::EARTH: return "EARTH";
        case Models::Element::AIR: return "AIR";
    }
    return "NONE";
}

// Gives the part between the first and second dots: "a.b.c" gives "b". A key without a dot gives
// an empty string instead of reading past the end.
std::string SecondSegment(const std::string& key) {
    const std::vector<std::string> parts = engine::strings::Split(key, '.');
    return parts.size() > 1 ? parts[1] : std::string();
}

}  // namespace

// Gathers what one decoration tab works on, so that the loading, tapping, describing and applying
// code can be written once. The widget references are copies taken at the time of the call, while
// the list, selection and applied key are pointers into this popup. The home and character tabs
// have no set of their own and would get the icon set.
PopupUserProfile2::DecorationTab PopupUserProfile2::Decoration(AnimationTabType tab) {
    using Category = Models::ItemCategoryType;
    using Type = Models::ProfileItemType;
    ControlUserProfileUI* ui = UI.Get();
    // With no UI, this gives a default-constructed value of the field's type, so widgets come out
    // null and the null checks further on skip them. The type has to be stripped of its reference
    // first, because ui->*field is an lvalue.
    const auto part = [ui](auto ControlUserProfileUI::*field) { return ui ? ui->*field : std::remove_cvref_t<decltype(ui->*field)>{}; };
    using View = ControlUserProfileUI;
    switch (tab) {
        case Tab::CTR_USERPROFILE_TAB_BACKGROUND:
            // The two empty braces stand for selectedPicture and titleLine. They must stay, or the
            // apply widgets after them would slide into the wrong fields.
            return {Category::PROFILE_BACKGROUND, Type::PROFILE_BACKGROUND, "background", "sfx/sfx_cons_close", &CTR_BackgroundItemList,
                    BackgroundItemTemplate, &SelectedBackgroundItem, &UserBackgroundKey, part(&View::RectEndTimeBackground),
                    part(&View::TextEndTimeBackground), part(&View::TextBackgroundName), part(&View::TextBackgroundDescription), {}, {},
                    part(&View::ImageButtonApplyBackground), part(&View::TextApplyBackground), part(&View::RebuildBackground)};
        case Tab::CTR_USERPROFILE_TAB_BORDER:
            return {Category::PROFILE_BORDER, Type::PROFILE_BORDER, "border", "sfx/sfx_prof_card", &CTR_BorderItemList, BorderItemTemplate,
                    &SelectedBorderItem, &UserBorderKey, part(&View::RectEndTimeBorder), part(&View::TextEndTimeBorder),
                    part(&View::TextBorderName), part(&View::TextBorderDescription), part(&View::ImageSelectedBorder), {},
                    part(&View::ImageButtonApplyBorder), part(&View::TextApplyBorder), part(&View::RebuildBorder)};
        case Tab::CTR_USERPROFILE_TAB_TITLE:
            // The one tab that fills both selectedPicture and titleLine.
            return {Category::PROFILE_TITLE, Type::PROFILE_TITLE, "title", "sfx/sfx_prof_card", &CTR_TitileItemList, TitleItemTemplate,
                    &SelectedTitleItem, &UserTitleKey, part(&View::RectEndTimeTitle), part(&View::TextEndTimeTitle), part(&View::TextTitleName),
                    part(&View::TextTitleDescription), part(&View::ImageSelectedTitle), part(&View::TextTitleLine),
                    part(&View::ImageButtonApplyTitle), part(&View::TextApplyTitle), part(&View::RebuildTitle)};
        default:
            return {Category::PROFILE_ICON, Type::PROFILE_ICON, "icon", "sfx/sfx_prof_card", &CTR_IconItemList, IconItemTemplate,
                    &SelectedIconItem, &UserIconKey, part(&View::RectEndTimeIcon), part(&View::TextEndTimeIcon), part(&View::TextIconName),
                    part(&View::TextIconDescription), part(&View::ImageSelectedIcon), {}, part(&View::ImageButtonApplyIcon),
                    part(&View::TextApplyIcon), part(&View::RebuildIcon)};
    }
}

engine::Task<void> PopupUserProfile2::FillItemList(EntryList* list, engine::Ref<ControlProfileItem> entryTemplate, std::vector<ListEntry> items,
                                                   std::function<void(const engine::Ref<ControlProfileItem>&, const Models::Item&)> placed) {
    engine::Ref<PopupUserProfile2> self = this;
    // New entries are made beside the template, under the same parent. Without a template there is
    // no parent, and only entries made earlier can be shown.
    engine::GameObject* parent = entryTemplate ? entryTemplate->GetGameObject().Parent() : nullptr;
    for (const auto& entry : *list)
        if (entry) entry->GetGameObject().SetActive(false);
    // The counter is shared with every entry's callback, so it stays valid however late a callback
    // runs.
    auto finished = std::make_shared<int32_t>(0);
    size_t index = 0;
    for (auto& entry : items) {
        engine::Ref<ControlProfileItem> item = EntryAt(*list, index, entryTemplate, parent);
        // An item whose entry can't be made is skipped without advancing the index, which keeps
        // the shown entries contiguous and the count below exact.
        if (!item) continue;
        ++index;
        // Must come before the set-up call, which moves the item out of `entry`; afterwards its
        // key could no longer be compared.
        if (placed) placed(item, entry.Item);
        // The set-ups are started without being awaited one by one, so the entries load side by
        // side and report through the counter.
        LoomTaskExtension::Run(item->SetupAsync(std::move(entry.Item), entry.Available, self, [finished] { ++*finished; }), LoomTaskLevel::LEVEL_0);
    }
    HideFrom(*list, index);
    // Counts the entries really started, not the items asked for. With 5 items of which 1 got no
    // entry, 4 reports end the wait; waiting for 5 would never finish. An empty list expects 0 and
    // passes at once.
    const int32_t expected = static_cast<int32_t>(index);
    {
        auto task = engine::WaitUntil([finished, expected] { return *finished >= expected; });
        co_await task;
    }
}

// ---- The decoration tabs ----

engine::Task<void> PopupUserProfile2::LoadDecoration(AnimationTabType tab) {
    // Checked again after the wait, since the popup may be gone by the time the entries have
    // loaded.
    engine::Ref<PopupUserProfile2> self = this;
    DecorationTab parts = Decoration(tab);
    *parts.selected = nullptr;
    // A copy, so the match is made against the key as it stood when loading began, and so the
    // lambda below does not read through a popup pointer.
    const std::string applied = *parts.appliedKey;
    engine::Ref<ControlProfileItem> selected;
    {
        // The lambda refers to locals of this coroutine. That holds because the fill is awaited
        // right here, so those locals outlive each call. If two items carry the applied key, the
        // later one is chosen.
        auto fill = FillItemList(parts.list, parts.entryTemplate, ListedItems(parts.category),
                                 [&selected, &applied](const engine::Ref<ControlProfileItem>& entry, const Models::Item& item) {
                                     if (item.Key == applied) selected = entry;
                                 });
        co_await fill;
    }
    // The pointers in `parts` lead into the popup, so this check has to come before the selection
    // is written.
    if (!self) co_return;
    *parts.selected = selected;
    // The in-use mark goes on before SetApplyButton, which picks its label from IsUse. When the
    // applied item is not listed, `selected` stays null, the detail is emptied and the button is
    // shown as disabled.
    if (selected) selected->SetUseItgem(true);
    SetDecorationUI(tab);
    SetApplyButton(selected, parts.applyImage, parts.applyLabel);
}

engine::Task<void> PopupUserProfile2::LoadBackground() { co_await LoadDecoration(Tab::CTR_USERPROFILE_TAB_BACKGROUND); }
engine::Task<void> PopupUserProfile2::LoadIcon() { co_await LoadDecoration(Tab::CTR_USERPROFILE_TAB_ICON); }
engine::Task<void> PopupUserProfile2::LoadBorder() { co_await LoadDecoration(Tab::CTR_USERPROFILE_TAB_BORDER); }
engine::Task<void> PopupUserProfile2::LoadTitle() { co_await LoadDecoration(Tab::CTR_USERPROFILE_TAB_TITLE); }

// A tap changes the selection and the preview only. The applied key is left as it was, so the same
// tab can still tell an unapplied choice from the one in use.
engine::Task<void> PopupUserProfile2::ClickButtonDecorationItem(AnimationTabType tab, engine::Ref<ControlProfileItem> entry) {
    engine::Ref<PopupUserProfile2> self = this;
    DecorationTab parts = Decoration(tab);
    // A second tap on the selected entry does nothing, so the preview is not loaded again and no
    // sound plays.
    if (!entry || entry == *parts.selected) co_return;
    // The old marker has to go off before the selection is overwritten: SetDecorationUI turns the
    // new entry's marker on but knows nothing of the previous one.
    if (*parts.selected) TabShowMarker((*parts.selected)->RectSelected, false);
    SceneManager::PlaySfx(std::string(parts.selectSound));
    *parts.selected = entry;
    SetDecorationUI(tab);
    SetApplyButton(entry, parts.applyImage, parts.applyLabel);
    const std::string key = entry->Item.Key;
    switch (tab) {
        // The icon, border and title previews run on their own, so this handler ends without
        // waiting for them. The background case below is awaited under a loading indicator
        // instead.
        case Tab::CTR_USERPROFILE_TAB_ICON: LoomTaskExtension::Run(LoadProfileIcon(key), LoomTaskLevel::LEVEL_0); break;
        case Tab::CTR_USERPROFILE_TAB_BORDER: LoomTaskExtension::Run(LoadProfileBorder(key), LoomTaskLevel::LEVEL_0); break;
        case Tab::CTR_USERPROFILE_TAB_TITLE: LoomTaskExtension::Run(LoadProfileTitle(key), LoomTaskLevel::LEVEL_0); break;
        default: {
            // Without a background, the tap still moves the selection and fills the detail; only
            // the preview is left out.
            engine::Ref<ControlBackgroundGenerator> background = Background;
            if (!background) break;
            SceneManager::SetLoading(true, LoadingType::SIMPLE);
            {
                auto task = background->SetupAsync(key);
                co_await task;
            }
            // Nothing of the popup is touched after the wait, so no check for its being alive is
            // needed before the indicator is taken down.
            SceneManager::SetLoading(false, LoadingType::SIMPLE);
            break;
        }
    }
}

engine::Task<void> PopupUserProfile2::ClickButtonBackgroundItem(engine::Ref<ControlProfileItem> entry) {
    co_await ClickButtonDecorationItem(Tab::CTR_USERPROFILE_TAB_BACKGROUND, std::move(entry));
}
engine::Task<void> PopupUserProfile2::ClickButtonIconItem(engine::Ref<ControlProfileItem> entry) {
    co_await ClickButtonDecorationItem(Tab::CTR_USERPROFILE_TAB_ICON, std::move(entry));
}
engine::Task<void> PopupUserProfile2::ClickButtonBorderItem(engine::Ref<ControlProfileItem> entry) {
    co_await ClickButtonDecorationItem(Tab::CTR_USERPROFILE_TAB_BORDER, std::move(entry));
}
engine::Task<void> PopupUserProfile2::ClickButtonTitleItem(engine::Ref<ControlProfileItem> entry) {
    co_await ClickButtonDecorationItem(Tab::CTR_USERPROFILE_TAB_TITLE, std::move(entry));
}

// Redraws the detail of one tab from its current selection. It does not touch the apply button,
// which callers refresh separately with SetApplyButton.
void PopupUserProfile2::SetDecorationUI(AnimationTabType tab) {
    DecorationTab parts = Decoration(tab);
    // Any countdown from the previous selection is stopped first; otherwise it would go on writing
    // for an item that is no longer shown. It starts again below only if the new item is held for
    // a limited time.
    isShowRemainTime = false;
    TabShowMarker(parts.endTime, false);
    const engine::Ref<ControlProfileItem> entry = *parts.selected;
    if (!entry) {
        // The applied item is not listed: nothing to describe.
        TabWrite(parts.name, std::string());
        TabWrite(parts.description, std::string());
        TabWrite(parts.titleLine, std::string());
        if (parts.selectedPicture) parts.selectedPicture->GetGameObject().SetActive(false);
        return;
    }
    const auto user = Global::User();
    // An item that is owned for good, or not owned at all, gives null here and leaves the end time
    // hidden.
    if (const Models::UserItem* held = user ? PeriodicHolding(*user, entry->Item) : nullptr) {
        TabShowMarker(parts.endTime, true);
        SetReaminTime(parts.endTimeText, held->EndDate);
    }
    TabShowMarker(entry->RectSelected, true);
    TabWrite(parts.name, entry->Item.Name());
    TabWrite(parts.description, WithLineBreaks(entry->Item.Description()));
    if (parts.selectedPicture) {
        parts.selectedPicture->GetGameObject().SetActive(true);
        // The picture is borrowed from the entry's own image as it is now. On a tab load this is
        // reached only after every entry has reported, so their set-up has come first.
        parts.selectedPicture->SetSprite(entry->ImageSelf ? entry->ImageSelf->GetSprite() : nullptr);
    }
    if (parts.titleLine) {
        // The line repeats the text drawn on the title entry itself. An entry of another type, or
        // one without that text, clears the line so that the previous title does not linger.
        const auto* title = dynamic_cast<const ControlProfileTitleItem2*>(entry.Get());
        TabWrite(parts.titleLine, title && title->TextTitle ? title->TextTitle->text() : std::string());
    }
    // Comes last, because the layout has to measure the texts written above.
    if (parts.rebuild) LoomTaskExtension::Run(parts.rebuild->RebuildAsync(), LoomTaskLevel::LEVEL_0);
}

void PopupUserProfile2::SetBackgroundUI() { SetDecorationUI(Tab::CTR_USERPROFILE_TAB_BACKGROUND); }
void PopupUserProfile2::SetUIIcon() { SetDecorationUI(Tab::CTR_USERPROFILE_TAB_ICON); }
void PopupUserProfile2::SetUIBorder() { SetDecorationUI(Tab::CTR_USERPROFILE_TAB_BORDER); }
void PopupUserProfile2::SetTitleUI() { SetDecorationUI(Tab::CTR_USERPROFILE_TAB_TITLE); }

// The cases are tried in order: nothing selected, in use, owned, not owned. An item in use is also
// owned, so IsUse must be asked before ownership or it would be offered for applying again. With
// no user, an entry that is not in use is treated as not owned.
void PopupUserProfile2::SetApplyButton(engine::Ref<ControlProfileItem> profileItem, engine::Ref<CImage> imageButton, engine::Ref<CRichText> textApply) {
    const auto user = Global::User();
    std::string label;
    bool enabled = true;
    if (!profileItem) {
        enabled = false;
    } else if (profileItem->IsUse) {
        label = L::Get("word.used");
    } else if (user && user->GetItemUnlocked(profileItem->Item.ItemID)) {
        label = L::Get("word.apply");
    } else {
        label = ItemHelper::GetIsGetItemDescriptionString(profileItem->Item);
        enabled = ItemHelper::IsCanMoveObtainTarget(profileItem->Item);
    }
    TabWrite(textApply, label);
    // `enabled` only picks the sprite and does not block taps. The apply handlers therefore make
    // their own checks for an empty selection, the item in use and ownership.
    if (imageButton && UI) imageButton->SetSprite(enabled ? UI->SpriteButtonApply : UI->SpriteButtonDisable);
}

engine::Task<void> PopupUserProfile2::ClickItemApplySystem(engine::Ref<ControlProfileItem> profileItem, engine::Ref<CImage> imageButtonApply,
                                                          engine::Ref<CRichText> textApply) {
    // Reached from the apply handlers when the chosen item is not owned. Nothing is applied here:
    // if the player obtains the item, the button changes to the apply label and a further tap
    // applies it.
    engine::Ref<PopupUserProfile2> self = this;
    if (!profileItem) co_return;
    {
        // The callback has its own reference to the entry and tests it, since the entry may be
        // gone when the player comes back.
        auto task = ItemHelper::ObtainCategoryAskAndResult(profileItem->Item, [profileItem] {
            if (profileItem) profileItem->Refresh();
        });
        co_await task;
    }
    // Ownership is read afresh here, so an item just obtained moves from the obtain label to
    // "word.apply".
    if (self) SetApplyButton(profileItem, imageButtonApply, textApply);
}

// On success the loading indicator is left on, and the caller takes it down once the local state
// matches the server's. On failure it is taken down here, before the alert, so the caller has
// nothing to undo. With no user it returns false before the indicator goes up.
engine::Task<bool> PopupUserProfile2::SendProfileItem(Models::ProfileItemType type, std::string category, std::string key) {
    const auto user = Global::User();
    if (!user) co_return false;
    SceneManager::SetLoading(true, LoadingType::BASIC);
    // Read before the change: callers update the local profile only after this returns true, so
    // the event carries both the old and the new key.
    const std::string previous = user->Profile() ? ProfileKey(*user->Profile(), type) : std::string();
    // Sent ahead of the request, so the event records the attempt, including one the server then
    // refuses. `key` is passed without a move because the request below still needs it.
    AmplitudeManager::Send(AmplitudeEventUserProfile(std::move(category), previous, key));
    auto request = std::make_shared<Api::ApiUserProfileSet>(type, key, user->Token);
    {
        auto task = request->Send();
        co_await task;
    }
    // A missing response counts as a failure just as a refusal does, and then the alert's message
    // is empty.
    if (request->Response && request->Response->IsSucceed) co_return true;
    SceneManager::SetLoading(false, LoadingType::BASIC);
    std::string message = request->Response ? request->Response->Message : std::string();
    auto alert = PopupManager::ShowPopupAsync<PopupAlert>(PopupAlertArgs(std::move(message)), true, IndicatorFlags::DO_NOT_OVERRIDE);
    co_await alert;
    co_return false;
}

// Ends in one of four ways: nothing selected, already applied, not owned and sent on to where it
// is obtained, or sent to the server. Local state changes only in the last case, after the server
// has accepted, so a refusal leaves nothing to roll back.
engine::Task<void> PopupUserProfile2::ClickButtonDecorationApply(AnimationTabType tab) {
    engine::Ref<PopupUserProfile2> self = this;
    DecorationTab parts = Decoration(tab);
    // The entry and its key are held locally, so what gets recorded after the wait is what was
    // sent, even if the selection has changed meanwhile.
    const engine::Ref<ControlProfileItem> entry = *parts.selected;
    const auto user = Global::User();
    if (!entry || !user) co_return;
    const std::string key = entry->Item.Key;
    // The applied item needs no request; the tap just gets its sound.
    if (key == *parts.appliedKey) {
        SceneManager::PlaySfx("sfx/sfx_scroll_con");
        co_return;
    }
    if (!user->GetItemUnlocked(entry->Item.ItemID)) {
        auto task = ClickItemApplySystem(entry, parts.applyImage, parts.applyLabel);
        co_await task;
        co_return;
    }
    bool sent = false;
    {
        auto task = SendProfileItem(parts.profileItemType, std::string(parts.analyticsCategory), key);
        sent = co_await task;
    }
    // A refusal has already been reported by SendProfileItem, so there is nothing more to show.
    if (!self || !sent) co_return;
    // Taken again after the wait so that the widgets are the current ones and not those from
    // before the request.
    parts = Decoration(tab);
    *parts.appliedKey = key;
    // Every entry is set from the comparison, which clears the old in-use mark and sets the new
    // one in a single pass.
    for (const auto& item : *parts.list)
        if (item) item->SetUseItgem(item->Item.Key == *parts.appliedKey);
    // Has to follow the server's acceptance and precede ActionRefresh, so that whoever refreshes
    // finds the new key in the user's data.
    user->ChangeProfileItem(parts.profileItemType, key);
    auto alert = PopupManager::ShowPopupAsync<PopupAlert>(PopupAlertArgs(L::Get("popup.userprofile.apply.success")), true,
                                                          IndicatorFlags::DO_NOT_OVERRIDE);
    SceneManager::SetLoading(false, LoadingType::BASIC);
    // Only the label needs writing: SetApplyButton uses the same sprite for an owned item as for
    // one in use.
    TabWrite(parts.applyLabel, L::Get("word.used"));
    if (ActionRefresh) ActionRefresh();
    // Awaited last, so the indicator, the label and the refresh do not have to wait for the alert.
    co_await alert;
}

engine::Task<void> PopupUserProfile2::ClickButtonBackgroundApply() { co_await ClickButtonDecorationApply(Tab::CTR_USERPROFILE_TAB_BACKGROUND); }
engine::Task<void> PopupUserProfile2::ClickButtonIconApply() { co_await ClickButtonDecorationApply(Tab::CTR_USERPROFILE_TAB_ICON); }
engine::Task<void> PopupUserProfile2::ClickButtonBorderApply() { co_await ClickButtonDecorationApply(Tab::CTR_USERPROFILE_TAB_BORDER); }
engine::Task<void> PopupUserProfile2::ClickButtonTitleApply() { co_await ClickButtonDecorationApply(Tab::CTR_USERPROFILE_TAB_TITLE); }

// ---- The character tab ----

engine::Task<void> PopupUserProfile2::LoadCharacter() {
    engine::Ref<PopupUserProfile2> self = this;
    const auto user = Global::User();
    // Cleared before loading, so a tap on apply in the meantime finds no selection and returns
    // instead of using one from an earlier load.
    SelectedCharacterItem = nullptr;
    if (!user || !user->Items) co_return;
    using Category = Models::ItemCategoryType;
    // Null when the applied key names no skin in the catalogue; the list is then filled with
    // nothing selected.
    const Models::Item* appliedSkin = FirstOf(user->Items, [&](const Models::Item& item) {
        return item.Category == Category::CHARACTER_SKIN && item.Key == UserCharacterSkinKey;
    });
    // These pointers into the catalogue are used only up to the fill. The items are copied into
    // `entries` first, so none of them is carried across a wait.
    std::vector<const Models::Item*> roots;
    for (const auto& item : *user->Items)
        if (item.Category == Category::ROOT_CHARACTER) roots.push_back(&item);
    std::stable_sort(roots.begin(), roots.end(), [](const auto* a, const auto* b) { return a->Order < b->Order; });

    std::vector<ListEntry> entries;
    for (const Models::Item* root : roots) {
        if (!root->IsReleased()) continue;
        // One entry is listed for each released root character, and `shown` settles which item
        // stands for it: the skin the player's record names, else the default skin, else the root
        // item itself. Each lookup that finds nothing leaves the previous choice in place.
        const Models::Item* shown = root;
        if (const auto* character = FirstOf(user->ConstellationCharacters,
                                            [&](const Models::ConstellationCharacter& entry) { return entry.RootCharacterKey == root->RootCharacterKey; }))
            if (const auto* mine = FirstOf(user->UserConstellationCharacters,
                                           [&](const Models::UserConstellationCharacter& entry) { return entry.ConstellationCharacterID == character->ID; }))
                if (const auto* worn = FirstOf(user->Items, [&](const Models::Item& item) { return item.Key == mine->CharacterSkinKey; }))
                    shown = worn;
        if (shown->Category == Category::ROOT_CHARACTER) {
            // A root key whose second part is "luna" looks for the item "character.luna". The test
            // above is on the category, so this also covers a record whose skin key leads to a
            // root item.
            const std::string defaultKey = engine::Format("character.{0}", SecondSegment(root->Key));
            if (const auto* skin = FirstOf(user->Items, [&](const Models::Item& item) { return item.Key == defaultKey; })) shown = skin;
        }
        // Ownership is that of the item shown, which may be a skin and not the root character.
        const bool available = user->GetItemUnlocked(shown->ItemID);
        if (shown->IsHidden && !available) continue;
        entries.push_back({*shown, available});
    }
    // Every item of a character, root and skins, names the root item's key.
    const std::string appliedRoot = appliedSkin ? appliedSkin->RootCharacterKey : std::string();
    engine::Ref<ControlProfileItem> selected;
    {
        auto fill = FillItemList(&CTR_CharacterItemList, CharacterItemTemplate, std::move(entries),
                                 [&selected, &appliedRoot](const engine::Ref<ControlProfileItem>& entry, const Models::Item& item) {
                                     // Matching by root key finds the applied character even when
                                     // its entry shows another of its skins. The test for empty
                                     // keeps items without a root key from matching when no
                                     // applied skin was found.
                                     if (!appliedRoot.empty() && item.RootCharacterKey == appliedRoot) selected = entry;
                                 });
        co_await fill;
    }
    if (!self) co_return;
    SelectedCharacterItem = selected.As<ControlProfileCharacterItem2>();
    // Unlike SetDecorationUI, SetCharacterUI does not turn the marker on, so it is done here and
    // again in the tap handler.
    if (SelectedCharacterItem) {
        TabShowMarker(SelectedCharacterItem->RectSelected, true);
        SelectedCharacterItem->SetUseItgem(true);
    }
    SetCharacterUI();
    if (UI) SetApplyButton(SelectedCharacterItem, UI->ImageButtonApplyCharacter, UI->TextApplyCharacter);
}

engine::Task<void> PopupUserProfile2::ClickButtonCharacterItem(engine::Ref<ControlProfileCharacterItem2> entry) {
    engine::Ref<PopupUserProfile2> self = this;
    // Played before the checks, so a tap on the character already selected is heard although it
    // does nothing else.
    SceneManager::PlaySfx("sfx/sfx_prof_card_touch");
    if (!entry || entry == SelectedCharacterItem) co_return;
    if (SelectedCharacterItem) TabShowMarker(SelectedCharacterItem->RectSelected, false);
    SelectedCharacterItem = entry;
    TabShowMarker(entry->RectSelected, true);
    SetCharacterUI();
    if (UI) SetApplyButton(entry, UI->ImageButtonApplyCharacter, UI->TextApplyCharacter);
    // Touches are held off while the view loads, so a second tap can't start another load that
    // might finish first. Each path on which the popup survives reaches the matching release at
    // the end.
    SetPreventTouch(true);
    engine::Ref<engine::Component> view;
    if (RectCharacter) {
        auto pending = Story::CharacterViewHelper::InstantiateCharacterAsync(entry->CharacterSkinItemKey, &RectCharacter->GetGameObject());
        view = co_await pending;
    }
    if (!self) co_return;
    SceneManager::PlaySfx("sfx/sfx_prof_card_load");
    // If no view came back, the character shown before stays in place and touches are still
    // released below.
    if (view && entry) {
        ReplaceCharacter(view, engine::strings::ToLowerInvariant(entry->Item.Key), false);
        CharacterLoadAnim();
    }
    SetPreventTouch(false);
}

void PopupUserProfile2::SetCharacterUI() {
    // Ends the countdown of the previous selection, which may belong to another tab, before
    // anything can return early.
    isShowRemainTime = false;
    if (!UI) return;
    TabShowMarker(UI->RectEndTimeCharacter, false);
    const engine::Ref<ControlProfileCharacterItem2> entry = SelectedCharacterItem;
    const auto user = Global::User();
    if (!entry || !user) {
        TabWrite(UI->TextCharacterName, std::string());
        TabWrite(UI->TextCharacterJob, std::string());
        TabWrite(UI->TextCharacterSkill, std::string());
        TabWrite(UI->TextCharacterDescription, std::string());
        // Without a selection there is no character to dress, so the button is hidden along with
        // the texts.
        if (UI->ButtonDressRoom) UI->ButtonDressRoom->GetGameObject().SetActive(false);
        return;
    }
    if (const Models::UserItem* held = PeriodicHolding(*user, entry->Item)) {
        TabShowMarker(UI->RectEndTimeCharacter, true);
        SetReaminTime(UI->TextEndTimeCharacter, held->EndDate);
    }
    const Models::ConstellationCharacter* character = nullptr;
    // `character` is tested as well as the result, because it is dereferenced below whenever
    // `found` is true.
    const bool found = Helper::ConstellationHelper::TryGetConstellationCharacter(entry->Item.RootCharacterKey, character) && character;
    const std::string nameWord = engine::strings::ToLowerInvariant(entry->CharacterNameKey);
    std::string skill;
    std::string element;
    // A constellation character takes its element from its own record and its skill from the one
    // whose source is the root item. For the rest, the element word comes from a localised text: a
    // name of "luna" reads "profile.luna.element_path". Both ways end in a word that names the
    // sprite.
    if (found) {
        const Models::Skill* own = FirstOf(user->Skills, [&](const Models::Skill& entrySkill) { return entrySkill.SourceItemKey == entry->Item.RootCharacterKey; });
        skill = own ? own->EffectDescription() : L::Get("skill.effectdescription.none");
        element = std::string(ElementWord(character->Element));
    } else {
        skill = L::Get("skill.effectdescription.none");
        element = L::Get(engine::Format(ElementCharacterPath, nameWord));
    }
    // Lowercased here because the two sources differ in case: "FIRE" gives "sprite/element/fire".
    if (UI->ImageElement)
        UI->ImageElement->SetSprite(
            engine::Content::LoadResource<engine::Sprite>(engine::Format("sprite/element/{0}", engine::strings::ToLowerInvariant(element))));
    // The dress room is offered only to characters found in the constellation data.
    if (UI->ButtonDressRoom) UI->ButtonDressRoom->GetGameObject().SetActive(found);
    TabWrite(UI->TextCharacterName, L::Get(entry->CharacterSkinItemKey));
    TabWrite(UI->TextCharacterJob, L::Get(engine::Format("profile.{0}.title", nameWord)));
    TabWrite(UI->TextCharacterSkill, skill);
    TabWrite(UI->TextCharacterDescription, WithLineBreaks(entry->Item.Description()));
    if (UI->RebuildCharacter) LoomTaskExtension::Run(UI->RebuildCharacter->RebuildAsync(), LoomTaskLevel::LEVEL_0);
}

engine::Task<void> PopupUserProfile2::ClickButtonCharacterApply() {
    engine::Ref<PopupUserProfile2> self = this;
    const engine::Ref<ControlProfileCharacterItem2> entry = SelectedCharacterItem;
    const auto user = Global::User();
    if (!entry || !user || !UI) co_return;
    // Compared by skin and not by character, so another skin of the character already on the
    // profile can still be applied.
    if (entry->CharacterSkinItemKey == UserCharacterSkinKey) {
        SceneManager::PlaySfx("sfx/sfx_scroll_con");
        co_return;
    }
    // Copied before the request, because the entry's key can change when its item is replaced.
    const std::string skinKey = entry->CharacterSkinItemKey;
    const Models::Item* skin = FirstOf(user->Items, [&](const Models::Item& item) { return item.Key == skinKey; });
    // Without the catalogue item there is no root key to ask about below, so the case is logged
    // and dropped.
    if (!skin) {
        Log::Error("PopupUserProfile2: no catalogue item for the skin {0}", skinKey);
        co_return;
    }
    if (!user->GetItemUnlocked(skin->RootCharacterKey)) {
        auto task = ClickItemApplySystem(entry, UI->ImageButtonApplyCharacter, UI->TextApplyCharacter);
        co_await task;
        co_return;
    }
    bool sent = false;
    {
        auto task = SendProfileItem(Models::ProfileItemType::PROFILE_CHARACTER, "character", entry->Item.Key);
        sent = co_await task;
    }
    if (!self || !sent) co_return;
    UserCharacterSkinKey = skinKey;
    // The list is held as the base type, so each entry is cast to reach its skin key. A null or
    // differently typed entry is passed over.
    for (const auto& item : CTR_CharacterItemList)
        if (const auto* character = dynamic_cast<ControlProfileCharacterItem2*>(item.Get()))
            item->SetUseItgem(character->CharacterSkinItemKey == UserCharacterSkinKey);
    user->ChangeProfileItem(Models::ProfileItemType::PROFILE_CHARACTER, skinKey);
    auto alert = PopupManager::ShowPopupAsync<PopupAlert>(PopupAlertArgs(L::Get("popup.userprofile.apply.success")), true,
                                                          IndicatorFlags::DO_NOT_OVERRIDE);
    SceneManager::SetLoading(false, LoadingType::BASIC);
    // UI is tested again since a wait has passed since the check at the top.
    if (UI) TabWrite(UI->TextApplyCharacter, L::Get("word.used"));
    if (ActionRefresh) ActionRefresh();
    co_await alert;
}

engine::Task<void> PopupUserProfile2::ClickButtonDressRoom() {
    engine::Ref<PopupUserProfile2> self = this;
    const engine::Ref<ControlProfileCharacterItem2> entry = SelectedCharacterItem;
    if (!entry) co_return;
    auto open = PopupManager::ShowPopupAsync<PopupDressRoom>(PopupDressRoomArgs(entry->CharacterNameKey), true, IndicatorFlags::DO_NOT_OVERRIDE);
    co_await open;
    // Read only after the wait. A missing popup is treated the same as one closed without
    // applying.
    const PopupDressRoom* room = open.Popup();
    if (!self || !entry || !room || !room->IsApply) co_return;
    // The skin the character wears now, as the dress room left it.
    const std::string dressed = PopupDressRoom::WornSkinKeyOf(entry->Item.RootCharacterKey);
    // Nothing to reload when the character still wears what the entry shows, or when no worn skin
    // is known.
    if (dressed.empty() || dressed == entry->CharacterSkinItemKey) co_return;
    const auto holder = Global::User();
    const Models::Item* skin = holder ? FirstOf(holder->Items, [&](const Models::Item& item) { return item.Key == dressed; }) : nullptr;
    if (!skin) co_return;
    entry->Item = *skin;
    // Runs between replacing the item and loading the view, because the load reads the skin key
    // from the entry and not from the item.
    entry->Refresh();
    SetPreventTouch(true);
    engine::Ref<engine::Component> view;
    if (RectCharacter) {
        auto pending = Story::CharacterViewHelper::InstantiateCharacterAsync(entry->CharacterSkinItemKey, &RectCharacter->GetGameObject());
        view = co_await pending;
    }
    if (!self) co_return;
    if (view && entry) {
        ReplaceCharacter(view, engine::strings::ToLowerInvariant(entry->Item.Key), false);
        CharacterLoadAnim();
    }
    SetPreventTouch(false);
    // The dressed character is the one on the profile: its new skin is what the profile wears now.
    const auto user = Global::User();
    // The user is asked for again, as the earlier pointer was taken before the view was loaded.
    if (!user || !user->Profile() || !entry) co_return;
    const Models::Item* worn = FirstOf(user->Items, [&](const Models::Item& item) { return item.Key == user->Profile()->CharacterSkinKey; });
    // Compares characters, not skins. If the profile shows skin A1 of character A and A is dressed
    // in A2, the applied key becomes A2. If the profile shows character B, the key stays and A2
    // still has to be applied.
    if (worn && worn->RootCharacterKey == entry->Item.RootCharacterKey) UserCharacterSkinKey = entry->Item.Key;
}

// ---- The home tab ----


engine::Task<void> PopupUserProfile2::LoadHome() {
    engine::Ref<PopupUserProfile2> self = this;
    // Opens the tab on the play record each time; false keeps this silent, since the player tapped
    // no page button.
    LoomTaskExtension::Run(ClickButtonHomePlayInfo(false), LoomTaskLevel::LEVEL_0);
    SetPlayInfo();

    const auto user = Global::User();
    // Done before the early return, so missing data leaves an empty roster instead of the icons of
    // an earlier load.
    for (const auto& icon : CTR_StellarItemList)
        if (icon) icon->GetGameObject().SetActive(false);
    if (!user || !user->ConstellationCharacters || !UI) co_return;
    std::vector<const Models::ConstellationCharacter*> characters;
    for (const auto& character : *user->ConstellationCharacters)
        if (character.State == Models::StateType::RELEASED) characters.push_back(&character);
    std::stable_sort(characters.begin(), characters.end(), [](const auto* a, const auto* b) { return a->Order < b->Order; });

    auto finished = std::make_shared<int32_t>(0);
    size_t index = 0;
    for (const Models::ConstellationCharacter* character : characters) {
        // A negative value turns into a very large size_t and fails the bounds check, like one
        // beyond the last group. The parent is then null, and no new icon is made for that
        // character.
        const size_t belong = static_cast<size_t>(character->Belong);
        engine::GameObject* parent = belong < UI->RectBelongs.size() && UI->RectBelongs[belong] ? &UI->RectBelongs[belong]->GetGameObject() : nullptr;
        engine::Ref<ControlProfileConstellItem> icon = EntryAt(CTR_StellarItemList, index, StellarItemTemplate, parent);
        // The index stays put for a skipped character, so `expected` below matches the number of
        // set-ups started.
        if (!icon) continue;
        ++index;
        // The records are copied into shared pointers because the set-up runs on its own and may
        // still need them after the user's lists have changed. A character the player does not
        // have passes null for both.
        std::shared_ptr<const Models::UserItem> held;
        if (const Models::Item* root = FirstOf(user->Items, [&](const Models::Item& item) { return item.Key == character->RootCharacterKey; }))
            if (const auto* record = FirstOf(user->UserItems, [&](const Models::UserItem& item) { return item.ItemID == root->ItemID; }))
                held = std::make_shared<const Models::UserItem>(*record);
        std::shared_ptr<const Models::UserConstellationCharacter> mine;
        if (const auto* record = FirstOf(user->UserConstellationCharacters,
                                         [&](const Models::UserConstellationCharacter& entry) { return entry.ConstellationCharacterID == character->ID; }))
            mine = std::make_shared<const Models::UserConstellationCharacter>(*record);
        LoomTaskExtension::Run(icon->SetupAsync(std::make_shared<const Models::ConstellationCharacter>(*character), std::move(held), std::move(mine),
                                                [finished] { ++*finished; }),
                               LoomTaskLevel::LEVEL_0);
    }
    // With no icons the expected count is 0 and the wait ends at once. Nothing of the popup is
    // used afterwards, so its being alive is not checked.
    const int32_t expected = static_cast<int32_t>(index);
    auto task = engine::WaitUntil([finished, expected] { return *finished >= expected; });
    co_await task;
}

void PopupUserProfile2::SetPlayInfo() {
    if (!UI) return;
    // Without a public profile in the reply, the thumb page shows with "-" for every count.
    const Models::UserPublicProfile* statistics = UserPublicProfile.get();
    const bool isThumb = !statistics || statistics->IsThumb;
    TabShowMarker(UI->RectThumbPlay, isThumb);
    TabShowMarker(UI->RectMultiPlay, !isThumb);
    // Takes a pointer to a counter field, so the missing profile is handled in one place for every
    // count on the page.
    const auto count = [statistics](int64_t Models::UserPublicProfile::*field) {
        return statistics ? std::to_string(statistics->*field) : std::string("-");
    };

    // These three come from the popup's own scores and not from the public profile, so they show
    // numbers even where the other counts show "-".
    TabWrite(UI->TextDarkAreaBestScores[0], L::Get("popup.userprofile.acc", std::to_string(DarkAreaBestScores.Acc)));
    TabWrite(UI->TextDarkAreaBestScores[1], L::Get("popup.userprofile.thumb", std::to_string(DarkAreaBestScores.Thumb)));
    TabWrite(UI->TextDarkAreaBestScores[2], L::Get("popup.userprofile.multi", std::to_string(DarkAreaBestScores.Multi)));
    TabWrite(UI->TextTotalCntClearAchievement, count(&Models::UserPublicProfile::TotalCntClearAchievement));

    // Each row pairs four texts with four counter fields by position, so column 2 of the texts
    // shows column 2 of the counts.
    for (const ProfilePlayCountRow& row : ProfilePlayCountRows(*UI))
        for (size_t column = 0; column < 4; ++column) TabWrite((*row.texts)[column], count(row.counts[column]));
}

// ---- The two pages ----

engine::Task<void> PopupUserProfile2::ClickButtonHomePlayInfo(bool sound) {
    if (sound) SceneManager::PlaySfx("sfx/sfx_scroll_con");
    if (!UI) co_return;
    // The marker takes the button's local x as its own, which lines them up only while both are
    // placed in the same parent space.
    if (UI->RectHomeSelected && UI->RectPlayInfo) engine::tweens::LocalMoveX(*UI->RectHomeSelected, UI->RectPlayInfo->LocalPosition().x, 0.1f);
    TabShowMarker(UI->RectHomePlayInfo, true);
    TabShowMarker(UI->RectHomeStellarInfo, false);
}

engine::Task<void> PopupUserProfile2::ClickButtonReverseInfo() {
    SceneManager::PlaySfx("sfx/sfx_scroll_con");
    if (!UI) co_return;
    // Same move as on the play record page, with the same need for a shared parent space.
    if (UI->RectHomeSelected && UI->RectStellarInfo) engine::tweens::LocalMoveX(*UI->RectHomeSelected, UI->RectStellarInfo->LocalPosition().x, 0.1f);
    TabShowMarker(UI->RectHomeStellarInfo, true);
    TabShowMarker(UI->RectHomePlayInfo, false);
}

// ---- The public play mode ----

void PopupUserProfile2::ClickButtonShowChangeMode() {
    SceneManager::PlaySfx("sfx/sfx_prof_button");
    if (!UI) return;
    TabShowMarker(UI->RectChangeMode, true);
    // A missing public profile counts as thumb, the same default that SetPlayInfo and
    // ApplyPublicMode use; the three must agree or the panel would mark a mode the page does not
    // show.
    const bool isThumb = !UserPublicProfile || UserPublicProfile->IsThumb;
    if (UI->ImageThumbOn) UI->ImageThumbOn->SetEnabled(isThumb);
    if (UI->ImageMultiOn) UI->ImageMultiOn->SetEnabled(!isThumb);
    // The panel holds the back key without the blocker, so its own buttons stay usable.
    ++PreventCount;
}

void PopupUserProfile2::ClickButtonCloseChangeMode() {
    SceneManager::PlaySfx("sfx/sfx_prof_button");
    if (UI) TabShowMarker(UI->RectChangeMode, false);
    // Gives back the one taken when the panel opened. The floor of 0 keeps an extra close from
    // going negative, which would cancel out a later hold: 1 becomes 0, and 0 stays 0.
    PreventCount = std::max(0, PreventCount - 1);
}

// Choosing the mode already in force skips the request and goes straight to closing the panel.
// Otherwise the server is asked first, and the popup's copy changes only once it agrees.
engine::Task<void> PopupUserProfile2::ApplyPublicMode(bool isThumb) {
    engine::Ref<PopupUserProfile2> self = this;
    SceneManager::PlaySfx("sfx/sfx_prof_button");
    const bool current = !UserPublicProfile || UserPublicProfile->IsThumb;
    if (current != isThumb) {
        const auto user = Global::User();
        if (!user) co_return;
        SceneManager::SetLoading(true, LoadingType::SIMPLE);
        auto request = std::make_shared<Api::ApiUserProfilePublicrangeChage>(isThumb, user->Token);
        {
            auto task = request->Send();
            co_await task;
        }
        SceneManager::SetLoading(false, LoadingType::SIMPLE);
        // The indicator is taken down before this check, so it does not stay up if the popup
        // closed during the request.
        if (!self) co_return;
        if (!request->Response || !request->Response->IsSucceed) {
            std::string message = request->Response ? request->Response->Message : std::string();
            auto alert = PopupManager::ShowPopupAsync<PopupAlert>(PopupAlertArgs(std::move(message)), true, IndicatorFlags::DO_NOT_OVERRIDE);
            co_await alert;
            // After a failure the panel stays open with its hold on the back key, so the player
            // can try again or close it; the count is given back only when the panel goes.
            co_return;
        }
    }
    if (UI) TabShowMarker(UI->RectChangeMode, false);
    // Only the popup's copy changes; without a public profile there is none to keep it in.
    if (UserPublicProfile) UserPublicProfile->IsThumb = isThumb;
    // Comes after the copy is updated, since it reads IsThumb to decide which of the two pages to
    // show.
    SetPlayInfo();
    PreventCount = std::max(0, PreventCount - 1);
}

engine::Task<void> PopupUserProfile2::ClickButtonThumbApply() { co_await ApplyPublicMode(true); }
engine::Task<void> PopupUserProfile2::ClickButtonMultiApply() { co_await ApplyPublicMode(false); }

// ---- The nickname ----

engine::Task<void> PopupUserProfile2::ClickButtonChangeNickName() {
    engine::Ref<PopupUserProfile2> self = this;
    SceneManager::PlaySfx("sfx/sfx_open");
    auto open = PopupManager::ShowPopupAsync<PopupSetNickName2>(PopupSetNickName2Args(false), true, IndicatorFlags::DO_NOT_OVERRIDE);
    co_await open;
    const PopupSetNickName2* popup = open.Popup();
    // Leaves the name alone when the popup is missing or ended without a result.
    if (!self || !popup || !popup->Result()) co_return;
    // The new name is taken straight from the popup's input field, so the card changes without
    // loading the profile again.
    if (UI && UI->ControlUserProfile && popup->InputFieldNickname) UI->ControlUserProfile->SetNickname(popup->InputFieldNickname->GetText());
    // Started after the name is written, because the button's place depends on the width of the
    // new text.
    LoomTaskExtension::Run(SetChangeNickNameButtonUI(), LoomTaskLevel::LEVEL_0);
}

engine::Task<void> PopupUserProfile2::SetChangeNickNameButtonUI() {
    engine::Ref<PopupUserProfile2> self = this;
    // Before the frame's layout has run, the text would still report the width of the old
    // nickname. The widgets are checked after this wait, as the popup may have closed meanwhile.
    co_await engine::EndOfFrame();
    if (!self || !UI || !UI->ButtonChangeNickName || !UI->ControlUserProfile || !UI->ControlUserProfile->TextNickname) co_return;
    const float width = engine::RectTransformOf(UI->ControlUserProfile->TextNickname->GetGameObject())->Width();
    auto* button = engine::RectTransformOf(UI->ButtonChangeNickName->GetGameObject());
    // Short names share one fixed place, and longer ones push the button along. A width of 100
    // gives 200, and 180 gives 230. At the limit of 150 the sum is also 200, so the button does
    // not jump; changing either constant means adjusting the 200 too.
    button->SetAnchoredPosition({width < MinNickNameWidth ? 200.0f : width + AddNickNameWidth, 0.0f});
}

}  // namespace Tonvale::UI
