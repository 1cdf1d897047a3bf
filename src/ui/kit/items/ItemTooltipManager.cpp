/*
 * Shows one shared tooltip beside a tapped slot. Setup finds the reward's key in the user's items
 * and stores reward, item and detail flag, which the later steps read. SetupTooltip then moves the
 * anchor to the slot, fills the texts, waits for the layout, sizes the background and finally
 * offsets the box. That order matters, because the height depends on the laid-out text and the
 * offset on the height. Closing hides the layer but keeps the stored reward.
 */
#include "ui/kit/items/ItemTooltipManager.h"

#include <string>

#include "engine/base/Strings.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "frame/popups/PopupManager.h"
#include "frame/routes/Routes.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "frame/util/Util.h"
#include "models/catalogue/Map.h"
#include "models/catalogue/Track.h"
#include "net/User.h"
#include "ui/kit/items/ControlItem.h"
#include "ui/kit/screen/RectRebuildLayout.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"

namespace Tonvale::UI {

namespace {

using Models::ItemCategoryType;

constexpr std::string_view kTooltipMissingItem = "해당 아이템이 없습니다 : {0}";

// The description's two-character "\n" sequences as line breaks.
std::string TooltipLineBreaks(const std::string& text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The bounds test lets a lone backslash at the end be copied as it is. The four characters
        // a, \, n, b become three: a, a line break, b.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            result.push_back('\n');
            ++i;
        } else {
            result.push_back(text[i]);
        }
    }
    return result;
}

void SetTooltipText(const engine::Ref<CRichText>& text, std::string value) {
    if (text) text->SetText(std::move(value));
}

}  // namespace

void ItemTooltipManager::Awake() {
    // Slots reach the tooltip through this reference; if several managers wake, the last one is
    // used.
    singleton = this;
    if (ButtonShowTooltipDetail)
        AddSubscription(ButtonShowTooltipDetail->OnClickAsObservable().Subscribe([this](const engine::Unit&) { OnClickShowDetail(); }));
    if (ButtonClose) AddSubscription(ButtonClose->OnClickAsObservable().Subscribe([this](const engine::Unit&) { HideTooltip(); }));
}

void ItemTooltipManager::OnDestroy() {
    // Clears the reference only if it still points here, so destroying an older manager does not
    // unregister a newer one.
    if (singleton.Get() == this) singleton = {};
}

engine::Task<void> ItemTooltipManager::Setup(Models::RewardItem rewardItem, engine::Ref<engine::RectTransform> rectStart,
                                             bool showDetail) {
    currentRewardItem = rewardItem;
    const auto user = Global::User();
    // Refers into the parameter, which is copied above and not moved from, so the key stays valid
    // for the lookup and the log.
    const std::string& key = rewardItem.Key();
    const Models::Item* item =
        user ? FirstOf(user->Items, [&key](const Models::Item& candidate) { return candidate.Key == key; }) : nullptr;
    // Keeps a copy of the item, so later steps do not depend on the catalogue's storage. A failed
    // lookup clears the previous item.
    if (item)
        itemSelf = *item;
    else
        itemSelf.reset();
    isShowDetail = showDetail;
    if (!itemSelf) {
        Log::Error(kTooltipMissingItem, key);
        co_return;
    }
    VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_next");
    // The anchor starts at the reset position and stays there if SetupTooltip gets no `startRect`.
    if (RectTooltipBasic) RectTooltipBasic->SetPosition({ResetTooltipPosition.x, ResetTooltipPosition.y, 0.0f});
    if (RectTooltipRoot) RectTooltipRoot->GetGameObject().SetActive(true);
    VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_button_alter");
    co_await SetupTooltip(std::move(rectStart));
}

engine::Task<void> ItemTooltipManager::SetupTooltip(engine::Ref<engine::RectTransform> startRect) {
    engine::Ref<ItemTooltipManager> self = this;
    if (RectTooltipBasic && startRect) RectTooltipBasic->SetPosition(startRect->Position());
    // The texts have to be in place before the rebuild, since the height measured below comes from
    // the description.
    RefreshTooltipUI();
    engine::Ref<RectRebuildLayout> rebuild = RebuildLayoutDescription;
    if (rebuild) co_await rebuild->RebuildAsync();
    if (!self) co_return;
    // Loads the icon without waiting for it; the box's size and place do not depend on it.
    if (ControlItemTooltipBasic && currentRewardItem)
        VodiVoza::LoomTaskExtension::Run(ControlItemTooltipBasic->SetupAsync(*currentRewardItem, Models::RewardState::PROCEEDING, nullptr),
                                         VodiVoza::LoomTaskLevel::LEVEL_0);
    if (RectTooltipBasicBG) {
        const float h = TextTooltipDescription ? TextTooltipDescription->GetRectTransform()->Rect().height : 0.0f;
        // The default height has room for a description of up to 70. A text 100 high gives 100 +
        // 220 - 70 = 250, while one of 60 keeps 220.
        const float height = h > MaxDescriptionHeghit ? h + DefaultTooltipBasicBgHeight - MaxDescriptionHeghit : DefaultTooltipBasicBgHeight;
        RectTooltipBasicBG->SetSizeDelta({RectTooltipBasicBG->SizeDelta().x, height});
    }
    // Comes last because it reads the background height set just above.
    SetResolutionRectTooltipBasic();
}

