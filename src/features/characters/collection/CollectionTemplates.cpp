/*
 * Builds the collection scene's widgets in code: the character list, the figure with its speech
 * box, the level and star panel, the four-page info panel and the story reader, plus a reward row
 * and a row of step marks. A widget builder sizes its root, adds the widget's component, creates
 * the children and stores references to them in that component, so the component has to exist
 * before its parts. List entries are built once under the list's own content and switched off as
 * models to copy. Character data is not read here. The CollectionLook helpers also serve the
 * screen builders.
 */
#include "features/characters/collection/CollectionTemplates.h"

#include <array>
#include <string>
#include <string_view>

#include "engine/anim/Animation.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/UiEffects.h"
#include "engine/base/Content.h"
#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "features/characters/ControlReverseUI.h"
#include "features/characters/ReverseBadgeHelper.h"
#include "features/characters/collection/ControlCollectionCharacter.h"
#include "features/characters/collection/ControlCollectionInfo.h"
#include "features/characters/collection/ControlCollectionReverse.h"
#include "features/characters/collection/ControlCollectionScroll.h"
#include "features/characters/collection/ControlCollectionStoryItems.h"
#include "features/characters/collection/ControlReverseRewardItem.h"
#include "frame/util/Log.h"
#include "play/result/ResultWidgetHelper.h"
#include "ui/kit/interactive/ControlAutoScrollDialog.h"
#include "ui/kit/items/ControlItem.h"
#include "ui/kit/screen/RectRebuildLayout.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::UI {

namespace CollectionLook {

engine::RectTransform& RectOf(engine::GameObject& object) {
    // Reuses the rect the object already has, so the call may be repeated; only an object without
    // one gets a new component.
    if (auto* rect = engine::RectTransformOf(object)) return *rect;
    return object.AddComponent<engine::RectTransform>();
}

engine::RectTransform& Group(const char* name, engine::GameObject& parent, engine::Vector2 at, engine::Vector2 size, bool shown) {
    engine::GameObject& object = Child(name, parent, at, size);
    object.SetActive(shown);
    return RectOf(object);
}

CImage& Picture(const char* name, engine::GameObject& parent, engine::Vector2 at, engine::Vector2 size, std::string_view key, engine::Color colour) {
    auto& image = Child(name, parent, at, size).AddComponent<CImage>();
    image.SetSprite(Theme::Picture(key));
    image.color = colour;
    // Fits the sprite inside the box instead of stretching it, so size is an upper bound for the
    // picture.
    image.preserveAspect = true;
    // Pictures lie over buttons in these widgets, and as ray targets they would take the touches
    // meant for the button below.
    image.raycastTarget = false;
    return image;
}

}  // namespace CollectionLook

namespace {

using CollectionLook::Group;
using CollectionLook::Picture;
using CollectionLook::RectOf;

constexpr std::string_view kStar = "sprite/characters/star";
constexpr std::string_view kStarSlot = "sprite/characters/star_slot";
constexpr std::string_view kLock = "sprite/icon/lock";
constexpr std::string_view kBadge = "sprite/ui/badge";
// Story n's numeral, 0 to 8.
constexpr std::array<std::string_view, 9> kStoryIndexPictures = {
    "sprite/characters/story_index_0", "sprite/characters/story_index_1", "sprite/characters/story_index_2",
    "sprite/characters/story_index_3", "sprite/characters/story_index_4", "sprite/characters/story_index_5",
    "sprite/characters/story_index_6", "sprite/characters/story_index_7", "sprite/characters/story_index_8"};


// Gives the root the widget's size of the reference layout.
engine::Vector2 SizeOf(engine::GameObject& root, engine::Vector2 size) {
    RectOf(root).SetSizeDelta(size);
    return size;
}


CImage& Frame(const char* name, engine::GameObject& parent, engine::Vector2 at, engine::Vector2 size, PanelStyle style) {
    auto& image = Child(name, parent, at, size).AddComponent<CImage>();
    Theme::ApplyPanel(image, style);
    image.raycastTarget = false;
    return image;
}

// A portrait inside a clipping window: the picture is a tall figure whose head is 220 above its centre, which
// the portrait offsets bring into the window.
CImage& Portrait(engine::GameObject& parent, engine::Vector2 at, engine::Vector2 window) {
    // With the picture at {0, 0} a window 124 high shows only the 62 units either side of the
    // figure's middle. Moving the picture down by 220 brings the head to the window's centre and
    // the figure's top edge from 284 to 64, just above the window.
    engine::GameObject& mask = Child("PortraitWindow", parent, at, window);
    mask.AddComponent<engine::RectMask2D>();
    return Picture("ImageCharacter", mask, {0, 0}, {128, 568}, "sprite/transparent");
}


// The unread mark: a red dot at a corner.
engine::RectTransform& Alarm(engine::GameObject& parent, engine::Vector2 at) {
    // Comes back switched on; the callers turn it off until there is something unread.
    engine::Image& dot = ChildMark("RectAlarm", parent, at, {18, 18}, kBadge, Palette::Danger);
    return RectOf(dot.GetGameObject());
}

CRichText& Line(const char* name, engine::GameObject& parent, engine::Vector2 at, engine::Vector2 size, TextRole role,
                engine::Color colour = Palette::Text, engine::TextAnchor anchor = engine::TextAnchor::MiddleLeft) {
    CRichText& text = ChildText(name, parent, at, size, role, colour);
    text.alignment = anchor;
    return text;
}

CRichText& FittedLine(const char* name, engine::GameObject& parent, engine::Vector2 at, engine::Vector2 size, TextRole role,
                      engine::Color colour = Palette::Text, engine::TextAnchor anchor = engine::TextAnchor::MiddleLeft) {
    return SizedToFit(Line(name, parent, at, size, role, colour, anchor), Theme::FontSize(TextRole::Caption) - 3);
}

ControlReverseUI& Badge(engine::GameObject& parent, engine::Vector2 at, engine::Vector2 size) {
    // The cast narrows the helper's result to the concrete badge; casting to a reference throws
    // std::bad_cast on a mismatch, so the caller never gets a null badge.
    return dynamic_cast<ControlReverseUI&>(Characters::ReverseBadgeHelper::BuildReverseBadge(parent, at, size));
}

// A vertical list: the children keep their own sizes, one under the other.
void Column(engine::ScrollRect& scroll, float spacing, float padding) {
    auto& column = scroll.content->GetGameObject().AddComponent<engine::VerticalLayoutGroup>();
    column.spacing = spacing;
    column.padding = {padding, padding, padding, padding};
    column.childAlignment = engine::TextAnchor::UpperCenter;
    // With control and expansion off, the group only stacks the entries and the sizes set by their
    // builders stand.
    column.childControlWidth = false;
    column.childControlHeight = false;
    column.childForceExpandWidth = false;
    column.childForceExpandHeight = false;
}

template <class T>
engine::Ref<T> EntryTemplate(const char* name, engine::TemplateBuilder builder, engine::ScrollRect& scroll) {
    // The model is a child of the list's own content, where the layout skips it while it is
    // inactive. Code that empties the list must leave this child alone, as later entries are
    // copied from it.
    engine::Ref<engine::GameObject> object = engine::Build(name, std::move(builder), &scroll.content->GetGameObject());
    object->SetActive(false);
    return object->GetComponent<T>();
}

// A clip that slides its object in from the right while it fades in.
std::shared_ptr<engine::AnimationClip> SlideInClip(std::string_view name, float fromX) {
    // The empty paths mean the object that plays the clip, so it needs both a RectTransform and a
    // CanvasGroup. The slide ends at x 0, which has to be the object's resting place: with fromX
    // 120 it runs from 120 to 0 in 0.3 seconds.
    return engine::AnimationClip::FromJson(engine::Format(
        R"({{"name": "{0}", "length": 0.3, "curves": [
            {{"path": "", "type": "CanvasGroup", "property": "alpha", "keys": [[0, 0], [0.3, 1]]}},
            {{"path": "", "type": "RectTransform", "property": "anchoredPosition.x", "keys": [[0, {1}], [0.3, 0]]}}]}})",
        name, fromX));
}

