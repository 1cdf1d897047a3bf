#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/settings/UserConfigBool.h"
#include "frame/settings/UserConfigFloat.h"
#include "frame/settings/UserConfigInt.h"
#include "frame/settings/UserConfigIntRepeat.h"
#include "frame/settings/UserConfigList.h"
#include "frame/settings/UserConfigString.h"

namespace Tonvale {

// The table of every user setting and every small piece of client state kept across runs, and the packed
// lists and per-account dictionaries kept inside its string entries. The entries are made in table order
// when the program starts. Main thread only.
class UserConfigs {
public:
    static UserConfig::UserConfigBool IsFirstSync;
    static UserConfig::UserConfigBool IsFirstLobby;
    static UserConfig::UserConfigBool IsFirstPlayGame;
    static UserConfig::UserConfigBool IsFirstPerformerLevel;
    static UserConfig::UserConfigBool IsFirstDarkMoon;
    static UserConfig::UserConfigInt IgnoreEventStartup;
    static UserConfig::UserConfigInt IgnoreTaskEventStartup;
    static UserConfig::UserConfigBool ZoveChapterSelectGuideFirst;
    static UserConfig::UserConfigBool ZovePartSelectGuideFirst;
    static UserConfig::UserConfigBool ZoveStageSelectGuideFirst;
    static UserConfig::UserConfigBool ReziAlbumGuideFirst;
    static UserConfig::UserConfigBool LoginAnimSkip;
    static UserConfig::UserConfigBool ClickStoreReview;
    static UserConfig::UserConfigInt IgnoreAndroidNotification;
    static UserConfig::UserConfigString NoticeShownList;
    static UserConfig::UserConfigBool VeziraDovovaAlarm;
    static UserConfig::UserConfigString AccountToken;
    static UserConfig::UserConfigString AccountTokenData;
    static UserConfig::UserConfigString UserPIDString;
    static UserConfig::UserConfigInt AccountPlatform;
    static UserConfig::UserConfigString AccountEmail;
    static UserConfig::UserConfigBool FirstPrologue2;
    static UserConfig::UserConfigBool FirstTutorial;
    static UserConfig::UserConfigBool PanelLazer;
    static UserConfig::UserConfigBool LaneLight;
    static UserConfig::UserConfigBool HitEffect;
    static UserConfig::UserConfigBool BackgroundEffect;
    static UserConfig::UserConfigBool PanelAstraline;
    static UserConfig::UserConfigBool IngameAction;
    static UserConfig::UserConfigBool PulseEffect;
    static UserConfig::UserConfigInt PanelBaseAlpah;
    static UserConfig::UserConfigBool TouchEffect;
    static UserConfig::UserConfigFloat Vibrate;
    static UserConfig::UserConfigFloat VibrateLong;
    static UserConfig::UserConfigFloat Sfx;
    static UserConfig::UserConfigFloat PlayBgm;
    static UserConfig::UserConfigFloat GameSound;
    static UserConfig::UserConfigFloat PlaySe;
    static UserConfig::UserConfigString CharmingKey;
    static UserConfig::UserConfigBool Vfx;
    static UserConfig::UserConfigBool ShowOffsetSign;
    static UserConfig::UserConfigBool SideTouch;
    static UserConfig::UserConfigBool ShowSpeedChangeMarker;
    static UserConfig::UserConfigBool IsTouchPanel;
    static UserConfig::UserConfigInt PlayListOrderType;
    static UserConfig::UserConfigBool PlayListOrderUpper;
    static UserConfig::UserConfigBool PlayListThumb;
    static UserConfig::UserConfigInt PlayListDifficultyMode;
    static UserConfig::UserConfigInt PlayListMainCategoryType;
    static UserConfig::UserConfigString PlayListFilterKey;
    static UserConfig::UserConfigInt PlayListLastTrackID;
    static UserConfig::UserConfigBool PlayListFirstPlay;
    static UserConfig::UserConfigBool PlayListEventToggleOn;
    static UserConfig::UserConfigInt AstralBoostStep;
    static UserConfig::UserConfigInt DarkMoonAstralBoostStep;
    static UserConfig::UserConfigBool ADPlayListFirst;
    static UserConfig::UserConfigBool ADPlayListThumb;
    static UserConfig::UserConfigInt ADPlayListDifficultyMode;
    static UserConfig::UserConfigInt ADPlayListLastTrackID;
    static UserConfig::UserConfigInt DarkAreaDifficultyMode;
    static UserConfig::UserConfigString DarkAreaPackList;
    static UserConfig::UserConfigInt DarkAreaRankType;
    static UserConfig::UserConfigBool DarkMoonIsThumb;
    static UserConfig::UserConfigString FestivalUserStickerSlot1;
    static UserConfig::UserConfigString FestivalUserStickerSlot2;
    static UserConfig::UserConfigString FestivalUserStickerSlot3;
    static UserConfig::UserConfigString FestivalUserStickerSlot4;
    static UserConfig::UserConfigInt FestivalStickerSlotIndex;
    static UserConfig::UserConfigInt UserStickerInfoIndex;
    static UserConfig::UserConfigFloat Sync;
    static UserConfig::UserConfigInt NoteSpeed;
    static UserConfig::UserConfigInt PanelEdge;
    static UserConfig::UserConfigInt PanelEdgeVertical;
    static UserConfig::UserConfigFloat PanelPcEdgeTouchPanel;
    static UserConfig::UserConfigInt VisualGradeLineDefualt;
    static UserConfig::UserConfigInt VisualGradeLineVertical;
    static UserConfig::UserConfigInt SystemGradeLine;
    static UserConfig::UserConfigString Language;
    static UserConfig::UserConfigBool AutoMode;
    static UserConfig::UserConfigBool ArcadeMode;
    static UserConfig::UserConfigBool AutoClearMode;
    static UserConfig::UserConfigInt RestrictionMode;
    static UserConfig::UserConfigInt GameMode;
    static UserConfig::UserConfigBool PlayListLunaticMode;
    static UserConfig::UserConfigBool StickerFilterPossessed;
    static UserConfig::UserConfigBool StickerFilterNotPossessed;
    static UserConfig::UserConfigBool StickerFilterOriginOfStarts;
    static UserConfig::UserConfigBool StickerFilterGuardians;
    static UserConfig::UserConfigBool StickerFilterLiveStars;
    static UserConfig::UserConfigBool StickerFilterAnotherWorld;
    static UserConfig::UserConfigBool StickerFilterETC;
    static UserConfig::UserConfigInt AlbumListTargetID;
    static UserConfig::UserConfigBool AlbumLunaticMode;
    static UserConfig::UserConfigBool AlbumShowChallengeMode;
    static UserConfig::UserConfigBool AlbumShowThumbMode;
    static UserConfig::UserConfigBool AlbumShowMultiFingerMode;
    static UserConfig::UserConfigInt AlbumSortOrderType;
    static UserConfig::UserConfigBool AlbumSortOrderUpper;
    static UserConfig::UserConfigString AlbumUnlockList;
    static UserConfig::UserConfigString AlbumRetryVersusRezi;
    static UserConfig::UserConfigInt UserPlaySkinPresetIndex;
    static UserConfig::UserConfigBool TutorialHome;
    static UserConfig::UserConfigBool TutorialPanel;
    static UserConfig::UserConfigBool TutorialGlobalPanelSetting;
    static UserConfig::UserConfigInt ZuzuLabLastTargetedPackId;
    static UserConfig::UserConfigInt ClearCount;
    static UserConfig::UserConfigInt FailCount;
    static UserConfig::UserConfigString ZoveBookMark;
    static UserConfig::UserConfigString ZoveStoryView;
    static UserConfig::UserConfigString ConstellationStory;
    static UserConfig::UserConfigString ConstellationConnection;
    static UserConfig::UserConfigInt TargetFrameRate;
    static UserConfig::UserConfigString SettingKeyboard;
    static UserConfig::UserConfigInt VSync;
    static UserConfig::UserConfigInt AntiAliasing;
    static UserConfig::UserConfigBool Fullscreen;
    static UserConfig::UserConfigBool AnisotropicFiltering;
    static UserConfig::UserConfigBool PanelVertical;
    static UserConfig::UserConfigFloat PanelPositionX;
    static UserConfig::UserConfigBool SaveResultToCSV;
    static UserConfig::UserConfigString LabProductShown;
    static UserConfig::UserConfigString AlbumShown;
    static UserConfig::UserConfigString ShopProductShown;
    static UserConfig::UserConfigInt EnergyShopTime;
    static UserConfig::UserConfigString AllPlayerCoopPointGatheringEventKey;
    static UserConfig::UserConfigString TeamCompetitionDay;
    static UserConfig::UserConfigString TeamCompetitionResult;
    static UserConfig::UserConfigBool LoginFirst;
    static UserConfig::UserConfigString PlayListFavoriteList;
    static UserConfig::UserConfigString StickerKey;
    static UserConfig::UserConfigString StickerRotation;
    static UserConfig::UserConfigString StickerScale;
    static UserConfig::UserConfigString StickerReversal;
    static UserConfig::UserConfigString StickerPositionX;
    static UserConfig::UserConfigString StickerPositionY;
    static UserConfig::UserConfigString StickerAlpha;
    static UserConfig::UserConfigString StickerLayer;
    static UserConfig::UserConfigString UserStickerInfo;
    static UserConfig::UserConfigInt LastPack;
    static UserConfig::UserConfigInt LastPlay;
    static UserConfig::UserConfigInt ArchiveLastPlay;
    static UserConfig::UserConfigInt DarkMoonThumbAlarm;
    static UserConfig::UserConfigInt DarkMoonMultiAlarm;

