/*
 * Fills one reward row: a title from the two indices, item slots for the rewards and one block of
 * text built alongside them. SetupAsync goes through the rewards once, taking the slot and the
 * description for the same index, so slots and text lines keep the same order. AddDescription
 * picks the wording from the part of the key before the first dot; track titles come from the
 * current user's track list.
 */
#include "features/characters/collection/CollectionParts.h"
#include "features/characters/collection/ControlReverseRewardItem.h"

#include <utility>

#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/ui/ScrollRect.h"
#include "frame/localisation/L.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "frame/util/Util.h"
#include "models/catalogue/Track.h"
#include "models/items/Item.h"
#include "models/items/RewardItem.h"
#include "models/items/RewardState.h"
#include "net/User.h"
#include "ui/kit/items/ControlItem.h"
#include "ui/kit/text/CRichText.h"

namespace Tonvale::UI {

namespace {

// A missing user or an unmatched key gives an empty title, so the caller still prints the line
// around it.
std::string TrackTitleOf(std::string_view key) {
    const auto user = Global::User();
    const Models::Track* track = user ? FirstOf(user->Tracks, [&](const Models::Track& t) { return t.TrackItemKey == key; }) : nullptr;
    return track ? track->Title : std::string();
}

}  // namespace

engine::Task<void> ControlReverseRewardItem::SetupAsync(std::vector<Models::RewardItem> itemList, int32_t awakenIndex, int32_t reverseIndex) {
    if (TextTitle) {
        // An awakenIndex of 0 selects the wording without an awakening. A reverseIndex of 2 is
        // shown as step 3.
        TextTitle->SetText(awakenIndex != 0 ? L::Get("scene.constellation.awakenreversestep", Util::GetLanguageSymbol(awakenIndex),
                                                     Util::GetLanguageSymbol(reverseIndex + 1))
                                            : L::Get("scene.constellation.reversestep", Util::GetLanguageSymbol(reverseIndex + 1)));
    }
    // The row may be filled again with fewer rewards: slots from the longer list stay hidden, as
    // the loop below wakes just the ones it fills.
    for (const auto& slot : CTR_ItemList)
        if (slot) slot->GetGameObject().SetActive(false);
    std::string info;
    for (size_t i = 0; i < itemList.size(); ++i) {
        // The break comes before every reward but the first, described or not, so a reward without
        // a description leaves a blank line and the later lines keep their places.
        if (i > 0) info += LineBreak;
        engine::Ref<ControlItem> slot;
        if (i < CTR_ItemList.size() && CTR_ItemList[i]) {
            slot = CTR_ItemList[i];
            slot->GetGameObject().SetActive(true);
        } else if (ItemTemplate && ScrollViewItem && ScrollViewItem->content) {
            engine::Ref<engine::GameObject> made = engine::Instantiate(ItemTemplate->GetGameObject(), &ScrollViewItem->content->GetGameObject());
            if (made) {
                made->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
                made->SetActive(true);
                slot = made->GetComponent<ControlItem>();
                // Kept in the list so that a later setup reuses this slot instead of making
                // another.
                CTR_ItemList.push_back(slot);
            }
        }
        // Not awaited: the text below is set without waiting for the slots to finish.
        if (slot) VodiVoza::LoomTaskExtension::Run(slot->SetupAsync(itemList[i], Models::RewardState::PROCEEDING, nullptr));
        if (std::optional<std::string> line = AddDescription(itemList[i])) info += *line;
    }
    for (auto j = static_cast<int32_t>(CTR_ItemList.size()) - 1; j < MinSlotSize; ++j) info += LineBreak;
    if (TextInfo) TextInfo->SetText(std::move(info));
    co_return;
}

std::optional<std::string> ControlReverseRewardItem::AddDescription(const Models::RewardItem& reward) {
    const std::string& key = reward.Key();
    // The kind of "icon.a" is "icon". A key with no dot is its own kind, since find returns npos
    // and substr then takes the whole string.
    const std::string kind = key.substr(0, key.find('.'));
    const auto amount = [&](std::string_view word) { return engine::Format("-{0}: {1}", L::Get(word), reward.Value); };
    const auto line = [](const std::string& text) { return engine::Format("-{0}", text); };
    if (kind == "energy") return amount("word.energy.green");
    if (kind == "darkmatter") return amount("word.darkmatter");
    if (kind == "veziradovova") return amount("word.veziradovova");
    if (kind == "fragment") return amount("word.fragmen");
    if (kind == "resultemotion") return line(L::Get("scene.constellation.resultemotion"));
    if (kind == "connection") return line(L::Get("scene.constellation.destiny"));
    if (kind == "story") return line(L::Get("word.story"));
    if (kind == "skill") return line(L::Get("word.skill"));
    if (kind == "playdeco") return line(L::Get("word.deco"));
    if (kind == "background") return line(L::Get("item_focus.background", CollectionParts::ItemName(key)));
    if (kind == "title") return line(L::Get("item_focus.title", CollectionParts::ItemName(key)));
    if (kind == "icon") return line(L::Get("item_focus.icon", CollectionParts::ItemName(key)));
    if (kind == "iconborder") return line(L::Get("item_focus.iconborder", CollectionParts::ItemName(key)));
    if (kind == "character") return line(L::Get("item_focus.character", CollectionParts::ItemName(key)));
    if (kind == "track") return line(L::Get("item_focus.track", TrackTitleOf(key)));
    return std::nullopt;
}

}  // namespace Tonvale::UI
