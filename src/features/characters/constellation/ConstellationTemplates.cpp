/*
 * Builds the constellation scene's object tree in code and wires its widgets into the fields of
 * the scene, map, panel and row components. RegisterConstellationTemplates hands BuildScene to the
 * registry; BuildScene lays down the backdrop, the map, the fixed buttons, the character panel and
 * the covers in that order, since later siblings are drawn over earlier ones. BuildPanel in turn
 * calls the header, tab and overlay builders. List rows are built once as hidden prototypes and
 * handed over in Prefab fields. Several lists are filled in parallel by index, so the order of the
 * build calls matters.
 */
#include "features/characters/constellation/ConstellationTemplates.h"

#include <array>
#include <cmath>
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
#include "engine/ui/Slider.h"
#include "features/characters/ControlPortrait.h"
#include "features/characters/ControllInfoSkillItem.h"
#include "features/characters/PopupReverseReady.h"
#include "features/characters/collection/ControlReverseRewardItem.h"
#include "features/characters/constellation/ControlConstellConnectionItem.h"
#include "features/characters/constellation/ControlConstellStoryItem.h"
#include "features/characters/collection/CollectionTemplates.h"
#include "features/characters/constellation/ControlConstellCharacterInfo.h"
#include "features/characters/constellation/SceneConstellation4.h"
#include "features/lobby/tutorials/TutorialHelper.h"
#include "frame/scenes/SceneManager.h"
#include "frame/util/Log.h"
#include "play/result/ResultWidgetHelper.h"
#include "ui/kit/interactive/ControlAutoScrollDialog.h"
#include "ui/kit/screen/RectRebuildLayout.h"
#include "ui/kit/screen/ResolutionBackground.h"
#include "ui/kit/scroll/ControlInfinitieScrollView.h"
#include "ui/kit/scroll/UIExtendInfiniteScrollView.h"
#include "ui/kit/scroll/UIExtendScrollViewFitConstellation.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::UI {

