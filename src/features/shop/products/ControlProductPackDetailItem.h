#pragma once

#include <array>
#include <functional>
#include <memory>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/render/Color.h"
#include "features/shop/ITrackPlayList.h"
#include "features/shop/products/ControlProductDetailItem.h"
#include "features/shop/products/ITrackPreviewPlay.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/Track.h"
#include "models/items/Item.h"

class AnimationController;

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
class HorizontalLayoutGroup;
class Image;
class RawImage;
class RectTransform;
class ScrollRect;
class Sprite;
}  // namespace engine

namespace Tonvale::UI {

class CButton;
class CImage;
class CRichText;
class ControlLoading;
class ControlPackIconLoader;
class ControlProductPackTrackItem2;
class ControlProductPackageElementItem;
class ControlPurchaseButton;
class ControlVovireSale;

// The panel of a music pack, a package or a lab product: cover and title, description, the pack's
// character, its track list with levels and an audio preview, a package's contents, the price, and for
// a lab product its lab line and a way to the lab. Three tabs (character, tracks, contents) animate in
// and out; every set-up opens on the track tab.
class ControlProductPackDetailItem : public ControlProductDetailItem, public ITrackPlayList, public ITrackPreviewPlay {
public:
    enum class AnimationType : int32_t {
        CTR_PRODUCTPACK_DETAIL2 = 0,
        CTR_PRODUCTPACK_DETAIL2_BOTTOM = 1,
        CTR_PRODUCTPACK_DETAIL2_CHARACTER = 2,
        CTR_PRODUCTPACK_DETAIL2_TRACK = 3,
        CTR_PRODUCTPACK_DETAIL2_PACK = 4,
        CTR_BACKBUTTON = 5,
        END = 6
    };
    static constexpr std::string_view ClipNames[] = {"CTR_PRODUCTPACK_DETAIL2",       "CTR_PRODUCTPACK_DETAIL2_BOTTOM", "CTR_PRODUCTPACK_DETAIL2_CHARACTER",
                                                     "CTR_PRODUCTPACK_DETAIL2_TRACK", "CTR_PRODUCTPACK_DETAIL2_PACK",   "CTR_BACKBUTTON"};
    enum class PackInfoState : int32_t { CHARACTER = 0, TRACK = 1, PACKS = 2 };
    static constexpr std::string_view LabUnlockKey = "scene.dirodivo.merolabunlock";
    static constexpr float MinPacksPadding = 40.0f;

    engine::Task<void> SetupAsync(Models::Product product, PopupShop& popup) override;
    engine::Task<void> RefreshItems() override;
    engine::Task<void> close() override;
    void DestoryDetailItem() override;
    engine::Task<void> SetupLab(Models::LabProduct labProduct, PopupShop& popup);
    const std::optional<Models::LabProduct>& CurrentLabProduct() const { return labProduct; }

    // Tracks.
    void SetTracksStatusDefault() override;
    engine::Task<void> PlayTrack(Models::Track track) override;
    void PauseTrack() override;
    engine::Task<void> SetupTracksAsync();
    void SetTrackListItemUI(const std::vector<Models::Track>& tracks);
    void loadTrackData(const Models::Track& track);
    engine::Task<void> LoadCover(Models::Track track, std::function<void()> onFinished);
    void LoadTitleName(const Models::Track& track);
    void LoadDifficulty(const Models::Track& track);
    void LoadIcon(const std::string& packItemKey);
    engine::Task<void> PlayPreviewAudio(std::string filename);
    void PlayPreview(std::shared_ptr<engine::AudioClip> clip);
    // The label of a mode within its kind: 0, 1, 2, 0, 1, 2, 3, 3 for modes 0 to 7, else 0.
    static int32_t GetUIIndex(int32_t mode);

    // Tabs and animations.
    engine::Task<void> ChangeInfo(PackInfoState state, bool bottomAnim);
    void SetInfoPopup(PackInfoState state);
    engine::Task<void> SetAnimationUI(AnimationType type, bool isOn);
    engine::Task<void> open();
    void InitAnimationUI();
    void ResetUI();
    void resetProduct();
    void SetTitleText(const std::string& text, engine::Color color);
    void SetTitleColor(engine::Color color);
    void SetPackUI();
    // The lab line of now; left as it is once the close date passed.
    void RefreshLabText();
    // A guest gets the login popup; else the shop closes for the lab with this lab product chosen.
    void JumpToLab();
    // The element width for n contents, and the row's left padding with it.
    static float PackElementWidth(size_t count);
    static int32_t PackPadding(float infoWidth, size_t count);

