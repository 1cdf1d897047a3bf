#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"
#include "models/course/DarkAreaBestScores.h"
#include "models/items/Item.h"
#include "models/items/ProfileItemType.h"

namespace engine {
class Component;
class GameObject;
class RectTransform;
class Sprite;
}  // namespace engine

namespace Tonvale::Models {
class UserPublicProfile;
}

namespace VodiVoza {
class WebRequest;
}

class AnimationController;

namespace Tonvale::UI {

class CImage;
class CRichText;
class ControlBackgroundGenerator;
class ControlCharacterBase;
class ControlCopyUID;
class ControlFlashImage;
class ControlProfileCharacterItem2;
class ControlProfileConstellItem;
class ControlProfileItem;
class ControlUserProfileUI;
class PopupUserProfile2;

struct PopupUserProfile2Args : VodiVoza::IPopupArgs<PopupUserProfile2> {
    PopupUserProfile2Args() = default;
    PopupUserProfile2Args(int64_t userID, engine::Ref<ControlCharacterBase> character, engine::Ref<ControlBackgroundGenerator> background,
                          std::function<void()> actionOpen, std::function<void()> actionRefresh)
        : UserID(userID),
          Character(std::move(character)),
          Background(std::move(background)),
          ActionOpen(std::move(actionOpen)),
          ActionRefresh(std::move(actionRefresh)) {}
    // The signed-in player's id; the popup loads the signed-in player's profile whatever it holds.
    int64_t UserID = 0;
    // The character the home scene shows, and its background generator: the popup shows copies.
    engine::Ref<ControlCharacterBase> Character;
    engine::Ref<ControlBackgroundGenerator> Background;
    // Called once, when the entry animation starts.
    std::function<void()> ActionOpen;
    // Called after every applied item, and when closing starts.
    std::function<void()> ActionRefresh;
};

// The player's own profile editor: the profile card over copies of the home scene's character and
// background, and six tabs (home, character, background, icon, border, title) whose entries are the
// profile item selectors.
class PopupUserProfile2 : public Popup, public VodiVoza::IPopupSetupAsync<PopupUserProfile2> {
public:
    static constexpr std::string_view TypeName = "PopupUserProfile2";

    enum class AnimationTabType : int32_t {
        CTR_USERPROFILE_TAB_HOME = 0,
        CTR_USERPROFILE_TAB_CHARACTER = 1,
        CTR_USERPROFILE_TAB_BACKGROUND = 2,
        CTR_USERPROFILE_TAB_ICON = 3,
        CTR_USERPROFILE_TAB_BORDER = 4,
        CTR_USERPROFILE_TAB_TITLE = 5,
    };
    enum class AnimationUiType : int32_t { CTR_USERPROFILE_TAB = 0, CTR_BACKBUTTON_TOPRIGHT = 1 };
    enum class AnimationAlone : int32_t { CTR_USERPROFILE_PROFILE = 0, CTR_USERPROFILE_PREVENTFADE = 1 };
    enum class CharacterPivotType : int32_t { MIDDLE = 0, LEFT = 1, HIDE = 2 };
    static constexpr size_t TabCount = 6;
    // The clip names, which are the members' names.
    static std::string_view ClipName(AnimationTabType type);
    static std::string_view ClipName(AnimationUiType type);
    static std::string_view ClipName(AnimationAlone type);

    static constexpr float CharacterAnimDelay = 0.3f;
    static constexpr std::string_view ElementCharacterPath = "profile.{0}.element_path";
    static constexpr float MinNickNameWidth = 150.0f;
    static constexpr float AddNickNameWidth = 50.0f;
    // Seconds between the frame controls' entry clips.
    static constexpr float WaitAnimDelay = 0.05f;

    // An item of a tab's list and whether the player owns it.
    struct ListEntry {
        Models::Item Item;
        bool Available = false;
    };

    std::string PopupTitle() const override { return "user_profile"; }
    // The back key: the animated close, unless a task or the change-mode panel holds the blocker.
    void ClosePopup() override;
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupUserProfile2>> popupArgs) override;

    engine::Task<void> ClickButtonBack();
    engine::Task<void> ClickButtonTab(AnimationTabType tabType);
    engine::Task<void> OpenTab();
    engine::Task<void> SetTab(std::function<void()> onFinish);
    // Withdraws an unapplied preview of the tab being left; its selection stays.
    engine::Task<void> BackTab(AnimationTabType type);
    engine::Task<void> SetTabUIAnimation(AnimationTabType tabType, float speed, std::function<void()> onFinish);
    engine::Task<void> AnimationUiPlay(AnimationUiType type, float speed, std::function<void()> action);
    engine::Task<void> AnimationCharacterPlay(CharacterPivotType pivot);
    void SetPreventTouch(bool onOff);