namespace {
namespace constellation {

using CollectionLook::Group;
using CollectionLook::Picture;
using CollectionLook::RectOf;

// Spaces and corridors alternate, so space k starts at k * 2700 (0, 2700, 5400, 8100) and the
// whole map is 4 * 2000 + 3 * 700 = 10100 wide. BuildZones and BuildScene each work this out from
// the constants.
constexpr float kSpaceWidth = 2000.0f;
constexpr float kCorridorWidth = 700.0f;
// Sizes the tint table and drives the zones, the backdrop copies and the minimap entries. A fifth
// space would also need its own tint, a SpaceType in the matching place and a text key numbered 4.
constexpr int32_t kSpaces = 4;
constexpr float kMinimapWidth = 1000.0f;
// Length of the panel's slide-ins, the story view's fade and the closing fade; the tab pages and
// the entry cover give their own lengths.
constexpr float kFade = 0.3f;

// Each space's own light, over the same ground.
constexpr std::array<engine::Color, kSpaces> kSpaceTint = {engine::Color::FromBytes(150, 120, 255), engine::Color::FromBytes(79, 200, 230),
                                                          engine::Color::FromBytes(255, 110, 170), engine::Color::FromBytes(255, 196, 92)};
// The ground under every space; each space adds its own light on the map.
constexpr engine::Color kGroundTint = engine::Color::FromBytes(96, 92, 210);

// The characters' stars: word, space, x in the space, y.
struct StarPlace {
    // One word serves as the portrait's object name, its CharacterKey and the end of its text key:
    // "oruna" gives "character.oruna".
    const char* word;
    // Index of the space, 0 to kSpaces - 1. BuildZones doubles it to find the zone, as corridors
    // take the odd places.
    int32_t space;
    // Counted from the left edge of the space, so 1000 is its middle; y counts from the vertical
    // middle.
    float x;
    float y;
};
constexpr std::array<StarPlace, 4> kStars = {{{"oruna", 0, 1000, 40}, {"zove", 1, 900, -20}, {"zuzu", 2, 1050, 60}, {"vizi", 3, 950, 0}}};

// The dots and lines each space draws around its stars.
constexpr std::array<engine::Vector2, 6> kFigure = {{{-520, 170}, {-260, 230}, {0, 0}, {300, 190}, {520, -150}, {-380, -190}}};

CRichText& Text(const char* name, engine::GameObject& parent, engine::Vector2 at, engine::Vector2 size, TextRole role,
                engine::Color colour = Palette::Text, engine::TextAnchor anchor = engine::TextAnchor::MiddleCenter) {
    // The limit given to SizedToFit is the Caption size less 3 for every role, titles included.
    CRichText& text = SizedToFit(ChildText(name, parent, at, size, role, colour), Theme::FontSize(TextRole::Caption) - 3);
    text.alignment = anchor;
    return text;
}

// A rect pinned to the left middle of its parent, so that its x counts from the parent's left edge.
engine::RectTransform& LeftPinned(engine::GameObject& object, engine::Vector2 at, engine::Vector2 size, engine::Vector2 pivot = {0.5f, 0.5f}) {
    engine::RectTransform& rect = RectOf(object);
    rect.SetAnchorMin({0, 0.5f});
    rect.SetAnchorMax({0, 0.5f});
    // The pivot decides which point of the rect lands on the given position: its centre by
    // default, its left edge for the zones, which pass {0, 0.5}.
    rect.SetPivot(pivot);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(at);
    return rect;
}

// A clip over the object's group alpha, from `from` to `to`.
::AnimationController& FadeClip(engine::GameObject& object, std::string_view clip, float from, float to, float length) {
    // Each component is looked up before it is added, so the function can be called again on one
    // object to give it a second clip. The entry cover relies on this.
    if (!object.GetComponent<engine::CanvasGroup>()) object.AddComponent<engine::CanvasGroup>();
    auto* animation = object.GetComponent<engine::Animation>();
    if (!animation) animation = &object.AddComponent<engine::Animation>();
    // Doubled braces stand for literal JSON braces in the format string. The curve has two keys: a
    // fade from 1 to 0 over 0.5 gives [0, 1] and [0.5, 0].
    animation->AddClip(engine::AnimationClip::FromJson(engine::Format(
        R"({{"name": "{0}", "length": {1}, "curves": [{{"path": "", "type": "CanvasGroup", "property": "alpha", "keys": [[0, {2}], [{1}, {3}]]}}]}})",
        clip, length, from, to)));
    auto* controller = object.GetComponent<::AnimationController>();
    if (!controller) controller = &object.AddComponent<::AnimationController>();
    controller->animationSelf = animation;
    // With several clips on one object, the last call names the current one.
    controller->currentClipName = std::string(clip);
    return *controller;
}

// A clip that fades the object in while it slides `slide` units sideways into place.
::AnimationController& SlideClip(engine::GameObject& object, std::string_view clip, float x, float slide) {
    // Unlike FadeClip, this adds its components without looking for them first, so it needs a
    // freshly made object and a single call.
    object.AddComponent<engine::CanvasGroup>();
    auto& animation = object.AddComponent<engine::Animation>();
    // The keys are absolute positions, so x must be the object's resting x. With x 300 and slide
    // 60 the object travels from 360 to 300; x -330 and slide -60 start it at -390, so it comes
    // from the left. A slide of 0 leaves just the fade.
    animation.AddClip(engine::AnimationClip::FromJson(engine::Format(
        R"({{"name": "{0}", "length": {1}, "curves": [{{"path": "", "type": "RectTransform", "property": "anchoredPosition.x", "keys": [[0, {2}], [{1}, {3}]]}}, {{"path": "", "type": "CanvasGroup", "property": "alpha", "keys": [[0, 0], [{1}, 1]]}}]}})",
        clip, kFade, x + slide, x)));
    auto& controller = animation.GetGameObject().AddComponent<::AnimationController>();
    controller.animationSelf = &animation;
    controller.currentClipName = std::string(clip);
    return controller;
}

// A layer of four screen-wide copies of a picture side by side, copy k k screens to the right; each
// copy overhangs its screen, as the parallax moves a layer up to a fifth of a screen.
engine::RectTransform& Layer(const char* name, engine::GameObject& root, std::string_view picture, bool tinted) {
    engine::GameObject& layer = Child(name, root, {0, 0}, {1280, 720});
    engine::RectTransform& rect = RectOf(layer);
    // The layer has to fill its parent, because the copies below measure their places in layer
    // widths.
    rect.Stretch();
    for (int32_t k = 0; k < kSpaces; ++k) {
        engine::Image& copy = ChildIcon("Copy", layer, {0, 0}, {1280, 720}, picture, tinted ? kGroundTint : engine::Color::White());
        copy.preserveAspect = false;
        engine::RectTransform& copyRect = RectOf(copy.GetGameObject());
        // Anchors beyond 1 reach outside the parent: copy 2 spans from 2 to 3 layer widths,
        // whatever the width of the screen.
        copyRect.SetAnchorMin({static_cast<float>(k), 0});
        copyRect.SetAnchorMax({static_cast<float>(k + 1), 1});
        // On stretched anchors this is extra width: a copy is one screen plus 640 wide, which is
        // 320 more on either side with a centred pivot. A fifth of a 1280 screen is 256, so the
        // parallax shift stays within the overhang.
        copyRect.SetSizeDelta({640, 0});
        copyRect.SetAnchoredPosition({0, 0});
    }
    return rect;
}

// A star's particles from the settings `key`, drawn with the star picture; played by the star.
engine::ParticleSystem& StarParticles(engine::GameObject& parent, const char* name, std::string_view key) {
    engine::GameObject& object = Child(name, parent, {0, 14}, {8, 8});
    auto& particles = object.AddComponent<engine::ParticleSystem>();
    std::string error;
    // A failed load or rejected settings are logged and building goes on, so the caller gets a
    // particle system either way. The settings variable stays in scope for the else-if branch,
    // which is why the load can sit in the if itself.
    if (auto settings = engine::Content::LoadResource<engine::TextAsset>(key); !settings)
        Log::Error("star particle settings not found: {0}", key);
    else if (!particles.ApplySettings(settings->text, error))
        Log::Error("star particle settings {0}: {1}", key, error);
    // Set after ApplySettings, so the system waits to be played even if the settings ask for a
    // start on awake.
    particles.playOnAwake = false;
    particles.sprite = Theme::Picture("sprite/characters/star");
    object.AddComponent<engine::UiParticles>();
    return particles;
}

// Builds one character's star inside its space zone. The release picture is made before the star
// picture and the two small marks after it, which fixes their drawing order. The caller adds the
// returned portrait to the map's list.
ControlPortrait& BuildPortrait(engine::GameObject& zone, const StarPlace& place) {
    engine::GameObject& object = Child(place.word, zone, {0, 0}, {120, 120});
    // Replaces the centred place and the 120 by 120 size just given to Child: the star's x counts
    // from the zone's left edge, and the height grows to 150, which takes in the name below the
    // picture.
    LeftPinned(object, {place.x, place.y}, {120, 150});
    auto& portrait = object.AddComponent<ControlPortrait>();
    portrait.CharacterKey = place.word;
    portrait.SpriteOn = Theme::Picture("sprite/characters/portrait_on");
    portrait.SpriteOff = Theme::Picture("sprite/characters/portrait_off");
    portrait.RectRelease = &ChildIcon("RectRelease", object, {0, 14}, {140, 140}, "sprite/characters/portrait_release").GetGameObject();
    engine::GameObject& image = Child("ImageSelf", object, {0, 14}, {120, 120});
    auto& picture = image.AddComponent<CImage>();
    picture.SetSprite(portrait.SpriteOff);
    picture.preserveAspect = true;
    portrait.ImageSelf = &picture;
    // The effect starts with both factors at 0 and white as its colour; portrait.UIEffect is the
    // handle for changing it.
    auto& effect = image.AddComponent<engine::UiEffect>();
    effect.effectFactor = 0.0f;
    effect.colorFactor = 0.0f;
    effect.effectColor = engine::Color::White();
    portrait.UIEffect = &effect;
    // The button sits on the picture rather than on the portrait's root, so the pressed area is
    // the 120 by 120 star and not the name under it.
    portrait.ButtonSelf = &image.AddComponent<CButton>();
    portrait.ButtonSelf->targetGraphic = &picture;
    // This mark and the next share one spot at the upper right, so showing both would stack them.
    portrait.RectUnlockable = &ChildIcon("RectUnlockable", object, {38, 52}, {34, 34}, "sprite/characters/portrait_unlockable").GetGameObject();
    portrait.RectReversable = &ChildIcon("RectReversable", object, {38, 52}, {34, 34}, "sprite/characters/portrait_reversable").GetGameObject();
    Localized(Text("TextName", object, {0, -58}, {160, Theme::LineHeight(TextRole::Label)}, TextRole::Label), std::string("character.") + place.word);
    portrait.ParticleLoop = &StarParticles(object, "ParticleLoop", "particles/constellation_loop");
    portrait.ParticleUnlockStart.emplace_back(&StarParticles(object, "ParticleUnlockStart", "particles/constellation_unlock_start"));
    portrait.ParticleUnlockEnd = &StarParticles(object, "ParticleUnlockEnd", "particles/reverse_burst");
    // A new portrait starts with the "off" picture and none of its three state marks.
    portrait.RectRelease->SetActive(false);
    portrait.RectUnlockable->SetActive(false);
    portrait.RectReversable->SetActive(false);
    return portrait;
}

// Lays the spaces and corridors side by side from the left, then puts the portraits into their
// spaces. It fills map.SpaceList with the zones from left to right and
// map.ControlConstellCharacterItemList in the order of kStars.
void BuildZones(engine::GameObject& content, ControlConstellMap& map) {
    float start = 0.0f;
    // Four spaces have three corridors between them, so the zones run from 0 to 6: even ones are
    // spaces, odd ones corridors.
    for (int32_t zone = 0; zone < 2 * kSpaces - 1; ++zone) {
        const bool space = zone % 2 == 0;
        const float width = space ? kSpaceWidth : kCorridorWidth;
        engine::GameObject& object = Child(space ? "SpaceZone" : "MoveZone", content, {0, 0}, {width, 720});
        // The left pivot makes start the zone's left edge. Zone 4, the third space, begins at 2 *
        // (2000 + 700) = 5400.
        engine::RectTransform& rect = LeftPinned(object, {start, 0}, {width, 720}, {0, 0.5f});
        // The cast needs SpaceType to number the spaces 0 to 3 in map order. Corridors are listed
        // too, as MOVE, which keeps list index and zone number equal for the star lookup below.
        map.SpaceList.push_back({&rect, space ? static_cast<SpaceType>(zone / 2) : SpaceType::MOVE});
        if (space) {
            const auto k = static_cast<size_t>(zone / 2);
            const engine::Color tint = kSpaceTint[k];
            engine::Image& nebula = ChildIcon("Nebula", object, {0, 0}, {1800, 640}, "sprite/characters/constellation_nebula", tint);
            nebula.preserveAspect = false;
            LeftPinned(nebula.GetGameObject(), {width / 2, 0}, {1800, 640});
            engine::GameObject& figure = Child("Figure", object, {0, 0}, {width, 720});
            // Centred on the space, so the points of kFigure are offsets from its middle.
            LeftPinned(figure, {width / 2, 0}, {width, 720});
            // Six points in a chain give five lines; the last point isn't joined back to the
            // first.
            for (size_t i = 0; i + 1 < kFigure.size(); ++i) {
                const engine::Vector2 a = kFigure[i], b = kFigure[i + 1];
                const engine::Vector2 mid{(a.x + b.x) / 2, (a.y + b.y) / 2};
                // A line is a white bar as long as the segment, centred on its midpoint and
                // turned. From (-520, 170) to (-260, 230) the midpoint is (-390, 200), the length
                // about 267 and the angle about 13 degrees.
                const float length = std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y));
                engine::Image& line = ChildIcon("Line", figure, mid, {length, 3}, "sprite/white", engine::Color{tint.r, tint.g, tint.b, 0.35f});
                line.preserveAspect = false;
                // 57.29578 is 180 / pi: atan2 gives radians, while the Euler angles are in
                // degrees.
                line.GetGameObject().GetTransform().SetLocalEulerAngles({0, 0, std::atan2(b.y - a.y, b.x - a.x) * 57.29578f});
            }
            // The point at the origin bends the line but gets no dot, as the character's star
            // stands about there.
            for (const engine::Vector2 dot : kFigure)
                if (dot.x != 0.0f || dot.y != 0.0f) ChildIcon("Dot", figure, dot, {26, 26}, "sprite/characters/navi_on", tint);
            Localized(Text("TextSpace", object, {0, 0}, {600, Theme::LineHeight(TextRole::Title)}, TextRole::Title, engine::Color{tint.r, tint.g, tint.b, 0.9f}),
                      engine::Format("scene.constellation.space.{0}", k));
            // Finds the space's title just made above. This works while the title is the zone's
            // first text: the portraits, which carry names of their own, are added after this
            // loop.
            RectOf(object.GetComponentInChildren<CRichText>()->GetGameObject()).SetAnchoredPosition({0, 250});
        } else {
            // Seven dots run from 60 inside one edge to 60 inside the other. In a 700 corridor
            // that is x -290 to 290, about 97 apart, on a sine wave that stays within 40 of the
            // middle.
            for (int32_t i = 0; i < 7; ++i)
                ChildIcon("Trail", object, {-width / 2 + 60 + i * (width - 120) / 6, std::sin(i * 0.9f) * 40.0f}, {14, 14}, "sprite/characters/navi_off");
        }
        start += width;
    }
    // Runs once the zones are complete, as it reads SpaceList. Space 2 is found at index 4, past
    // two spaces and two corridors.
    for (const StarPlace& place : kStars) {
        const auto zone = static_cast<size_t>(place.space * 2);
        map.ControlConstellCharacterItemList.emplace_back(&BuildPortrait(map.SpaceList[zone].RectSpaceZone->GetGameObject(), place));
    }
}