void Particles(engine::GameObject& parent, engine::Ref<engine::ParticleSystem>& slot) {
    engine::GameObject& object = Child("ParticleEnd", parent, {0, 0}, {8, 8});
    auto& particles = object.AddComponent<engine::ParticleSystem>();
    std::string error;
    // Missing or unreadable settings are logged and do not stop the build; the rest of the setup
    // still runs and slot is filled in every case.
    auto text = engine::Content::LoadResource<engine::TextAsset>("particles/reverse_burst");
    if (!text)
        Log::Error("reverse burst settings not found");
    else if (!particles.ApplySettings(text->text, error))
        Log::Error("reverse burst settings: {0}", error);
    // After ApplySettings, so that the settings text cannot turn playing at start back on.
    particles.playOnAwake = false;
    particles.sprite = Theme::Picture(kStar);
    object.AddComponent<engine::UiParticles>();
    slot = &particles;
}

// ---- Entries ----

void BuildScrollItem(engine::GameObject& root) {
    const engine::Vector2 size = SizeOf(root, {136, 136});
    auto& item = root.AddComponent<ControlCollectionScrollItem>();
    auto& frame = root.AddComponent<CImage>();
    item.ButtonSelf = &root.AddComponent<CButton>();
    Theme::ApplyButton(*item.ButtonSelf, frame, nullptr, ButtonStyle::Secondary);
    // Comes after ApplyButton, so the Row fill is the colour that remains; the story entry does
    // the same.
    frame.color = Theme::Look(ControlPart::Row).fill;
    item.ImageCharacter = &Portrait(root, {0, 0}, {size.x - 12, size.y - 12});
    // The locked look and the owned look are two groups under the root, so each is switched with
    // one SetActive. The lock starts off.
    item.RectLock = &Group("RectLock", root, {0, 0}, size, false);
    Frame("Cover", item.RectLock->GetGameObject(), {0, 0}, size, PanelStyle::Glass).color = Palette::Scrim;
    Picture("ImageLock", item.RectLock->GetGameObject(), {0, 0}, {40, 40}, kLock, Palette::Mist);
    item.RectCollectionUI = &Group("RectCollectionUI", root, {0, 0}, size);
    engine::GameObject& owned = item.RectCollectionUI->GetGameObject();
    Frame("LevelPlate", owned, {-size.x / 2 + 34, size.y / 2 - 16}, {60, 24}, PanelStyle::Glass);
    item.TextLevel = &FittedLine("TextLevel", owned, {-size.x / 2 + 34, size.y / 2 - 16}, {56, 22}, TextRole::Caption, Palette::Text,
                                 engine::TextAnchor::MiddleCenter);
    item.ControlReverseUI = &Badge(owned, {0, -size.y / 2 + 16}, {84, 24});
    item.RectRepresentative = &RectOf(Picture("RectRepresentative", owned, {size.x / 2 - 18, -size.y / 2 + 40}, {26, 26},
                                              "sprite/characters/representative").GetGameObject());
    // Hangs on the root and not in the owned group, so this mark can show on a locked entry as
    // well.
    item.RectDodge = &RectOf(ChildMark("RectDodge", root, {size.x / 2 - 12, size.y / 2 - 12}, {20, 20}, kBadge, Palette::Danger).GetGameObject());
    item.RectSelected = &RectOf(ChildMark("RectSelected", root, {0, 0}, size, Theme::Look(ControlPart::RowSelected).frame,
                                          Theme::Look(ControlPart::RowSelected).fill).GetGameObject());
}

