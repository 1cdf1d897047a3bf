#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/Sequence.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"
#include "models/items/RewardItem.h"

class AnimationController;

namespace engine {
class GameObject;
class ParticleSystem;
class RawImage;
class RectTransform;
class ScrollRect;
class Sprite;
class Texture;
}  // namespace engine

namespace Tonvale::UI {

class CButton;
class CImage;
class CRichText;
class ControlItem;
class ControlLoading;
class PopupReward3;

struct PopupReward3Args : VodiVoza::IPopupArgs<PopupReward3> {
    // One line; the flag is set only by the lottery card's special character.
    PopupReward3Args(Models::RewardItem rewardItem, bool isSpecialCharacter)
        : RewardItemList{std::move(rewardItem)}, IsSpecialCharacter(isSpecialCharacter) {}
    explicit PopupReward3Args(std::vector<Models::RewardItem> rewardItemList) : RewardItemList(std::move(rewardItemList)) {}

    std::vector<Models::RewardItem> RewardItemList;
    bool IsSpecialCharacter = false;
};

// What the player has just received: the small lines together as a row of item slots, then each large
// line full-screen one after another (a character with its reveal, a pack with its tracks), each waiting
// for a confirm; it closes itself after the last. The server has granted everything already.
class PopupReward3 : public Popup, public VodiVoza::IPopupSetupAsync<PopupReward3> {
public:
    static constexpr std::string_view TypeName = "PopupReward3";
    static constexpr std::string_view clipCharacter = "POPUP.reward3_character_init";
    // One panel for each large category from ICON 0 to MAP 10.
    static constexpr int RewardTypeCount = 11;

    std::string PopupTitle() const override { return "get_reward"; }
    // Sorts and filters the lines and starts the show; returns at once.
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupReward3>> popupArgs) override;
    // Stops every task and sequence the popup started, then closes. The skip button and the back key.
    void ClosePopup() override;

    // True for the lines shown together in the row of slots.
    static bool IsNotDetailItem(Models::RewardCategory category);
    // The lines in the order they are shown: stably by category, without the never-shown ones.
    static std::vector<Models::RewardItem> SortedRewardList(const std::vector<Models::RewardItem>& lines);

    engine::Ref<CButton> ButtonOk;
    engine::Ref<CButton> ButtonOk2;
    // Touched to go on with the character reveal.
    engine::Ref<CButton> ButtonBlind;
    engine::Ref<CButton> ButtonSkip;
    // Indexed by RewardCategory value.
    std::vector<engine::Ref<engine::RectTransform>> RectRewardType;
    engine::Ref<CImage> ImageIcon;
    engine::Ref<CImage> ImageIconBorder;
    engine::Ref<CImage> ImageBackground;
    engine::Ref<CImage> ImageTitle;
    engine::Ref<CRichText> TextTitleName;
    engine::Ref<CImage> ImageSticker;
    engine::Ref<engine::RawImage> ImageCover;
    engine::Ref<engine::RectTransform> RectCharacterControl;
    engine::Ref<engine::RectTransform> RectCharacterStartPivot;
    engine::Ref<engine::RectTransform> RectCharacterEndPivot;
    engine::Ref<CImage> ImageCharacterBack;
    engine::Ref<CImage> ImageBlind;
    engine::Ref<::AnimationController> AnimationCharacter;
    engine::Ref<engine::ParticleSystem> UIParticleBackEffect;
    engine::Ref<engine::ParticleSystem> UIParticleFrontEffect;
    // A plain track row (the shop's), copied for each track of a received pack.
    engine::Ref<engine::GameObject> TrackItemTemplate;
    engine::Ref<engine::ScrollRect> ScrollTrackItem;
    engine::Ref<CRichText> TextTitle;
    engine::Ref<CRichText> TextContent;
    engine::Ref<CRichText> TextGuide;
    engine::Ref<CRichText> TextTouch;
    engine::Ref<CRichText> TextGetReward;
    engine::Ref<engine::RectTransform> RectOthers;
    engine::Ref<engine::RectTransform> RectMain;
    engine::Ref<CImage> RectCurrency;
    engine::Ref<engine::RectTransform> RectParent;
    engine::Ref<ControlItem> ItemTemplate;
    engine::Ref<CImage> ImageRewardBig;
    engine::Ref<CImage> ImageRewardSmall;
    engine::Ref<UI::ControlLoading> ControlLoading;

    std::vector<Models::RewardItem> RewardItemList;
    std::map<std::string, std::shared_ptr<engine::Sprite>> AssetSpritePool;
    std::map<std::string, std::shared_ptr<engine::Texture>> TextureCoverPool;
    // Loaded character views in reward order; the shown one leaves the list.
    std::vector<engine::Ref<engine::Component>> characterList;
    std::vector<engine::Ref<ControlItem>> ControlItemList;
    engine::Ref<engine::Component> ControlCharacter;
    bool pressButtonOk = false;
    bool touchBlind = false;
    bool specialCharacterEnd = false;
    bool IsSpecialCharacter = false;
    engine::Sequence seq;
    std::vector<engine::TaskHandle> coroutinList;
    std::vector<engine::Sequence> seqList;
    // The arguments it was opened with.
    std::shared_ptr<const PopupReward3Args> OpenedWith;
    // The rows of a received pack's tracks, made on first use and reused.
    std::vector<engine::Ref<engine::GameObject>> trackItemList;

protected:
    void Awake() override;

private:
    engine::TaskHandle StartRecorded(engine::Task<void> task);
    engine::Sequence& NewRecordedSequence();
    engine::Task<void> ShowAsync();
    engine::Task<void> SpecialDialogueAsync(std::string characterKey);
    engine::Task<void> LoadAssetAsync(Models::RewardItem line);
    engine::Task<void> LoadSpriteAsync(std::string itemKey, std::string path);
    engine::Task<void> LoadCoverAsync(std::string poolKey, std::string coverFileName);
    engine::Task<void> LoadSmallItemAsync(Models::RewardItem line);
    engine::Task<void> LoadCharacterAsync(std::string characterKey, std::size_t place);
    engine::Task<void> SmallItemStepAsync();
    engine::Task<void> LargeItemStepAsync();
    engine::Task<void> PictureStepAsync(const Models::RewardItem& line);
    void TextStep(const Models::RewardItem& line);
    void ShowPackTracks(const std::string& packKey);
    engine::Task<void> CharacterRevealAsync();
    void TextFadeIn();
    void TextFadeOut();
    void ShowRewardTypePanel(Models::RewardCategory category);
    engine::Task<void> WaitForConfirm();
};

}  // namespace Tonvale::UI