    engine::Ref<engine::Image> ImageBackground;
    engine::Ref<engine::RectTransform> RectCharacterPivot;
    std::vector<engine::Ref<CRichText>> TextTitles;
    engine::Ref<CRichText> TextDescription;
    engine::Ref<CRichText> TextLab;
    std::shared_ptr<engine::Sprite> SpriteBgDefault;
    engine::Ref<ControlPurchaseButton> ControlPurchasePackButton;
    engine::Ref<ControlPurchaseButton> ControlPurchasePackageButton;
    engine::Ref<engine::RawImage> ImageCover;
    engine::Ref<ControlLoading> ControlLoadingCover;
    engine::Ref<::Tonvale::UI::ControlPackIconLoader> ControlPackIconLoader;
    std::array<engine::Ref<CRichText>, 4> TextThumbLevels;
    std::array<engine::Ref<CRichText>, 4> TextMultiLevels;
    engine::Ref<CButton> ButtonClose;
    engine::Ref<CButton> ButtonPackagePurchase;
    engine::Ref<CButton> Buttonmerolab;
    std::array<engine::Ref<CButton>, 3> ButtonInfo;
    std::array<engine::Ref<engine::RectTransform>, 3> RectInfo;
    engine::Ref<engine::RectTransform> RectTrackParent;
    engine::Ref<engine::RectTransform> RectContent;
    engine::Ref<engine::RectTransform> RectPacksParent;
    engine::Ref<engine::RectTransform> RectTrack;
    engine::Ref<engine::RectTransform> RectPacks;
    engine::Ref<ControlProductPackTrackItem2> TrackItemTemplate;
    engine::Ref<ControlProductPackageElementItem> PackageElementTemplate;
    std::vector<engine::Ref<ControlProductPackTrackItem2>> productPackTrackList;
    std::vector<engine::Ref<ControlProductPackageElementItem>> productPacksList;
    engine::Ref<::Tonvale::UI::ControlVovireSale> ControlVovireSale;
    std::vector<engine::Ref<::AnimationController>> AnimationUI;
    engine::Ref<engine::ScrollRect> ScrollRectContent;
    engine::Ref<engine::ScrollRect> ScrollRectTrackParent;
    engine::Ref<engine::AudioSource> audioSource;

    AnimationType currentAnim = AnimationType::CTR_PRODUCTPACK_DETAIL2_TRACK;
    std::optional<Models::Pack> pack;
    std::optional<Models::LabProduct> labProduct;
    bool labProductisLock = true;
    engine::Ref<engine::Component> ControlCharacter;
    engine::Ref<CButton> currentButton;
    PackInfoState infoState = PackInfoState::TRACK;
    bool isBgmPlaying = false;
    bool isPreviewPlaying = false;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    engine::Task<void> SetupPackAsync();
    engine::Task<void> SetupPackageAsync();
    engine::Task<void> LoadCharacterAsync(std::string characterKey);
    // The released tracks of a pack, in catalogue order.
    static std::vector<Models::Track> ReleasedTracksOf(int64_t packID);
    std::string LabLine() const;
    void RecordSceneSound();
    engine::RectTransform* InfoRect(PackInfoState state) const;
    // Scene loading on, the last preview stopped, product and look cleared, the popup kept.
    void BeginSetup(PopupShop& popup);
    void SetPackagePurchaseShown(bool shown);

    // The preview load under way; a newer PlayTrack or a stop cancels it.
    engine::TaskHandle previewLoad;
    // Counts the loads so a cancelled one that still finishes plays nothing.
    uint64_t previewGeneration = 0;
    bool sceneLoadingShown = false;
    // Set by the first set-up, which records the scene's sound that a stop gives back.
    bool setUpOnce = false;
};

}  // namespace Tonvale::UI