void BuildStoryItem(engine::GameObject& root) {
    const engine::Vector2 size = SizeOf(root, {470, 76});
    auto& item = root.AddComponent<ControlCollectionStoryItem>();
    auto& frame = root.AddComponent<CImage>();
    item.ButtonSelf = &root.AddComponent<CButton>();
    Theme::ApplyButton(*item.ButtonSelf, frame, nullptr, ButtonStyle::Secondary);
    frame.color = Theme::Look(ControlPart::Row).fill;
    const float left = -size.x / 2;
    item.ImageLamp = &Picture("ImageLamp", root, {left + 14, 0}, {12, size.y - 16}, "sprite/characters/lamp");
    item.ImageIndex = &Picture("ImageIndex", root, {left + 56, 0}, {48, 48}, "sprite/characters/story_index_1");
    // Position in the list is the story's number: entry 3 is the numeral 3. The picture set on
    // ImageIndex before this is only a start value.
    for (std::string_view key : kStoryIndexPictures) item.SpriteIndexList.push_back(Theme::Picture(key));
    item.TextTitle = &FittedLine("TextTitle", root, {40, 12}, {size.x - 170, 30}, TextRole::Body);
    item.TextName = &FittedLine("TextName", root, {40, -16}, {size.x - 170, 22}, TextRole::Label, Palette::Mist);
    item.RectLock = &Group("RectLock", root, {0, 0}, size, false);
    engine::GameObject& lock = item.RectLock->GetGameObject();
    // 442 wide and shifted 14 to the right, the cover runs from -207 to 235 and leaves the lamp,
    // which ends at -215, in sight.
    Frame("Cover", lock, {14, 0}, {size.x - 28, size.y - 8}, PanelStyle::Glass).color = Palette::Scrim;
    // The padlock (x -140 to -110) and the step badge (-147 to -75) share one place, so an entry
    // should show one or the other.
    item.RectLockImage = &RectOf(Picture("RectLockImage", lock, {left + 110, 0}, {30, 30}, kLock, Palette::Mist).GetGameObject());
    item.ControlReverseUI = &Badge(lock, {left + 124, 0}, {72, 22});
    item.TextLock = &FittedLine("TextLock", lock, {56, 0}, {size.x - 220, size.y - 12}, TextRole::Label, Palette::Text);
    item.TextLock->alignment = engine::TextAnchor::MiddleLeft;
    // On the root and made last, so the dot is independent of the lock group and draws over its
    // cover.
    item.RectAlarm = &Alarm(root, {size.x / 2 - 12, size.y / 2 - 10});
    item.RectAlarm->GetGameObject().SetActive(false);
}

void BuildConnectionItem(engine::GameObject& root) {
    const engine::Vector2 size = SizeOf(root, {144, 184});
    auto& item = root.AddComponent<ControlCollectionConnectionItem>();
    auto& frame = root.AddComponent<CImage>();
    item.ButtonSelf = &root.AddComponent<CButton>();
    Theme::ApplyButton(*item.ButtonSelf, frame, nullptr, ButtonStyle::Secondary);
    // The root's image stays as the touch area but is invisible; the visible card is ImageBox,
    // which can change its look without affecting the button.
    frame.color = engine::Color::Clear();
    item.ImageBox = &Frame("ImageBox", root, {0, 0}, size, PanelStyle::Card);
    item.ImageCharacter = &Portrait(root, {0, 18}, {size.x - 20, size.x - 20});
    item.TextName = &FittedLine("TextName", root, {0, -size.y / 2 + 20}, {size.x - 16, 26}, TextRole::Label, Palette::Text,
                                engine::TextAnchor::MiddleCenter);
    // Each reason for a lock has a full-size cover with a label in its lower half; the lambda
    // returns the group and writes the label into the reference passed as text.
    const auto cover = [&](const char* name, engine::Ref<CRichText>& text) -> engine::RectTransform& {
        engine::RectTransform& group = Group(name, root, {0, 0}, size, false);
        Frame("Cover", group.GetGameObject(), {0, 0}, size, PanelStyle::Glass).color = Palette::Scrim;
        text = &FittedLine("Text", group.GetGameObject(), {0, -30}, {size.x - 14, 60}, TextRole::Caption, Palette::Text,
                           engine::TextAnchor::MiddleCenter);
        return group;
    };
    // The three covers fill the same rect, and a later one draws over those before it if several
    // are on. They differ in their mark: a padlock in Mist, the step badge, a padlock in Ember.
    item.RectLockSelf = &cover("RectLockSelf", item.TextLockSelf);
    Picture("ImageLock", item.RectLockSelf->GetGameObject(), {0, 24}, {36, 36}, kLock, Palette::Mist);
    item.RectLockReverse = &cover("RectLockReverse", item.TextLockReverse);
    item.ControlReverseUI = &Badge(item.RectLockReverse->GetGameObject(), {0, 24}, {90, 26});
    item.RectLockConnection = &cover("RectLockConnection", item.TextLockConnection);
    Picture("ImageLock", item.RectLockConnection->GetGameObject(), {0, 24}, {36, 36}, kLock, Palette::Ember);
    item.RectSelected = &RectOf(ChildMark("RectSelected", root, {0, 0}, size, Theme::Look(ControlPart::RowSelected).frame,
                                          Theme::Look(ControlPart::RowSelected).fill).GetGameObject());
    item.RectAlarm = &Alarm(root, {size.x / 2 - 12, size.y / 2 - 12});
    item.RectAlarm->GetGameObject().SetActive(false);
}

