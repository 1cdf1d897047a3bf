#pragma once

namespace engine {
class GameObject;
class TemplateRegistry;
}  // namespace engine

namespace Tonvale::UI {
class SceneGacha;
}

namespace Tonvale::Gacha {

// The lottery scene: the night sky, the banner panel (tabs, main banner, time left, balances, rates and
// draw buttons), the presentation and the touch blocker.
void BuildSceneGacha(engine::GameObject& root, UI::SceneGacha& scene);
// The tab and main-banner templates of the sample lotteries ("gacha_subbanner.{key}",
// "gacha_mainbanner.{key}") and the banners' widgets.
void RegisterBannerTemplates(engine::TemplateRegistry& registry);

}  // namespace Tonvale::Gacha
