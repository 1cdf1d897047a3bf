#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"
#include "models/catalogue/Track.h"
#include "models/play/CourseTrack.h"

class AnimationController;

namespace engine {
class GameObject;
class RawImage;
class RectTransform;
class Sprite;
class Texture;
}  // namespace engine

namespace Tonvale::UI {

class CButton;
class CImage;
class CRichText;
class PopupSlotMachine;

// Cover file name to texture; an empty texture stands for a load in progress or one that failed.
using SlotTexturePool = std::map<std::string, std::shared_ptr<engine::Texture>, std::less<>>;

struct PopupSlotMachinArgs : VodiVoza::IPopupArgs<PopupSlotMachine> {
    PopupSlotMachinArgs(std::vector<Models::CourseTrack> courseTrack, std::vector<int64_t> mapIDList, std::shared_ptr<SlotTexturePool> texturePool,
                        std::vector<std::string> sendList, int32_t mode, int32_t astralBonusIndex)
        : CourseTracks(std::move(courseTrack)), mapIDList(std::move(mapIDList)), TexturePool(std::move(texturePool)),
          SendList(std::move(sendList)), mode(mode), astralBonusIndex(astralBonusIndex) {}
    std::vector<Models::CourseTrack> CourseTracks;
    std::vector<int64_t> mapIDList;
    // Shared with the opener, which filled it with the covers of the drawn packs.
    std::shared_ptr<SlotTexturePool> TexturePool;
    std::vector<std::string> SendList;
    int32_t mode = 0;
    int32_t astralBonusIndex = 0;
    bool isAstralInjected = false;
};

// The title, artist and badge of one drawn chart under its reel.
class ControlSlotMachineRectInfo : public engine::Component {
public:
    // Empty texts and no badge for a chart or track the user's catalogue lacks.
    void Setup(int64_t mapID);

    engine::Ref<CRichText> TextTitle;
    engine::Ref<CRichText> TextArtist;
    engine::Ref<engine::Component> ControlDifficultyMark;
};

// A course draw shown as a slot machine: three cover reels stop on the drawn charts and a bonus reel on the
// drawn astral bonus. The player starts, redraws for a price (the reels spin again on the new draw) or
// cancels after a question. The back key does nothing; the opener reads the result once it has closed.
class PopupSlotMachine : public Popup, public VodiVoza::IPopupSetupAsync<PopupSlotMachine> {
public:
    static constexpr std::string_view TypeName = "PopupSlotMachine";
    enum class Result : int32_t { CANCEL = 0, START = 1, REDRAW = 2 };

    static constexpr std::string_view ClipSlot = "CTR_COSMOS_SLOT";
    static constexpr float MoveTime = 5.5f;
    static constexpr float Duration = 1.0f;
    static constexpr float SlotHeight = 540.0f;
    static constexpr float BonusSlotHeight = 177.0f;
    static constexpr std::size_t MaxFillerCount = 5;
    static constexpr float SlotDelay = 0.2f;

    // Local y of image k at turn t: the images sit a third of the window apart and wrap around it.
    static float SlotY(float t, int32_t k, float height);
    // Image 0 shows the drawn cover from the last turn on.
    static bool ShowsDrawnCover(float t) { return t + 1.0f > MoveTime; }
    // The filler entry image k shows at turn t among n fillers; it changes when the image wraps.
    static std::size_t FillerIndex(float t, int32_t k, std::size_t n);
    // The coloured percentage of the cumulating-score line.
    static std::string CumulatingText(int32_t percentage);
    // The cumulating-score line of the day's play count; empty below the threshold.
    static std::string CumulatingLine();

    std::string PopupTitle() const override { return "slot_machine"; }
    // The back key leaves the machine open.
    void ClosePopup() override {}
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupSlotMachine>> popupArgs) override;

    std::shared_ptr<engine::Texture> GetCover(std::string_view filename) const;
    void SetPreventTouch(bool on);
    void SetButtonActive(bool on);
    void SetTrackInfoActive(bool on);
    void SetInfoActive(bool on);
    engine::Task<void> ClickButtonCancel();
    engine::Task<void> ClickButtonRedraw();
    void ClickButtonStart();
    // Loads the covers of every track of the drawn packs into the pool.
    engine::Task<void> LoadSlotMachineCoverResourcePool(std::vector<Models::CourseTrack> courseTracks);
    engine::Task<void> LoadCover(std::string filename, std::shared_ptr<int32_t> reported);

    // Read by the opener.
    std::vector<Models::CourseTrack> CourseTracks;
    std::vector<int64_t> mapIDList;
    std::vector<std::string> sendList;
    int32_t mode = 0;
    int32_t astralBonusIndex = 0;
    bool isAstralInjected = false;
    std::shared_ptr<SlotTexturePool> TexturePool;
    std::optional<Models::Track> StartTrack;
    std::array<std::vector<std::shared_ptr<engine::Texture>>, 3> SlotSprite;
    std::array<std::shared_ptr<engine::Texture>, 3> TrackCover;
    Result SlotMachineResult = Result::CANCEL;
    bool buttonSelected = false;
    bool isRedraw = false;
    int32_t RedrawCount = 0;
    // The turn of each cover reel and of the bonus reel.
    std::array<float, 4> SlotTurn{};

    std::vector<engine::Ref<::AnimationController>> AnimationSlots;
    std::array<std::vector<engine::Ref<engine::RawImage>>, 3> RawImageSlots;
    std::vector<engine::Ref<engine::GameObject>> RectBonus;
    std::vector<engine::Ref<CImage>> ImageBonusItem;
    std::vector<engine::Ref<CRichText>> TextBonusValue;
    engine::Ref<CImage> ImageBonusSlot;
    std::shared_ptr<engine::Sprite> SpriteAstralBonusSlot;
    std::shared_ptr<engine::Sprite> SpriteAstralBonusOverSlot;
    engine::Ref<ControlSlotMachineRectInfo> ControlSlotMachineRect1;
    engine::Ref<ControlSlotMachineRectInfo> ControlSlotMachineRect2;
    engine::Ref<ControlSlotMachineRectInfo> ControlSlotMachineRect3;
    engine::Ref<engine::GameObject> RectDrawEndUi;
    engine::Ref<CButton> ButtonStart;
    engine::Ref<CButton> ButtonRedraw;
    engine::Ref<CButton> ButtonCancel;
    engine::Ref<CRichText> TextRedrawPrice;
    engine::Ref<CImage> ImageRedrawCost;
    engine::Ref<CRichText> TextCumulatingScore;
    engine::Ref<engine::GameObject> ImagePreventTouch;
    engine::Ease ease = engine::Ease::InOutSine;

protected:
    void Awake() override;

private:
    engine::Task<void> SlotSetup();
    void SetAstralBonusUI();
    void ShowBonus(std::size_t slot, int32_t index);
    engine::Task<void> slotMachineAnim();
    engine::Task<void> SlotMachinMove(int32_t reel);
    engine::Task<void> SlotBonusMove();
    engine::Task<void> SlotMachineFadeAnim();
    void ApplyReel(int32_t reel);
    void ApplyBonusReel();
};

}  // namespace Tonvale::UI
