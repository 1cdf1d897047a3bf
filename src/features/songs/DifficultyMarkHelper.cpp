/*
 * Builds chart badges, or takes parts that a screen has laid out, and shows charts on them, while
 * callers hold the badge only as a plain engine component. BuildMark makes the whole widget tree;
 * a screen with its own look calls AddMark first and SetParts next, and SetMark can then show a
 * chart either way. Where a component comes in from outside, it is cast to the badge type and the
 * call does nothing when the cast fails.
 */
#include "features/songs/DifficultyMarkHelper.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "features/songs/ControlDifficultyMark.h"
#include "features/songs/PlayListHelper.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale {

namespace {

// The modes' tints, from the calm modes to the hardest.
constexpr engine::Color kModeTints[] = {
    UI::Palette::Mint, UI::Palette::Sky, UI::Palette::Tide, UI::Palette::Gold,
    UI::Palette::Ember, UI::Palette::Danger, UI::Palette::Bloom, UI::Palette::Raised};

engine::Image& Frame(const char* name, engine::GameObject& parent, engine::Vector2 size, engine::Color tint) {
    auto& image = UI::Child(name, parent, {}, size).AddComponent<engine::Image>();
    UI::Theme::ApplyFrame(image, {"sprite/ui/frame_small", tint, UI::Palette::Text});
    // With raycastTarget off, pointer hits pass through the frame to whatever lies behind it.
    image.raycastTarget = false;
    return image;
}

}  // namespace

engine::Component& DifficultyMarkHelper::BuildMark(engine::GameObject& parent, engine::Vector2 position) {
    const float height = UI::Theme::LineHeight(UI::TextRole::Label);
    // Sized to the one mode frame and the level shown, so that its position centres it.
    engine::GameObject& object = UI::Child("ControlDifficultyMark", parent, position, {96 + UI::ControlDifficultyMark::PaddingInterval + 44, height});
    auto& mark = object.AddComponent<UI::ControlDifficultyMark>();
    mark.LayoutGroup = &object.AddComponent<engine::HorizontalLayoutGroup>();
    mark.LayoutGroup->spacing = UI::ControlDifficultyMark::PaddingInterval;
    // The group only places its children: with size control and expansion off, the frames keep the
    // 96 and 44 widths from which the object's own width is added up.
    mark.LayoutGroup->childControlWidth = mark.LayoutGroup->childControlHeight = false;
    mark.LayoutGroup->childForceExpandWidth = mark.LayoutGroup->childForceExpandHeight = false;
    mark.LayoutGroup->childAlignment = engine::TextAnchor::MiddleLeft;
    // One index picks both the tint and the title, so kModeTints needs an entry for each title:
    // mode 3 takes the fourth tint and "S.HARD". RectDifficulty fills in the same order, which
    // makes an index into it a mode.
    for (std::size_t mode = 0; mode < PlayListHelper::DifficultyTitle.size(); ++mode) {
        engine::Image& frame = Frame("RectDifficulty", object, {96, height}, kModeTints[mode]);
        UI::CRichText& title = UI::ChildText("Title", frame.GetGameObject(), {0, 0}, {92, height}, UI::TextRole::Caption, UI::Palette::TextOnLight);
        title.fontStyle = engine::FontStyle::Bold;
        title.SetText(std::string(PlayListHelper::DifficultyTitle[mode]));
        mark.RectDifficulty.push_back(engine::RectTransformOf(frame.GetGameObject()));
    }
    engine::Image& level = Frame("RectLevel", object, {44, height}, UI::Palette::Ink);
    mark.RectLevel = engine::RectTransformOf(level.GetGameObject());
    mark.TextLevel = &UI::ChildText("TextLevel", level.GetGameObject(), {0, 0}, {44, height}, UI::TextRole::Label);
    mark.TextLevel->fontStyle = engine::FontStyle::Bold;
    return mark;
}

engine::Component& DifficultyMarkHelper::AddMark(engine::GameObject& object) { return object.AddComponent<UI::ControlDifficultyMark>(); }

void DifficultyMarkHelper::SetParts(engine::Component& mark, const DifficultyMarkParts& parts) {
    auto* badge = dynamic_cast<UI::ControlDifficultyMark*>(&mark);
    if (!badge) return;
    badge->LayoutGroup = parts.LayoutGroup;
    badge->RectLunatic = parts.RectLunatic;
    // The rects are appended in the order given, while the other parts are replaced, so a second
    // call on one badge would keep the first call's rects in front.
    for (engine::RectTransform* rect : parts.RectDifficulty) badge->RectDifficulty.emplace_back(rect);
    for (engine::RectTransform* rect : parts.RectMode) badge->RectMode.emplace_back(rect);
    badge->RectLevel = parts.RectLevel;
    badge->TextLevel = parts.TextLevel;
}

void DifficultyMarkHelper::SetMark(engine::Component* mark, const Models::Map& map, bool isLunatic, RestrictionMode restrictionMode) {
    // A dynamic_cast of a null pointer gives null, so an absent mark is ignored just like a
    // component of another type.
    if (auto* badge = dynamic_cast<UI::ControlDifficultyMark*>(mark)) badge->SetMark(map, isLunatic, restrictionMode);
}

void DifficultyMarkHelper::SetHiddenDifficulty(engine::Component* mark, bool value) {
    if (auto* badge = dynamic_cast<UI::ControlDifficultyMark*>(mark)) badge->SetHiddenDifficulty(value);
}

void DifficultyMarkHelper::SetHiddenMode(engine::Component* mark, bool value) {
    if (auto* badge = dynamic_cast<UI::ControlDifficultyMark*>(mark)) badge->SetHiddenMode(value);
}

}  // namespace Tonvale
