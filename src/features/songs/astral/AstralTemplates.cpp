/*
 * Builds the object trees of the two astral popups and of the boost toggle in code, and hands the
 * created widgets to the fields of the classes that drive them. The builders only lay out and
 * connect: clicks, changing texts and visibility belong to those classes. The popup builders are
 * reached through the template registry, while an option popup calls the toggle's builder directly
 * with its own parent object. A widget that is moved or renamed here must still end up in the same
 * field, since the driving class finds it there.
 */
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
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::UI {

namespace {

constexpr engine::Vector2 kBoostPanel{820, 620};
constexpr engine::Vector2 kBonusPanel{860, 600};
constexpr engine::Vector2 kStepButton{80, 60};
constexpr engine::Vector2 kRowCard{360, 92};
constexpr const char* kAstralMelodyIcon = "sprite/itemicon/itemicon_veziradovova";

// A button of the theme with a mark that reads the same in every language (or a label its control fills).
CButton& MarkButton(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size, const char* mark,
                    ButtonStyle style = ButtonStyle::Secondary) {
    // The button is created without a text key and the mark is then written straight into its
    // label, so no language entry is needed for marks such as "<<". The label is the first
    // CRichText found under the button; if there is none, the mark is skipped.
    CButton& button = ChildButton(name, parent, position, size, "", style);
    if (auto* label = button.GetGameObject().GetComponentInChildren<CRichText>()) label->SetText(mark);
    return button;
}

// Running text of a popup: wraps in its box, centred.
CRichText& BodyText(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size, const char* key = "",
                    engine::Color colour = Palette::Mist) {
    CRichText& text = ChildText(name, parent, position, size, TextRole::Body, colour);
    // The first character of the key is read, so the key may be empty but not null. With an empty
    // key the text gets neither a localised string nor the fitting step, and its content is left
    // to whoever holds the returned reference.
    if (*key) SizedToFit(Localized(text, key), Theme::FontSize(TextRole::Caption));
    return text;
}

// All widgets hang under the one "Main" panel, and their positions are offsets within it with y
// growing upwards: the title sits at 262, the closing buttons at -240.
void BuildPopupAstralBoost(engine::GameObject& root, PopupAstralBoost& popup) {
    engine::GameObject& main = ChildPanel("Main", root, {0, 0}, kBoostPanel, PanelStyle::Popup).GetGameObject();
    ChildCaption("TextTitle", main, {0, 262}, {700, Theme::LineHeight(TextRole::Title)}, "astralboost.guide.title", TextRole::Title)
        .color = Palette::Text;
    popup.TextDescription = &BodyText("TextDescription", main, {0, 205}, {740, 64});

    // The step: its cost in astral melody between the four step buttons.
    ChildCaption("CaptionCost", main, {0, 150}, {300, Theme::LineHeight(TextRole::Label)}, "popup.astralboost.cost");
    // The step buttons mirror each other at 200 and 300 on both sides. Neighbours are 100 apart
    // and 80 wide, which leaves a gap of 20, and the middle stays free for the cost icon and its
    // number.
    popup.ButtonMin = &MarkButton("ButtonMin", main, {-300, 105}, kStepButton, "<<");
    popup.ButtonMinus = &MarkButton("ButtonMinus", main, {-200, 105}, kStepButton, "<");
    popup.ButtonPlus = &MarkButton("ButtonPlus", main, {200, 105}, kStepButton, ">");
    popup.ButtonMax = &MarkButton("ButtonMax", main, {300, 105}, kStepButton, ">>");
    ChildIcon("ImageCost", main, {-60, 105}, {48, 48}, kAstralMelodyIcon);
    popup.TextCost = &ChildText("TextCost", main, {30, 105}, {140, Theme::LineHeight(TextRole::Heading)}, TextRole::Heading, Palette::Gold);

    // The four multipliers, each on its card under its caption.
    struct Row {
        const char* name;
        const char* caption;
        // A pointer to a member names the popup field that receives this row's value text, so one
        // loop can fill four different fields.
        engine::Ref<engine::Text> PopupAstralBoost::*text;
        float x, y;
    };
    // The card centres are 380 apart across and 105 apart down. With cards of 360 by 92 that
    // leaves gaps of 20 and 13, so a larger kRowCard needs new positions here too.
    const Row rows[] = {{"RowPlayReward", "popup.astralboost.playreward", &PopupAstralBoost::TextPlayReward, -190, 5},
                        {"RowSeasonPassPoint", "popup.astralboost.seasonpasspoint", &PopupAstralBoost::TextSeasonPassPoint, 190, 5},
                        {"RowCharacterExp", "popup.astralboost.characterexp", &PopupAstralBoost::TextCharacterExp, -190, -100},
                        {"RowEventPoint", "popup.astralboost.eventpoint", &PopupAstralBoost::TextEventPoint, 190, -100}};
    for (const Row& row : rows) {
        engine::GameObject& card = ChildPanel(row.name, main, {row.x, row.y}, kRowCard, PanelStyle::Card).GetGameObject();
        ChildCaption("Caption", card, {0, 22}, {kRowCard.x - Spacing::L, Theme::LineHeight(TextRole::Label)}, row.caption);
        // Member access binds tighter than the member-pointer operator, so this reads as
        // popup.*(row.text) and assigns the field chosen by the row.
        popup.*row.text =
            &ChildText("TextValue", card, {0, -16}, {kRowCard.x - Spacing::L, Theme::LineHeight(TextRole::Heading)}, TextRole::Heading, Palette::Gold);
        // The play reward card is the one whose rectangle the popup keeps by itself. The other
        // three are appended in row order, so running this builder twice on one popup would list
        // them twice.
        if (row.text == &PopupAstralBoost::TextPlayReward)
            popup.RectPlayReward = engine::RectTransformOf(card);
        else
            popup.ObjectsNotDarkMoon.push_back(&card);
    }
    popup.ButtonClose = &ChildButton("ButtonClose", main, {-150, -240}, {240, 68}, "word.close", ButtonStyle::Quiet);
    popup.ButtonApply = &ChildButton("ButtonApply", main, {150, -240}, {240, 68}, "word.apply", ButtonStyle::Primary);
}

// The information on the course's astral bonus: what a draw's bonus may be, each kind with its picture,
// and the larger values after the day's first plays.
void BuildPopupAstralBonus(engine::GameObject& root, PopupAstralBonus& popup) {
    engine::GameObject& main = ChildPanel("Main", root, {0, 0}, kBonusPanel, PanelStyle::Popup).GetGameObject();
    ChildCaption("TextTitle", main, {0, 252}, {760, Theme::LineHeight(TextRole::Title)}, "popup.astralbonus.title", TextRole::Title).color =
        Palette::Text;
    BodyText("TextContent", main, {0, 180}, {780, 84}, "popup.astralbonus.content", Palette::Text);
    struct Kind {
        const char* name;
        const char* icon;
        const char* caption;
        const char* values;
        float x;
    };
    // The value texts are literals shown exactly as written, not read from any bonus data, so a
    // change of the bonus ranges has to be made here by hand. The captions, in contrast, are
    // language keys.
    const Kind kinds[] = {{"KindExp", "sprite/itemicon/itemicon_character.exp", "popup.astralboost.characterexp", "EXP x1.5 - x2.5", -270},
                          {"KindEnergy", "sprite/itemicon/itemicon_energy.green", "word.energy.green", "x2 - x2.5", 0},
                          {"KindDarkMatter", "sprite/itemicon/itemicon_darkmatter", "word.darkmatter", "+1 - +5", 270}};
    // Cards 250 wide stand 270 apart, which leaves a gap of 20. All three take up 790 of the
    // panel's 860, so a fourth would not fit at this size.
    for (const Kind& kind : kinds) {
        engine::GameObject& card = ChildPanel(kind.name, main, {kind.x, 20}, {250, 190}, PanelStyle::Card).GetGameObject();
        ChildIcon("Icon", card, {0, 40}, {80, 80}, kind.icon);
        ChildCaption("Caption", card, {0, -25}, {230, Theme::LineHeight(TextRole::Label)}, kind.caption);
        ChildText("TextValue", card, {0, -62}, {230, Theme::LineHeight(TextRole::Heading)}, TextRole::Heading, Palette::Gold).SetText(kind.values);
    }
    BodyText("TextOver", main, {0, -140}, {780, 84}, "popup.astralbonus.over");
    popup.ButtonClose = &ChildButton("ButtonClose", main, {0, -240}, {240, 68}, "word.close", ButtonStyle::Primary);
}

}  // namespace

ControlAstralBoost& BuildControlAstralBoost(engine::GameObject& parent) {
    engine::GameObject& object = Child("ControlAstralBoost", parent, {0, 0}, {240, 72});
    auto& control = object.AddComponent<ControlAstralBoost>();
    // The visible part is a child of its own because the control shows and hides just this object,
    // while the object that carries the component is left as it is.
    engine::GameObject& main = Child("Main", object, {0, 0}, {240, 72});
    control.ObjectMain = &main;
    // The main button's face is lit while the boost is on.
    CButton& button = MarkButton("ButtonMain", main, {-30, 0}, {160, 64}, "");
    control.ButtonMain = &button;
    control.ImageButton = button.GetGameObject().GetComponent<engine::Image>();
    // The button's own image serves as the lit or unlit face, so the colour its style gave it is
    // replaced by white. RefreshUI then swaps the two sprites on it.
    control.ImageButton->color = engine::Color::White();
    control.SpriteOn = Theme::Picture("sprite/ui/button_on");
    control.SpriteOff = Theme::Picture("sprite/ui/button_off");
    ChildIcon("Icon", button.GetGameObject(), {-52, 0}, {36, 36}, kAstralMelodyIcon);
    // This is the empty label made by MarkButton, which RefreshUI fills with the ON or Off text.
    // It is moved 18 to the right to make room for the melody icon on the left. The label must
    // exist, as it is used at once.
    control.TextState = button.GetGameObject().GetComponentInChildren<CRichText>();
    engine::RectTransformOf(control.TextState->GetGameObject())->SetAnchoredPosition({18, 0});
    control.TextState->color = Palette::Text;
    control.ButtonInfo = &ChildIconButton("ButtonInfo", main, {90, 0}, {48, 48}, "sprite/icon/help", ButtonStyle::Quiet);
    // The marker's button lies inside this object, so switching the one object takes away both the
    // mark and its tap area.
    engine::GameObject& costOver = Child("ObjectCostOver", main, {-100, 30}, {36, 36});
    control.ObjectCostOver = &costOver;
    control.ButtonCostOver = &MarkButton("ButtonCostOver", costOver, {0, 0}, {36, 36}, "!", ButtonStyle::Danger);
    return control;
}

// Ties each popup class to the builder that fills its fields. ControlAstralBoost asks the
// PopupManager for PopupAstralBoost by that same type.
void RegisterAstralTemplates(engine::TemplateRegistry& registry) {
    PopupManager::RegisterPopupTemplate<PopupAstralBoost>(registry, BuildPopupAstralBoost);
    PopupManager::RegisterPopupTemplate<PopupAstralBonus>(registry, BuildPopupAstralBonus);
}

}  // namespace Tonvale::UI