void ItemTooltipManager::RefreshTooltipUI() {
    if (!itemSelf || !currentRewardItem) return;
    SetTooltipText(TextTooltipTitle, itemSelf->Name());
    SetTooltipText(TextTooltipCategory, Routes::RewardItemCategoryName(*currentRewardItem));
    SetTooltipText(TextTooltipDescription, TooltipLineBreaks(itemSelf->Description()));
    if (itemSelf->Category == ItemCategoryType::TRACK) {
        if (RectTrackInfo) RectTrackInfo->GetGameObject().SetActive(true);
        const auto user = Global::User();
        const std::string& key = itemSelf->Key;
        const Models::Track* track =
            user ? FirstOf(user->Tracks, [&key](const Models::Track& candidate) { return candidate.TrackItemKey == key; }) : nullptr;
        // Runs through all the modes even without a track or chart, so no label keeps the level of
        // an earlier item. A missing chart is passed on as null.
        for (int mode = 0; mode < TrackLevelCount; ++mode) {
            const Models::Map* map = nullptr;
            if (track && user)
                map = FirstOf(user->Maps, [&](const Models::Map& candidate) {
                    return candidate.TrackID() == track->TrackID && candidate.Mode() == mode;
                });
            // The label list may be shorter than the number of modes.
            if (static_cast<std::size_t>(mode) < TextTrackLevels.size())
                SetTooltipText(TextTrackLevels[static_cast<std::size_t>(mode)], Routes::TrackLevelText(map));
        }
        SetTooltipText(TextArtist, track ? track->Artist.Name : std::string());
    } else {
        if (RectTrackInfo) RectTrackInfo->GetGameObject().SetActive(false);
        SetTooltipText(TextArtist, std::string());
    }
    if (RectShowDetail) RectShowDetail->GetGameObject().SetActive(IsShowDetailButton());
}

bool ItemTooltipManager::IsRandomItem() const {
    // Matches anywhere in the key and is case-sensitive: "box.random.a" counts, "box.Random.a"
    // does not.
    return currentRewardItem && currentRewardItem->Key().find("random") != std::string::npos;
}

bool ItemTooltipManager::IsShowDetailButton() const {
    // Tested first, so a random reward gets the button even when the slot asked for no detail.
    if (IsRandomItem()) return true;
    if (!isShowDetail || !itemSelf) return false;
    switch (itemSelf->Category) {
        case ItemCategoryType::TRACK:
        case ItemCategoryType::STORY:
        case ItemCategoryType::ALBUM: return false;
        // Other categories get the button only if they are provided once.
        default: return itemSelf->ProvideType == Models::ProvideType::ONCE;
    }
}

void ItemTooltipManager::SetResolutionRectTooltipBasic() {
    if (!RectTooltipBasic || !RectTooltipBasicPivot) return;
    const float backgroundHeight = RectTooltipBasicBG ? RectTooltipBasicBG->Rect().height : DefaultTooltipBasicBgHeight;
    const engine::Vector3 anchor = RectTooltipBasic->LocalPosition();
    float y = 0.0f;
    // A slot in the upper half gets the box below it, otherwise above. With a height of 220 the
    // offset is -(110 + 50) = -160 or +160; for a track above the slot it is 220, to clear the
    // strip hanging under the box.
    if (anchor.y > 0.0f) {
        y = -(backgroundHeight / 2.0f) - TooltipBasicHeightInterval;
    } else {
        y = backgroundHeight / 2.0f + TooltipBasicHeightInterval;
        if (itemSelf && itemSelf->Category == ItemCategoryType::TRACK) y += TrackInfoSizeY;
    }
    const float width = static_cast<float>(Util::convertedWidth);
    const float leftLimit = -width / 2.0f + TooltipBasicWidthInterval;
    const float rightLimit = width / 2.0f - TooltipBasicWidthInterval;
    float x = 0.0f;
    // Moves the box sideways only as far as the anchor lies past a limit. At a width of 1280 the
    // limits are -440 and 440, so an anchor at x = 500 gives -60 and the box is centred on 440.
    if (anchor.x < leftLimit)
        x = leftLimit - anchor.x;
    else if (anchor.x > rightLimit)
        x = -(anchor.x - rightLimit);
    RectTooltipBasicPivot->SetLocalPosition({x, y, 0.0f});
}

void ItemTooltipManager::OnClickShowDetail() {
    VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_open");
    // Hiding leaves currentRewardItem set, so it can still be used for the detail view below.
    HideTooltip();
    if (!currentRewardItem) return;
    if (IsRandomItem())
        Routes::ShowRandomBoxDetail(currentRewardItem->Key());
    else
        Routes::ShowItemTooltip(*currentRewardItem);
}

void ItemTooltipManager::HideTooltip() {
    if (RectTooltipRoot) RectTooltipRoot->GetGameObject().SetActive(false);
}

}  // namespace Tonvale::UI
