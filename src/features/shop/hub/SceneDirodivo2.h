#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "frame/scenes/Scene.h"

namespace engine {
class Component;
class GameObject;
class TemplateRegistry;
}  // namespace engine

namespace Tonvale::UI {

class CButton;
class CRichText;

// The shop hub: the shop-keeper, who greets the player and speaks a random line when touched, and
// the ways to the lottery and to the tabbed shop's entries, each with its badge.
class SceneDirodivo2 : public VodiVoza::UI::Scene {
public:
    static constexpr std::string_view TypeName = "SceneDirodivo2";
    // Lines "script.vizi.shop.0" to "script.vizi.shop.6"; the greeting is line 0.
    static constexpr int32_t DialogLineCount = 7;

    VodiVoza::UI::IndicatorFlags IndicatorFlags() const override { return VodiVoza::UI::IndicatorFlags::VISIBLE_CURRENCY_ALL_INDICATOR; }
    std::string SceneTitle() const override { return "shop_dirodivo"; }
    void OnInit(const VodiVoza::UI::ISceneParameters& sceneParameters) override;
    void OnEnterFrame(float) override {}
    void OnClose() override {}
    // Re-reads the badges.
    void RefreshScene() override;
    void OnBackKey() override;

    // Speaks the greeting or a random line, unless a line is still being typed.
    engine::Task<void> DoDialog(bool isInit);
    bool IsDialoging() const;

    static void RegisterTemplate(engine::TemplateRegistry& registry);

    engine::Ref<CButton> ButtonGacha;
    engine::Ref<CButton> ButtonMusicPackShop;
    engine::Ref<CButton> ButtonCurrencyShop;
    engine::Ref<CButton> ButtonTradeShop;
    engine::Ref<CButton> ButtonEnergyShop;
    engine::Ref<CButton> ButtonMembership;
    engine::Ref<CButton> ButtonBack;
    engine::Ref<CButton> ButtonVizi;
    engine::Ref<CButton> ButtonDialog;
    engine::Ref<engine::GameObject> RectMusicPackShopAlarm;
    engine::Ref<engine::GameObject> RectCurrencyShopAlarm;
    engine::Ref<engine::GameObject> RectEnergyShopAlarm;
    engine::Ref<engine::GameObject> RectGachaAlarm;
    engine::Ref<engine::GameObject> RectEventTag;
    // The bubble's line, typed by ControlCharacterDialog.
    engine::Ref<CRichText> TextDialog;
    // The speech bubble on ButtonDialog.
    engine::Ref<engine::Component> ControlCharacterDialog;
    // The hovering keeper.
    engine::Ref<engine::Component> CharacterVizi;
    // The event-banner carousel.
    engine::Ref<engine::Component> ControlEventBannerViewer;

protected:
    void Awake() override;

private:
    void InitButton();
    void RefreshAlarm();
    void OpenShop(int32_t tab, const char* action);
};

}  // namespace Tonvale::UI