// Fills four lists in parallel, one entry per space: RectNavi, ImageNaviText and ImageNaviPosition
// on the scene and ButtonNavi on the fixed UI. Index k has to mean the same space in all of them,
// which holds because the loop appends to each list once per pass.
void BuildMinimap(engine::GameObject& root, SceneConstellation4& scene, ControlConstellationUI& ui) {
    engine::GameObject& main = Child("RectNaviMain", root, {0, -322}, {kMinimapWidth, 64});
    scene.RectNaviMain = &RectOf(main);
    engine::Image& rail = ChildIcon("Rail", main, {0, 6}, {kMinimapWidth - 180, 12}, "sprite/characters/navi_track");
    rail.preserveAspect = false;
    scene.SpriteNaviOn = Theme::Picture("sprite/characters/navi_on");
    scene.SpriteNaviOff = Theme::Picture("sprite/characters/navi_off");
    for (int32_t k = 0; k < kSpaces; ++k) {
        // MinimapDistance is used here for the entry's width. All entries are pinned at x 0, so
        // their spread along the rail isn't set in this builder.
        engine::GameObject& entry = Child("RectNavi", main, {0, 0}, {scene.MinimapDistance, 64});
        scene.RectNavi.emplace_back(&LeftPinned(entry, {0, 0}, {scene.MinimapDistance, 64}));
        auto& hit = entry.AddComponent<CImage>();
        // An invisible image the size of the entry gives the button an area to be pressed; the
        // pill drawn over it lets presses through by turning raycastTarget off.
        hit.color = engine::Color::Clear();
        auto& button = entry.AddComponent<CButton>();
        button.targetGraphic = &hit;
        ui.ButtonNavi.emplace_back(&button);
        engine::Image& pill = ChildPanel("ImageNaviText", entry, {0, -16}, {150, 26}, PanelStyle::Card);
        pill.raycastTarget = false;
        scene.ImageNaviText.emplace_back(&pill);
        Localized(Text("TextNavi", entry, {0, -16}, {146, 24}, TextRole::Caption), engine::Format("scene.constellation.space.{0}", k));
        engine::Image& marker = ChildIcon("ImageNaviPosition", entry, {0, 12}, {28, 28}, "sprite/characters/navi_off");
        scene.ImageNaviPosition.emplace_back(&marker);
    }
    // Made after the entries so that it is drawn over their markers.
    engine::GameObject& current = ChildIcon("RectCurrentNavi", main, {0, 0}, {22, 30}, "sprite/characters/navi_current").GetGameObject();
    scene.RectCurrentNavi = &LeftPinned(current, {0, 34}, {22, 30});
}

// ---- Panel ----

CRichText* ProfileRow(engine::GameObject& content, const char* captionKey, float width) {
    // The caption's text key doubles as the row's object name.
    engine::GameObject& row = Child(captionKey, content, {0, 0}, {width, 34});
    // The offsets 85 and 180 belong together: at any width the value begins 175 from the row's
    // left edge and ends 5 before the right one. For a width of 576 the caption covers x -283 to
    // -133 and the value -113 to 283.
    ChildCaption("Caption", row, {-width / 2 + 80, 0}, {150, 30}, captionKey, TextRole::Label).alignment = engine::TextAnchor::MiddleLeft;
    return &Text("Value", row, {85, 0}, {width - 180, 30}, TextRole::Body, Palette::Text, engine::TextAnchor::MiddleLeft);
}

// Rows appear in the order they are made, as the layout group stacks the content's children.
// Thirteen rows of 34, twelve gaps of 4 and two paddings of 12 come to 514, more than the page's
// 430, hence the scroll view.
void BuildProfileTab(engine::GameObject& page, ControlConstellCharacterInfo& info, engine::Vector2 size) {
    engine::ScrollRect& scroll = ChildScrollView("ScrollRectProfile", page, {0, 0}, size);
    auto& column = scroll.content->GetGameObject().AddComponent<engine::VerticalLayoutGroup>();
    column.spacing = 4;
    column.padding = {12, 12, 12, 12};
    column.childAlignment = engine::TextAnchor::UpperCenter;
    // The group just places the rows: with control and expansion off, they keep the width and
    // height ProfileRow gave them.
    column.childControlWidth = column.childControlHeight = false;
    column.childForceExpandWidth = column.childForceExpandHeight = false;
    info.ScrollRectProfile = &scroll;
    engine::GameObject& content = scroll.content->GetGameObject();
    // 24 is the left and right padding of 12 set above.
    const float width = size.x - 24;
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
}

// Builds three sub-tab buttons over one shared text column. RectInfoSkill and ButtonInfoSkill
// follow the order of kSubTabs (normal, raid, skin). The ControllInfoSkillItem on the page
// receives the column, the rebuild helper and three sample rows for its text.
void BuildSkillTab(engine::GameObject& page, ControlConstellCharacterInfo& info, engine::Vector2 size) {
    ChildPanel("SkillFrame", page, {0, 0}, size, PanelStyle::Inset).raycastTarget = false;
    constexpr std::array<const char*, 3> kSubTabs = {"scene.constellation.skill.normal", "scene.constellation.skill.raid", "scene.constellation.skill.skin"};
    const float tabWidth = (size.x - 48) / 3;
    // Starts on the first sub-tab: on a 600 page tabWidth is 184, so both this and tab 0 below sit
    // at x -192. It is made before the tabs, which keeps their captions on top.
    engine::Image& select = ChildPanel("RectSelectInfoSkill", page, {-tabWidth - 8, size.y / 2 - 34}, {tabWidth, 40}, PanelStyle::Card);
    select.color = Palette::Bloom;
    select.raycastTarget = false;
    info.RectSelectInfoSkill = &RectOf(select.GetGameObject());
    for (size_t i = 0; i < kSubTabs.size(); ++i) {
        const engine::Vector2 at{(static_cast<float>(i) - 1.0f) * (tabWidth + 8), size.y / 2 - 34};
        engine::GameObject& tab = Child("RectInfoSkill", page, at, {tabWidth, 40});
        info.RectInfoSkill.emplace_back(&RectOf(tab));
        auto& hit = tab.AddComponent<CImage>();
        hit.color = engine::Color::Clear();
        auto& button = tab.AddComponent<CButton>();
        button.targetGraphic = &hit;
        info.ButtonInfoSkill.emplace_back(&button);
        Localized(Text("Caption", tab, {0, 0}, {tabWidth - 8, 34}, TextRole::Label), kSubTabs[i]);
    }
    // On a 600 by 430 page the column spans y 135 down to -195, clear of the sub-tabs, whose lower
    // edge is at 161.
    engine::GameObject& column = Child("Content", page, {0, -30}, {size.x - 40, size.y - 100});
    auto& layout = column.AddComponent<engine::VerticalLayoutGroup>();
    layout.spacing = 12;
    layout.childControlWidth = layout.childControlHeight = false;
    layout.childForceExpandWidth = layout.childForceExpandHeight = false;
    auto& skill = page.AddComponent<ControllInfoSkillItem>();
    skill.Content = &RectOf(column);
    auto& rebuild = page.AddComponent<RectRebuildLayout>();
    rebuild.RectRebuild.push_back(&RectOf(column));
    skill.RectRebuildLayout = &rebuild;
    // Makes a hidden sample row in the column and returns a reference to it. Inactive children
    // take no space in the layout, so the samples leave no gap above the rows that are shown.
    const auto row = [&](const char* name, float height, TextRole role, engine::Color colour) {
        CRichText& text = Text(name, column, {0, 0}, {size.x - 40, height}, role, colour, engine::TextAnchor::UpperLeft);
        text.GetGameObject().SetActive(false);
        return engine::Ref<CRichText>(&text);
    };
    skill.TemplateTitle = row("TemplateTitle", 40, TextRole::Heading, Palette::Gold);
    skill.TemplateDescription = row("TemplateDescription", 150, TextRole::Body, Palette::Text);
    skill.TemplateEffectDescription = row("TemplateEffectDescription", 110, TextRole::Label, Palette::Mint);
    info.ControllInfoSkillItem = &skill;
}

// Draws an empty-page notice: a frame, an icon and one line of text. The story and connection tabs
// call it first, each with its own caption key, and lay their lists over it.
void BuildLaterTab(engine::GameObject& page, engine::Vector2 size, const char* captionKey) {
    ChildPanel("Frame", page, {0, 0}, size, PanelStyle::Inset).raycastTarget = false;
    ChildIcon("Icon", page, {0, 40}, {64, 64}, "sprite/characters/star_slot");
    Localized(Text("Caption", page, {0, -30}, {size.x - 60, Theme::LineHeight(TextRole::Body)}, TextRole::Body, Palette::Mist), captionKey);
}

