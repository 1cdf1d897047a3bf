/*
 * Runs a wide horizontal map and keeps its scroll view, background layers and minimap marker in
 * step. Each frame the zone under the view's centre is looked up; in FREE mode the marker and
 * layers are then placed directly from the scroll position, while in WARP mode tweens move them
 * together with the scroll. CurrentMapIndex is the zone where the view last settled and MapIndex
 * the zone found now, and a difference between them in FREE mode starts a warp. On entry the
 * portraits are filled while a fade plays, and one of them may be focused and opened.
 */
#include "features/characters/constellation/SceneConstellation4.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/anim/Ease.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Tween.h"
#include "engine/anim/TweenShortcuts.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/reactive/Observable.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "features/characters/ControlPortrait.h"
#include "features/characters/constellation/ControlConstellCharacterInfo.h"
#include "features/lobby/SceneLobby.h"
#include "frame/assets/LoadAsset.h"
#include "frame/scenes/SceneManager.h"
#include "frame/scenes/SceneParameters.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "frame/util/InvalidCastException.h"
#include "frame/util/Log.h"
#include "frame/util/Util.h"
#include "models/characters/ConstellationCharacter.h"
#include "net/User.h"
#include "ui/kit/screen/ResolutionBackground.h"
#include "ui/kit/scroll/UIExtendScrollViewFitConstellation.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"

