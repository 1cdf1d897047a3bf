/*
 * Shows parts and sets texts while ignoring empty references, and searches the user's item list
 * for a key's name.
 */
#include "features/characters/collection/CollectionParts.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "frame/util/Global.h"
#include "models/items/Item.h"
#include "net/User.h"
#include "ui/kit/text/CRichText.h"

namespace Tonvale::UI::CollectionParts {

void Show(const engine::Ref<engine::RectTransform>& rect, bool shown) {
    if (rect) rect->GetGameObject().SetActive(shown);
}

void SetText(const engine::Ref<CRichText>& text, std::string value) {
    if (text) text->SetText(std::move(value));
}

std::string ItemName(std::string_view key) {
    const auto user = Global::User();
    // Without a user the search is skipped, and the null item gives the same empty string as an
    // unknown key.
    const Models::Item* item = user ? FirstOf(user->Items, [&](const Models::Item& i) { return i.Key == key; }) : nullptr;
    return item ? item->Name() : std::string();
}

}  // namespace Tonvale::UI::CollectionParts
