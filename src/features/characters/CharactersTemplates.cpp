/*
 * Registers the collection and constellation templates with the given registry, so that one call
 * covers both groups of the feature.
 */
#include "features/characters/CharactersTemplates.h"

#include "features/characters/collection/CollectionScreenTemplates.h"
#include "features/characters/constellation/ConstellationTemplates.h"

namespace Tonvale::Characters {

void RegisterTemplates(engine::TemplateRegistry& registry) {
    UI::RegisterCollectionTemplates(registry);
    UI::RegisterConstellationTemplates(registry);
}

}  // namespace Tonvale::Characters