// The caption hangs outside the button: the button reaches down to -30 and the caption is centred
// at -42. Stacked buttons therefore need more spacing than their own 60; BuildPanel sets them 110
// apart.
CButton& SideButton(const char* name, engine::GameObject& parent, engine::Vector2 at, std::string_view icon, const char* caption, ButtonStyle style) {
    CButton& button = ChildIconButton(name, parent, at, {60, 60}, icon, style);
    SizedToFit(ChildCaption("Caption", button.GetGameObject(), {0, -42}, {100, Theme::LineHeight(TextRole::Caption)}, caption, TextRole::Caption), 10);
    return button;
}

// Builds the left half of the panel from back to front: grounds, character, name lines, speech
// bubble, progress card and last the unlock box, which is thus drawn over the others. All of it
// hangs under the character part and so slides in with it.
void BuildHeader(engine::GameObject& character, ControlConstellCharacterInfo& info) {
    info.RectLockBG = &Group("RectLockBG", character, {0, 0}, {520, 600});
    ChildPanel("Ground", info.RectLockBG->GetGameObject(), {0, 0}, {520, 600}, PanelStyle::Glass).raycastTarget = false;
    info.RectUnlockBG = &Group("RectUnlockBG", character, {0, 0}, {520, 600}, false);
    ChildPanel("Ground", info.RectUnlockBG->GetGameObject(), {0, 0}, {520, 600}, PanelStyle::Glass).raycastTarget = false;
    engine::Image& glow = ChildIcon("Glow", info.RectUnlockBG->GetGameObject(), {0, 20}, {480, 480}, "sprite/characters/portrait_on",
                                    engine::Color{1, 1, 1, 0.3f});
    glow.raycastTarget = false;

    info.RectCharacter = &Group("RectCharacter", character, {0, -60}, {300, 460});
    // Made after RectCharacter and at the same centre, so whatever is put into that holder lies
    // under the press area.
    info.ButtonCharacter = &Child("ButtonCharacter", character, {0, -60}, {300, 420}).AddComponent<CButton>();
    auto& hit = info.ButtonCharacter->GetGameObject().AddComponent<CImage>();
    hit.color = engine::Color::Clear();
    info.ButtonCharacter->targetGraphic = &hit;

    info.TextCharacterName = &Text("TextCharacterName", character, {-20, 240}, {360, Theme::LineHeight(TextRole::Title)}, TextRole::Title);
    info.TextCharacterName->alignment = engine::TextAnchor::MiddleLeft;
    info.TextCharacterTitle = &Text("TextCharacterTitle", character, {-20, 202}, {360, Theme::LineHeight(TextRole::Label)}, TextRole::Label, Palette::Mist,
                                    engine::TextAnchor::MiddleLeft);
    engine::GameObject& element = Child("ImageElement", character, {-226, 240}, {40, 40});
    auto& elementImage = element.AddComponent<CImage>();
    elementImage.SetSprite(Theme::Picture("sprite/element/none"));
    elementImage.preserveAspect = true;
    elementImage.raycastTarget = false;
    info.ImageElement = &elementImage;

    info.RectRepresentative = &Group("RectRepresentative", character, {212, 236}, {56, 56});
    engine::GameObject& representative = info.RectRepresentative->GetGameObject();
    info.ButtonRepresentative = &ChildIconButton("ButtonRepresentative", representative, {0, 0}, {52, 52}, "sprite/characters/representative_off",
                                                 ButtonStyle::Quiet);
    info.ImgeRepresentativeMark = &ChildIcon("ImgeRepresentativeMark", representative, {0, 0}, {52, 52}, "sprite/characters/representative");

    // The speech bubble over the character.
    engine::GameObject& box = Child("CTR_Dialog", character, {0, 120}, {460, 110});
    ChildPanel("DialogFrame", box, {0, 0}, {460, 110}, PanelStyle::Popup).raycastTarget = false;
    engine::ScrollRect& scroll = ChildScrollView("ScrollRect", box, {0, 0}, {430, 90});
    // Relies on ChildScrollView having put an Image on its object, as the result is used without a
    // check. Clearing its colour leaves DialogFrame as the visible ground.
    scroll.GetGameObject().GetComponent<engine::Image>()->color = engine::Color::Clear();
    auto& dialog = box.AddComponent<ControlAutoScrollDialog>();
    dialog.ScrollRect = &scroll;
    CRichText& content = Text("TextContent", scroll.content->GetGameObject(), {0, 0}, {420, 90}, TextRole::Body, Palette::Text, engine::TextAnchor::UpperLeft);
    // With the pivot at the top, longer text grows downwards from its first line.
    RectOf(content.GetGameObject()).SetPivot({0.5f, 1.0f});
    dialog.TextContent = &content;
    auto& rebuild = box.AddComponent<RectRebuildLayout>();
    rebuild.RectRebuild.push_back(scroll.content);
    dialog.RectRebuildLayout = &rebuild;
    info.CTR_Dialog = &dialog;
    // Added last in the box, so its clear image lies over the frame and the scroll view and takes
    // presses across the whole 460 by 110 bubble.
    info.ButtonDialog = &Child("ButtonDialog", box, {0, 0}, {460, 110}).AddComponent<CButton>();
    auto& dialogHit = info.ButtonDialog->GetGameObject().AddComponent<CImage>();
    dialogHit.color = engine::Color::Clear();
    info.ButtonDialog->targetGraphic = &dialogHit;
    box.SetActive(false);

    // The level, its bar and the reverse steps.
    engine::GameObject& progress = ChildPanel("RectProgress", character, {0, -236}, {480, 96}, PanelStyle::Card).GetGameObject();
    engine::Image& ring = ChildIcon("ImageIcon", progress, {-196, 0}, {64, 64}, "sprite/characters/star_slot");
    ring.raycastTarget = false;
    // Lies exactly over the empty ring. As a radial fill it can cover any share of it, which makes
    // the pair a round gauge.
    engine::Image& mask = ChildIcon("ImageIconMask", progress, {-196, 0}, {64, 64}, "sprite/characters/star");
    mask.type = engine::Image::Type::Filled;
    mask.fillMethod = engine::Image::FillMethod::Radial360;
    info.ImageIconMask = &mask;
    info.TextLevel = &Text("TextLevel", progress, {-108, 20}, {100, Theme::LineHeight(TextRole::Heading)}, TextRole::Heading, Palette::Text,
                           engine::TextAnchor::MiddleLeft);
    engine::Image& track = ChildPanel("SliderExp", progress, {60, 20}, {220, 16}, PanelStyle::Inset);
    auto& slider = track.GetGameObject().AddComponent<engine::Slider>();
    // The bar is a display, not a control: the player can't drag it.
    slider.SetInteractable(false);
    engine::Image& fill = ChildIcon("Fill", track.GetGameObject(), {0, 0}, {220, 16}, "sprite/white");
    fill.preserveAspect = false;
    fill.raycastTarget = false;
    // The slider sets the fill's anchors; its own size adds nothing to them.
    RectOf(fill.GetGameObject()).SetSizeDelta({0, 0});
    slider.fillRect = &RectOf(fill.GetGameObject());
    auto& gradient = fill.GetGameObject().AddComponent<engine::UiGradient>();
    gradient.direction = engine::UiGradient::Direction::Horizontal;
    info.UIGradientExp = &gradient;
    info.SliderExp = &slider;
    info.TextLevelProgress = &Text("TextLevelProgress", progress, {206, 20}, {60, Theme::LineHeight(TextRole::Label)}, TextRole::Label, Palette::Mist);
    info.RectReverseLevelUp = &RectOf(ChildIcon("RectReverseLevelUp", progress, {206, -20}, {32, 32}, "sprite/characters/level_up").GetGameObject());
    info.RectCanReverse = &RectOf(ChildIcon("RectCanReverse", progress, {-170, 28}, {28, 28}, "sprite/characters/can_reverse").GetGameObject());
    // Jewels run from x -88 in steps of 36, each over its own slot picture, so the third stands at
    // -16. ImageJewel, UIEffectJewel and RectEndPivot get one entry each per pass, so index i is
    // the same jewel in all three.
    for (int32_t i = 0; i < ControlConstellCharacterInfo::MaxReverse; ++i) {
        const engine::Vector2 at{-88.0f + static_cast<float>(i) * 36.0f, -22};
        ChildIcon("ImageJewelSlot", progress, at, {28, 28}, "sprite/characters/star_slot");
        engine::Image& jewel = ChildIcon("ImageJewel", progress, at, {28, 28}, "sprite/characters/star");
        info.ImageJewel.emplace_back(&jewel);
        auto& effect = jewel.GetGameObject().AddComponent<engine::UiEffect>();
        effect.effectFactor = 0.0f;
        effect.colorFactor = 0.0f;
        info.UIEffectJewel.emplace_back(&effect);
        info.RectEndPivot.emplace_back(&RectOf(jewel.GetGameObject()));
    }
    // The burst starts out on the first jewel's spot, (-88, -22).
    engine::GameObject& burst = Child("ParticleEndParent", progress, {-88, -22}, {8, 8});
    info.ParticleEnd = &StarParticles(burst, "ParticleEnd", "particles/reverse_burst");
    // The slider's handle is a bare object with no picture, so nothing extra is drawn at the end
    // of the bar.
    engine::GameObject& handle = Child("Handle", track.GetGameObject(), {0, 0}, {4, 16});
    slider.handleRect = &RectOf(handle);

    // The lock and its unlock button.
    info.RectCharacterUnlock = &Group("RectCharacterUnlock", character, {0, -120}, {420, 120}, false);
    engine::GameObject& lock = info.RectCharacterUnlock->GetGameObject();
    ChildPanel("LockFrame", lock, {0, 0}, {420, 120}, PanelStyle::Popup).raycastTarget = false;
    info.ImageViziLock = &ChildIcon("ImageViziLock", lock, {-170, 22}, {40, 40}, "sprite/icon/lock", Palette::Mist);
    info.TextUnlock = &Text("TextUnlock", lock, {20, 24}, {340, Theme::LineHeight(TextRole::Label)}, TextRole::Label, Palette::Text);
    info.ButtonUnlock = &ChildButton("ButtonUnlock", lock, {0, -26}, {240, 48}, "scene.constellation.unlock", ButtonStyle::Primary);
}