    // The decoded list of a list entry; empty when the entry holds nothing, and also (with a log line)
    // when its text is not a list.
    static std::optional<std::vector<std::string>> LoadList(const UserConfig::UserConfigString& entry);
    static bool CheckList(const UserConfig::UserConfigString& entry, std::string_view key);
    // Appends value, also when the list holds it already.
    static void SaveList(UserConfig::UserConfigString& entry, const std::string& value);
    static void InitList(UserConfig::UserConfigString& entry);

    // Puts keyToken -> jsonText into the entry's dictionary, keeping the other keys' pairs.
    static void SaveData(UserConfig::UserConfigString& entry, const std::string& keyToken, const std::string& jsonText);
    static bool CheckData(const UserConfig::UserConfigString& entry, std::string_view key);
    // The JSON text under key; empty when the dictionary lacks it.
    static std::optional<std::string> GetData(const UserConfig::UserConfigString& entry, std::string_view key);

    // "jp", "ko", "zh-chs", "zh-cht" or "en" for the device's system language.
    static std::string GetLanguageCode();

    // Whole hours since 1970-01-01 00:00 on the local clock, minus the hour stamp in entry.
    static int64_t GetIgnoreTimeHours(const UserConfig::UserConfigInt& entry);
    static bool IsShowEventStartup(const UserConfig::UserConfigInt& entry) { return GetIgnoreTimeHours(entry) > 24; }
    static bool IsShowAndroidPermissionNotification(const UserConfig::UserConfigInt& entry) {
        return GetIgnoreTimeHours(entry) > 168;
    }
    static void SetIgnoreEventTimeToNow(UserConfig::UserConfigInt& entry);

    // The account token. A plain legacy token is moved into the enciphered record at once and its key deleted;
    // a record that does not decipher reads as no token, with a log line. Both keys are kept safe beside the
    // preference store, so no damage to its file loses the token.
    static std::string GetUserToken();
    static void SaveUserToken(const std::string& token);
    static void RemoveUserToken();
    // Puts the hit sound back to "sfx.default" when the signed-in player no longer holds the chosen one.
    static void RefreshLoginUserConfigs();
    // Util's statics are constant-initialised, so nothing is left to prepare.
    static void DefaultSettingUserConfigs() {}

    // Drops every observer of the table and takes the language default again from the system language.
    static void Reset();
};

}  // namespace Tonvale
