/*
 * Builds the widget tree of the shop hub in code and hands its parts to the scene.
 * BuildSceneDirodivo2 lays out the keeper with her counter and speech bubble on the left and two
 * columns of shop entries on the right, storing references in the scene's fields as it goes.
 * HubEntry makes one entry and, on request, its badge. RegisterTemplate pairs this builder with
 * the scene type; the scene's own code later wires the buttons and switches the badges through
 * those fields.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "features/events/EventBannerHelper.h"
#include "features/shop/hub/SceneDirodivo2.h"
#include "features/story/characters/CharacterViewHelper.h"
#include "frame/scenes/SceneManager.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::UI {

namespace {

// HubEntry and the event tag derive their offsets from this size, so a change here moves the
// picture, label and badge along, but not the entry positions in the grid.
constexpr engine::Vector2 kEntrySize{300, 120};

// One entry of the hub: a card with its picture, its name and, when given, its badge.
CButton& HubEntry(const char* name, engine::GameObject& parent, engine::Vector2 position, const char* titleKey, const char* icon,
                  engine::Ref<engine::GameObject>* badge, ButtonStyle style = ButtonStyle::Secondary) {
    // The heading keeps 120 units of the width free for the picture: an entry 300 wide gets a
    // label 180 wide, shifted 40 to the right.
    CButton& button = ChildButton(name, parent, position, kEntrySize, titleKey, style);
    if (engine::GameObject* label = button.GetGameObject().Find("Label")) {
        engine::RectTransformOf(*label)->SetAnchoredPosition({40, 0});
        engine::RectTransformOf(*label)->SetSizeDelta({kEntrySize.x - 120, Theme::LineHeight(TextRole::Heading)});
        if (auto* text = label->GetComponent<CRichText>()) Theme::ApplyText(*text, TextRole::Heading, Theme::Look(style).text);
    }
    // The inset ground and the icon share one centre, -300 / 2 + 60 = -90, so the 60-unit icon has
    // a 12-unit margin inside the 84-unit ground.
    ChildPanel("IconGround", button.GetGameObject(), {-kEntrySize.x / 2 + 60, 0}, {84, 84}, PanelStyle::Inset);
    ChildIcon("Icon", button.GetGameObject(), {-kEntrySize.x / 2 + 60, 0}, {60, 60}, icon);
    // A null badge means the entry has none, as for trade and membership. Otherwise the caller's
    // field receives the mark, placed 16 units in from the top right corner: (134, 44) for a 300
    // by 120 entry.
    if (badge)
        *badge = &ChildMark("RectAlarm", button.GetGameObject(), {kEntrySize.x / 2 - 16, kEntrySize.y / 2 - 16}, {22, 22}, "sprite/ui/badge",
                            Palette::Danger)
                      .GetGameObject();
    return button;
}

void BuildSceneDirodivo2(engine::GameObject& root, SceneDirodivo2& scene) {
    engine::Image& ground = ChildPanel("Ground", root, {0, 0}, {1280, 720}, PanelStyle::Screen);
    engine::RectTransformOf(ground.GetGameObject())->Stretch();
    ground.color = Palette::Night;
    ChildIcon("Awning", root, {-280, 306}, {460, 86}, "sprite/shop/hub_awning");

    // The keeper behind the counter, with the speech bubble above.
    engine::GameObject& stage = Child("RectVizi", root, {-330, -40}, {520, 560});
    // The figure and its button are siblings at the same centre. The touch area, 360 by 420, is
    // smaller than the 420 by 480 figure, so the outer rim does not react.
    engine::GameObject& figure = Child("CharacterVizi", stage, {0, 20}, {420, 480});
    scene.CharacterVizi = &Story::CharacterViewHelper::BuildWitchViziView(figure, "sprite/character/vizi", "sprite/shop/hub_shadow");
    CButton& vizi = Child("ButtonVizi", stage, {0, 20}, {360, 420}).AddComponent<CButton>();
    // The button needs a graphic as its target; a clear image provides one without covering the
    // figure.
    auto& touch = vizi.GetGameObject().AddComponent<engine::Image>();
    touch.color = engine::Color::Clear();
    vizi.targetGraphic = &touch;
    scene.ButtonVizi = &vizi;
    ChildIcon("Counter", stage, {0, -220}, {520, 160}, "sprite/shop/hub_counter");

    engine::Image& bubble = ChildPanel("ButtonDialog", root, {-330, 180}, {520, 130}, PanelStyle::Card);
    // The bubble's own panel doubles as the button's graphic, so the whole card belongs to the
    // button.
    scene.ButtonDialog = &bubble.GetGameObject().AddComponent<CButton>();
    scene.ButtonDialog->targetGraphic = &bubble;
    CRichText& name = ChildCaption("TextName", bubble.GetGameObject(), {-170, 42}, {140, Theme::LineHeight(TextRole::Label)}, "scene.dirodivo.keeper");
    name.alignment = engine::TextAnchor::MiddleLeft;
    name.color = Palette::Bloom;
    scene.TextDialog = &ChildText("TextDialog", bubble.GetGameObject(), {0, -14}, {480, 84}, TextRole::Body);
    scene.TextDialog->alignment = engine::TextAnchor::UpperLeft;
    engine::GameObject& end = ChildIcon("RectEnd", bubble.GetGameObject(), {238, -46}, {14, 14}, "sprite/icon/play", Palette::Tide).GetGameObject();
    // The dialog is built around the text and the end mark created above, so both must exist
    // first. The scene types its lines through the object returned here.
    scene.ControlCharacterDialog = &Story::CharacterViewHelper::BuildCharacterDialog(bubble.GetGameObject(), *scene.TextDialog, &end);

    // The entries, two columns.
    engine::GameObject& entries = Child("RectEntries", root, {300, -20}, {640, 560});
    // The entries stand at x -160 and 160 and at y 150, 10 and -130. With entries of 300 by 120
    // this leaves 20 units between neighbours both ways (320 - 300 and 140 - 120); a larger entry
    // size needs wider steps.
    ChildCaption("TextTitle", entries, {0, 250}, {600, Theme::LineHeight(TextRole::Title)}, "scene.dirodivo.shop", TextRole::Title);
    scene.ButtonMusicPackShop = &HubEntry("ButtonMusicPackShop", entries, {-160, 150}, "scene.dirodivo.music", "sprite/icon/home_freeplay",
                                          &scene.RectMusicPackShopAlarm);
    scene.ButtonCurrencyShop = &HubEntry("ButtonCurrencyShop", entries, {160, 150}, "scene.dirodivo.currency", "sprite/itemicon/itemicon_fragment",
                                         &scene.RectCurrencyShopAlarm);
    scene.ButtonTradeShop =
        &HubEntry("ButtonTradeShop", entries, {-160, 10}, "scene.dirodivo.trade", "sprite/itemicon/itemicon_stardust.default", nullptr);
    scene.ButtonEnergyShop = &HubEntry("ButtonEnergyShop", entries, {160, 10}, "scene.dirodivo.energy", "sprite/itemicon/itemicon_energy.green",
                                       &scene.RectEnergyShopAlarm);
    scene.ButtonMembership = &HubEntry("ButtonMembership", entries, {-160, -130}, "scene.dirodivo.membership", "sprite/icon/member", nullptr);
    // Kept in a local reference because the event tag below is attached to this entry.
    CButton& gacha = HubEntry("ButtonGacha", entries, {160, -130}, "scene.dirodivo.gacha", "sprite/icon/home_wish", &scene.RectGachaAlarm,
                              ButtonStyle::Primary);
    scene.ButtonGacha = &gacha;
    // Centred at (80, -52), the 40-unit-high tag reaches down to -72 and so hangs 12 units below
    // the entry's lower edge at -60.
    scene.RectEventTag = &ChildIcon("RectEventTag", gacha.GetGameObject(), {kEntrySize.x / 2 - 70, -kEntrySize.y / 2 + 8}, {96, 40},
                                    "sprite/shop/hub_event_tag")
                              .GetGameObject();
    // Hidden by default; the scene's OnInit shows it when a released temporary gacha exists.
    scene.RectEventTag->SetActive(false);

    scene.ButtonBack = &ChildIconButton("ButtonBack", root, {-580, 310}, {64, 64}, "sprite/icon/back", ButtonStyle::Quiet);
    scene.ControlEventBannerViewer = &EventBannerHelper::BuildViewer(root, {300, -290});
}

}  // namespace

void SceneDirodivo2::RegisterTemplate(engine::TemplateRegistry& registry) {
    VodiVoza::UI::SceneManager::RegisterSceneTemplate<SceneDirodivo2>(registry, BuildSceneDirodivo2);
}

}  // namespace Tonvale::UI