// ---- Stories, connections, the reverse section and the step rewards ----

// One story row: the character's icon, the title, the lock with what it waits for, and the new badge.
void BuildStoryRow(engine::GameObject& root) {
    // The root carries the row's size itself, since the story list's layout group leaves child
    // sizes alone.
    constexpr engine::Vector2 size{560, 84};
    RectOf(root).SetSizeDelta(size);
    auto& row = root.AddComponent<ControlConstellStoryItem>();
    engine::Image& frame = ChildPanel("Frame", root, {0, 0}, size, PanelStyle::Card);
    // The button is on the root, while its graphic is the child frame of the same size, so press
    // feedback shows on the whole card.
    row.ButtonSelf = &root.AddComponent<CButton>();
    row.ButtonSelf->targetGraphic = &frame;
    row.ImageStoryIcon = &Picture("ImageStoryIcon", root, {-size.x / 2 + 46, 0}, {60, 60}, "sprite/constellation/story_icon");
    row.TextStoryTitle = &Text("TextStoryTitle", root, {-20, 14}, {360, Theme::LineHeight(TextRole::Body)}, TextRole::Body, Palette::Text,
                               engine::TextAnchor::MiddleLeft);
    row.TextLock = &Text("TextLock", root, {-20, -18}, {360, Theme::LineHeight(TextRole::Caption)}, TextRole::Caption, Palette::Mist,
                         engine::TextAnchor::MiddleLeft);
    row.RectLock = &Group("RectLock", root, {size.x / 2 - 48, 0}, {48, 48});
    ChildIcon("Lock", row.RectLock->GetGameObject(), {0, 0}, {32, 32}, "sprite/icon/lock", Palette::Mist);
    row.ImageNewBadge = &ChildIcon("ImageNewBadge", root, {size.x / 2 - 30, size.y / 2 - 14}, {40, 20}, "sprite/constellation/new_badge");
    row.ImageNewBadge->GetGameObject().SetActive(false);
}

// One connection row: the partner's icon ("on" or "off"), name and lock text, and the new badge.
void BuildConnectionRow(engine::GameObject& root) {
    // The root is 92 high but RectMain just 84, which leaves 4 clear above and below: rows set
    // edge to edge still show a gap of 8. The story row has no such margin, because its list adds
    // the spacing itself.
    constexpr engine::Vector2 size{560, 92};
    RectOf(root).SetSizeDelta(size);
    auto& row = root.AddComponent<ControlConstellConnectionItem>();
    engine::GameObject& main = Child("RectMain", root, {0, 0}, {size.x, size.y - 8});
    row.RectMain = &RectOf(main);
    engine::Image& frame = ChildPanel("Frame", main, {0, 0}, {size.x, size.y - 8}, PanelStyle::Card);
    row.ButtonSelf = &main.AddComponent<CButton>();
    row.ButtonSelf->targetGraphic = &frame;
    row.ImageIcon = &Picture("ImageIcon", main, {-size.x / 2 + 48, 0}, {64, 64}, "sprite/constellation/connection_off");
    row.TextDestinyTitle = &Text("TextDestinyTitle", main, {-10, 14}, {380, Theme::LineHeight(TextRole::Body)}, TextRole::Body, Palette::Text,
                                 engine::TextAnchor::MiddleLeft);
    row.TextLock = &Text("TextLock", main, {-10, -18}, {380, Theme::LineHeight(TextRole::Caption)}, TextRole::Caption, Palette::Mist,
                         engine::TextAnchor::MiddleLeft);
    row.RectLock = &Group("RectLock", main, {size.x / 2 - 48, 0}, {48, 48});
    ChildIcon("Lock", row.RectLock->GetGameObject(), {0, 0}, {32, 32}, "sprite/icon/lock", Palette::Mist);
    row.ImageBadge = &ChildIcon("ImageBadge", main, {size.x / 2 - 30, size.y / 2 - 18}, {40, 20}, "sprite/constellation/new_badge");
    row.ImageBadge->GetGameObject().SetActive(false);
}

// The notice goes in first so that the list and its rows are drawn over it. The view is 20 smaller
// than the page each way, which leaves a rim of 10 around it.
void BuildStoryTab(engine::GameObject& page, ControlConstellCharacterInfo& info, engine::Vector2 size) {
    BuildLaterTab(page, size, "scene.collection.nostory");
    engine::ScrollRect& scroll = ChildScrollView("ScrollViewStory", page, {0, 0}, {size.x - 20, size.y - 20});
    scroll.horizontal = false;
    scroll.vertical = true;
    engine::GameObject& content = scroll.content->GetGameObject();
    auto& layout = content.AddComponent<engine::VerticalLayoutGroup>();
    layout.spacing = 8;
    layout.childAlignment = engine::TextAnchor::UpperCenter;
    layout.childControlWidth = false;
    layout.childControlHeight = false;
    // The content grows with its rows: five rows of 84 with four gaps of 8 make 452, past the
    // view's 410, and the list scrolls.
    content.AddComponent<engine::ContentSizeFitter>().verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    info.ScrollViewStory = &scroll;
    // The prototype hangs on the page and not in the list's content, where the layout would treat
    // it as a row. It is switched off below, so a copy of it starts inactive and has to be
    // switched on.
    engine::Ref<engine::GameObject> row = engine::Build("ControlConstellStoryItem", BuildStoryRow, &page);
    row->SetActive(false);
    info.PrefabStoryItem = row->GetComponent<ControlConstellStoryItem>();
}

// Unlike the story tab, this sets up no layout group or size fitter: placing the rows is left to
// the infinite scroll view and its facade.
void BuildConnectionTab(engine::GameObject& page, ControlConstellCharacterInfo& info, engine::Vector2 size) {
    BuildLaterTab(page, size, "scene.constellation.noconnection");
    engine::GameObject& list = Child("ScrollViewConnection", page, {0, 0}, {size.x - 20, size.y - 20});
    // The clear image gives drags something to land on, and the mask clips rows at the list's
    // edges.
    list.AddComponent<engine::Image>().color = engine::Color::Clear();
    list.AddComponent<engine::RectMask2D>();
    auto& view = list.AddComponent<Extend::UIExtendInfiniteScrollView>();
    view.vertical = true;
    view.horizontal = false;
    view.movementType = engine::ScrollRect::MovementType::Elastic;
    view.inertia = false;
    engine::RectTransform& content = RectOf(Child("Content", list, {0, 0}, {0, 0}));
    // Anchored along the list's top edge. With a size of 0 by 0 this makes the content as wide as
    // the list and gives it no height yet.
    content.SetAnchorMin({0, 1});
    content.SetAnchorMax({1, 1});
    view.content = &content;
    // Both components live on one object. The panel is handed the facade, which points on to the
    // view.
    auto& facade = list.AddComponent<Extend::ControlInfinitieScrollView>();
    facade.infiniteScrollView = &view;
    info.ScrollViewConnection = &facade;
    engine::Ref<engine::GameObject> row = engine::Build("ControlConstellConnectionItem", BuildConnectionRow, &page);
    row->SetActive(false);
    info.PrefabConnectionItem = row->GetComponent<ControlConstellConnectionItem>();
}