namespace Tonvale::UI {

namespace {

using VodiVoza::UI::IndicatorFlags;
using VodiVoza::UI::SceneManager;

// Stands in for the view width as long as Util::convertedWidth is not positive.
constexpr float kReferenceWidth = 1280.0f;

// The counter is shared because this task may still be running after MapTweensTogether has
// returned early for a destroyed owner.
engine::Task<void> MapCounted(engine::Task<void> task, std::shared_ptr<size_t> finished) {
    co_await task;
    ++*finished;
}

// Runs the tweens together and ends when each has.
engine::Task<void> MapTweensTogether(std::vector<engine::Tween> tweens, engine::Ref<SceneConstellation4> owner) {
    auto finished = std::make_shared<size_t>(0);
    for (const engine::Tween& tween : tweens) VodiVoza::LoomTaskExtension::Run(MapCounted(tween.WaitForCompletion(), finished));
    // With no tweens the counts are equal at once and the wait ends without a frame.
    while (*finished < tweens.size()) {
        co_await engine::NextFrame{};
        if (!owner) co_return;
    }
}

engine::Tween LayerTween(engine::RectTransform& layer, float x, float duration) {
    return engine::tweens::LocalMoveX(layer, x, duration).SetEase(engine::Ease::InOutQuint).SetTarget(layer.GetGameObject());
}

engine::Tween MarkerTween(engine::RectTransform& marker, float x, float duration) {
    // Only x is animated; y is read back at each step, so the marker keeps its height.
    return engine::tweens::To<float>([&marker] { return marker.AnchoredPosition().x; },
                                     [&marker](float value) { marker.SetAnchoredPosition({value, marker.AnchoredPosition().y}); }, x, duration)
        .SetEase(engine::Ease::InOutQuint)
        .SetTarget(marker.GetGameObject());
}

engine::Tween ScrollTween(UIExtendScrollViewFitConstellation& scroll, float position, float duration) {
    // The tween callbacks hold a Ref instead of the plain reference, so they do nothing once the
    // scroll view is destroyed.
    engine::Ref<UIExtendScrollViewFitConstellation> view = &scroll;
    return engine::tweens::To<float>([view] { return view ? view->HorizontalNormalizedPosition() : 0.0f; },
                                     [view](float value) {
                                         if (view) view->SetHorizontalNormalizedPosition(value);
                                     },
                                     position, duration)
        .SetEase(engine::Ease::InOutQuint)
        .SetTarget(scroll.GetGameObject());
}

}  // namespace

IndicatorFlags SceneConstellation4::IndicatorFlags() const { return IndicatorFlags::NONE; }

float SceneConstellation4::MinimapGap(int32_t count, float width, float distance) {
    // Four entries of 220 in a frame of 1000 leave 120, which is 40 for each of the three gaps.
    // Fewer than two entries have no gap, and the test also avoids dividing by zero.
    return count >= 2 ? (width - distance * static_cast<float>(count)) / static_cast<float>(count - 1) : 0.0f;
}

float SceneConstellation4::MinimapEntryX(int32_t index, int32_t count, float width, float distance) {
    const float i = static_cast<float>(index);
    // The result is the entry's centre. With width 1000 and four entries of 220, entry 0 lies at
    // 110 and entry 1 at 220 + 40 + 110 = 370.
    return distance * i + MinimapGap(count, width, distance) * i + distance / 2.0f;
}

void SceneConstellation4::Run(engine::Task<void> task) { VodiVoza::LoomTaskExtension::Run(std::move(task), VodiVoza::LoomTaskLevel::LEVEL_0); }

void SceneConstellation4::OnInit(const VodiVoza::UI::ISceneParameters& parameters) {
    SceneManager::SetBgmPause(false);
    SceneManager::PlayBGM("bgm/constellation");
    int64_t start = -1;
    try {
        // When the parameter is absent or has the wrong type the ID stays at its default and the
        // scene still opens, only without a focused character.
        if (parameters.GetData("constellationID", start)) StartConstellationCharacterID = start;
    } catch (const VodiVoza::InvalidCastException&) {
        Log::Error("constellationID is not a 64-bit number");
    }
    if (ResolutionBackground) {
        ResolutionBackground->SetResolutionBackground();
        // Read after SetResolutionBackground, so ZoneDistance takes the width RectBG has by then
        // in place of its default.
        if (RectBG) ZoneDistance = RectBG->SizeDelta().x;
    }
    CurrentMoveType = MoveType::FREE;
    // The second value divides the scroll offset, so a larger one means a slower layer. With
    // ScrollForce 10 the factors are 10, 8 and 5, and 100 units of scroll shift the layers by 10,
    // 12.5 and 20.
    MoveBGList = {{RectBG, ScrollForce}, {RectBgEffect1, ScrollForce / 5.0f * 4.0f}, {RectBgEffect2, ScrollForce * 0.5f}};

    if (UI) {
        // The button's place in the list is its space index, so an unset button is skipped without
        // renumbering those after it.
        for (size_t k = 0; k < UI->ButtonNavi.size(); ++k)
            if (UI->ButtonNavi[k])
                AddSubscription(UI->ButtonNavi[k]->OnClickAsObservable().Subscribe(
                    [this, k](const engine::Unit&) { Run(ClickButtonNavi(static_cast<int32_t>(k))); }));
        if (UI->ButtonBack) AddSubscription(UI->ButtonBack->OnClickAsObservable().Subscribe([this](const engine::Unit&) { Run(ClickButtonBack()); }));
    }
    if (CTR_ConstellMap)
        for (const engine::Ref<ControlPortrait>& portrait : CTR_ConstellMap->ControlConstellCharacterItemList) {
            if (!portrait || !portrait->ButtonSelf) continue;
            engine::Ref<ControlPortrait> pressed = portrait;
            AddSubscription(portrait->ButtonSelf->OnClickAsObservable().Subscribe([this, pressed](const engine::Unit&) {
                if (CharacterInfo && pressed) Run(CharacterInfo->InitCharacterInfo(pressed));
            }));
        }
    // The entries are placed first because the colours are chosen by comparing the marker with
    // their x.
    SetMinimap();
    SetMinimapColor();
    Run(SetupAsync());
}

void SceneConstellation4::OnBackKey() {
    // The back key is ignored during the entry and while a warp blocks touch, so the scene is not
    // left halfway through either.
    if (IsPreventTouch() || entering) return;
    // The open panel closes first, as its back button does.
    if (CharacterInfo && CharacterInfo->RectMain && CharacterInfo->RectMain->GetGameObject().ActiveSelf()) {
        Run(CharacterInfo->ClickButtonBack());
        return;
    }
    Run(ClickButtonBack());
}

void SceneConstellation4::SetPreventTouch(bool onOff) {
    if (UI && UI->ImagePreventTouch) UI->ImagePreventTouch->SetActive(onOff);
}

// The object's active state is the only record of the block, so without that object touch never
// counts as prevented.
bool SceneConstellation4::IsPreventTouch() const { return UI && UI->ImagePreventTouch && UI->ImagePreventTouch->ActiveSelf(); }

float SceneConstellation4::ViewWidth() const { return Util::convertedWidth > 0.0f ? Util::convertedWidth : kReferenceWidth; }

float SceneConstellation4::ViewLeft() const {
    if (!ScrollViewMap || !ScrollViewMap->content) return 0.0f;
    // The content moves left as the view moves right: at x -900 the view begins 900 into the map.
    return std::fabs(ScrollViewMap->content->AnchoredPosition().x);
}

float SceneConstellation4::ZoneWidth(int32_t zone) const {
    // An index outside the list has width 0, so callers can ask for a neighbour of the first or
    // last zone without a check of their own.
    if (!CTR_ConstellMap || zone < 0 || zone >= ZoneCount()) return 0.0f;
    const auto& rect = CTR_ConstellMap->SpaceList[static_cast<size_t>(zone)].RectSpaceZone;
    return rect ? rect->Rect().width : 0.0f;
}

float SceneConstellation4::ZoneStart(int32_t zone) const {
    float start = 0.0f;
    // Adds up the widths before the zone: with widths 2000, 500 and 2000, zone 2 starts at 2500.
    // Passing ZoneCount() gives the total width, which ContentWidth uses as its fallback.
    for (int32_t i = 0; i < zone && i < ZoneCount(); ++i) start += ZoneWidth(i);
    return start;
}

float SceneConstellation4::ContentWidth() const {
    if (ScrollViewMap && ScrollViewMap->content) return ScrollViewMap->content->Rect().width;
    return ZoneStart(ZoneCount());
}

float SceneConstellation4::NaviX(int32_t space) const {
    if (space < 0 || static_cast<size_t>(space) >= RectNavi.size() || !RectNavi[static_cast<size_t>(space)]) return 0.0f;
    return RectNavi[static_cast<size_t>(space)]->AnchoredPosition().x;
}

float SceneConstellation4::GetPortraitPosition(const ControlPortrait& portrait) const {
    const auto* rect = portrait.GetGameObject().GetComponent<engine::RectTransform>();
    return ZoneStart(portrait.GetMapIndex()) + (rect ? rect->AnchoredPosition().x : 0.0f);
}

void SceneConstellation4::SetMinimap() {
    const auto count = static_cast<int32_t>(RectNavi.size());
    const float width = RectNaviMain ? RectNaviMain->Rect().width : 0.0f;
    for (int32_t i = 0; i < count; ++i)
        if (RectNavi[static_cast<size_t>(i)]) RectNavi[static_cast<size_t>(i)]->SetAnchoredPosition({MinimapEntryX(i, count, width, MinimapDistance), 0.0f});
}

void SceneConstellation4::SetMinimapColor() {
    const float marker = RectCurrentNavi ? RectCurrentNavi->AnchoredPosition().x : 0.0f;
    for (size_t i = 0; i < RectNavi.size(); ++i) {
        const float centre = NaviX(static_cast<int32_t>(i));
        // An entry is lit while the marker is within half an entry of its centre: with 220, an
        // entry at 370 is lit from 260 to 480. In the gap between two entries none is lit.
        const bool current = marker >= centre - MinimapDistance / 2.0f && marker <= centre + MinimapDistance / 2.0f;
        if (i < ImageNaviPosition.size() && ImageNaviPosition[i]) ImageNaviPosition[i]->SetSprite(current ? SpriteNaviOn : SpriteNaviOff);
        if (i < ImageNaviText.size() && ImageNaviText[i]) ImageNaviText[i]->color = current ? NaviInsertColor : NaviOutColor;
    }
}

void SceneConstellation4::CheckZone() {
    // The zone is decided by the middle of the view. With widths 2000, 500 and 2000, a left edge
    // of 1500 and a view of 1280, the centre is 2140, which gives zone 1, space 0 and a position
    // of 140 in the zone.
    const float centre = ViewLeft() + ViewWidth() / 2.0f;
    float start = 0.0f;
    for (int32_t i = 0; i < ZoneCount(); ++i) {
        const float width = ZoneWidth(i);
        if (centre - start < width) {
            MapIndex = i;
            SpaceIndex = i / 2;
            CurrentContentPosition = centre - start;
            return;
        }
        start += width;
    }
    // Reached when the centre lies past the last zone or there are no zones; MapIndex and
    // CurrentContentPosition then keep their last values.
    SpaceIndex = MapIndex / 2;
}

void SceneConstellation4::SetNaviPosition() {
    if (!RectCurrentNavi) return;
    const float sw = ViewWidth();
    const int32_t z = MapIndex;
    // In the first zone the centre cannot come closer than half a view to the map's left edge, so
    // that stretch is taken off the position and the width. With a view of 1280 and a width of
    // 2000, centre 1320 gives 680 / 1360 = 0.5, the middle of the entry.
    const float a = z == 0 ? -sw / 2.0f : 0.0f;
    // The last zone loses half a view of width for the same reason at its right end, which lets
    // the marker reach the far side of its entry.
    const float b = z == 0 || z == ZoneCount() - 1 ? -sw / 2.0f : 0.0f;
    const float width = ZoneWidth(z) + b;
    // Avoids a division by zero; the marker stays where it was.
    if (width == 0.0f) return;
    const float x = NaviX(SpaceIndex) + (CurrentContentPosition + a) / width * MinimapDistance - MinimapDistance / 2.0f;
    RectCurrentNavi->SetAnchoredPosition({x, RectCurrentNavi->AnchoredPosition().y});
}

void SceneConstellation4::SetLayers() {
    // Measures how far the view's left edge is from the middle of its zone. Each space moves a
    // layer by a whole ZoneDistance and the offset adds the slower drift: space 1, distance 3200,
    // offset 400 and factor 10 give a layer x of -3240.
    const float offset = ViewLeft() - ZoneStart(MapIndex) - ZoneWidth(MapIndex) / 2.0f;
    for (const auto& [layer, factor] : MoveBGList) {
        if (!layer || factor == 0.0f) continue;
        const float p = ZoneDistance * static_cast<float>(SpaceIndex) + offset / factor;
        layer->SetLocalPosition({-p, 0.0f, 0.0f});
    }
}

void SceneConstellation4::OnEnterFrame(float) {
    // Runs during a warp too, so MapIndex and SpaceIndex follow the tweened scroll.
    CheckZone();
    if (CurrentMoveType == MoveType::FREE) {
        if (MapIndex == CurrentMapIndex) {
            SetNaviPosition();
        } else {
            // The view entered a corridor: warp to the space beyond it.
            CurrentMoveType = MoveType::WARP;
            Run(MoveSpace(SpaceMoveDelay));
        }
    }
    // The mode is tested again because a warp may have begun just above. From then on the tweens
    // own the layers, and setting them here would work against those tweens.
    if (CurrentMoveType == MoveType::FREE)
        SetLayers();
    else
        SetMinimapColor();
}

// Moves the view so that a map x lies at its centre, taking SpaceMoveDelay with delay set and
// FocusMoveFast without. It works out the target zone itself, since MapIndex only follows the
// scroll.
engine::Task<void> SceneConstellation4::SetMovePosition(float positionX, bool delay) {
    engine::Ref<SceneConstellation4> self = this;
    // Without WARP, OnEnterFrame would see the zones change during the move and start a warp of
    // its own.
    CurrentMoveType = MoveType::WARP;
    const float duration = delay ? SpaceMoveDelay : FocusMoveFast;
    const float sw = ViewWidth();
    const float cw = ContentWidth();
    const float range = cw - sw;
    // The scroll runs from 0 to 1 over the part of the content that does not fit the view: x 4500
    // in a content of 9000 with a view of 1280 gives 3860 / 7720 = 0.5. Near the ends the clamp
    // stops the view at the map's edge.
    const float scroll = range > 0.0f ? std::clamp((positionX - sw / 2.0f) / range, 0.0f, 1.0f) : 0.0f;
    int32_t t = 0;
    float xo = positionX - ZoneStart(ZoneCount());
    for (int32_t i = 0; i < ZoneCount(); ++i)
        if (positionX - ZoneStart(i) < ZoneWidth(i)) {
            t = i;
            xo = positionX - ZoneStart(i);
            break;
        }
    const float left = std::clamp(positionX - sw / 2.0f, 0.0f, std::max(range, 0.0f)) - ZoneStart(t);
    std::vector<engine::Tween> tweens;
    for (const auto& [layer, factor] : MoveBGList) {
        if (!layer || factor == 0.0f) continue;
        // The same formula as in SetLayers, so the layers do not jump when the next FREE frame
        // places them directly.
        tweens.push_back(LayerTween(*layer, -(ZoneDistance * static_cast<float>(t / 2) + (left - ZoneWidth(t) / 2.0f) / factor), duration));
    }
    if (RectCurrentNavi) {
        const float a = t == 0 ? -sw / 2.0f : 0.0f;
        const float b = t == 0 || t == ZoneCount() - 1 ? -sw / 2.0f : 0.0f;
        const float width = ZoneWidth(t) + b;
        // The marker formula of SetNaviPosition with a clamp, because a portrait may lie closer to
        // the map's edge than the view's centre can get. In zone 0, x 300 with a view of 1280
        // would give a negative share and becomes 0.
        const float r = width != 0.0f ? std::clamp((xo + a) / width, 0.0f, 1.0f) : 0.0f;
        tweens.push_back(MarkerTween(*RectCurrentNavi, NaviX(t / 2) + r * MinimapDistance - MinimapDistance / 2.0f, duration));
    }
    if (ScrollViewMap) {
        // Ends movement left over from a drag before the tween takes over the scroll position.
        ScrollViewMap->StopMovement();
        tweens.push_back(ScrollTween(*ScrollViewMap, scroll, duration));
    }
    auto together = MapTweensTogether(std::move(tweens), self);
    co_await together;
    if (!self) co_return;
    // The zone is looked up again before it is stored as settled. With an old index the next frame
    // would find a difference and start a warp.
    CheckZone();
    CurrentMoveType = MoveType::FREE;
    CurrentMapIndex = MapIndex;
}

engine::Task<void> SceneConstellation4::LoadAssetSprite(std::string key, std::function<void(std::shared_ptr<engine::Sprite>)> onFinished) {
    VodiVoza::LoadAssetSprite request(std::move(key));
    // The request stays in this coroutine until the load ends, because its Result is read
    // afterwards.
    co_await request.Load();
    if (onFinished) onFinished(request.Result);
}

engine::Task<void> SceneConstellation4::ClickButtonNavi(int32_t mapPosition) {
    // A click on the present space or during a warp does nothing.
    if (SpaceIndex == mapPosition || CurrentMoveType == MoveType::WARP) co_return;
    // Sets the indices as if the view had just entered the corridor next to the target, so
    // MoveSpace serves clicks and drags alike. From zone 0 a click on space 2 sets MapIndex 3 and
    // the move ends in zone 4; from zone 6 a click on space 1 also sets 3, but the move ends in
    // zone 2. A jump across several spaces is thus a single move.
    if (CurrentMapIndex < 2 * mapPosition) {
        SpaceIndex = mapPosition - 1;
        MapIndex = 2 * mapPosition - 1;
    } else {
        SpaceIndex = mapPosition;
        MapIndex = 2 * mapPosition + 1;
    }
    auto move = MoveSpace(SpaceMoveDelay);
    co_await move;
}

// Carries the view out of the corridor in MapIndex to the space on its far side, with the
// direction taken from CurrentMapIndex. The targets are worked out before the first wait, because
// CheckZone rewrites MapIndex and SpaceIndex in each frame of the move.
engine::Task<void> SceneConstellation4::MoveSpace(float duration) {
    engine::Ref<SceneConstellation4> self = this;
    SceneManager::PlaySfx("sfx/sfx_cons_navigate");
    CurrentMoveType = MoveType::WARP;
    SetPreventTouch(true);
    const float sw = ViewWidth();
    const float range = ContentWidth() - sw;
    const float D = MinimapDistance;
    std::vector<engine::Tween> tweens;
    float scroll = 0.0f;
    float marker = 0.0f;
    std::function<float(float)> layerX;
    if (CurrentMapIndex < MapIndex) {
        if (UI && UI->RightMoveEffect) UI->RightMoveEffect->Play();
        // Going right, corridor 1 leads to zone 2 and space 1, and the view's left edge lands on
        // the start of that zone.
        const int32_t t = MapIndex + 1;
        const int32_t space = SpaceIndex + 1;
        const float wt = ZoneWidth(t);
        const float a = t == ZoneCount() - 1 ? -sw / 2.0f : 0.0f;
        scroll = range != 0.0f ? ZoneStart(t) / range : 0.0f;
        // The view's centre ends half a view into the zone: 640 of 2000 is 0.32, which puts the
        // marker 39.6 left of the entry's centre for an entry of 220.
        marker = NaviX(space) + (sw / 2.0f) / (wt + a) * D - D / 2.0f;
        const float zoneDistance = ZoneDistance;
        // With the left edge at the zone's start the offset of SetLayers is minus half the zone's
        // width, so width 2000, factor 10, distance 3200 and space 1 give -3100.
        layerX = [zoneDistance, space, wt](float f) { return -(zoneDistance * static_cast<float>(space) - wt / 2.0f / f); };
    } else {
        if (UI && UI->LeftMoveEffect) UI->LeftMoveEffect->Play();
        // Going left, corridor 3 leads to zone 2. SpaceIndex is already 1 there, because a
        // corridor counts towards the space on its left.
        const int32_t t = MapIndex - 1;
        const int32_t space = SpaceIndex;
        const float wt = ZoneWidth(t);
        const float b = space == 0 ? -sw / 2.0f : 0.0f;
        // The view's right edge lands on the end of the zone, so the view comes in from the side
        // it travelled from.
        scroll = range != 0.0f ? (ZoneStart(t) + wt - sw) / range : 0.0f;
        // In space 0 half a view is taken off both parts, as in SetNaviPosition: a zone of 2000
        // with a view of 1280 gives 720 / 1360.
        marker = NaviX(space) + (b + wt - sw / 2.0f) / (b + wt) * D - D / 2.0f;
        const float zoneDistance = ZoneDistance;
        layerX = [zoneDistance, space, wt, sw](float f) { return -(zoneDistance * static_cast<float>(space) + (wt - sw - wt / 2.0f) / f); };
    }
    for (const auto& [layer, factor] : MoveBGList)
        if (layer && factor != 0.0f) tweens.push_back(LayerTween(*layer, layerX(factor), duration));
    if (RectCurrentNavi) tweens.push_back(MarkerTween(*RectCurrentNavi, marker, duration));
    if (ScrollViewMap) {
        ScrollViewMap->StopMovement();
        tweens.push_back(ScrollTween(*ScrollViewMap, scroll, duration));
    }
    auto together = MapTweensTogether(std::move(tweens), self);
    co_await together;
    if (!self) co_return;
    if (ScrollViewMap) ScrollViewMap->ReDrag = true;
    // MapIndex has followed the scroll through CheckZone during the tweens and now names the zone
    // reached. It is stored before FREE returns, so the next frame finds both indices equal.
    CurrentMapIndex = MapIndex;
    CurrentMoveType = MoveType::FREE;
    SetPreventTouch(false);
}

engine::Task<void> SceneConstellation4::ClickButtonBack() {
    engine::Ref<SceneConstellation4> self = this;
    const size_t fade = static_cast<size_t>(AnimationSystemType::CTR_FADEOUT);
    if (fade < AnimationSystem.size() && AnimationSystem[fade]) {
        AnimationSystem[fade]->GetGameObject().SetActive(true);
        auto play = AnimationSystem[fade]->ForcePlay(1.0f, "CTR_FADEOUT", true, nullptr);
        // The scene changes only after the fade-out has played; with no controller set it changes
        // at once.
        co_await play;
        if (!self) co_return;
    }
    SceneManager::SceneTo<SceneLobby>(nullptr, VodiVoza::UI::SceneLoadingType::NONE, true);
}

engine::Task<void> SceneConstellation4::SetupAsync() {
    engine::Ref<SceneConstellation4> self = this;
    entering = true;
    AnimationInitEnd = false;
    if (AnimationInit) {
        AnimationInit->GetGameObject().SetActive(true);
        SceneManager::PlaySfx("sfx/sfx_cons_enter_in");
        Run(AnimationInit->ForcePlay(1.0f, "CTR_CONSTELLATION_LOADING_FADEIN", true, [self] {
            if (self) self->AnimationInitEnd = true;
        }));
    } else {
        // Without the animation nothing else would set this flag, and the wait below would not
        // end.
        AnimationInitEnd = true;
    }
    engine::Ref<ControlPortrait> start;
    const auto user = Global::User();
    if (CTR_ConstellMap)
        for (const engine::Ref<ControlPortrait>& portrait : CTR_ConstellMap->ControlConstellCharacterItemList) {
            if (!portrait) continue;
            const std::string rootKey = "rootcharacter." + portrait->CharacterKey;
            // A portrait is shown only for a RELEASED character whose root key matches its own.
            // Without a user there is no match, and the portraits are all hidden.
            const Models::ConstellationCharacter* character =
                user ? FirstOf(user->ConstellationCharacters, [&](const Models::ConstellationCharacter& c) {
                    return c.State == Models::StateType::RELEASED && c.RootCharacterKey == rootKey;
                })
                     : nullptr;
            if (character == nullptr) {
                portrait->GetGameObject().SetActive(false);
                continue;
            }
            Run(portrait->SetupAsync(*character));
            // Only a portrait that is shown can become the start, so an ID without a released
            // character leads to no focus.
            if (character->ID == StartConstellationCharacterID) start = portrait;
        }
    while (!AnimationInitEnd) {
        co_await engine::NextFrame{};
        if (!self) co_return;
    }
    if (start) {
        // The move is awaited so that the character panel opens after the map has come to rest on
        // the portrait.
        auto focus = SetMovePosition(GetPortraitPosition(*start), false);
        co_await focus;
        if (!self) co_return;
        if (CharacterInfo) Run(CharacterInfo->InitCharacterInfo(start));
    }
    if (CTR_ConstellMap)
        for (const engine::Ref<ControlPortrait>& portrait : CTR_ConstellMap->ControlConstellCharacterItemList)
            if (portrait && portrait->ParticleUnlockEnd && (portrait->State == ConstellState::UNLOCK || portrait->State == ConstellState::REVERSABLE))
                portrait->ParticleUnlockEnd->Play();
    SceneManager::PlaySfx("sfx/sfx_cons_enter_out");
    if (AnimationInit) {
        auto fadeOut = AnimationInit->ForcePlay(1.0f, "CTR_CONSTELLATION_LOADING_FADEOUT", false, nullptr);
        co_await fadeOut;
        if (!self) co_return;
        AnimationInit->GetGameObject().SetActive(false);
    }
    entering = false;
}

}  // namespace Tonvale::UI
