#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

namespace Tonvale::UI {

class CRichText;

// What the collection's widgets share: showing an optional part, setting an optional text, and the
// catalogue name of an item key (empty when the catalogue has no such item).
namespace CollectionParts {

void Show(const engine::Ref<engine::RectTransform>& rect, bool shown);
void SetText(const engine::Ref<CRichText>& text, std::string value);
std::string ItemName(std::string_view key);

}  // namespace CollectionParts

}  // namespace Tonvale::UI
