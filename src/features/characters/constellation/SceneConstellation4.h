#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/render/Color.h"
#include "frame/scenes/Scene.h"

class AnimationController;

namespace engine {
class GameObject;
class Image;
class ParticleSystem;
class RectTransform;
class Sprite;
}  // namespace engine

namespace Tonvale {
class ResolutionBackground;
}

namespace Tonvale::UI {

class CButton;
class CImage;
class ControlConstellCharacterInfo;
class ControlPortrait;
class UIExtendScrollViewFitConstellation;

// The map's fixed controls.
class ControlConstellationUI : public engine::Component {
public:
    engine::Ref<engine::GameObject> ImagePreventTouch;
    engine::Ref<CButton> ButtonBack;
    std::vector<engine::Ref<CButton>> ButtonNavi;
    engine::Ref<engine::ParticleSystem> RightMoveEffect;
    engine::Ref<engine::ParticleSystem> LeftMoveEffect;
};

enum class SpaceType : int32_t { ZONE1 = 0, ZONE2 = 1, ZONE3 = 2, ZONE4 = 3, MOVE = 100 };

struct SpaceZone {
    engine::Ref<engine::RectTransform> RectSpaceZone;
    SpaceType Type = SpaceType::ZONE1;
};

// The zones left to right (space k is zone 2k, the corridor after it 2k + 1) and the portraits on them.
class ControlConstellMap : public engine::Component {
public:
    engine::Ref<engine::RectTransform> RectSelf;
    std::vector<SpaceZone> SpaceList;
    std::vector<engine::Ref<ControlPortrait>> ControlConstellCharacterItemList;
};

// The constellation map: the characters as stars on a wide map of four spaces joined by corridors,
// dragged freely inside a space; a corridor or a minimap entry warps to the next space in two seconds
// while three background layers follow with parallax. A star opens the character panel over the map.
class SceneConstellation4 : public VodiVoza::UI::Scene {
public:
    static constexpr std::string_view TypeName = "SceneConstellation4";
    static constexpr float SpaceMoveDelay = 2.0f;
    static constexpr float FocusMoveFast = 0.1f;

    enum class MoveType : int32_t { FREE = 0, WARP = 1 };
    enum class AnimationInitType : int32_t { CTR_CONSTELLATION_LOADING_FADEIN = 0, CTR_CONSTELLATION_LOADING_FADEOUT = 1 };
    enum class AnimationSystemType : int32_t { CTR_FADEOUT = 0 };

    VodiVoza::UI::IndicatorFlags IndicatorFlags() const override;
    std::string SceneTitle() const override { return "constellation"; }
    void OnInit(const VodiVoza::UI::ISceneParameters& parameters) override;
    void OnEnterFrame(float elapsedTime) override;
    void OnClose() override {}
    void OnBackKey() override;

    // The minimap's spacing: the gap between `count` entries of width `distance` in a frame `width` wide,
    // and the x of entry `index` from the frame's left edge.
    static float MinimapGap(int32_t count, float width, float distance);
    static float MinimapEntryX(int32_t index, int32_t count, float width, float distance);

    // Set in the template.
    engine::Ref<ControlConstellationUI> UI;
    engine::Ref<::AnimationController> AnimationInit;
    std::vector<engine::Ref<::AnimationController>> AnimationSystem;
    engine::Ref<UIExtendScrollViewFitConstellation> ScrollViewMap;
    engine::Ref<ControlConstellMap> CTR_ConstellMap;
    engine::Ref<engine::RectTransform> RectBG;
    engine::Ref<engine::RectTransform> RectBgEffect1;
    engine::Ref<engine::RectTransform> RectBgEffect2;
    engine::Ref<Tonvale::ResolutionBackground> ResolutionBackground;
    std::vector<std::pair<engine::Ref<engine::RectTransform>, float>> MoveBGList;
    std::vector<engine::Ref<engine::RectTransform>> RectNavi;
    std::vector<engine::Ref<engine::Image>> ImageNaviPosition;
    std::vector<engine::Ref<engine::Image>> ImageNaviText;
    std::shared_ptr<engine::Sprite> SpriteNaviOn;
    std::shared_ptr<engine::Sprite> SpriteNaviOff;
    engine::Ref<engine::RectTransform> RectNaviMain;
    engine::Ref<engine::RectTransform> RectCurrentNavi;
    engine::Ref<ControlConstellCharacterInfo> CharacterInfo;

    int32_t SpaceIndex = 0;
    int32_t MapIndex = 0;
    int32_t CurrentMapIndex = 0;
    float CurrentContentPosition = 0.0f;
    MoveType CurrentMoveType = MoveType::FREE;
    float MinimapDistance = 220.0f;
    float ZoneDistance = 3200.0f;
    float ScrollForce = 10.0f;
    engine::Color NaviInsertColor{0.87f, 0.74f, 0.92f, 1.0f};
    engine::Color NaviOutColor{0.87f, 0.74f, 0.92f, 0.25f};
    bool AnimationInitEnd = false;
    int64_t StartConstellationCharacterID = -1;
    // True from the start of the entry until its fade-out ended.
    bool IsEntering() const { return entering; }

    void SetPreventTouch(bool onOff);
    bool IsPreventTouch() const;
    // Map x of a portrait: the start of its zone plus its own x in it.
    float GetPortraitPosition(const ControlPortrait& portrait) const;
    engine::Task<void> SetMovePosition(float positionX, bool delay);
    engine::Task<void> LoadAssetSprite(std::string key, std::function<void(std::shared_ptr<engine::Sprite>)> onFinished);
    engine::Task<void> ClickButtonNavi(int32_t mapPosition);
    engine::Task<void> ClickButtonBack();

    // The view's left edge on the map, and the view's width.
    float ViewLeft() const;
    float ViewWidth() const;
    float ZoneStart(int32_t zone) const;
    float ZoneWidth(int32_t zone) const;
    int32_t ZoneCount() const { return static_cast<int32_t>(CTR_ConstellMap ? CTR_ConstellMap->SpaceList.size() : 0); }

    // The map's parts: the minimap layout, the zone check, the marker and the colours.
    void SetMinimap();
    void CheckZone();
    void SetNaviPosition();
    void SetMinimapColor();

private:
    engine::Task<void> SetupAsync();
    engine::Task<void> MoveSpace(float duration);
    float ContentWidth() const;
    float NaviX(int32_t space) const;
    void SetLayers();
    void Run(engine::Task<void> task);

    bool entering = false;
};

}  // namespace Tonvale::UI