    engine::Task<void> ClickButtonPreviewCharacter();
    engine::Task<void> ClickButtonClosePreview();
    engine::Task<void> ClickButtonPreviewBackground();
    engine::Task<void> ClickButtonClosePreviewBackground();

    // Counts `text` down to `endTime` (UTC) once a frame; only one countdown runs at a time.
    void SetReaminTime(engine::Ref<CRichText> text, engine::DateTime endTime);
    void UpdateRemainTime();

    engine::Task<void> LoadAssetSprite(std::string key, std::function<void(std::shared_ptr<engine::Sprite>)> onFinished);
    engine::Task<void> LoadProfileIcon(std::string itemKey);
    engine::Task<void> LoadProfileBorder(std::string itemKey);
    engine::Task<void> LoadProfileTitle(std::string itemKey);
    engine::Task<void> FlashImageIcon();
    engine::Task<void> FlashImageBorder();
    engine::Task<void> FlashImageTitle();
    void CharacterLoadAnim();
    // Takes `view` as the character shown, in place of the one before.
    void ReplaceCharacter(engine::Ref<engine::Component> view, const std::string& key, bool decoration);

    // The tab loaders, started by SetTab.
    engine::Task<void> LoadHome();
    engine::Task<void> LoadCharacter();
    engine::Task<void> LoadBackground();
    engine::Task<void> LoadIcon();
    engine::Task<void> LoadBorder();
    engine::Task<void> LoadTitle();

    // The decoration tabs: a tap selects and previews, the detail shows the selection, the apply
    // button applies it or leads to where a locked item is obtained.
    engine::Task<void> ClickButtonBackgroundItem(engine::Ref<ControlProfileItem> entry);
    engine::Task<void> ClickButtonIconItem(engine::Ref<ControlProfileItem> entry);
    engine::Task<void> ClickButtonBorderItem(engine::Ref<ControlProfileItem> entry);
    engine::Task<void> ClickButtonTitleItem(engine::Ref<ControlProfileItem> entry);
    void SetBackgroundUI();
    void SetUIIcon();
    void SetUIBorder();
    void SetTitleUI();
    engine::Task<void> ClickButtonBackgroundApply();
    engine::Task<void> ClickButtonIconApply();
    engine::Task<void> ClickButtonBorderApply();
    engine::Task<void> ClickButtonTitleApply();
    // Labels and colours an apply button for the entry: in use, owned, obtainable or not.
    void SetApplyButton(engine::Ref<ControlProfileItem> profileItem, engine::Ref<CImage> imageButton, engine::Ref<CRichText> textApply);
    // Asks to go where the entry's item is obtained; the entry reads its ownership again afterwards.
    engine::Task<void> ClickItemApplySystem(engine::Ref<ControlProfileItem> profileItem, engine::Ref<CImage> imageButtonApply,
                                            engine::Ref<CRichText> textApply);

    // The character tab.
    engine::Task<void> ClickButtonCharacterItem(engine::Ref<ControlProfileCharacterItem2> entry);
    void SetCharacterUI();
    engine::Task<void> ClickButtonCharacterApply();
    engine::Task<void> ClickButtonDressRoom();

    // The home tab.
    void SetPlayInfo();
    engine::Task<void> ClickButtonHomePlayInfo(bool sound);
    engine::Task<void> ClickButtonReverseInfo();
    void ClickButtonShowChangeMode();
    void ClickButtonCloseChangeMode();
    engine::Task<void> ClickButtonThumbApply();
    engine::Task<void> ClickButtonMultiApply();
    engine::Task<void> ClickButtonChangeNickName();
    // Places the nickname button after the nickname once the frame's layout is done.
    engine::Task<void> SetChangeNickNameButtonUI();

