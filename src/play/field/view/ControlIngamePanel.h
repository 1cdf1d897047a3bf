#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/anim/Sequence.h"
#include "engine/core/Task.h"
#include "models/items/StickerInfoList.h"

namespace engine {
class RectTransform;
}

namespace Tonvale::Models {
class Item;
}

namespace Tonvale::UI {

class ControlIngameComboBase;
class ControlIngameGear;
class ControlIngameGearVisualDecoration;
class ControlIngameHitEffectBase;
class ControlIngameNote;
class ControlIngameNotePanelLaneBase;
class ControlIngameOffsetSignBase;
class ControlIngameProgressBase;
class ControlIngameSpeedChangeMarkerBase;
class ControlPlayEffectAsset;
class ControlPulseItemBase;
class ControlIngamePanelUI;
class ControlIngamePanelPerspective;
class ControlIngamePlaySkinParts;
class ControlSticker;

// The play-field view: lays the five-lane field out on the screen from the player's settings, tilts or
// flattens it, gives the laser lanes the gear's texture and reads the visual options. The note panel,
// the skin parts and the previews fill its containers.
class ControlIngamePanel : public engine::Component {
public:
    static constexpr int32_t LaneCount = 5;
    // The field's tilt in degrees.
    static constexpr float PanelAngle = -50.0f;
    static constexpr float PlusMinusPositionNormlize = 0.8f;
    // Top offset of the lanes on the tilted field, and cos 50° that flattens the vertical field.
    static constexpr float TiltedLanesTop = 5094.0f;
    static constexpr float VerticalScale = 0.64278764f;
    static float panelAngle() { return PanelAngle; }

    // Reads the visual options and the field's settings and lays the field out.
    void SetPanelUserConfigs(bool isVertical);
    void SetIsVertical(bool value) { isVertical = value; }
    // Hit effects, tilt, then the preview notes.
    void SetViewPanel();
    // Tilts the field, or flattens and scales it for the vertical mode.
    void SetViewGear();
    void SetViewHiteEffect();
    void UISetNoteView();
    // Note speed in pixels per second; places the first three preview notes.
    void SetNoteSpeed(float speed);
    // The laser lanes' simulation speed: simulationSpeed × 0.5 × pixelsPerSecond × 0.001.
    void SetLaserSpeed(double simulationSpeed, float pixelsPerSecond);
    // Gives the laser lanes the gear's texture.
    void SetPanelGear(ControlIngameGear& gear);
    // Puts the hit effects in front of or behind the field, as the part asks.
    void SetHitEffect(ControlIngameHitEffectBase& hitEffect);
    // April fools (0) reverses the combo counter's grades; other events do nothing.
    void SetSpecialEvent(int32_t specialEventType);

    // Reference width of the screen: 1280, or wider on screens wider than 16:9.
    static int32_t ReferenceWidth(int32_t screenWidth, int32_t screenHeight);

    // The preview's toggles: each stores its option and shows it on the preview at once.
    void SetLaneLight(bool on);
    void SetHitEffect(bool on);
    void SetBackground(bool on);
    // The preview background in the full state when the option is on, else in the first one.
    void SetBackgroundState();
    void SetPulseEffect(bool on);
    void SetOffsetSign(bool on);
    void SetSpeedChangeMarker(bool on);
    // On: the side areas light up and fade out in half a second; off: they hide.
    void SetSideTouch(bool on);

    // The preview's skin parts; a non-empty key is stored for its category first.
    // All nine loaders together, each with the equipped part.
    engine::Task<void> SetupPlaySkinUiAsync();
    // The loader of one category (451 to 459); any other category does nothing.
    engine::Task<void> UIPlayPartsLoad(int32_t itemCategory, std::string key);
    engine::Task<void> UIScouterLoad(std::string key);
    engine::Task<void> UIComboJudgeLoad(std::string key);
    engine::Task<void> UIGearLoad(std::string key);
    engine::Task<void> UINoteLoad(std::string key);
    engine::Task<void> UIBackgroundLoad(std::string key);
    engine::Task<void> UICircleEffectLoad(std::string key);
    engine::Task<void> UIOffsetSignLoad(std::string key);
    engine::Task<void> UISpeedChangeMarkerLoad(std::string key);
    engine::Task<void> UIHitEffectLoad(std::string key);

    // The demo of five notes falling, hit and held, over and over, while IsNoteReady.
    void SetPanelNoteUpdateState(bool isPlay) { IsNoteReady = isPlay; }
    // One frame of the demo; the preview screen calls it once a frame.
    void PanelUINoteUpdate();
    void ResetNoteUpdate();