void BuildRewardSlot(engine::GameObject& root) { PlayResult::ResultWidgetHelper::BuildRewardSlot(root); }

// Fixes the orb's picture, as a builder is given nothing but the root.
void BuildExpOrb(engine::GameObject& root) { PlayResult::ResultWidgetHelper::BuildExpOrb(root, "sprite/characters/exp_orb"); }

// ---- Info panel pages ----

// One row of the profile: its caption and value.
engine::Ref<CRichText> ProfileRow(engine::GameObject& content, const char* captionKey, float width) {
    // The localisation key doubles as the object's name. For a width of 464 the caption covers x
    // -227 to -97 and the value -77 to 227, so the two never meet.
    engine::GameObject& row = Child(captionKey, content, {0, 0}, {width, 34});
    ChildCaption("Caption", row, {-width / 2 + 70, 0}, {130, 30}, captionKey, TextRole::Label).alignment = engine::TextAnchor::MiddleLeft;
    return &FittedLine("Value", row, {75, 0}, {width - 160, 30}, TextRole::Body);
}

void BuildProfilePage(engine::GameObject& page, ControlCollectionInfo& info, engine::Vector2 size) {
    engine::ScrollRect& scroll = ChildScrollView("ScrollProfile", page, {0, 0}, size);
    Column(scroll, 2, 10);
    info.ScrollProfile = &scroll;
    engine::GameObject& content = scroll.content->GetGameObject();
    const float width = size.x - 24;
    engine::GameObject& quote = Child("Quote", content, {0, 0}, {width, 84});
    Frame("QuoteFrame", quote, {0, 0}, {width, 80}, PanelStyle::Card);
    info.TextSay = &Line("TextSay", quote, {0, 0}, {width - 28, 72}, TextRole::Body, Palette::Sky, engine::TextAnchor::MiddleCenter);
    // Applies to the visible line alone, with the Caption size as its limit; TextSay2 keeps the
    // Body size.
    SizedToFit(*info.TextSay, Theme::FontSize(TextRole::Caption));
    // The sizing twin of the line: laid out with it, never seen.
    info.TextSay2 = &Line("TextSay2", quote, {0, 0}, {width - 28, 72}, TextRole::Body, engine::Color::Clear(), engine::TextAnchor::MiddleCenter);
    // The column shows rows in the order they are created, so these calls fix the order of the
    // profile.
    info.TextTribe = ProfileRow(content, "scene.collection.profile.tribe", width);
    info.TextAge = ProfileRow(content, "scene.collection.profile.age", width);
    info.TextBirth = ProfileRow(content, "scene.collection.profile.birthday", width);
    info.TextGender = ProfileRow(content, "scene.collection.profile.gender", width);
    info.TextHeight = ProfileRow(content, "scene.collection.profile.height", width);
    info.TextJob = ProfileRow(content, "scene.collection.profile.job", width);
    info.TextTeam = ProfileRow(content, "scene.collection.profile.team", width);
    info.TextHome = ProfileRow(content, "scene.collection.profile.home", width);
    info.TextElement = ProfileRow(content, "scene.collection.profile.element", width);
    info.TextAbility = ProfileRow(content, "scene.collection.profile.ability", width);
    info.TextPersonality = ProfileRow(content, "scene.collection.profile.personality", width);
    info.TextLike = ProfileRow(content, "scene.collection.profile.like", width);
    info.TextDislike = ProfileRow(content, "scene.collection.profile.dislike", width);
    auto& rebuild = page.AddComponent<RectRebuildLayout>();
    // Texts change with the character, so the list's content is registered for a fresh layout; the
    // rebuilder sits on the page and is reached through info.
    rebuild.RectRebuild.push_back(scroll.content);
    info.RectRebuildLayoutProfile = &rebuild;
}