    engine::Ref<ControlUserProfileUI> UI;
    engine::Ref<engine::RectTransform> RectBackground;
    engine::Ref<engine::RectTransform> RectCharacter;
    engine::Ref<CImage> ImagePreventTouch;
    // The character view shown and the popup's background.
    engine::Ref<engine::Component> Character;
    engine::Ref<ControlBackgroundGenerator> Background;
    std::array<engine::Ref<::AnimationController>, 2> AnimationUI;
    std::array<engine::Ref<::AnimationController>, 2> AnimationAloneUI;
    std::vector<engine::Ref<engine::RectTransform>> RectCharacterPivotList;
    std::array<engine::Ref<::AnimationController>, TabCount> AnimationTabUI;
    AnimationTabType CurrentTabType = AnimationTabType::CTR_USERPROFILE_TAB_HOME;
    std::function<void()> ActionRefresh;
    engine::Ref<UI::ControlCopyUID> ControlCopyUID;
    std::shared_ptr<Models::UserPublicProfile> UserPublicProfile;
    Models::DarkAreaBestScores DarkAreaBestScores;

    // The entry templates and the entries made from them, once a popup.
    engine::Ref<ControlProfileConstellItem> StellarItemTemplate;
    engine::Ref<ControlProfileItem> CharacterItemTemplate;
    engine::Ref<ControlProfileItem> BackgroundItemTemplate;
    engine::Ref<ControlProfileItem> IconItemTemplate;
    engine::Ref<ControlProfileItem> BorderItemTemplate;
    engine::Ref<ControlProfileItem> TitleItemTemplate;
    std::vector<engine::Ref<ControlProfileConstellItem>> CTR_StellarItemList;
    std::vector<engine::Ref<ControlProfileItem>> CTR_CharacterItemList;
    std::vector<engine::Ref<ControlProfileItem>> CTR_BackgroundItemList;
    std::vector<engine::Ref<ControlProfileItem>> CTR_IconItemList;
    std::vector<engine::Ref<ControlProfileItem>> CTR_BorderItemList;
    std::vector<engine::Ref<ControlProfileItem>> CTR_TitileItemList;
    engine::Ref<ControlProfileCharacterItem2> SelectedCharacterItem;
    engine::Ref<ControlProfileItem> SelectedBackgroundItem;
    engine::Ref<ControlProfileItem> SelectedIconItem;
    engine::Ref<ControlProfileItem> SelectedBorderItem;
    engine::Ref<ControlProfileItem> SelectedTitleItem;
    std::string UserCharacterSkinKey;
    std::string UserBackgroundKey;
    std::string UserIconKey;
    std::string UserBorderKey;
    std::string UserTitleKey;
    engine::Ref<ControlFlashImage> ControlFlashImageIcon;
    engine::Ref<ControlFlashImage> ControlFlashImageBorder;
    engine::Ref<ControlFlashImage> ControlFlashImageTitle;

    bool isShowRemainTime = false;
    engine::Ref<CRichText> remainTimeText;
    double remainTime = 0.0;
    std::string remainTimeFormat;
    int32_t PreventCount = 0;

protected:
    // Makes the entry lists' owner ready, binds the buttons and hides the preview's close buttons.
    void Awake() override;
    void Update() override;

private:
    using EntryList = std::vector<engine::Ref<ControlProfileItem>>;
    struct DecorationTab;
    DecorationTab Decoration(AnimationTabType tab);
    // Fills `list` from `entryTemplate` with one entry an item (reusing the entries made before, hiding
    // the rest), hands each entry with its item to `placed`, and waits until every entry has reported.
    engine::Task<void> FillItemList(EntryList* list, engine::Ref<ControlProfileItem> entryTemplate, std::vector<ListEntry> items,
                                    std::function<void(const engine::Ref<ControlProfileItem>&, const Models::Item&)> placed);
    engine::Task<void> LoadDecoration(AnimationTabType tab);
    engine::Task<void> ClickButtonDecorationItem(AnimationTabType tab, engine::Ref<ControlProfileItem> entry);
    void SetDecorationUI(AnimationTabType tab);
    engine::Task<void> ClickButtonDecorationApply(AnimationTabType tab);
    // Sends the apply of `key` with its analytics event; true when the server took it.
    engine::Task<bool> SendProfileItem(Models::ProfileItemType type, std::string category, std::string key);
    engine::Task<void> ApplyPublicMode(bool isThumb);
    engine::Task<void> Preview(AnimationTabType tab, float speed, engine::Ref<engine::GameObject> closeButton, bool showAtEnd);
    engine::Task<void> LoadCharacterView(std::string key, bool decoration);
    // Sends the request; a failure shows the server's message and is waited out. True on success.
    static engine::Task<bool> SendOrAlert(std::shared_ptr<VodiVoza::WebRequest> request);
    void BindButtons();
};

}  // namespace Tonvale::UI
