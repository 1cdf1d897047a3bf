#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/TimeSpan.h"
#include "engine/core/Task.h"
#include "engine/render/Color.h"
#include "engine/render/Vector.h"

namespace engine {
class LayoutGroup;
class ScrollRect;
class Sprite;
class Text;
}  // namespace engine

namespace Tonvale::Models {
class Item;
class ItemAmount;
class LabMission;
class RewardItem;
class UpdatedUserItem;
enum class DifficultyMode : int32_t;
enum class LabMissionStoryCategory : int32_t;
}  // namespace Tonvale::Models

namespace Tonvale {

enum class Guide : int32_t;

// Small rules that many screens share: the canvas size chosen at start-up, note-speed limits, score and
// accuracy formulas, text clean-up, number and date texts, colours and a few questions about the user.
// Nothing here keeps state beyond the resolution values that the screen set-up writes.
class Util {
public:
    // ---- Colours and rich-text tags ----

    static constexpr engine::Color ColorTransparentWhite{1.0f, 1.0f, 1.0f, 0.0f};
    static constexpr engine::Color ColorZero{0.0f, 0.0f, 0.0f, 0.0f};
    static constexpr engine::Color ColorNotEnough{249.0f / 255.0f, 132.0f / 255.0f, 121.0f / 255.0f, 1.0f};
    static constexpr engine::Color ColorEnough{132.0f / 255.0f, 204.0f / 255.0f, 201.0f / 255.0f, 1.0f};
    static constexpr std::string_view ColorNotEnoughHexString = "#F98479";
    static constexpr std::string_view ColorEnoughHexString = "#84CCC9";
    static constexpr std::string_view RichTextColorStart = "<color=#";
    static constexpr std::string_view RichTextColorEnd = "</color>";
    // A colour tag with six hexadecimal digits: "<color=#RRGGBB>".
    static constexpr int32_t RichTextColorLenght = 15;

    // ---- Screen ----

    // The screen size in pixels at start-up, and the canvas size in UI units the screens lay out in.
    static inline float originalWidth = 0.0f;
    static inline float originalHeight = 0.0f;
    static inline float convertedWidth = 0.0f;
    static inline float convertedHeight = 0.0f;

    // The reference canvas: phones and tablets, and PC builds.
    static constexpr int32_t MobileDefaultWidth = 1280;
    static constexpr int32_t MobileDefaultHeight = 720;
    static constexpr int32_t PcDefaultWidth = 1920;
    static constexpr int32_t PcDefaultHeight = 1080;
    static constexpr float DefalutRatio = 1.77f;
    // A PC build; nothing sets it in this client.
    static inline bool isPC = false;
    static int32_t DefaultWidth() { return isPC ? PcDefaultWidth : MobileDefaultWidth; }
    static int32_t DefaultHeight() { return isPC ? PcDefaultHeight : MobileDefaultHeight; }

    // ---- Note speed limits (the speed × 1000) ----

    static constexpr int32_t MinSpeed = 500;
    static constexpr int32_t MaxSpeed = 10000;
    static constexpr int32_t SpeedInterval = 100;
    static constexpr int32_t FestivalMinSpeed = 100;
    static int32_t minSpeed() { return MinSpeed; }
    static int32_t maxSpeed() { return MaxSpeed; }
    static int32_t speedInterval() { return SpeedInterval; }
    static int32_t festivalSpeed() { return FestivalMinSpeed; }
    // The play field's tilt in degrees.
    static constexpr float PanelAngle = -50.0f;

    // ---- Build switches: all off in the store build ----
    // The game sets them from its build options as it starts (app/BuildSwitches.cpp); tests set them per
    // test, and the test reset turns them off again.

    static inline bool isTestServer = false;
    static inline bool isFestival = false;
    static inline bool isStagingOrQA = false;
    static bool IsTestServer() { return isTestServer; }
    static bool IsFestival() { return isFestival; }
    static bool IsStagingOrQA() { return isStagingOrQA; }
    static bool IsPC() { return isPC; }

    // ---- Screen and layout ----

    // Makes sure the values above are initialised; the start-up scene calls it before SetScreen.
    static void SetSystemValue();
    // Chooses the resolution and the canvas size: wide screens keep a height of 720 units, narrow ones
    // (ratio 1.77 and below) a width of 1280 and a taller canvas.
    static void SetScreen();
    static void SetPcBuildResolution();
    // Centres content shorter than the canvas with equal padding on both sides; longer content gets
    // `defaultPadding`.
    static void SetLayoutScrollCenter(engine::LayoutGroup& layout, float contentSize, int32_t defaultPadding,
                                      bool isVertical);
    // The vertical normalised position that shows item `itemIndex` at the top; 1 for the first item.
    static float GetScrollVerticalPosition(const engine::ScrollRect& scroll, int32_t itemIndex, float itemHeight);
    // Shortens `text` from its end until it and "..." fit the field's width, and sets it on the field.
    static void ClampString(std::string text, engine::Text& field);
    // Cuts the field's text in proportion when it is wider than `maxWidth`, and appends "...".
    static void TextOverSize(engine::Text& field, float maxWidth);
    static engine::Vector2 GetDistanceEventPosition(engine::Vector2 current, engine::Vector2 start) {
        return current - start;
    }

    // ---- Note speed and play values ----