void BuildSkillPage(engine::GameObject& page, ControlCollectionInfo& info, engine::Vector2 size) {
    Frame("SkillFrame", page, {0, 0}, size, PanelStyle::Inset);
    engine::GameObject& column = Child("SkillColumn", page, {0, 0}, {size.x - 32, size.y - 32});
    auto& layout = column.AddComponent<engine::VerticalLayoutGroup>();
    layout.spacing = 14;
    layout.childControlWidth = false;
    layout.childControlHeight = false;
    layout.childForceExpandWidth = false;
    layout.childForceExpandHeight = false;
    info.TextSkillName = &FittedLine("TextSkillName", column, {0, 0}, {size.x - 32, 40}, TextRole::Heading, Palette::Gold);
    info.TextSkillDescription = &Line("TextSkillDescription", column, {0, 0}, {size.x - 32, 150}, TextRole::Body, Palette::Text,
                                      engine::TextAnchor::UpperLeft);
    SizedToFit(*info.TextSkillDescription, Theme::FontSize(TextRole::Caption));
    info.TextSkillEffect = &Line("TextSkillEffect", column, {0, 0}, {size.x - 32, 120}, TextRole::Label, Palette::Mint,
                                 engine::TextAnchor::UpperLeft);
    SizedToFit(*info.TextSkillEffect, Theme::FontSize(TextRole::Caption));
    auto& rebuild = page.AddComponent<RectRebuildLayout>();
    rebuild.RectRebuild.push_back(&RectOf(column));
    info.RectRebuildLayoutSkill = &rebuild;
    // The lock covers the skill's texts under its name, whole, so that its own lines never stand over them.
    constexpr float kNameRow = 16 + 40 + 7;
    // kNameRow is the column's inset of 16, the name's 40 and 7, half the gap of 14. On a page of
    // 488 by 480 the cover is 417 high.
    const engine::Vector2 lockSize{size.x, size.y - kNameRow};
    // Shifted down by half the row it leaves free, 31.5, so the cover's top is at 240 - 63 = 177
    // and its lower edge stays on the page's, at -240.
    info.RectLockSkill = &Group("RectLockSkill", page, {0, -kNameRow / 2}, lockSize, false);
    engine::GameObject& lock = info.RectLockSkill->GetGameObject();
    Frame("Cover", lock, {0, 0}, lockSize, PanelStyle::Card).color = Palette::Night;
    Picture("ImageLock", lock, {0, 70}, {56, 56}, kLock, Palette::Mist);
    // At 70, 14 and -44 the padlock, badge and text stand one under the other, so all three can be
    // shown together.
    info.ControlReverseUI = &Badge(lock, {0, 14}, {120, 36});
    info.TextLockSkill = &FittedLine("TextLock", lock, {0, -44}, {lockSize.x - 60, 60}, TextRole::Body, Palette::Text, engine::TextAnchor::MiddleCenter);
}

void BuildStoryPage(engine::GameObject& page, ControlCollectionInfo& info, engine::Vector2 size) {
    engine::ScrollRect& scroll = ChildScrollView("ScrollStory", page, {0, 0}, size);
    Column(scroll, 8, 10);
    info.ScrollStory = &scroll;
    info.StoryItemTemplate = EntryTemplate<ControlCollectionStoryItem>("ControlCollectionStoryItem", BuildStoryItem, scroll);
    // A sibling of the list and not a child of its content, so clearing or filling the list leaves
    // the empty-list notice alone.
    info.RectNoneStory = &Group("RectNoneStory", page, {0, 0}, size, false);
    Picture("ImageNone", info.RectNoneStory->GetGameObject(), {0, 30}, {56, 56}, "sprite/icon/chat", Palette::Faint);
    ChildCaption("TextNone", info.RectNoneStory->GetGameObject(), {0, -24}, {size.x - 40, 30}, "scene.collection.nostory", TextRole::Body);
}

void BuildConnectionPage(engine::GameObject& page, ControlCollectionInfo& info, engine::Vector2 size) {
    engine::ScrollRect& scroll = ChildScrollView("ScrollConnection", page, {0, 0}, size);
    auto& grid = scroll.content->GetGameObject().AddComponent<engine::GridLayoutGroup>();
    // A grid gives its children the cell size, so this has to equal the 144 by 184 of
    // BuildConnectionItem, whose parts are placed from those numbers.
    grid.cellSize = {144, 184};
    grid.spacing = {12, 12};
    grid.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    // Three cells, two gaps of 12 and the padding take 432 + 24 + 24 = 480 of the page's 488; a
    // fourth column would not fit.
    grid.constraintCount = 3;
    grid.padding = {12, 12, 12, 12};
    info.ScrollConnection = &scroll;
    info.ConnectionItemTemplate = EntryTemplate<ControlCollectionConnectionItem>("ControlCollectionConnectionItem", BuildConnectionItem, scroll);
}

}  // namespace

