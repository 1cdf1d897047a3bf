#pragma once

namespace engine {
class GameObject;
class TemplateRegistry;
}  // namespace engine

namespace Tonvale::Shop {

// A plain track row on `root`.
void BuildShopMusicTrackItem(engine::GameObject& root);
// The track preview widgets on `root`: the row list, the cover and the levels.
void BuildPreviewScroll(engine::GameObject& root);
void BuildPreviewCover(engine::GameObject& root);
void BuildPreviewLevel(engine::GameObject& root);
// A membership song row on `root`.
void BuildPreviewSubscriptionRow(engine::GameObject& root);
// The templates of the music shop's track panel and of the track preview widgets.
void RegisterMusicTemplates(engine::TemplateRegistry& registry);

}  // namespace Tonvale::Shop
