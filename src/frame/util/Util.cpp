/*
 * Shared helpers for screen size, texts, colours, play values and lookups in the current user's
 * data. SetScreen and SetPcBuildResolution record the converted canvas size that
 * SetLayoutScrollCenter later reads. The data lookups fetch the user from Global on each call and
 * fall back to zero, white or an empty result when there is none. Guides and popups are handed on
 * to Routes.
 */
#include "frame/util/Util.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/base/Content.h"
#include "engine/base/Format.h"
#include "engine/base/MathUtil.h"
#include "engine/base/Strings.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "frame/localisation/L.h"
#include "frame/popups/Guide.h"
#include "frame/popups/PopupManager.h"
#include "frame/routes/Routes.h"
#include "frame/scenes/SceneManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/ClientActionHelper.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "models/account/UserProfile.h"
#include "models/catalogue/DifficultyMode.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/Track.h"
#include "models/items/Item.h"
#include "models/items/ItemAmount.h"
#include "models/items/ItemCategoryType.h"
#include "models/items/RewardItem.h"
#include "models/items/UpdatedUserItem.h"
#include "models/lab/LabMission.h"
#include "models/lab/LabMissionStoryCategory.h"
#include "models/missions/UserMission.h"
#include "models/play/PlayResultValues.h"
#include "net/User.h"
#include "platform/Regex.h"

