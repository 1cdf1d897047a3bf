/*
 * Runs the pack panel of the course scene, from filling the list of rows to handing the finished
 * choice back. InitAsync makes the rows; OpenSelectPack then copies the scene's chosen packs into
 * selectPackList, a working list that taps change through SelectedPackAction. After a change
 * SetPackCountUI redraws the count, the icon slots and the bonus text from that list. OK and Back
 * both end in CloseCore, and only OK writes the list to the scene. InitAsync has to run before the
 * first opening, which only refreshes rows that already exist.
 */
#include "features/course/ControlDarkareaSelectPack.h"

#include <algorithm>
#include <cctype>

#include "engine/anim/Tween.h"
#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/ui/ScrollRect.h"
#include "features/characters/SceneDarkAreaSkillHelper.h"
#include "features/course/SceneDarkArea2.h"
#include "features/gacha/items/ItemHelper.h"
#include "features/shop/PopupShopManager.h"
#include "features/shop/membership/SubscriptionHelper.h"
#include "features/story/mode/SceneZoveChapterSelect.h"
#include "features/story/mode/SceneZovePartSelect.h"
#include "frame/assets/ControlPackIconLoader.h"
#include "frame/data/PlayPoolingHelper.h"
#include "frame/localisation/L.h"
#include "frame/popups/Indicator.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/routes/Routes.h"
#include "frame/scenes/SceneManager.h"
#include "frame/scenes/SceneParameters.h"
#include "frame/tasks/LoomTask.h"
#include "frame/tasks/MultiTask.h"
#include "frame/util/CONSTANTS.h"
#include "frame/util/Global.h"
#include "models/items/Item.h"
#include "models/shop/MembershipType.h"
#include "models/shop/Product.h"
#include "models/shop/ShopTabType.h"
#include "models/story/UserZoveChapter.h"
#include "models/story/ZoveChapter.h"
#include "net/MetaData.h"
#include "net/User.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

using VodiVoza::LoomTaskExtension;
using VodiVoza::LoomTaskLevel;
using VodiVoza::MultiTask;
using VodiVoza::UI::IndicatorFlags;
using VodiVoza::UI::SceneLoadingType;
using VodiVoza::UI::SceneManager;

namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// With a key, the reference points into the pack and holds only as long as that pack does; without
// one it leads to a static string, so the result can be bound either way.
const std::string& KeyOf(const Models::Pack& pack) {
    static const std::string none;
    return pack.PackItemKey ? *pack.PackItemKey : none;
}

bool HasBasicMembership() { return Helper::SubscriptionHelper::IsMembershipBenefitFromMembershipType(Models::MembershipType::BASIC); }

// The text is taken by value because callers make the task in one statement and await it in the
// next, when a temporary from L::Get would already be gone.
engine::Task<void> Alert(std::string text) {
    auto alert = PopupManager::ShowPopupAsync<PopupAlert>(PopupAlertArgs(std::move(text)), true, IndicatorFlags::DO_NOT_OVERRIDE);
    co_await alert;
}

// The extension line: the value in its shortest form, then the skill's share when one is active.
std::string ExtensionLine(float value) {
    std::string line = L::Get("scene.darkarea.applieddarkextension", engine::ToString(value));
    // The share is written behind the value and not added to it: for 0.5 the line still shows 0.5,
    // then the plus part.
    if (Routes::IsSkillActive("darkarea.dark_extension_percentage"))
        line += engine::Format("<color=#FFFF00>(+{0})</color>", SceneDarkAreaSkillHelper::DarkExtensionPlusPercentValue);
    return line;
}

std::string DarkMatterLine(int32_t amount) { return L::Get("scene.darkarea.applieddarkmatter", amount); }

}  // namespace

// ---- Icon slot ----

engine::Task<void> ControlDarkAreaPackIconItem::LoadPackIcon(std::string packItemKey) {
    packIconKey = packItemKey;
    GetGameObject().SetActive(true);
    const std::shared_ptr<User> user = Global::User();
    const Models::Pack* pack = user ? FirstOf(user->Packs, [&](const Models::Pack& p) { return p.PackItemKey && *p.PackItemKey == packItemKey; }) : nullptr;
    if (!pack) {
        const std::shared_ptr<MetaData> metaData = Global::MetaData();
        if (metaData && metaData->MembershipPack && metaData->MembershipPack->PackItemKey == packItemKey) pack = &*metaData->MembershipPack;
    }
    // A key found neither among the user's packs nor in the meta data gets image part 0, so a
    // reused slot doesn't keep the picture of its former pack.
    if (ImageSelf) {
        if (pack) ImageSelf->SetPackIconImage(*pack);
        else ImageSelf->SetImageUVRect(0);
    }
    co_return;
}