    // The demo's clock, in seconds: from StartTime down past ResetTime; one cycle is UpdateMaxTime.
    static constexpr float StartTime = 2.0f;
    static constexpr float HitTime = 0.0f;
    static constexpr float ResetTime = -2.0f;
    static constexpr float LongNoteHeight = 1.0f;
    static constexpr float UpdateMaxTime = 4.0f;
    // Milliseconds between two combo steps of the demo's hold.
    static constexpr int32_t longTerm = 125;

    // The sticker editor's operations on the layout being edited; the views keep the layout's order.
    // The player's current layout (a signed-in player, or an exhibition build) on the field's layers.
    engine::Task<void> UserStickerLoad();
    // Exhibition builds only: the layout of exhibition slot `index` (0 to 3).
    engine::Task<void> FestivalStickerLoad(int32_t index);
    // One sticker of a layout into its reserved slot, parked out of view.
    engine::Task<void> StickerLoad(Models::StickerInfo info);
    // The sticker being added, in front of the field at its natural placement; replaces an earlier one.
    engine::Task<void> StickerCloneLoad(Models::Item item);
    void DestoryStickerClone();
    // The clone joins the views; the editor adds its StickerInfo to the layout itself.
    void SaveStickerClone();
    // Orders the views as the layout and stacks each on its layer in that order.
    void ResetStickerLayer();
    // The first view and the first layout entry of the sticker's key go.
    void DestorySticker(const Models::StickerInfo& info);
    // Swaps entry `from` with entry `from + interval` in both lists.
    void SwapStickerList(int32_t from, int32_t interval);
    void DeleteSticker(int32_t index);
    void DeleteAllSticker();
    std::vector<engine::Ref<ControlSticker>>& GetStickerList() { return ControlStickerList; }
    Models::StickerInfoList& GetUserStickerInfoList() { return StickerInfoList; }
    engine::Ref<ControlSticker> GetCloneControlSticker() const { return CloneControlSticker; }
    // The first view of the key, or none.
    engine::Ref<ControlSticker> GetControlSticker(const Models::Item& item) const;
    engine::Ref<ControlSticker> GetControlSticker(std::string_view itemKey) const;

    // The view's containers, set in the template.
    engine::Ref<ControlIngamePanelUI> UI;
    // The play's perspective view of the field, when the template has one.
    engine::Ref<ControlIngamePanelPerspective> Perspective;
    engine::Ref<UI::ControlIngameGearVisualDecoration> ControlIngameGearVisualDecoration;
    engine::Ref<UI::ControlIngamePlaySkinParts> ControlIngamePlaySkinParts;

    bool isLaneLight = true;
    bool isHitEffect = true;
    bool isBackground = true;
    bool isPulseEffect = true;
    bool isOffsetSign = false;
    bool isSpeedChangeMarker = true;
    float NoteSpeed = 0.0f;
    bool isVertical = false;
    bool IsStandEffect = false;

    // The preview's notes and hit effects.
    std::vector<engine::Ref<ControlIngameNote>> ControlIngameNoteList;
    std::vector<engine::Ref<ControlIngameHitEffectBase>> HitEffectBaseList;

    // The preview's parts.
    engine::Ref<engine::RectTransform> RectPlayBackgroundEffectUI;
    std::vector<engine::Ref<ControlPlayEffectAsset>> ControlPlayEffectPanelUIList;
    std::vector<engine::Ref<ControlIngameNotePanelLaneBase>> VfxLaneList;
    std::vector<engine::Ref<ControlIngameOffsetSignBase>> OffsetSignBaseList;
    engine::Ref<UI::ControlIngameProgressBase> ControlIngameProgress;
    engine::Ref<UI::ControlIngameComboBase> ControlIngameCombo;
    engine::Ref<ControlPulseItemBase> PulseEffectBase;
    engine::Ref<ControlIngameSpeedChangeMarkerBase> SpeedChangeMarkerBase;
    // The demo's state.
    bool IsNoteReady = false;
    float NoteMoveTime = StartTime;
    bool noteHit = false;
    bool longNoteHitEnd = false;
    int32_t currentTerm = 0;
    int32_t currentCombo = 0;
    engine::Sequence seqSideTouch;

    // The layout being edited, its views in the same order, and a sticker being added.
    Models::StickerInfoList StickerInfoList;
    std::vector<engine::Ref<ControlSticker>> ControlStickerList;
    engine::Ref<ControlSticker> CloneControlSticker;

protected:
    void OnDestroy() override;

private:
    engine::Task<void> LoadStickerLayout(Models::StickerInfoList layout);
    // The demo's stages.
    void HitNoteUpdate();
    void HitLongNoteUpdate(float deltaTime);
    void HitLongNoteEnd();
    // The notes and the progress bar where the demo clock puts them.
    void PlaceDemoNotes();
    // Stores a non-empty key for its category.
    void StorePreviewKey(int32_t itemCategory, const std::string& key);
};

}  // namespace Tonvale::UI