// The reading view: the character on the left, the title and the scrolling text on the right.
void BuildStoryView(engine::GameObject& main, ControlConstellCharacterInfo& info) {
    engine::GameObject& story = Child("RectStory", main, {0, 0}, {1280, 720});
    RectOf(story).Stretch();
    info.RectStory = &RectOf(story);
    info.AnimationDetail.emplace_back(&FadeClip(story, "CTR_CONSTELLATION_STORY", 0, 1, kFade));
    info.RectStoryCharacter = &Group("RectStoryCharacter", story, {-330, -100}, {300, 460});
    engine::Image& paper = ChildPanel("Paper", story, {250, -20}, {660, 560}, PanelStyle::Popup);
    // Kept as a raycast target, unlike the plain frames, so presses on the paper stop there
    // instead of reaching the panel behind it.
    paper.raycastTarget = true;
    engine::GameObject& sheet = paper.GetGameObject();
    ChildIcon("Ornament", sheet, {0, 236}, {420, 24}, "sprite/constellation/story_ornament");
    info.TextStoryTitle = &Text("TextStoryTitle", sheet, {0, 200}, {600, Theme::LineHeight(TextRole::Title)}, TextRole::Title);
    engine::ScrollRect& scroll = ChildScrollView("ScrollViewStoryInfo", sheet, {0, -40}, {600, 420});
    scroll.horizontal = false;
    scroll.vertical = true;
    scroll.GetGameObject().GetComponent<engine::Image>()->color = engine::Color::Clear();
    info.ScrollViewStoryInfo = &scroll;
    info.RectStoryContent = scroll.content;
    // Uses ChildText directly rather than the Text helper, whose SizedToFit step would fit a long
    // story to the box; here the text is meant to run on and scroll.
    CRichText& body = ChildText("TextStoryInfo", scroll.content->GetGameObject(), {0, -10}, {560, 400}, TextRole::Body, Palette::Text);
    body.alignment = engine::TextAnchor::UpperLeft;
    // Anchored and pivoted at the top centre, the text begins 10 below the content's top edge and
    // grows downwards.
    RectOf(body.GetGameObject()).SetAnchorMin({0.5f, 1});
    RectOf(body.GetGameObject()).SetAnchorMax({0.5f, 1});
    RectOf(body.GetGameObject()).SetPivot({0.5f, 1});
    info.TextStoryInfo = &body;
    auto& rebuild = story.AddComponent<RectRebuildLayout>();
    rebuild.RectRebuild.push_back(scroll.content);
    info.RebuildStoryText = &rebuild;
    // Same place and size as the back buttons of the map and the panel, so going back stays in one
    // spot on all three.
    info.ButtonStoryBack = &ChildIconButton("ButtonStoryBack", story, {-596, 318}, {64, 56}, "sprite/icon/back", ButtonStyle::Quiet);
    story.SetActive(false);
}

// Four of these lines fit the cost grid: 4 * 170 plus three gaps of 12 is 716 of its 720. The icon
// holds a transparent picture until ControlReverseCostItem::Setup sets the item's own.
void BuildCostLine(engine::GameObject& root) {
    RectOf(root).SetSizeDelta({170, 60});
    auto& line = root.AddComponent<ControlReverseCostItem>();
    ChildPanel("Frame", root, {0, 0}, {170, 60}, PanelStyle::Inset).raycastTarget = false;
    line.ImageIcon = &Picture("ImageCost", root, {-52, 0}, {44, 44}, "sprite/transparent");
    line.TextAmount = &Text("TMPUICost", root, {26, 0}, {104, Theme::LineHeight(TextRole::Body)}, TextRole::Body, Palette::Text,
                            engine::TextAnchor::MiddleLeft);
}

// One side of the step in the reverse section: the step, the ring with its jewels, and the level line.
void ReverseSide(engine::GameObject& parent, float x, const char* name, engine::Ref<CRichText>& step, engine::Ref<CRichText>& level,
                 std::vector<engine::Ref<engine::Image>>& jewels, std::vector<engine::Ref<engine::Image>>& masks) {
    // Results go out through the reference parameters: step and level are replaced, while jewels
    // and masks are appended to, so the order of the calls sets the order in those lists.
    engine::GameObject& side = ChildPanel(name, parent, {x, 56}, {300, 220}, PanelStyle::Card).GetGameObject();
    step = &Text("TextStep", side, {0, 86}, {260, Theme::LineHeight(TextRole::Heading)}, TextRole::Heading, Palette::Gold);
    ChildIcon("ImageIcons", side, {0, 10}, {96, 96}, "sprite/characters/star_slot").raycastTarget = false;
    engine::Image& ring = ChildIcon("ImageIconMasks", side, {0, 10}, {96, 96}, "sprite/characters/star");
    ring.type = engine::Image::Type::Filled;
    ring.fillMethod = engine::Image::FillMethod::Radial360;
    masks.emplace_back(&ring);
    for (int32_t i = 0; i < ControlConstellCharacterInfo::MaxReverse; ++i) {
        // 2.5 centres a row of six: i from 0 to 5 gives x -85, -51, -17, 17, 51 and 85. For
        // another MaxReverse the centring value is (count - 1) / 2.
        const engine::Vector2 at{(static_cast<float>(i) - 2.5f) * 34.0f, -58};
        ChildIcon("ImageJewelSlot", side, at, {26, 26}, "sprite/characters/star_slot");
        jewels.emplace_back(&ChildIcon("ImageJewel", side, at, {26, 26}, "sprite/characters/star"));
    }
    level = &Text("TextLevel", side, {0, -92}, {280, Theme::LineHeight(TextRole::Label)}, TextRole::Label, Palette::Mist);
}

// Builds the dialog that sets the state before a reverse step beside the state after it, with the
// costs below. Scrim and frame hang under one section, so a single switch shows or hides them
// together; it is left off at the end.
void BuildReverseSection(engine::GameObject& main, ControlConstellCharacterInfo& info) {
    engine::GameObject& section = Child("RectReversePopup", main, {0, 0}, {1280, 720});
    RectOf(section).Stretch();
    info.RectReversePopup = &RectOf(section);
    engine::Image& scrim = ChildPanel("Scrim", section, {0, 0}, {1280, 720}, PanelStyle::Glass);
    RectOf(scrim.GetGameObject()).Stretch();
    // Ink at 0.8 opacity replaces the panel style's own colour, so what lies behind stays faintly
    // visible.
    scrim.color = engine::Color{Palette::Ink.r, Palette::Ink.g, Palette::Ink.b, 0.8f};
    engine::GameObject& frame = ChildPanel("Frame", section, {0, 0}, {780, 560}, PanelStyle::Popup).GetGameObject();
    ChildCaption("TextTitle", frame, {0, 246}, {600, Theme::LineHeight(TextRole::Title)}, "scene.constellation.reversetitle", TextRole::Title);
    // Both calls append to ImageIconMasks, so the before side has to come first: index 0 is
    // before, index 1 after. The jewel lists are separate, one for each side.
    ReverseSide(frame, -190, "RectBefore", info.TextBeforeReverse, info.TextBeforeLevel, info.ImageBeforeJewel, info.ImageIconMasks);
    ReverseSide(frame, 190, "RectAfter", info.TextAfterReverse, info.TextAfterLevel, info.ImageAfterJewel, info.ImageIconMasks);
    ChildIcon("Arrow", frame, {0, 56}, {48, 48}, "sprite/constellation/reverse_arrow");
    ChildCaption("CaptionAcquired", frame, {-80, -90}, {200, Theme::LineHeight(TextRole::Label)}, "scene.constellation.acquiredlevel", TextRole::Label);
    info.TectAcquiredLevel = &Text("TectAcquiredLevel", frame, {80, -90}, {140, Theme::LineHeight(TextRole::Heading)}, TextRole::Heading);
    ChildCaption("CaptionCost", frame, {0, -130}, {400, Theme::LineHeight(TextRole::Label)}, "scene.constellation.reversecost", TextRole::Label);
    // Centres the cost lines put into it, 12 apart, without resizing them.
    engine::GameObject& grid = Child("RectCostGrid", frame, {0, -172}, {720, 64});
    auto& row = grid.AddComponent<engine::HorizontalLayoutGroup>();
    row.spacing = 12;
    row.childAlignment = engine::TextAnchor::MiddleCenter;
    row.childControlWidth = false;
    row.childControlHeight = false;
    info.RectCostGrid = &RectOf(grid);
    // The hidden prototype sits beside the grid, not in it, so the grid's children are actual
    // costs alone.
    engine::Ref<engine::GameObject> cost = engine::Build("ControlConstellCostItem", BuildCostLine, &frame);
    cost->SetActive(false);
    info.PrefabCost = cost->GetComponent<ControlReverseCostItem>();
    info.ButtonReverseBack = &ChildButton("ButtonReverseBack", frame, {-130, -240}, {220, 56}, "word.back", ButtonStyle::Quiet);
    info.ButtonReverseOK = &ChildButton("ButtonReverseOK", frame, {130, -240}, {220, 56}, "scene.constellation.reverse", ButtonStyle::Primary);
    info.ButtonReverseInfo = &ChildIconButton("ButtonReverseInfo", frame, {350, 246}, {48, 48}, "sprite/icon/help", ButtonStyle::Quiet);
    section.SetActive(false);
}