// ---- Row ----

void ControlSelectPackItem::Awake() {
    if (ButtonSelf)
        AddSubscription(ListenTo(*ButtonSelf, ButtonSelf->onClick, [this] {
            // Read at the tap and not in Awake, because the panel sets the action only after the
            // row exists; a row without an action ignores taps.
            if (ActionPackItem) ActionPackItem(*this);
        }));
}

// Title and icon are read before the pack is moved into the row, since the parameter can't be
// relied on afterwards. The lock and selected marks are left to RefreshItem, which runs when the
// panel opens.
engine::Task<void> ControlSelectPackItem::InitAsync(Models::Pack pack) {
    if (TextName) TextName->SetText(pack.Title());
    if (ImageSelf) ImageSelf->SetPackIconImage(pack);
    Pack = std::move(pack);
    co_return;
}

// An empty row and a missing user both count as locked. The membership pack depends on the BASIC
// membership benefit alone, the others on the user's unlock for their PackID.
bool ControlSelectPackItem::IsPackLock() const {
    if (!Pack) return true;
    if (KeyOf(*Pack) == PlayPoolingHelper::MembershipPackItemKey) return !HasBasicMembership();
    const std::shared_ptr<User> user = Global::User();
    return !user || !user->GetPackUnlock(Pack->PackID);
}

// Stores the lock state that SelectedPackAction goes by, so it has to run again after anything
// that may unlock the pack. It also clears the selected mark, so a caller that keeps a selection
// must set the mark afterwards, as OpenSelectPack does.
void ControlSelectPackItem::RefreshItem() {
    isLock = IsPackLock();
    if (RectLock) RectLock->SetActive(isLock);
    if (RectSelected) RectSelected->SetActive(false);
}

// ---- Panel ----

void ControlDarkareaSelectPack::Awake() {
    if (ButtonBack)
        AddSubscription(ListenTo(*ButtonBack, ButtonBack->onClick, [this] { LoomTaskExtension::Run(ClickButtonBack(), LoomTaskLevel::LEVEL_0); }));
    if (ButtonAllDelatedSelectPack)
        AddSubscription(ListenTo(*ButtonAllDelatedSelectPack, ButtonAllDelatedSelectPack->onClick, [this] { DeleatAllSeledtedPack(); }));
    if (ButtonOK)
        AddSubscription(ListenTo(*ButtonOK, ButtonOK->onClick, [this] { LoomTaskExtension::Run(ApplySelectedPack(), LoomTaskLevel::LEVEL_0); }));
}

// Lists the unlocked packs first, then the locked ones, each group in the user's order, and the
// membership pack last. With A open, B locked and C open the rows read A, C, B, membership.
engine::Task<void> ControlDarkareaSelectPack::InitAsync() {
    if (AnimationController) AnimationController->AnimationInit(0, ClipName, -1);
    // The clip's start put the panel up to show it; closed, it stays hidden until it opens.
    if (RectMain) RectMain->SetActive(false);
    if (RectBG) RectBG->SetActive(false);
    const std::shared_ptr<User> user = Global::User();
    // The pointers lead into user->Packs, which the local user keeps alive. A row takes its pack
    // by value, so it doesn't depend on them later.
    std::vector<const Models::Pack*> unlocked;
    std::vector<const Models::Pack*> locked;
    if (user && user->Packs) {
        for (const Models::Pack& pack : *user->Packs) {
            if (pack.State != Models::Pack::StateType::RELEASED || pack.PackCategory == Models::PackCategory::SUBSCRIPTION) continue;
            (user->GetPackUnlock(pack.PackID) ? unlocked : locked).push_back(&pack);
        }
    }
    unlocked.insert(unlocked.end(), locked.begin(), locked.end());
    const auto add = [this](const Models::Pack& pack) {
        ControlSelectPackItem& row = GetSelectPackItem();
        row.ActionPackItem = [this](ControlSelectPackItem& tapped) { PackItemAction(tapped); };
        MultiTask::AddTask(row.InitAsync(pack));
    };
    for (const Models::Pack* pack : unlocked)
        if (pack->PackID != SINGLE_PACK_ID) add(*pack);
    const std::shared_ptr<MetaData> metaData = Global::MetaData();
    if (metaData && metaData->MembershipPack) add(*metaData->MembershipPack);
    co_await MultiTask::RunMultiTask();
}