ControlCollectionReverse& BuildControlCollectionReverse(engine::GameObject& root) {
    const engine::Vector2 size = SizeOf(root, {440, 200});
    auto& reverse = root.AddComponent<ControlCollectionReverse>();
    Frame("Frame", root, {0, 0}, size, PanelStyle::Glass);
    const float left = -size.x / 2 + 20;
    reverse.ImageElement = &Picture("ImageElement", root, {left + 18, 62}, {36, 36}, "sprite/element/none");
    reverse.TextName = &FittedLine("TextName", root, {left + 180, 70}, {280, 36}, TextRole::Heading);
    reverse.TextTitle = &FittedLine("TextTitle", root, {left + 180, 40}, {280, 24}, TextRole::Label, Palette::Mist);
    reverse.RectCanReverse = &RectOf(Picture("RectCanReverse", root, {size.x / 2 - 34, 62}, {36, 36}, "sprite/characters/can_reverse").GetGameObject());
    reverse.RectCanReverse->GetGameObject().SetActive(false);

    reverse.TextLevel = &FittedLine("TextLevel", root, {left + 44, 0}, {88, 30}, TextRole::Body, Palette::Gold);
    const float barLeft = left + 100;
    // Child places an object by its centre, so half the bar's width is added to put the left end
    // on barLeft.
    engine::GameObject& track = Child("ExpTrack", root, {barLeft + ControlCollectionReverse::MaxExpWidth / 2, 0},
                                      {ControlCollectionReverse::MaxExpWidth, 16});
    auto& trackImage = track.AddComponent<CImage>();
    trackImage.raycastTarget = false;
    engine::GameObject& fill = Child("ImageExp", track, {0, 0}, {ControlCollectionReverse::MaxExpWidth, 16});
    engine::RectTransform& fillRect = RectOf(fill);
    // The pivot and anchors are on the track's left end, so changing only the width makes the bar
    // grow rightwards from a fixed start; at MaxExpWidth it covers the whole track.
    fillRect.SetAnchorMin({0, 0.5f});
    fillRect.SetAnchorMax({0, 0.5f});
    fillRect.SetPivot({0, 0.5f});
    fillRect.SetAnchoredPosition({0, 0});
    auto& fillImage = fill.AddComponent<CImage>();
    fillImage.raycastTarget = false;
    Theme::ApplySlider(trackImage, fillImage, nullptr, Palette::Mint);
    reverse.ImageExp = &fillImage;
    // Draws nothing: a 4 by 4 mark of the point where a full bar ends.
    reverse.RectExpRight = &Group("RectExpRight", root, {barLeft + ControlCollectionReverse::MaxExpWidth, 0}, {4, 4});
    reverse.TextExpPercent = &FittedLine("TextExpPercent", root, {size.x / 2 - 48, 0}, {72, 30}, TextRole::Body, Palette::Text,
                                         engine::TextAnchor::MiddleRight);

    engine::GameObject& stars = Child("Stars", root, {0, -56}, {size.x - 40, 56});
    for (int32_t i = 0; i < 5; ++i) {
        // 2.0f is the middle index of five, so the stars stand at -128, -64, 0, 64 and 128.
        // Another count needs both the loop bound and this number changed.
        const engine::Vector2 at{(static_cast<float>(i) - 2.0f) * 64.0f, 0};
        Picture("StarSlot", stars, at, {44, 44}, kStarSlot);
        CImage& star = Picture("ImageReverse", stars, at, {44, 44}, kStar);
        auto& effect = star.GetGameObject().AddComponent<engine::UiEffect>();
        effect.colorMode = engine::UiEffect::ColorMode::Fill;
        effect.effectMode = engine::UiEffect::EffectMode::None;
        effect.effectColor = engine::Color::White();
        // At factor 0 the white fill does not show; raising it towards 1 turns the star white.
        effect.colorFactor = 0.0f;
        star.GetGameObject().SetActive(false);
        // Both lists grow together, so one index means the same star in each; the slot is in
        // neither and stays visible when its star is off.
        reverse.ImageReverseList.emplace_back(&star);
        reverse.UIEffectList.emplace_back(&effect);
    }
    // At the height of the star row and made after it, so a burst draws over the stars.
    engine::GameObject& burst = Child("BurstParent", root, {0, -56}, {8, 8});
    Particles(burst, reverse.ParticleEnd);
    // Comes after the bar and the stars, so orbs placed under this rect draw above them.
    reverse.RectExpParent = &Group("RectExpParent", root, {0, 0}, size);
    engine::Ref<engine::GameObject> orb = engine::Build("ControlExpEnergy", BuildExpOrb, &reverse.RectExpParent->GetGameObject());
    orb->SetActive(false);
    // Takes the orb's widget component without naming its type here: anything that is not a
    // transform qualifies, and with several the last one wins. With none the field stays unset.
    for (const auto& component : orb->Components())
        if (dynamic_cast<engine::Transform*>(component.get()) == nullptr) reverse.ExpEnergyTemplate = component.get();
    return reverse;
}

ControlReverseRewardItem& BuildControlReverseRewardItem(engine::GameObject& root) {
    const engine::Vector2 size = SizeOf(root, {520, 150});
    auto& row = root.AddComponent<ControlReverseRewardItem>();
    Frame("Frame", root, {0, 0}, size, PanelStyle::Card);
    // Text takes the left half, x -250 to -10, and the item list the right one, 10 to 250.
    row.TextTitle = &FittedLine("TextTitle", root, {-size.x / 2 + 130, size.y / 2 - 24}, {240, 32}, TextRole::Body, Palette::Gold);
    row.TextInfo = &Line("TextInfo", root, {-size.x / 2 + 130, -14}, {240, size.y - 56}, TextRole::Caption, Palette::Mist,
                         engine::TextAnchor::UpperLeft);
    engine::ScrollRect& scroll = ChildScrollView("ScrollViewItem", root, {size.x / 2 - 130, 0}, {240, size.y - 20});
    scroll.horizontal = true;
    scroll.vertical = false;
    auto& line = scroll.content->GetGameObject().AddComponent<engine::HorizontalLayoutGroup>();
    line.spacing = 8;
    line.padding = {8, 8, 8, 8};
    line.childControlWidth = false;
    line.childControlHeight = false;
    line.childForceExpandWidth = false;
    line.childForceExpandHeight = false;
    row.ScrollViewItem = &scroll;
    engine::Ref<engine::GameObject> slot = engine::Build("ControlItem", BuildRewardSlot, &scroll.content->GetGameObject());
    // Comes after the build, so 72 by 72 replaces whatever size the slot's builder chose; it fits
    // the row's 130 less the padding of 16.
    RectOf(*slot).SetSizeDelta({72, 72});
    slot->SetActive(false);
    row.ItemTemplate = slot->GetComponent<ControlItem>();
    return row;
}

