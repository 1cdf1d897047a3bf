#include "features/characters/CharactersTemplates.h"

#include "features/characters/collection/CollectionScreenTemplates.h"

namespace Tonvale::Characters {

void RegisterTemplates(engine::TemplateRegistry& registry) { UI::RegisterCollectionTemplates(registry); }

}  // namespace Tonvale::Characters