// Hands out rows in order through SelctPackItemIndex, which moves on with each call. A row already
// at that index is reused; otherwise a new one is made from RowTemplate under the scroll content
// and appended to the list.
ControlSelectPackItem& ControlDarkareaSelectPack::GetSelectPackItem() {
    const auto index = static_cast<std::size_t>(SelctPackItemIndex);
    ++SelctPackItemIndex;
    if (index < SelectPackItemList.size() && SelectPackItemList[index]) return *SelectPackItemList[index];
    engine::GameObject* parent = ScrollPack && ScrollPack->content ? &ScrollPack->content->GetGameObject() : &GetGameObject();
    engine::Ref<engine::GameObject> made = RowTemplate ? engine::Instantiate(*RowTemplate, parent) : engine::Ref<engine::GameObject>();
    ControlSelectPackItem* row = made ? made->GetComponent<ControlSelectPackItem>() : nullptr;
    // Without a template, or with one that lacks the component, the row component goes onto the
    // parent object itself.
    if (!row) row = &parent->AddComponent<ControlSelectPackItem>();
    row->GetGameObject().SetActive(true);
    row->GetGameObject().GetTransform().SetLocalScale({1, 1, 1});
    SelectPackItemList.emplace_back(row);
    return *row;
}

// Works on a copy of the scene's selection, so Back can drop the changes. Without a scene the
// panel starts with nothing selected.
engine::Task<void> ControlDarkareaSelectPack::OpenSelectPack() {
    // Watches the panel across the wait below: if it is destroyed while the clip plays, self is
    // empty and the coroutine stops.
    engine::Ref<ControlDarkareaSelectPack> self(*this);
    selectPackList = sceneDarkArea2 ? sceneDarkArea2->selectedPackList : std::vector<Models::Pack>();
    for (auto& row : SelectPackItemList) {
        if (!row) continue;
        row->RefreshItem();
        // Has to follow RefreshItem, which clears the mark. Packs are matched by key, as the list
        // holds copies and not the rows' own objects.
        const bool selected = row->Pack && std::any_of(selectPackList.begin(), selectPackList.end(),
                                                       [&](const Models::Pack& p) { return KeyOf(p) == KeyOf(*row->Pack); });
        if (row->RectSelected) row->RectSelected->SetActive(selected);
    }
    SceneManager::SetForceSceneIndicator(true, IndicatorFlags::NONE);
    if (Indicator* bar = Indicator::singleton.Get()) LoomTaskExtension::Run(bar->AnimationFadeOutAllIndicator(), LoomTaskLevel::LEVEL_0);
    if (RectMain) RectMain->SetActive(true);
    if (RectBG) RectBG->SetActive(true);
    if (ScrollPack) {
        // Bound to the scroll view, so the tween dies with it.
        engine::ScrollRect* scroll = ScrollPack.Get();
        engine::tweens::To<float>([scroll] { return scroll->VerticalNormalizedPosition(); },
                                  [scroll](float v) { scroll->SetVerticalNormalizedPosition(v); }, 1.0f, 0.5f)
            .SetTarget(*scroll);
    }
    SetPackCountUI();
    if (AnimationController) {
        engine::Task<void> open = AnimationController->ForcePlay(1, ClipName, true, nullptr);
        co_await open;
        if (!self) co_return;
    }
    SceneManager::ResetIndicatorFlags();
}

void ControlDarkareaSelectPack::PackItemAction(ControlSelectPackItem& row) {
    LoomTaskExtension::Run(SelectedPackAction(engine::Ref<ControlSelectPackItem>(row)), LoomTaskLevel::LEVEL_0);
}