namespace Tonvale {

namespace {

// The patterns are constant, so a failure to compile them is a programming error caught by the tests.
const platform::Regex& RichTextTag() {
    // Compiled once, on the first call. It matches from a < to the nearest >, so "<b>Hi</b>"
    // becomes "Hi".
    static const platform::Regex regex = platform::Regex::Create("<[^>]*>").Value();
    return regex;
}

const platform::Regex& ColorTag() {
    // Needs a # and at least one word character, so a tag with a colour name such as <color=red>
    // is not matched.
    static const platform::Regex regex = platform::Regex::Create(R"(<color=#\w+>)").Value();
    return regex;
}

// Byte length of the first `count` characters from `pos` (fewer when the text ends first).
size_t CharactersLength(std::string_view text, size_t pos, int32_t count) {
    size_t end = pos;
    for (int32_t i = 0; i < count && end < text.size(); ++i) end += engine::strings::Utf8SequenceLength(text, end);
    // A sequence cut off at the end of the text may claim more bytes than are left, so the end is
    // held to the text's size.
    return std::min(end, text.size()) - pos;
}

// The text without its last character.
std::string WithoutLastCharacter(std::string_view text) {
    // Ends up as the start of the final character, so a character of several bytes is removed
    // whole. An empty text stays empty.
    size_t last = 0;
    for (size_t pos = 0; pos < text.size(); pos += engine::strings::Utf8SequenceLength(text, pos)) last = pos;
    return std::string(text.substr(0, last));
}

template <class Predicate>
int32_t CountMissions(Predicate matches) {
    const auto user = Global::User();
    // The mission list can be missing even with a user signed in; both cases count as no missions.
    if (!user || !user->UserMissions()) return 0;
    const auto& missions = *user->UserMissions();
    return static_cast<int32_t>(std::count_if(missions.begin(), missions.end(), matches));
}

int32_t ClearedMissionCount(Models::MissionType type) {
    return CountMissions([type](const Models::UserMission& mission) {
        return mission.MissionType == type && mission.MissionState == Models::RewardState::COMPLETED;
    });
}

template <class Predicate>
engine::Color PackLabelColor(Predicate matches) {
    // This shared pointer keeps the user, and so the pack found in it, alive until the colour is
    // read.
    const auto user = Global::User();
    const Models::Pack* pack = user ? FirstOf(user->Packs, matches) : nullptr;
    return pack == nullptr ? engine::Color::White() : Util::ColorFromHex(pack->PackLabelColor);
}

// The setting that says a first-time guide is still to be shown; null for guides without one.
UserConfig::UserConfigBool* FirstTimeSetting(Guide guide) {
    switch (guide) {
        case Guide::ZOVE_CHAPTER_SELECT: return &UserConfigs::ZoveChapterSelectGuideFirst;
        case Guide::ZOVE_PART_SELECT: return &UserConfigs::ZovePartSelectGuideFirst;
        case Guide::ZOVE_STAGE_SELECT: return &UserConfigs::ZoveStageSelectGuideFirst;
        case Guide::REZI_ALBUM: return &UserConfigs::ReziAlbumGuideFirst;
        default: return nullptr;
    }
}

}  // namespace

// ---- Screen and layout ----

void Util::SetSystemValue() { UserConfigs::DefaultSettingUserConfigs(); }

// Fits the render size to the surface's shape: wide surfaces get a height of 720, the others a
// width of 1280, and the free side follows the aspect ratio. For example, 2400 by 1080 in the wide
// branch becomes 1600 by 720, and 2048 by 1536 in the other becomes 1280 by 960. The surface's own
// size is kept in originalWidth and originalHeight before it changes.
void Util::SetScreen() {
    engine::CanvasScaler* scaler = VodiVoza::UI::SceneManager::MainCanvasScaler();
    if (scaler != nullptr)
        scaler->referenceResolution = {static_cast<float>(DefaultWidth()), static_cast<float>(DefaultHeight())};
    const float width = static_cast<float>(engine::Screen::Width());
    const float height = static_cast<float>(engine::Screen::Height());
    originalWidth = width;
    originalHeight = height;
    // Testing the height first keeps a surface without height out of the division.
    if (height > 0.0f && width / height > DefalutRatio) {
        VodiVoza::UI::SceneManager::isNaorw = false;
        const int32_t newWidth = engine::MathUtil::TruncateToInt32(720.0f / height * width);
        engine::Screen::SetResolution(newWidth, 720, engine::FullScreenMode::FullScreenWindow);
        convertedWidth = static_cast<float>(newWidth);
        convertedHeight = 720.0f;
    } else {
        VodiVoza::UI::SceneManager::isNaorw = true;
        // A surface without a width keeps the reference canvas rather than dividing by zero.
        const int32_t newHeight =
            width > 0.0f ? engine::MathUtil::TruncateToInt32(1280.0f / width * height) : MobileDefaultHeight;
        engine::Screen::SetResolution(1280, newHeight, engine::FullScreenMode::Windowed);
        convertedWidth = 1280.0f;
        convertedHeight = static_cast<float>(newHeight);
        // Replaces the default reference set above, so that the canvas takes the same shape as the
        // surface.
        if (scaler != nullptr) scaler->referenceResolution = {convertedWidth, convertedHeight};
    }
    engine::Screen::SetResolution(engine::Screen::Width(), engine::Screen::Height(),
                                  engine::FullScreenMode::ExclusiveFullScreen);
}

// Fixes the height at 1080 on PC and 720 elsewhere and scales the width to keep the aspect ratio:
// on PC, 2560 by 1440 becomes 1920 by 1080.
void Util::SetPcBuildResolution() {
    const int32_t target = isPC ? 1080 : 720;
    const float height = static_cast<float>(engine::Screen::Height());
    const float width = static_cast<float>(engine::Screen::Width());
    const int32_t newWidth = height > 0.0f ? engine::MathUtil::TruncateToInt32(static_cast<float>(target) / height * width)
                                           : DefaultWidth();
    // The player's setting counts only on PC; other platforms are always full screen.
    const bool fullScreen = !isPC || UserConfigs::Fullscreen.Value();
    engine::Screen::SetResolution(newWidth, target,
                                  fullScreen ? engine::FullScreenMode::FullScreenWindow : engine::FullScreenMode::Windowed);
    // The screen is read again because it may report another size than the one requested; the
    // converted width follows the shape it reports.
    const float shownHeight = static_cast<float>(engine::Screen::Height());
    const float shownWidth = static_cast<float>(engine::Screen::Width());
    convertedWidth = static_cast<float>(
        shownHeight > 0.0f ? engine::MathUtil::TruncateToInt32(static_cast<float>(target) / shownHeight * shownWidth)
                           : newWidth);
    convertedHeight = static_cast<float>(target);
}

// Centres content smaller than the canvas by giving both sides half of the free space: 1000 on a
// canvas of 1280 leaves 280, so 140 each. An odd remainder loses one unit to the integer division.
// Content that fills the canvas or exceeds it gets defaultPadding on both sides. The converted
// canvas size must be up to date before the call.
void Util::SetLayoutScrollCenter(engine::LayoutGroup& layout, float contentSize, int32_t defaultPadding,
                                 bool isVertical) {
    const float canvas = isVertical ? convertedHeight : convertedWidth;
    const int32_t padding =
        contentSize < canvas ? engine::MathUtil::TruncateToInt32(canvas - contentSize) / 2 : defaultPadding;
    if (isVertical) {
        layout.padding.top = static_cast<float>(padding);
        layout.padding.bottom = static_cast<float>(padding);
    } else {
        layout.padding.left = static_cast<float>(padding);
        layout.padding.right = static_cast<float>(padding);
    }
    // The padding fields are written directly, so the layout is marked for an update afterwards.
    layout.SetDirty();
}

// Gives the scroll position that brings an item to the top, where 1 is the top of the content and
// 0 the bottom. With content of 2000, a viewport of 1000 and items of 100, item 3 gives 1 - 300 /
// 1000 = 0.7. The result is not clamped: item 12 gives -0.2.
float Util::GetScrollVerticalPosition(const engine::ScrollRect& scroll, int32_t itemIndex, float itemHeight) {
    if (itemIndex == 0) return 1.0f;
    const engine::RectTransform* content = scroll.content.Get();
    // A scroll area without a viewport of its own is measured by its own rectangle.
    const engine::RectTransform* viewport = scroll.viewport ? scroll.viewport.Get() : engine::RectTransformOf(scroll.GetGameObject());
    if (content == nullptr || viewport == nullptr) return 1.0f;
    const float scrollable = content->Height() - viewport->Height();
    // Content that does not overflow cannot move from the top.
    if (scrollable <= 0.0f) return 1.0f;
    return 1.0f - static_cast<float>(itemIndex) * itemHeight / scrollable;
}

// Shortens the text one character at a time until it fits the field together with its dots. The
// text is measured with the dots from the first round on, so one that fits only without them is
// shortened too.
void Util::ClampString(std::string text, engine::Text& field) {
    const engine::RectTransform* rect = field.GetRectTransform();
    const float width = rect != nullptr ? rect->Width() : 0.0f;
    bool dropped = false;
    for (;;) {
        // The field measures the text it holds, so every attempt has to be written into it first.
        field.SetText(text + "...");
        // The test for an empty text ends the loop even when the dots alone are too wide.
        if (text.empty() || field.PreferredWidth() <= width) break;
        // Trimming keeps a space from standing before the dots when the cut falls between words.
        text = engine::strings::Trim(WithoutLastCharacter(text));
        dropped = true;
    }
    // A text that fitted at once is written back without the trial dots.
    field.SetText(dropped ? text + "..." : text);
}

// Cuts once by proportion instead of measuring again, as ClampString does: 40 units that are 500
// wide with a maximum of 250 keep 20. The dots are added on top of that estimate. Lengths count
// UTF-16 units, not bytes.
void Util::TextOverSize(engine::Text& field, float maxWidth) {
    const float width = field.PreferredWidth();
    if (!(maxWidth < width)) return;
    const std::string& text = field.GetText();
    const int32_t length = engine::strings::Utf16Length(text);
    const int32_t kept = engine::MathUtil::TruncateToInt32(static_cast<float>(length) * maxWidth / width);
    // The clamp turns a negative maximum into an empty text with dots.
    field.SetText(engine::strings::Utf16Substring(text, 0, std::clamp(kept, 0, length)) + "...");
}

// ---- Note speed and play values ----

float Util::GetNoteSpeed() {
    const float speed = static_cast<float>(UserConfigs::NoteSpeed.Value());
    if (!UserConfigs::PanelVertical.Value()) return speed;
    // The vertical panel slows the notes by a fixed 0.8 and by the cosine of its tilt, converted
    // from degrees to radians. At a tilt of 60 degrees, a speed of 10 would become 4.
    return speed * 0.8f * std::cos(std::abs(PanelAngle) * std::numbers::pi_v<float> / 180.0f);
}

// Gives the weighted share of the judgements in percent, cut to two decimals. Two perfects out of
// three with a weight of 1 give 66.66.
float Util::GetRate(int32_t perfect, int32_t great, int32_t good, float perfectMultiply, float greatMultiply,
                    float goodMultiply, int32_t totalCount) {
    if (totalCount == 0) return 0.0f;
    const double sum = static_cast<double>(perfectMultiply) * 100.0 * perfect +
                       static_cast<double>(greatMultiply) * 100.0 * great +
                       static_cast<double>(goodMultiply) * 100.0 * good;
    const float s = static_cast<float>(sum);
    // Rounds down, so a result just short of full marks does not show as 100: 29999 of 30000 gives
    // 99.99.
    return std::floor(s / static_cast<float>(totalCount) * 100.0f) / 100.0f;
}

bool Util::IsMultiFinger(Models::DifficultyMode mode) {
    using Models::DifficultyMode;
    // The last test compares enum numbers, so a mode numbered above ABYSS counts without being
    // named here.
    return mode == DifficultyMode::S_HARD || mode == DifficultyMode::S_HARDPLUS || mode == DifficultyMode::CHAOS ||
           static_cast<int32_t>(mode) > static_cast<int32_t>(DifficultyMode::ABYSS);
}

// ---- Texts ----

std::string Util::GetItemString(std::string_view key) { return L::Get(engine::Format("word.{0}", key)); }

// Turns the two characters backslash and n, as they stand in the text data, into a real line
// break.
std::string Util::GetDescriptionReplace(std::string_view text) { return engine::strings::Replace(text, "\\n", "\n"); }

std::string Util::RemoveRichText(std::string_view text) { return RichTextTag().Replace(text, ""); }

std::string Util::RemoveRichTextColor(std::string_view text) {
    std::string result = engine::strings::Replace(text, RichTextColorEnd, "");
    // Each opening tag is taken to be RichTextColorLenght characters long, without looking for its
    // >. RemoveColorFromText matches the tag's form instead and so allows colour codes of any
    // length.
    for (size_t at = result.find(RichTextColorStart); at != std::string::npos; at = result.find(RichTextColorStart))
        result.erase(at, CharactersLength(result, at, RichTextColorLenght));
    return result;
}

std::string Util::RemoveColorFromText(std::string_view text) {
    return engine::strings::Replace(ColorTag().Replace(text, ""), RichTextColorEnd, "");
}

std::string Util::SetUserNickname(std::string_view text) {
    const auto user = Global::User();
    // Guests, and callers before sign-in, get the localised general word instead of a name.
    const std::string nickname = !user || user->IsGuest ? L::Get("word.performer") : user->NickName;
    return engine::strings::Replace(text, "[USERNICKNAME]", nickname);
}

bool Util::StringEqualsOrdinalIgnoreCase(std::string_view a, std::string_view b) {
    return engine::strings::ToUpperInvariant(a) == engine::strings::ToUpperInvariant(b);
}

bool Util::CheckIsEnglishNumber(std::string_view text) {
    // Only ASCII letters and digits pass, with no spaces or accents. An empty text passes too, so
    // callers that need content must test for it.
    return std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}

// Entries must hold no comma, since StringToList splits at each one.
std::string Util::ListToString(std::span<const std::string> list) { return engine::strings::Join(",", list); }

std::vector<std::string> Util::StringToList(std::string_view text) { return engine::strings::Split(text, ','); }

std::string Util::GetLanguageSymbol(int32_t n) {
    std::string number = engine::ToString(n);
    // Only English has ordinal endings here; other languages, zero and negative numbers get the
    // bare number.
    if (n <= 0 || UserConfigs::Language.Value() != "en") return number;
    const int32_t lastTwo = n % 100;
    // 11, 12 and 13 take "th" in spite of their last digit, in every hundred: 112 gives 112th, but
    // 122 gives 122nd.
    if (lastTwo >= 11 && lastTwo <= 13) return number + "th";
    switch (n % 10) {
        case 1: return number + "st";
        case 2: return number + "nd";
        case 3: return number + "rd";
        default: return number + "th";
    }
}

int32_t Util::GetLanguageTextSpeed() {
    const std::string language = UserConfigs::Language.Value();
    if (language == "en") return 75;
    if (language == "jp") return 35;
    return 50;
}

int32_t Util::GetNumberFromCode(std::string_view code) {
    if (code == "ko") return 0;
    if (code == "en") return 1;
    if (code == "jp") return 2;
    if (code == "zh-chs") return 3;
    if (code == "zh-cht") return 4;
    // An unknown code counts as English. The comparison is exact, so upper-case codes end here as
    // well.
    return 1;
}

// The # places print no digit for zero, so 0 has its own text; 1234567 becomes 1,234,567.
std::string Util::FormatNumberWithComma(int64_t n) { return n == 0 ? "0" : engine::Format("{0:#,###}", n); }

// Expects a UTC time and always moves it nine hours ahead, so 20:30 shows as 05:30 of the next
// day. The flag only decides whether the zone is written behind it.
std::string Util::GetDateTimeString(engine::DateTime time, bool gmt) {
    const engine::DateTime korea = time.AddHours(9);
    return engine::Format("{0:D2}.{1:D2} {2:D2}:{3:D2}{4}", korea.Month(), korea.Day(), korea.Hour(), korea.Minute(),
                          gmt ? "(UTC+9)" : "");
}

std::string Util::GetRemainTimeFormat(bool isShowText) {
    // The placeholders are filled in with placeholders, so the result is still a pattern, which
    // the caller formats with four values.
    return L::Get(isShowText ? "global.remaintime_text" : "global.remaineventtime_nonetext", "{0}", "{1:D2}",
                  "{2:D2}", "{3:D2}");
}

engine::TimeSpan Util::GetUtcNowUnixTime() { return engine::Clock::UtcNow() - engine::DateTime::UnixEpoch; }

int32_t Util::GetScore(int32_t perfect, int32_t great, int32_t good) {
    return Models::PlayResultValues::CountScore(perfect, great, good);
}

Models::LabMissionStoryCategory Util::StoryCategoryStringToEnum(std::string_view text) {
    return Models::LabMissionStoryCategoryOf(text);
}

// ---- Colours and sprites ----

engine::Color Util::ColorFromHex(std::string_view text) {
    engine::Color color;
    // A text that does not parse as a colour gives white.
    return engine::Color::Parse(text, color) ? color : engine::Color::White();
}

engine::Color Util::GetPackLabelColor(std::string_view packItemKey) {
    return PackLabelColor([packItemKey](const Models::Pack& pack) {
        // The key is optional, so it is tested before it is read; packs without one never match.
        return pack.PackItemKey && StringEqualsOrdinalIgnoreCase(*pack.PackItemKey, packItemKey);
    });
}

engine::Color Util::GetPackLabelColor(int64_t PackID) {
    return PackLabelColor([PackID](const Models::Pack& pack) { return pack.PackID == PackID; });
}

std::shared_ptr<engine::Sprite> Util::SpriteTransparent() {
    return engine::Content::LoadResource<engine::Sprite>("sprite/transparent");
}

std::shared_ptr<engine::Sprite> Util::GetSpriteItemIcon(std::string_view key) {
    auto sprite = engine::Content::LoadResource<engine::Sprite>(engine::Format("sprite/itemicon/itemicon_{0}", key));
    if (sprite) return sprite;
    Log::Error("아이탬 아이콘이 없습니다 : {0}", key);
    // A missing icon is logged and drawn as nothing instead of stopping the screen.
    return SpriteTransparent();
}

// ---- Game data of the current user ----

int32_t Util::GetClearedDailyMissionCount() { return ClearedMissionCount(Models::MissionType::DAILY); }

int32_t Util::GetClearedWeeklyMissionCount() { return ClearedMissionCount(Models::MissionType::WEEKLY); }

// Goes from the skin key in the profile to the catalogue item with that key and returns the item's
// root character. The result is empty when the user, the profile or the item is missing.
std::string Util::GetRootCharacterKey() {
    const auto user = Global::User();
    if (!user || !user->Profile()) return {};
    const std::string& skin = user->Profile()->CharacterSkinKey;
    const Models::Item* item = FirstOf(user->Items, [&](const Models::Item& i) { return i.Key == skin; });
    return item == nullptr ? std::string() : item->RootCharacterKey;
}

std::vector<Models::RewardItem> Util::ChangeUpdatedUserItemListToRewardItemList(
    std::span<const Models::UpdatedUserItem> updated) {
    std::vector<Models::RewardItem> rewards;
    const auto user = Global::User();
    if (!user) return rewards;
    for (const Models::UpdatedUserItem& changed : updated) {
        const Models::Item* item =
            FirstOf(user->Items, [&](const Models::Item& i) { return i.ItemID == changed.UserItem.ItemID; });
        // A holding of an item the catalogue does not know has nothing to show.
        if (item != nullptr) rewards.emplace_back(item->Key, changed.ItemAmount.TotalAmount);
    }
    return rewards;
}

bool Util::IsCanShowUpadtedItem(const Models::Item& item, const Models::ItemAmount& amount) {
    if (item.Category == Models::ItemCategoryType::MAP) return false;
    if (item.Key == "fragment.hard" || item.Key == "fragment.soft" || item.Key == "performerexp") return false;
    // An item provided once shows whatever its amount; the others need an amount above zero.
    if (item.ProvideType == Models::ProvideType::ONCE) return true;
    return amount.TotalAmount > 0;
}

// Finds the level for an amount of experience in a list of running totals, which must be in
// ascending order. With 100, 300, 600 and a total of 350, two totals are passed: level and
// listIndex are 2, and lastExp is the 50 gained since 300.
void Util::GetCumulativeLevel(std::span<const int64_t> cumulative, int64_t totalExp, int32_t& level,
                              int32_t& listIndex, int64_t& lastExp, bool& isMax) {
    level = 0;
    listIndex = 0;
    lastExp = 0;
    isMax = false;
    const auto n = static_cast<int32_t>(cumulative.size());
    // An empty list has no last entry to compare with, so it returns level 0 here, before the
    // reads below.
    if (n == 0) {
        lastExp = totalExp;
        return;
    }
    if (totalExp >= cumulative[n - 1]) {
        isMax = true;
        // At the top, lastExp is the size of the last step and not the surplus: in the example a
        // total of 700 gives level 3, listIndex 2 and lastExp 300.
        lastExp = n == 1 ? cumulative[0] : cumulative[n - 1] - cumulative[n - 2];
        level = n;
        listIndex = n - 1;
        return;
    }
    // upper_bound counts a total that is reached exactly as passed: 300 gives level 2 with lastExp
    // 0. The top case has already returned, so the index stays inside the list.
    const auto passed = static_cast<int32_t>(
        std::upper_bound(cumulative.begin(), cumulative.end(), totalExp) - cumulative.begin());
    level = passed;
    listIndex = passed;
    lastExp = passed == 0 ? totalExp : totalExp - cumulative[passed - 1];
}

// ---- Popups and actions ----

void Util::CheckAndShowGuide(Guide guide) {
    UserConfig::UserConfigBool* first = FirstTimeSetting(guide);
    if (first == nullptr || !first->Value()) return;
    // Cleared before the guide opens, so a second call does not show it again.
    first->SetValue(false);
    Routes::ShowPagedGuide(guide);
}

void Util::ShowGuide(Guide guide) {
    // The album's guide is shown only the first time.
    if (guide == Guide::REZI_ALBUM || Routes::ShowPagedGuide(guide)) return;
    // Reached only when ShowPagedGuide reports false, which makes the tooltip the fall-back.
    Routes::ShowTooltipGuide(guide);
}

engine::Task<void> Util::ShowStoryPopup(Models::LabMission labMission) { return Routes::ShowLabMissionStory(std::move(labMission)); }

void Util::Login() { Routes::ShowLoginPopup(); }

void Util::OpenStoreURL() { engine::Application::OpenURL(ClientActionHelper::StorePageUrl()); }

}  // namespace Tonvale