ControlReverseUIBig& BuildControlReverseUIBig(engine::GameObject& root) {
    const engine::Vector2 size = SizeOf(root, {360, 72});
    auto& big = root.AddComponent<ControlReverseUIBig>();
    for (int32_t i = 0; i < 5; ++i) {
        // Five equal parts of the 360 give steps of 72, at -144, -72, 0, 72 and 144, each holding
        // a mark of 60.
        const engine::Vector2 at{(static_cast<float>(i) - 2.0f) * (size.x / 5.0f), 0};
        Picture("StepSlot", root, at, {size.y - 12, size.y - 12}, kStarSlot);
        CImage& mark = Picture("StepMark", root, at, {size.y - 12, size.y - 12}, kStar);
        mark.GetGameObject().SetActive(false);
        // Only the marks are listed, from left to right and switched off; the slots behind them
        // are not, so they stay visible whatever the step.
        big.RectReverseList.emplace_back(mark.GetRectTransform());
    }
    return big;
}

ControlCollectionCharacter& BuildControlCollectionCharacter(engine::GameObject& root) {
    const engine::Vector2 size = SizeOf(root, {420, 620});
    auto& view = root.AddComponent<ControlCollectionCharacter>();
    view.RectCharacter = &Group("RectCharacter", root, {0, -20}, {300, 520});
    // Covers the same area as RectCharacter and is made after it, so a touch on the figure reaches
    // this button first.
    view.ButtonCharacter = &Child("ButtonCharacter", root, {0, -20}, {300, 520}).AddComponent<CButton>();
    auto& hit = view.ButtonCharacter->GetGameObject().AddComponent<CImage>();
    // Invisible, yet needed: a button without a graphic has nothing that a touch can hit.
    hit.color = engine::Color::Clear();
    view.ButtonCharacter->targetGraphic = &hit;
    view.RectStoryCharacterPivot = &Group("RectStoryCharacterPivot", root, {-size.x / 2 - 120, -20}, {4, 4});

    view.RectRepresentative = &Group("RectRepresentative", root, {0, size.y / 2 - 30}, {size.x, 40});
    view.RectLock = &Group("RectLock", root, {0, -size.y / 2 + 70}, {size.x - 40, 120}, false);
    engine::GameObject& lock = view.RectLock->GetGameObject();
    Frame("LockFrame", lock, {0, 0}, {size.x - 40, 120}, PanelStyle::Glass);
    Picture("ImageLock", lock, {0, 32}, {40, 40}, kLock, Palette::Mist);
    view.ButtonObtainCharacter = &ChildButton("ButtonObtainCharacter", lock, {0, -22}, {260, 48}, "", ButtonStyle::Primary);
    view.TextObtainCharacter = view.ButtonObtainCharacter->GetGameObject().GetComponentInChildren<CRichText>(true);

    engine::GameObject& box = Child("ControlAutoScrollDialog", root, {0, size.y / 2 - 90}, {size.x - 20, 120});
    Frame("DialogFrame", box, {0, 0}, {size.x - 20, 120}, PanelStyle::Popup);
    engine::ScrollRect& scroll = ChildScrollView("ScrollRect", box, {0, 0}, {size.x - 50, 96});
    // Clears the scroll view's own background so that DialogFrame shows through; the view has to
    // carry an Image, as the result is used at once.
    scroll.GetGameObject().GetComponent<engine::Image>()->color = engine::Color::Clear();
    auto& dialog = box.AddComponent<ControlAutoScrollDialog>();
    dialog.ScrollRect = &scroll;
    CRichText& content = Line("TextContent", scroll.content->GetGameObject(), {0, 0}, {size.x - 60, 96}, TextRole::Body, Palette::Text,
                              engine::TextAnchor::UpperLeft);
    // Pivot on the top edge, so a longer text grows downwards and its first line stays put.
    RectOf(content.GetGameObject()).SetPivot({0.5f, 1.0f});
    dialog.TextContent = &content;
    auto& rebuild = box.AddComponent<RectRebuildLayout>();
    rebuild.RectRebuild.push_back(scroll.content);
    dialog.RectRebuildLayout = &rebuild;
    view.ControlAutoScrollDialog = &dialog;
    view.RectDialogEnd = &RectOf(Picture("RectDialogEnd", box, {size.x / 2 - 34, -44}, {20, 20}, "sprite/characters/dialog_end").GetGameObject());
    // The whole box is switched off, dialog component included, so it has to be activated before a
    // line is shown.
    box.SetActive(false);
    return view;
}

ControlCollectionScroll& BuildControlCollectionScroll(engine::GameObject& root) {
    const engine::Vector2 size = SizeOf(root, {160, 620});
    auto& list = root.AddComponent<ControlCollectionScroll>();
    engine::ScrollRect& scroll = ChildScrollView("ScrollCharacterList", root, {0, 0}, size);
    // 136 wide entries with a padding of 12 on both sides fill the list's 160 exactly.
    Column(scroll, 10, 12);
    list.ScrollCharacterList = &scroll;
    list.ItemTemplate = EntryTemplate<ControlCollectionScrollItem>("ControlCollectionScrollItem", BuildScrollItem, scroll);
    return list;
}