// Decides what a tap does. A locked pack leads towards a way of getting it and is not added to the
// selection. An open pack is toggled in selectPackList, so a second tap removes it again.
engine::Task<void> ControlDarkareaSelectPack::SelectedPackAction(engine::Ref<ControlSelectPackItem> row) {
    engine::Ref<ControlDarkareaSelectPack> self(*this);
    if (!row || !row->Pack) co_return;
    // Copied, because the row can vanish while a popup is open.
    const Models::Pack pack = *row->Pack;
    const std::string key = KeyOf(pack);
    if (row->isLock) {
        const std::shared_ptr<User> user = Global::User();
        // Product and chapter keys are lowered on both sides of the comparison, so "Pack_A" would
        // match "pack_a"; the item lookup further down takes the key unchanged.
        const std::string lowered = Lower(key);
        const Models::Product* product = user ? FirstOf(user->Products, [&](const Models::Product& p) {
            return p.Category() == Models::ProductCategory::MUSIC_PACK && p.PackItemKey() && Lower(*p.PackItemKey()) == lowered;
        }) : nullptr;
        if (pack.PackCategory == Models::PackCategory::ZOVE) {
            if (!SceneManager::CheckSceneAccessibility(true)) co_return;
            auto ask = PopupManager::ShowPopupAsync<PopupYesNo>(PopupYesNoArgs(L::Get("scene.challenge.noahpack")), true, IndicatorFlags::DO_NOT_OVERRIDE);
            co_await ask;
            if (!self || !ask.Popup() || !ask.Popup()->Result) co_return;
            // The user is fetched again, as it may have changed while the question was open.
            // Holding it in now also keeps the chapter and progress pointers below valid.
            const std::shared_ptr<User> now = Global::User();
            const Models::ZoveChapter* chapter =
                now ? FirstOf(now->ZoveChapters, [&](const Models::ZoveChapter& c) { return Lower(c.Key) == lowered; }) : nullptr;
            const Models::UserZoveChapter* progress =
                chapter ? FirstOf(now->UserZoveChapters, [&](const Models::UserZoveChapter& c) { return c.ZoveChapterID == chapter->ID; }) : nullptr;
            // Progress is only looked up for a chapter that was found, so chapter is set whenever
            // progress is. An unlocked or complete chapter opens its parts directly; any other
            // state, or no entry, leads to the chapter list.
            if (progress && (progress->State == Models::UserZoveChapterState::UNLOCKED || progress->State == Models::UserZoveChapterState::COMPLETE)) {
                auto parameters = std::make_shared<VodiVoza::UI::SceneParameters>();
                parameters->AddData("zovePackID", chapter->PackID);
                SceneManager::SceneTo<SceneZovePartSelect>(parameters, SceneLoadingType::NONE, true);
            } else {
                SceneManager::SceneTo<SceneZoveChapterSelect>(nullptr, SceneLoadingType::NONE, true);
            }
            co_return;
        }
        if (key == PlayPoolingHelper::MembershipPackItemKey) {
            auto shop = PopupManager::ShowPopupAsync<PopupShopManager>(PopupShopManagerArgs(Tonvale::ShopTabType::MEMBERSHIP, "none", 0), true,
                                                                       IndicatorFlags::DO_NOT_OVERRIDE);
            co_await shop;
            // The visit to the shop may have changed the membership, so the lock is read again;
            // the row is tested first because the wait can outlast it.
            if (row) row->RefreshItem();
            co_return;
        }
        if (product) {
            row->RefreshItem();
            co_return;
        }
        const Models::Item* item = user ? user->ItemOfKey(key) : nullptr;
        if (item) {
            engine::Task<void> obtain = ItemHelper::ObtainCategoryAskAndResult(*item, nullptr);
            co_await obtain;
        }
        co_return;
    }
    if (PlayPoolingHelper::IsLackDarkAreaTrackCount(key)) {
        engine::Task<void> alert = Alert(L::Get("scene.darkarea.lacktrackcount"));
        co_await alert;
        co_return;
    }
    const auto found = std::find_if(selectPackList.begin(), selectPackList.end(), [&](const Models::Pack& p) { return KeyOf(p) == key; });
    if (found != selectPackList.end()) {
        SceneManager::PlaySfx("sfx/sfx_da_unsel");
        selectPackList.erase(found);
        if (row->RectSelected) row->RectSelected->SetActive(false);
        SetPackCountUI();
    } else if (static_cast<int32_t>(selectPackList.size()) < CONSTANTS::MaxSelectPackCount) {
        SceneManager::PlaySfx("sfx/sfx_da_select");
        selectPackList.push_back(pack);
        if (row->RectSelected) row->RectSelected->SetActive(true);
        SetPackCountUI();
    } else {
        // Reached only by a pack that is not yet in a full list. Removal is tested before the
        // limit, so a chosen pack can still be taken out when the list is full.
        engine::Task<void> alert = Alert(L::Get("scene.darkarea.packmax5"));
        co_await alert;
    }
}