// Builds the reward list on the same pattern as the reverse section: a full-screen scrim, a frame
// and a root that is left hidden. Rows go into a vertical group, and the fitter makes the content
// as high as all of them together.
void BuildStepRewards(engine::GameObject& main, ControlConstellCharacterInfo& info) {
    engine::GameObject& list = Child("RectStellarReturnInfo", main, {0, 0}, {1280, 720});
    RectOf(list).Stretch();
    info.RectStellarReturnInfo = &RectOf(list);
    engine::Image& scrim = ChildPanel("Scrim", list, {0, 0}, {1280, 720}, PanelStyle::Glass);
    RectOf(scrim.GetGameObject()).Stretch();
    scrim.color = engine::Color{Palette::Ink.r, Palette::Ink.g, Palette::Ink.b, 0.8f};
    engine::GameObject& frame = ChildPanel("Frame", list, {0, 0}, {640, 600}, PanelStyle::Popup).GetGameObject();
    ChildCaption("TextTitle", frame, {0, 264}, {500, Theme::LineHeight(TextRole::Title)}, "scene.constellation.reverserewards", TextRole::Title);
    engine::ScrollRect& scroll = ChildScrollView("ScrollViewStellar", frame, {0, -24}, {580, 500});
    scroll.horizontal = false;
    scroll.vertical = true;
    engine::GameObject& content = scroll.content->GetGameObject();
    auto& layout = content.AddComponent<engine::VerticalLayoutGroup>();
    layout.spacing = 8;
    layout.childAlignment = engine::TextAnchor::UpperCenter;
    layout.childControlWidth = false;
    layout.childControlHeight = false;
    content.AddComponent<engine::ContentSizeFitter>().verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    info.ScrollViewStellar = &scroll;
    // The row's tree comes from BuildControlReverseRewardItem. Like the other prototypes it is
    // kept outside the scrolling content, here under the frame, and switched off.
    engine::Ref<engine::GameObject> row = engine::Build(
        "ControlReverseRewardItem", [](engine::GameObject& object) { BuildControlReverseRewardItem(object); }, &frame);
    row->SetActive(false);
    info.PrefabReverserItem = row->GetComponent<ControlReverseRewardItem>();
    info.ButtonCloseReverseInfo = &ChildIconButton("ButtonCloseReverseInfo", frame, {284, 264}, {48, 48}, "sprite/icon/close", ButtonStyle::Quiet);
    list.SetActive(false);
}

// Builds the character panel and links it both ways: info.Constellation points to the scene and
// scene.CharacterInfo to the panel. The five sliding parts come first, then the full-screen
// sections that open over them.
void BuildPanel(engine::GameObject& root, SceneConstellation4& scene) {
    engine::GameObject& main = Child("RectMain", root, {0, 0}, {1280, 720});
    RectOf(main).Stretch();
    auto& info = main.AddComponent<ControlConstellCharacterInfo>();
    info.RectMain = &RectOf(main);
    info.Constellation = &scene;
    scene.CharacterInfo = &info;

    // Makes one part of the panel with its slide-in clip. The clip's name comes from the type,
    // while AnimationUI grows in call order: ground, tabs, character, right side, back button.
    // Passing at.x makes the clip end exactly where the part stands.
    const auto animated = [&](ControlConstellCharacterInfo::AnimationUiType type, const char* name, engine::Vector2 at, engine::Vector2 size,
                              float slide) -> engine::GameObject& {
        engine::GameObject& part = Child(name, main, at, size);
        info.AnimationUI.emplace_back(&SlideClip(part, ControlConstellCharacterInfo::AnimationUiName(static_cast<size_t>(type)), at.x, slide));
        return part;
    };
    using UiType = ControlConstellCharacterInfo::AnimationUiType;
    // With a slide of 0 the ground just fades in; a full-screen sheet that moved would bare a
    // strip at one edge.
    engine::GameObject& ground = animated(UiType::CTR_CONSTELLATION_CHARACTERINFO_BG, "RectBG", {0, 0}, {1280, 720}, 0);
    engine::Image& scrim = ChildPanel("Scrim", ground, {0, 0}, {1280, 720}, PanelStyle::Glass);
    RectOf(scrim.GetGameObject()).Stretch();
    scrim.color = engine::Color{Palette::Ink.r, Palette::Ink.g, Palette::Ink.b, 0.86f};

    // The positive slide brings the tabs in from the right; the character part below uses -60 and
    // comes from the left.
    engine::GameObject& tabs = animated(UiType::CTR_CONSTELLATION_CHARACTERINFO_TAB, "RectTabs", {300, 228}, {600, 56}, 60);
    // Its x of 0 matches none of the tabs, which stand at -225, -75, 75 and 225, so it has to be
    // moved before it marks one. Being made first, it lies behind the buttons.
    engine::Image& select = ChildPanel("RectSelectTabInfo", tabs, {0, 0}, {140, 48}, PanelStyle::Card);
    select.color = Palette::Bloom;
    select.raycastTarget = false;
    info.RectSelectTabInfo = &RectOf(select.GetGameObject());
    // The order has to match TabInfoType: the same index picks the button, its rect and its
    // background and, further down, the page and its clip.
    constexpr std::array<const char*, 4> kTabKeys = {"scene.collection.tab.profile", "scene.collection.tab.skill", "scene.collection.tab.story",
                                                     "scene.collection.tab.connection"};
    for (size_t i = 0; i < kTabKeys.size(); ++i) {
        CButton& tab = ChildTab("ButtonTabInfo", tabs, {-225.0f + static_cast<float>(i) * 150.0f, 0}, {140, 48}, kTabKeys[i]);
        info.ButtonTabInfo[i] = &tab;
        info.RectTab[i] = &RectOf(tab.GetGameObject());
        info.SpriteTabBG[i] = tab.GetGameObject().GetComponent<engine::Image>();
    }
    info.TextButtonStoryTitle = info.ButtonTabInfo[static_cast<size_t>(ControlConstellCharacterInfo::TabInfoType::STORY)]
                                    ->GetGameObject()
                                    .GetComponentInChildren<CRichText>();
    // 57 to the right of the story tab's centre at 75, close to its upper right corner. The next
    // badge does the same from the connection tab's 225, which gives 282.
    info.ImageTabBadgeStory = &ChildMark("ImageTabBadgeStory", tabs, {132, 18}, {16, 16}, "sprite/ui/badge", Palette::Danger);
    info.ImageTabBadgeConnection = &ChildMark("ImageTabBadgeConnection", tabs, {282, 18}, {16, 16}, "sprite/ui/badge", Palette::Danger);

    engine::GameObject& character = animated(UiType::CTR_CONSTELLATION_CHARACTERINFO_CHARACTER, "RectCharacterInfo", {-330, -40}, {520, 600}, -60);
    BuildHeader(character, info);

    engine::GameObject& right = animated(UiType::CTR_CONSTELLATION_CHARACTERINFO_UIRIGHT, "RectUIRight", {300, -66}, {600, 520}, 60);
    info.TextCharacterDiolog = &Text("TextCharacterDiolog", right, {0, 226}, {580, 56}, TextRole::Body, Palette::Sky);
    // A twin of the text above with the same place, size and role but a clear colour, so it takes
    // up the same room unseen. Change the two together.
    info.TextCharacterDiologClone = &Text("TextCharacterDiologClone", right, {0, 226}, {580, 56}, TextRole::Body, engine::Color::Clear());
    const engine::Vector2 page{600, 430};
    using TabType = ControlConstellCharacterInfo::TabInfoType;
    constexpr std::array<const char*, 4> kPageNames = {"RectTabProfile", "RectTabInfoSkill", "RectTabStory", "RectTabConnection"};
    constexpr std::array<std::string_view, 4> kTabClips = {"CTR_CONSTELLATION_TABPROFILE", "CTR_CONSTELLATION_TABINFOSKILL", "CTR_CONSTELLATION_TABSTORY",
                                                           "CTR_CONSTELLATION_TABCONNECTION"};
    // The pages lie on one another in the same place. AnimationTab grows by one clip per pass, so
    // entry i belongs to page i, and the switch picks the builder by the same index.
    for (size_t i = 0; i < kPageNames.size(); ++i) {
        engine::GameObject& tabPage = Child(kPageNames[i], right, {0, -30}, page);
        info.RectTabInfo[i] = &RectOf(tabPage);
        info.AnimationTab.emplace_back(&FadeClip(tabPage, kTabClips[i], 0, 1, 0.2f));
        switch (static_cast<TabType>(i)) {
            case TabType::PROFILE: BuildProfileTab(tabPage, info, page); break;
            case TabType::INFO_SKILL: BuildSkillTab(tabPage, info, page); break;
            case TabType::STORY: BuildStoryTab(tabPage, info, page); break;
            case TabType::CONNECTION: BuildConnectionTab(tabPage, info, page); break;
        }
    }

    // Made after BuildHeader, so the side buttons lie over the header's pictures and press areas.
    // As children of the character part they slide in with it.
    engine::GameObject& left = Child("RectLeftButtonRoot", character, {0, 0}, {520, 600});
    info.RectLeftButton = &Group("RectLeftButton", left, {222, 20}, {80, 360});
    engine::GameObject& buttons = info.RectLeftButton->GetGameObject();
    info.ButtonDressRoom = &SideButton("ButtonDressRoom", buttons, {0, 130}, "sprite/characters/dressroom", "scene.collection.dressroom", ButtonStyle::Secondary);
    info.ButtonFavoriteMusic =
        &SideButton("ButtonFavoriteMusic", buttons, {0, 20}, "sprite/characters/favorite_song", "scene.collection.favoritesong", ButtonStyle::Secondary);
    info.ButtonReversePopup =
        &SideButton("ButtonReversePopup", buttons, {0, -90}, "sprite/characters/reverse_ready", "scene.collection.reverseready", ButtonStyle::Primary);

    // The part spans the whole 1280 by 720 area, so button positions count from its centre just as
    // on the map. It comes after the other parts, which keeps its buttons on top of them.
    engine::GameObject& back = animated(UiType::CTR_BACKBUTTON, "RectBack", {0, 0}, {1280, 720}, -40);
    info.ButtonBack = &ChildIconButton("ButtonBack", back, {-596, 318}, {64, 56}, "sprite/icon/back", ButtonStyle::Quiet);
    info.ButtonTutorial = &ChildIconButton("ButtonTutorial", back, {-530, 318}, {56, 56}, "sprite/icon/help", ButtonStyle::Quiet);
    // Has to follow the making of the right side and the character part, as it is given pointers
    // to both.
    info.Tutorial = &Helper::TutorialHelper::BuildConstellationTutorial(main, {&right, &character});

    // The order decides what covers what: the story view lies over the panel's parts, the reverse
    // section over that, and the step rewards on top.
    BuildStoryView(main, info);
    BuildReverseSection(main, info);
    BuildStepRewards(main, info);
    engine::Ref<engine::GameObject> orb = engine::Build(
        "ControlExpEnergy", [](engine::GameObject& object) { PlayResult::ResultWidgetHelper::BuildExpOrb(object, "sprite/characters/exp_orb"); }, &main);
    orb->SetActive(false);
    // Picks out the orb's own component by passing over Transform and its subclasses. The loop has
    // no break, so with several other components the last one is kept.
    for (const auto& component : orb->Components())
        if (dynamic_cast<engine::Transform*>(component.get()) == nullptr) info.PrefabEnergy = component.get();
}