ControlCollectionInfo& BuildControlCollectionInfo(engine::GameObject& root) {
    const engine::Vector2 size = SizeOf(root, {520, 580});
    auto& info = root.AddComponent<ControlCollectionInfo>();
    Frame("Frame", root, {0, 0}, size, PanelStyle::Screen);
    constexpr std::array<const char*, 4> kTabKeys = {"scene.collection.tab.profile", "scene.collection.tab.skill", "scene.collection.tab.story",
                                                     "scene.collection.tab.connection"};
    // 488 shared by four tabs is 122 each; the centres come out at -183, -61, 61 and 183.
    const float tabWidth = (size.x - 32) / 4.0f;
    const float tabY = size.y / 2 - 34;
    engine::GameObject& tabs = Child("Tabs", root, {0, tabY}, {size.x - 32, 48});
    for (size_t i = 0; i < kTabKeys.size(); ++i) {
        const engine::Vector2 at{(static_cast<float>(i) - 1.5f) * tabWidth, 0};
        engine::GameObject& tab = Child(kTabKeys[i], tabs, at, {tabWidth, 48});
        auto& hit = tab.AddComponent<CImage>();
        hit.color = engine::Color::Clear();
        auto& button = tab.AddComponent<CButton>();
        button.targetGraphic = &hit;
        // The three tab lists and the page list below are filled in the same order, so one index
        // picks a tab's button, title, rect and page.
        info.ButtonTabList.emplace_back(&button);
        CRichText& title = Localized(FittedLine("TextTitle", tab, {0, 0}, {tabWidth - 8, 36}, TextRole::Body, info.colorTabUnselected,
                                                engine::TextAnchor::MiddleCenter),
                                     kTabKeys[i]);
        info.TextTabTitleList.emplace_back(&title);
        info.RectTabTitleList.emplace_back(&RectOf(tab));
    }
    // 2 and 3 are the places of the story and connection tabs in kTabKeys; reordering the keys
    // means changing these too.
    info.RectStoryAlarm = &Alarm(info.ButtonTabList[2]->GetGameObject(), {tabWidth / 2 - 12, 14});
    info.RectConnectionAlarm = &Alarm(info.ButtonTabList[3]->GetGameObject(), {tabWidth / 2 - 12, 14});
    info.RectStoryAlarm->GetGameObject().SetActive(false);
    info.RectConnectionAlarm->GetGameObject().SetActive(false);
    // The 0 is the first tab's index, which puts the marker at x -183, under the tab whose page
    // starts visible.
    engine::GameObject& marker = Child("RectSelectedTab", tabs, {(0 - 1.5f) * tabWidth, -24}, {tabWidth - 24, 4});
    auto& markerImage = marker.AddComponent<CImage>();
    markerImage.SetSprite(Theme::Picture("sprite/ui/bar"));
    markerImage.color = Palette::Bloom;
    markerImage.raycastTarget = false;
    info.RectSelectedTab = &RectOf(marker);

    // 488 by 480, centred at y -30, so the pages run from 210 to -270: 22 below the tabs and 20
    // above the frame's lower edge.
    const engine::Vector2 pageSize{size.x - 32, size.y - 100};
    const engine::Vector2 pageAt{0, -30};
    using Build = void (*)(engine::GameObject&, ControlCollectionInfo&, engine::Vector2);
    constexpr std::array<Build, 4> kPages = {BuildProfilePage, BuildSkillPage, BuildStoryPage, BuildConnectionPage};
    constexpr std::array<const char*, 4> kPageNames = {"RectTabProfile", "RectTabSkill", "RectTabStory", "RectTabConnection"};
    for (size_t i = 0; i < kPages.size(); ++i) {
        // Only page 0 starts active. The others are built just the same, so their references in
        // info are set before a tab is chosen.
        engine::RectTransform& page = Group(kPageNames[i], root, pageAt, pageSize, i == 0);
        kPages[i](page.GetGameObject(), info, pageSize);
        info.RectTabList.emplace_back(&page);
    }
    return info;
}

ControlCollectionStory& BuildControlCollectionStory(engine::GameObject& root) {
    const engine::Vector2 size = SizeOf(root, {560, 620});
    auto& story = root.AddComponent<ControlCollectionStory>();
    // Everything visible hangs under RectMain, so hiding or sliding it leaves the root, which
    // carries the story component, active and in place.
    engine::GameObject& main = Child("RectMain", root, {0, 0}, size);
    story.RectMain = &RectOf(main);
    main.AddComponent<engine::CanvasGroup>();
    auto& animation = main.AddComponent<engine::Animation>();
    animation.AddClip(SlideInClip(ControlCollectionStory::AnimationClip, 120));
    auto& controller = main.AddComponent<::AnimationController>();
    controller.animationSelf = &animation;
    controller.currentClipName = std::string(ControlCollectionStory::AnimationClip);
    story.AnimationStory = &controller;
    Frame("Frame", main, {0, 0}, size, PanelStyle::Popup);
    story.TextTitle = &FittedLine("TextTitle", main, {0, size.y / 2 - 40}, {size.x - 140, 40}, TextRole::Title, Palette::Text,
                                  engine::TextAnchor::MiddleCenter);
    story.ButtonBack = &ChildIconButton("ButtonBack", main, {-size.x / 2 + 44, size.y / 2 - 40}, {56, 48}, "sprite/icon/back", ButtonStyle::Quiet);
    engine::ScrollRect& scroll = ChildScrollView("ScrollStory", main, {0, -30}, {size.x - 40, size.y - 110});
    story.ScrollStory = &scroll;
    CRichText& content = Line("TextContent", scroll.content->GetGameObject(), {0, 0}, {size.x - 72, size.y - 120}, TextRole::Body, Palette::Text,
                              engine::TextAnchor::UpperLeft);
    // Top pivot and fitted height work together: the text takes the height its lines need and
    // extends downwards from a fixed first line.
    RectOf(content.GetGameObject()).SetPivot({0.5f, 1.0f});
    content.GetGameObject().AddComponent<engine::ContentSizeFitter>().verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    story.TextContent = &content;
    // Off until a story is opened; the references stored above stay valid, as inactive objects
    // keep their components.
    main.SetActive(false);
    return story;
}

}  // namespace Tonvale::UI