    // The "NoteSpeed" setting, slowed by the tilt's cosine when the field stands vertical.
    static float GetNoteSpeed();
    // Class of a change of scroll speed (× 1000): 0 none; 1, 2, 3 up by at most 100, at most 200, more;
    // 4, 5, 6 down by the same steps.
    static int32_t GetSpeedChangeGradeSection(int32_t d) {
        if (d == 0) return 0;
        if (d > 0) return d <= 100 ? 1 : d <= 200 ? 2 : 3;
        return d >= -100 ? 4 : d >= -200 ? 5 : 6;
    }
    // The count score of the play-end bodies (Models::PlayResultValues::CountScore).
    static int32_t GetScore(int32_t perfect, int32_t great, int32_t good);
    // Accuracy in percent with two decimals, floored; 0 without notes.
    static float GetRate(int32_t perfect, int32_t great, int32_t good, float perfectMultiply, float greatMultiply,
                         float goodMultiply, int32_t totalCount);
    // The multi-finger difficulty modes.
    static bool IsMultiFinger(Models::DifficultyMode mode);
    // Odd numbers of either sign.
    static bool IsOdd(int32_t n) { return n % 2 != 0; }
    static bool IsOdd(int64_t n) { return n % 2 != 0; }

    // ---- Texts ----

    static std::string GetItemString(std::string_view key);
    // Each backslash-n pair becomes a line break.
    static std::string GetDescriptionReplace(std::string_view text);
    // Every tag removed.
    static std::string RemoveRichText(std::string_view text);
    static std::string RemoveRichTextColor(std::string_view text);
    static std::string RemoveColorFromText(std::string_view text);
    // "[USERNICKNAME]" becomes the user's nickname, or the performer word for a guest.
    static std::string SetUserNickname(std::string_view text);
    static bool StringEqualsOrdinalIgnoreCase(std::string_view a, std::string_view b);
    // Only ASCII letters and digits (the empty text too).
    static bool CheckIsEnglishNumber(std::string_view text);
    static std::string ListToString(std::span<const std::string> list);
    // Split at every "," with empty pieces kept.
    static std::vector<std::string> StringToList(std::string_view text);
    // The number, in English with its ordinal suffix (1st, 11th, 21st, 112th); no suffix for 0 and below.
    static std::string GetLanguageSymbol(int32_t n);
    // Typing speed of dialogue text in the current language.
    static int32_t GetLanguageTextSpeed();
    // Position of a language code in the language drop-down; English for an unknown code.
    static int32_t GetNumberFromCode(std::string_view code);
    // Digits grouped by three with commas; "0" for 0.
    static std::string FormatNumberWithComma(int64_t n);
    // "MM.dd HH:mm" in UTC+9, with "(UTC+9)" when `gmt`.
    static std::string GetDateTimeString(engine::DateTime time, bool gmt);
    // The localised remaining-time template as a format string of days, hours, minutes and seconds.
    static std::string GetRemainTimeFormat(bool isShowText);
    static engine::TimeSpan GetUtcNowUnixTime();
    // Unknown texts count as a simulation.
    static Models::LabMissionStoryCategory StoryCategoryStringToEnum(std::string_view text);

    // ---- Colours and sprites ----

    // Opaque white when the text is no colour.
    static engine::Color ColorFromHex(std::string_view text);
    // The label colour of the user's pack of that item key (ignoring case), or opaque white.
    static engine::Color GetPackLabelColor(std::string_view packItemKey);
    static engine::Color GetPackLabelColor(int64_t PackID);
    static std::shared_ptr<engine::Sprite> SpriteTransparent();
    // The item's built-in icon, or the transparent sprite with an error line.
    static std::shared_ptr<engine::Sprite> GetSpriteItemIcon(std::string_view key);

    // ---- Game data of the current user ----

    static int32_t GetClearedDailyMissionCount();
    static int32_t GetClearedWeeklyMissionCount();
    static bool CheckAllDailyMissionCleared() { return GetClearedDailyMissionCount() > 2; }
    static bool CheckAllWeeklyMissionCleared() { return GetClearedWeeklyMissionCount() > 2; }
    // The root character of the profile's skin; empty when the catalogue has no such item.
    static std::string GetRootCharacterKey();
    // A reward line per changed holding whose item is in the catalogue, in order.
    static std::vector<Models::RewardItem> ChangeUpdatedUserItemListToRewardItemList(
        std::span<const Models::UpdatedUserItem> updated);
    // Whether a changed holding is worth presenting: never charts, fragments or performer experience;
    // money-like items only while some remain.
    static bool IsCanShowUpadtedItem(const Models::Item& item, const Models::ItemAmount& amount);
    // Level from ascending cumulative thresholds: a total on a threshold has passed it. An empty table
    // gives level 0 and the whole total as lastExp.
    static void GetCumulativeLevel(std::span<const int64_t> cumulative, int64_t totalExp, int32_t& level,
                                   int32_t& listIndex, int64_t& lastExp, bool& isMax);

    // ---- Popups and actions ----
    // Popups open with the blinder on and the bar's flags left to them (DO_NOT_OVERRIDE), without waiting.

    // The first-time guide of the story-mode selection screens and the album, once: the first call turns
    // its setting off. Other guides: nothing.
    static void CheckAndShowGuide(Guide guide);
    // The guide of the story-mode selection screens and the play-option tooltips, every time.
    static void ShowGuide(Guide guide);
    // The story of a research-lab mission by its story kind, with the music it needs; ends when the
    // story popup has closed. A mission whose pack the user does not have shows nothing.
    static engine::Task<void> ShowStoryPopup(Models::LabMission labMission);
    // The sign-in popup.
    static void Login();
    // Opens the app's page in the store.
    static void OpenStoreURL();

    static void Reset() {
        originalWidth = originalHeight = convertedWidth = convertedHeight = 0.0f;
        isPC = false;
        isTestServer = isFestival = isStagingOrQA = false;
    }
};

}  // namespace Tonvale
