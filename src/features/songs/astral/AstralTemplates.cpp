#include "features/songs/astral/AstralTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/songs/astral/ControlAstralBoost.h"
#include "features/songs/astral/PopupAstralBoost.h"
#include "frame/popups/PopupManager.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::UI {

namespace {

const engine::Color kAstralPanel = engine::Color::FromBytes(32, 32, 48, 240);
const engine::Color kAstralButton = engine::Color::FromBytes(80, 96, 160, 255);

engine::Text& AstralText(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size) {
    auto& text = Child(name, parent, position, size).AddComponent<engine::Text>();
    text.alignment = engine::TextAnchor::MiddleCenter;
    text.fontSize = 26;
    text.raycastTarget = false;
    return text;
}

engine::Button& AstralButtonFace(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size) {
    engine::GameObject& object = Child(name, parent, position, size);
    auto& image = object.AddComponent<engine::Image>();
    image.color = kAstralButton;
    auto& button = object.AddComponent<engine::Button>();
    button.targetGraphic = &image;
    return button;
}

// A button with the text of `labelKey`.
engine::Button& AstralButton(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                             const std::string& labelKey) {
    engine::Button& button = AstralButtonFace(name, parent, position, size);
    SizedToFit(Localized(ChildText("Label", button.GetGameObject(), {0, 0}, {size.x - 6, size.y}, 26), labelKey), 14);
    return button;
}

// A button with a mark that reads the same in every language (or a label its control fills).
engine::Button& AstralMarkButton(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                                 const std::string& mark) {
    engine::Button& button = AstralButtonFace(name, parent, position, size);
    AstralText("Label", button.GetGameObject(), {0, 0}, size).SetText(mark);
    return button;
}

void BuildPopupAstralBoost(engine::GameObject& root, PopupAstralBoost& popup) {
    engine::GameObject& main = Child("Main", root, {0, 0}, {800, 560});
    main.AddComponent<engine::Image>().color = kAstralPanel;
    popup.TextDescription = &AstralText("TextDescription", main, {0, 220}, {760, 60});
    popup.TextCost = &AstralText("TextCost", main, {0, 140}, {300, 60});
    popup.ButtonMin = &AstralMarkButton("ButtonMin", main, {-300, 140}, {80, 60}, "<<");
    popup.ButtonMinus = &AstralMarkButton("ButtonMinus", main, {-200, 140}, {80, 60}, "<");
    popup.ButtonPlus = &AstralMarkButton("ButtonPlus", main, {200, 140}, {80, 60}, ">");
    popup.ButtonMax = &AstralMarkButton("ButtonMax", main, {300, 140}, {80, 60}, ">>");
    struct Row {
        const char* name;
        engine::Ref<engine::Text> PopupAstralBoost::*text;
        float x, y;
    };
    const Row rows[] = {{"RowPlayReward", &PopupAstralBoost::TextPlayReward, -180, 40},
                        {"RowSeasonPassPoint", &PopupAstralBoost::TextSeasonPassPoint, 180, 40},
                        {"RowCharacterExp", &PopupAstralBoost::TextCharacterExp, -180, -40},
                        {"RowEventPoint", &PopupAstralBoost::TextEventPoint, 180, -40}};
    for (const Row& row : rows) {
        engine::GameObject& object = Child(row.name, main, {row.x, row.y}, {320, 64});
        popup.*row.text = &AstralText("TextValue", object, {0, 0}, {320, 64});
        if (row.text == &PopupAstralBoost::TextPlayReward)
            popup.RectPlayReward = engine::RectTransformOf(object);
        else
            popup.ObjectsNotDarkMoon.push_back(&object);
    }
    popup.ButtonApply = &AstralButton("ButtonApply", main, {150, -200}, {240, 72}, "word.apply");
    popup.ButtonClose = &AstralButton("ButtonClose", main, {-150, -200}, {240, 72}, "word.close");
}

void BuildPopupAstralBonus(engine::GameObject& root, PopupAstralBonus& popup) {
    engine::GameObject& main = Child("Main", root, {0, 0}, {800, 560});
    main.AddComponent<engine::Image>().color = kAstralPanel;
    popup.ButtonClose = &AstralButton("ButtonClose", main, {0, -200}, {240, 72}, "word.close");
}

}  // namespace

ControlAstralBoost& BuildControlAstralBoost(engine::GameObject& parent) {
    engine::GameObject& object = Child("ControlAstralBoost", parent, {0, 0}, {240, 72});
    auto& control = object.AddComponent<ControlAstralBoost>();
    engine::GameObject& main = Child("Main", object, {0, 0}, {240, 72});
    control.ObjectMain = &main;
    control.ButtonMain = &AstralMarkButton("ButtonMain", main, {-30, 0}, {160, 64}, "");
    control.ImageButton = control.ButtonMain->GetGameObject().GetComponent<engine::Image>();
    control.TextState = control.ButtonMain->GetGameObject().Find("Label")->GetComponent<engine::Text>();
    control.ButtonInfo = &AstralMarkButton("ButtonInfo", main, {90, 0}, {48, 48}, "?");
    engine::GameObject& costOver = Child("ObjectCostOver", main, {-90, 30}, {40, 40});
    control.ObjectCostOver = &costOver;
    control.ButtonCostOver = &AstralMarkButton("ButtonCostOver", costOver, {0, 0}, {40, 40}, "!");
    return control;
}

void RegisterAstralTemplates(engine::TemplateRegistry& registry) {
    PopupManager::RegisterPopupTemplate<PopupAstralBoost>(registry, BuildPopupAstralBoost);
    PopupManager::RegisterPopupTemplate<PopupAstralBonus>(registry, BuildPopupAstralBonus);
}

}  // namespace Tonvale::UI
