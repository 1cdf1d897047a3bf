#pragma once

namespace engine {
class Component;
class GameObject;
class TemplateRegistry;
}  // namespace engine

namespace Tonvale::Lobby {

// The mailbox popup with its rows and detail panel, and the community mail's detail popup.
void RegisterMailTemplates(engine::TemplateRegistry& registry);
// One card of the community mail tab with its reward texts, slots and stamp, for the friend popup's list.
void BuildCommunityMailCard(engine::GameObject& root);
// The mailbox panel of the friend popup on `root` (sized already); returns its manager.
engine::Component& BuildCommunityMailPanel(engine::GameObject& root);

}  // namespace Tonvale::Lobby