// Goes through all slots and not just the changed one, because removing a pack moves the later
// ones forward: when A leaves A, B, C, slot 0 shows B, slot 1 shows C and slot 2 is hidden.
void ControlDarkareaSelectPack::SetPackCountUI() {
    const auto count = static_cast<int32_t>(selectPackList.size());
    if (TextPackCount) TextPackCount->SetText(L::Get("scene.darkarea.selectedpackcount", count, CONSTANTS::MaxSelectPackCount));
    for (std::size_t i = 0; i < ControlDarkAreaPackIconItemList.size(); ++i) {
        auto& slot = ControlDarkAreaPackIconItemList[i];
        if (!slot) continue;
        if (i < selectPackList.size()) LoomTaskExtension::Run(slot->LoadPackIcon(KeyOf(selectPackList[i])), LoomTaskLevel::LEVEL_0);
        else slot->GetGameObject().SetActive(false);
    }
    SetAppliedEffect(count);
}

// The extension grows with each pack from 0.05 to 4, and dark matter joins from three packs on: a
// count of 4 gives the dark matter line for 30 and, below it, the extension line for 2. A higher
// selection limit would need new cases here and more icon slots than the five the template builds.
std::optional<std::string> ControlDarkareaSelectPack::AppliedEffectText(int32_t count) {
    switch (count) {
        case 0: return L::Get("word.none");
        case 1: return ExtensionLine(0.05f);
        case 2: return ExtensionLine(0.5f);
        case 3: return engine::Format("{0}\n{1}", DarkMatterLine(20), ExtensionLine(1.0f));
        case 4: return engine::Format("{0}\n{1}", DarkMatterLine(30), ExtensionLine(2.0f));
        case 5: return engine::Format("{0}\n{1}", DarkMatterLine(40), ExtensionLine(4.0f));
        default: return std::nullopt;
    }
}

// A count without a text leaves the previous text standing.
void ControlDarkareaSelectPack::SetAppliedEffect(int32_t count) {
    const std::optional<std::string> text = AppliedEffectText(count);
    if (text && TextAppliedEffectInfo) TextAppliedEffectInfo->SetText(*text);
}

// Empties only the working list; the scene keeps its packs until OK is pressed. RefreshItem takes
// the selected marks off the rows.
void ControlDarkareaSelectPack::DeleatAllSeledtedPack() {
    selectPackList.clear();
    SetPackCountUI();
    for (auto& row : SelectPackItemList)
        if (row) row->RefreshItem();
}

engine::Task<void> ControlDarkareaSelectPack::ApplySelectedPack() {
    SceneManager::PlaySfx("sfx/sfx_close_po_y");
    co_await CloseCore(true);
}

engine::Task<void> ControlDarkareaSelectPack::ClickButtonBack() {
    SceneManager::PlaySfx("sfx/sfx_close_po_n");
    co_await CloseCore(false);
}

// The scene ignores touches while the closing clip plays. The panel's objects are hidden only
// after that wait, as the clip could not be seen otherwise.
engine::Task<void> ControlDarkareaSelectPack::CloseCore(bool apply) {
    engine::Ref<ControlDarkareaSelectPack> self(*this);
    engine::Ref<SceneDarkArea2> scene = sceneDarkArea2;
    if (scene) scene->SetPreventTouch(true);
    SceneManager::SetForceSceneIndicator(false, IndicatorFlags::NONE);
    SceneManager::ResetIndicatorFlags();
    if (Indicator* bar = Indicator::singleton.Get()) LoomTaskExtension::Run(bar->AnimationFadeInAllIndicator(), LoomTaskLevel::LEVEL_0);
    if (AnimationController) {
        engine::Task<void> close = AnimationController->ForcePlay(-1, ClipName, true, nullptr);
        co_await close;
        if (!self) co_return;
    }
    // Handed over before touches are let through again, so the player can't act on the scene while
    // it still holds the old selection.
    if (apply && scene) scene->SetPackIcon(selectPackList);
    if (scene) scene->SetPreventTouch(false);
    if (RectMain) RectMain->SetActive(false);
    if (RectBG) RectBG->SetActive(false);
}

}  // namespace Tonvale::UI
