#pragma once

namespace engine {
class GameObject;
class TemplateRegistry;
}  // namespace engine

namespace Tonvale::UI {
class ControlPurchaseButton;
class ControlShopContentMembership;
class ControlShopContentMusic;
class ControlVovireSale;
}  // namespace Tonvale::UI

namespace Tonvale::Shop {

// The MUSIC panel on `holder` (the shop's panel area): its three sub-tabs, the bundle, pack and
// single-track shops and the shared track panel.
UI::ControlShopContentMusic& BuildShopContentMusic(engine::GameObject& holder);
// The MEMBERSHIP panel on `holder`: the two tiers with their remaining time, the songs, the members'
// reward and the terms.
UI::ControlShopContentMembership& BuildShopContentMembership(engine::GameObject& holder);
// A price-and-buy button: currency icon, price, former price and sale label on a gold button.
UI::ControlPurchaseButton& BuildShopPurchaseButton(engine::GameObject& parent, float x, float y);
// The membership sale mark, hidden until a product has the sale.
UI::ControlVovireSale& BuildShopVovireSale(engine::GameObject& parent, float x, float y);

// The track preview popup and the banners of the sample bundles ("product_prefab.{key}").
void RegisterShopContentTemplates(engine::TemplateRegistry& registry);

}  // namespace Tonvale::Shop