// Assembles the scene from back to front and stores what it makes in the scene's fields.
// BuildMinimap and BuildPanel are given the scene so that they can do the same for their parts.
void BuildScene(engine::GameObject& root, SceneConstellation4& scene) {
    engine::Image& ink = ChildPanel("Ink", root, {0, 0}, {1280, 720}, PanelStyle::Glass);
    RectOf(ink.GetGameObject()).Stretch();
    ink.color = Palette::Ink;
    ink.raycastTarget = false;
    // The ground is drawn in kGroundTint, while the two star layers keep their own colours. Three
    // separate layers can be moved by different amounts, which is what a parallax needs.
    scene.RectBG = &Layer("RectBG", root, "sprite/characters/constellation_bg", true);
    auto& fit = scene.RectBG->GetGameObject().AddComponent<Tonvale::ResolutionBackground>();
    scene.ResolutionBackground = &fit;
    scene.RectBgEffect1 = &Layer("RectBgEffect1", root, "sprite/characters/constellation_stars1", false);
    scene.RectBgEffect2 = &Layer("RectBgEffect2", root, "sprite/characters/constellation_stars2", false);

    engine::GameObject& view = Child("ScrollViewMap", root, {0, 0}, {1280, 720});
    RectOf(view).Stretch();
    // A clear image over the whole view, so that drags starting between the zones' pictures are
    // caught too.
    auto& hit = view.AddComponent<engine::Image>();
    hit.color = engine::Color::Clear();
    auto& scroll = view.AddComponent<UIExtendScrollViewFitConstellation>();
    scroll.vertical = false;
    scroll.horizontal = true;
    // Clamped stops the map at its ends instead of letting it spring past them.
    scroll.movementType = engine::ScrollRect::MovementType::Clamped;
    // The width of 1 is provisional. Zones are pinned to the content's left edge, so giving it the
    // real width after BuildZones doesn't move them.
    engine::GameObject& content = Child("CTR_ConstellMap", view, {0, 0}, {1, 720});
    auto& map = content.AddComponent<ControlConstellMap>();
    BuildZones(content, map);
    // Has to equal the sum of the zone widths in BuildZones, 10100. With less, the last space
    // couldn't be scrolled fully into view.
    const float width = kSpaces * kSpaceWidth + (kSpaces - 1) * kCorridorWidth;
    engine::RectTransform& contentRect = RectOf(content);
    // Anchored at the left over the view's full height, so the 0 in the size means as high as the
    // view, and the map starts out showing the first space.
    contentRect.SetAnchorMin({0, 0});
    contentRect.SetAnchorMax({0, 1});
    contentRect.SetPivot({0, 0.5f});
    contentRect.SetSizeDelta({width, 0});
    contentRect.SetAnchoredPosition({0, 0});
    map.RectSelf = &contentRect;
    scroll.content = &contentRect;
    scene.ScrollViewMap = &scroll;
    scene.CTR_ConstellMap = &map;

    // Kept outside the scroll view, so the title, the back button and the minimap stay put while
    // the map moves.
    engine::GameObject& fixed = Child("ControlConstellationUI", root, {0, 0}, {1280, 720});
    RectOf(fixed).Stretch();
    auto& ui = fixed.AddComponent<ControlConstellationUI>();
    scene.UI = &ui;
    ui.ButtonBack = &ChildIconButton("ButtonBack", fixed, {-596, 318}, {64, 56}, "sprite/icon/back", ButtonStyle::Quiet);
    CRichText& title = ChildCaption("TextTitle", fixed, {-430, 318}, {240, Theme::LineHeight(TextRole::Title)}, "scene.constellation.title", TextRole::Title);
    title.color = Palette::Text;
    SizedToFit(title, Theme::FontSize(TextRole::Heading));
    BuildMinimap(fixed, scene, ui);

    BuildPanel(root, scene);

    // Lies over the map, the fixed buttons and the panel but under the two fading covers made
    // next. It shows nothing; while active it takes the presses meant for what lies below it.
    engine::Image& cover = ChildPanel("ImagePreventTouch", root, {0, 0}, {1280, 720}, PanelStyle::Glass);
    RectOf(cover.GetGameObject()).Stretch();
    cover.color = engine::Color::Clear();
    ui.ImagePreventTouch = &cover.GetGameObject();
    cover.GetGameObject().SetActive(false);

    // The entry cover: held while the stars set up, then faded away.
    engine::Image& entry = ChildPanel("AnimationInit", root, {0, 0}, {1280, 720}, PanelStyle::Glass);
    RectOf(entry.GetGameObject()).Stretch();
    entry.color = Palette::Ink;
    ChildIcon("Star", entry.GetGameObject(), {0, 20}, {120, 120}, "sprite/characters/portrait_on");
    Localized(Text("TextTitle", entry.GetGameObject(), {0, -70}, {400, Theme::LineHeight(TextRole::Title)}, TextRole::Title), "scene.constellation.title");
    // Alpha is 1 at both keys, so this clip just holds the cover for 0.4 seconds. The second call
    // adds its clip to the same Animation and leaves the fade-out as the controller's current
    // clip.
    FadeClip(entry.GetGameObject(), "CTR_CONSTELLATION_LOADING_FADEIN", 1, 1, 0.4f);
    scene.AnimationInit = &FadeClip(entry.GetGameObject(), "CTR_CONSTELLATION_LOADING_FADEOUT", 1, 0, 0.5f);
    entry.GetGameObject().SetActive(false);

    // Works the other way round from the entry cover: its clip takes the ink from clear to solid,
    // hiding the scene as it closes. Being made last, it covers everything else in the scene.
    engine::Image& leave = ChildPanel("AnimationSystemFadeOut", root, {0, 0}, {1280, 720}, PanelStyle::Glass);
    RectOf(leave.GetGameObject()).Stretch();
    leave.color = Palette::Ink;
    scene.AnimationSystem.emplace_back(&FadeClip(leave.GetGameObject(), "CTR_FADEOUT", 0, 1, kFade));
    leave.GetGameObject().SetActive(false);
}

}  // namespace constellation
}  // namespace

// Hands over BuildScene as the template for SceneConstellation4; no objects are made in this
// function itself.
void RegisterConstellationTemplates(engine::TemplateRegistry& registry) {
    VodiVoza::UI::SceneManager::RegisterSceneTemplate<SceneConstellation4>(registry, constellation::BuildScene);
}

}  // namespace Tonvale::UI
