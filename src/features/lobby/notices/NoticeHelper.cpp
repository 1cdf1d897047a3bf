/*
 * Remembers which notices a player has opened and carries out what a notice or banner does when
 * chosen. The opened ones are kept in UserConfigs as a JSON array of English titles per user,
 * which the alarm checks read and SaveNoticeShown rewrites. NoticeAction picks the step by action
 * type: a link, a scene, a popup, or a target looked up in the user's data. The play list targets
 * first write the PlayList settings and then change scene, so that order has to be kept.
 */
#include "features/lobby/notices/NoticeHelper.h"

#include <algorithm>
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/base/Strings.h"
#include "engine/core/Application.h"
#include "features/album/scene/SceneReziAlbum.h"
#include "features/events/PopupTaskEvent.h"
#include "features/gacha/SceneGacha.h"
#include "features/shop/PopupShopManager.h"
#include "features/shop/ProductHelper.h"
#include "features/songs/PlayListHelper.h"
#include "features/songs/ScenePlayList.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupRoot.h"
#include "frame/scenes/SceneManager.h"
#include "frame/scenes/SceneParameters.h"
#include "frame/scenes/SceneRoot.h"
#include "frame/settings/UserConfigs.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/Track.h"
#include "models/events/TaskEvent.h"
#include "models/json/JsonDocument.h"
#include "models/json/JsonReader.h"
#include "models/notices/Notice.h"
#include "models/shop/Product.h"
#include "net/User.h"

namespace Tonvale::Helper {

namespace {

using Models::NoticeBannerActionType;
using VodiVoza::UI::IndicatorFlags;
using VodiVoza::UI::SceneLoadingType;
using VodiVoza::UI::SceneManager;

// Each user ID has its own list; without a user the key is "0".
std::string NoticeShownKey() {
    const auto user = Global::User();
    return std::to_string(user ? user->ID : 0);
}

// The stored JSON array of texts; anything else reads as no list.
std::vector<std::string> ReadNoticeTitles(const std::string& jsonText) {
    // The stored array is wrapped in an object so that it can be read by name. Text such as
    // [],"b":[] would still parse here but yield two members, which the size test below turns into
    // an empty list.
    const auto document = Models::JsonDocument::Parse("{\"titles\":" + jsonText + "}");
    if (!document) return {};
    try {
        const Models::JsonReader root = document->Root();
        if (!root.IsObject() || root.Size() != 1) return {};
        return root.TextList("titles");
    } catch (const Models::RecordReadError&) {
        return {};
    }
}

std::shared_ptr<VodiVoza::UI::SceneParameters> NoticeSceneParameter(const char* key, int64_t id) {
    auto parameters = VodiVoza::UI::SceneParameters::Create();
    // The ID is passed on as an int32_t, so it has to fit in 32 bits.
    parameters->AddData(key, static_cast<int32_t>(id));
    return parameters;
}

// Callers write their PlayList settings before this, so the values are in place when the scene
// change starts.
void NoticeOpenPlayList() {
    SceneManager::SceneTo<UI::ScenePlayList>(nullptr, SceneLoadingType::NONE, true);
    UI::PopupManager::CloseAllPopup();
}

// Types 16 and 17 end here: the track focused in the normal difficulty mode.
void NoticePlayListEnding(int64_t trackID) {
    UserConfigs::PlayListDifficultyMode.SetValue(0);
    UserConfigs::PlayListLastTrackID.SetValue(static_cast<int32_t>(trackID));
    NoticeOpenPlayList();
}

void NoticeTargetPlayListPack(const User& user, int64_t packID) {
    const Models::Pack* pack = FirstOf(user.Packs, [&](const Models::Pack& entry) { return entry.PackID == packID; });
    if (!pack) return;
    // The pack's track with the lowest ID gets the focus: of 31, 12 and 25 it is 12. If the pack
    // has no tracks, the settings stay as they were and the play list still opens.
    std::optional<int64_t> lowest;
    if (user.Tracks)
        for (const Models::Track& track : *user.Tracks)
            if (track.PackID == pack->PackID && (!lowest || track.TrackID < *lowest)) lowest = track.TrackID;
    if (lowest) {
        UserConfigs::PlayListMainCategoryType.SetValue(static_cast<int32_t>(PlayListHelper::GetPlayListMainCategoryTypeFromPack(pack->PackID)));
        UserConfigs::PlayListFilterKey.SetValue(PlayListHelper::GetFilterTypeFromPack(pack->PackID));
        UserConfigs::PlayListDifficultyMode.SetValue(0);
        UserConfigs::PlayListLastTrackID.SetValue(static_cast<int32_t>(*lowest));
    }
    NoticeOpenPlayList();
}

// The target is a track, but the category and filter come from its pack, so both must be found;
// otherwise nothing is changed or opened.
void NoticeTargetPlayListTrack(const User& user, int64_t trackID) {
    const Models::Track* track = FirstOf(user.Tracks, [&](const Models::Track& entry) { return entry.TrackID == trackID; });
    if (!track) return;
    const Models::Pack* pack = FirstOf(user.Packs, [&](const Models::Pack& entry) { return entry.PackID == track->PackID; });
    if (!pack) return;
    // Membership packs are told by their filter category and shown unfiltered under the membership
    // category. Other packs filter by their own item key.
    if (pack->PackFilterCategory == "MEMBERSHIP") {
        UserConfigs::PlayListMainCategoryType.SetValue(static_cast<int32_t>(PlayListMainCategoryType::MEMBERSHIP));
        UserConfigs::PlayListFilterKey.SetValue(std::string("ALL"));
    } else {
        UserConfigs::PlayListMainCategoryType.SetValue(static_cast<int32_t>(PlayListHelper::GetPlayListMainCategoryTypeFromPack(pack->PackID)));
        UserConfigs::PlayListFilterKey.SetValue(pack->PackItemKey.value_or(std::string()));
    }
    NoticePlayListEnding(trackID);
}

// The target is a pack ID while the shop popup wants a product ID, so the pack's item key serves
// as the link between them. Nothing opens when either is not found.
void NoticeShopDetailPack(const User& user, int64_t packID) {
    const Models::Pack* pack = FirstOf(user.Packs, [&](const Models::Pack& entry) { return entry.PackID == packID; });
    if (!pack) return;
    const Models::Product* product =
        FirstOf(user.Products, [&](const Models::Product& entry) { return entry.PackItemKey() == pack->PackItemKey; });
    if (!product) return;
    UI::PopupManager::ShowPopup<UI::PopupShopManager>(UI::PopupShopManagerArgs(ShopTabType::MUSIC, "music_pack", product->ProductID()),
                                                      true, IndicatorFlags::DO_NOT_OVERRIDE);
}

}  // namespace

// A missing or unreadable entry gives an empty list, which makes every notice count as unopened.
std::vector<std::string> NoticeHelper::GetNoticeShownList() {
    const std::string key = NoticeShownKey();
    if (!UserConfigs::CheckData(UserConfigs::NoticeShownList, key)) return {};
    const auto text = UserConfigs::GetData(UserConfigs::NoticeShownList, key);
    return text ? ReadNoticeTitles(*text) : std::vector<std::string>();
}

bool NoticeHelper::IsNeedShowNoticeAlarm(const Models::Notice& notice) {
    const std::vector<std::string> shown = GetNoticeShownList();
    // Notices are matched by Title_EN, not by the displayed Title or an ID. Two notices with the
    // same English title share one mark, and a changed English title brings the alarm back.
    return std::find(shown.begin(), shown.end(), notice.Title_EN) == shown.end();
}

// Reads the whole list, adds the title if it is new and writes the whole list back, so opening a
// notice twice leaves one entry. Nothing is removed here, and an unreadable list is replaced by
// one holding just this title.
void NoticeHelper::SaveNoticeShown(const Models::Notice& notice) {
    std::vector<std::string> shown = GetNoticeShownList();
    if (std::find(shown.begin(), shown.end(), notice.Title_EN) == shown.end()) shown.push_back(notice.Title_EN);
    UserConfigs::SaveData(UserConfigs::NoticeShownList, NoticeShownKey(), nlohmann::json(shown).dump());
}

bool NoticeHelper::IsNeedShowNoticeAlarmFromLobby() {
    const auto user = Global::User();
    if (!user || user->IsGuest || !user->Notices) return false;
    // Loaded once for the whole loop; IsNeedShowNoticeAlarm would read and parse it again for each
    // notice.
    const std::vector<std::string> shown = GetNoticeShownList();
    return std::any_of(user->Notices->begin(), user->Notices->end(), [&](const Models::Notice& notice) {
        return std::find(shown.begin(), shown.end(), notice.Title_EN) == shown.end();
    });
}

// Accepts only http and https addresses that name a host. It cuts the text down step by step:
// scheme, then the authority up to the first slash, question mark or hash, then the host without
// user part and port. For the authority "u:p@host:8080" that leaves "host".
bool NoticeHelper::IsOpenableLink(std::string_view address) {
    const std::size_t colon = address.find("://");
    if (colon == std::string_view::npos) return false;
    // Lowercased so that "HTTPS" passes as well.
    const std::string scheme = engine::strings::ToLowerInvariant(address.substr(0, colon));
    if (scheme != "http" && scheme != "https") return false;
    // Spaces and control characters are refused anywhere in the address. The parameter is unsigned
    // because bytes above 0x7F could be negative as plain char and would then fall under the 0x20
    // limit.
    if (std::any_of(address.begin(), address.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7F; })) return false;
    std::string_view authority = address.substr(colon + 3);
    authority = authority.substr(0, authority.find_first_of("/?#"));
    // The last @ ends the user part, so an earlier one is taken as belonging to it.
    if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos) authority = authority.substr(at + 1);
    std::string_view host = authority;
    // A bracketed host contains colons of its own, so it is cut after the closing bracket instead
    // of at the first colon. A bracket that is never closed is refused.
    if (!host.empty() && host.front() == '[') {
        const std::size_t close = host.find(']');
        if (close == std::string_view::npos) return false;
        host = host.substr(0, close + 1);
    } else {
        host = host.substr(0, host.find(':'));
    }
    // An authority of just ":80" ends up empty here, and "[]" is a pair of brackets with no host
    // in it.
    return !host.empty() && host != "[]";
}

// ActionTargetID means something different for each type: an enum value for scenes and popups,
// otherwise the ID of a product, pack, track, event and so on. The work is split into two switches
// because the first three types need no user, while the rest are dropped without one. Actions that
// change scene also close the open popups; those that open a popup don't.
void NoticeHelper::NoticeAction(const Models::NoticeBannerBase& bannerBase) {
    const auto user = Global::User();
    const int64_t target = bannerBase.ActionTargetID;
    switch (bannerBase.NoticeBannerActionType) {
        case NoticeBannerActionType::OPEN_URL:
            if (!IsOpenableLink(bannerBase.HyperLink)) {
                Log::Warning("a notice link that is not a web address with a host was not opened");
                return;
            }
            engine::Application::OpenURL(bannerBase.HyperLink);
            return;
        case NoticeBannerActionType::OPEN_SCENE:
            SceneManager::MoveToSceneFromSceneRoot(static_cast<SceneRoot>(target));
            UI::PopupManager::CloseAllPopup();
            return;
        case NoticeBannerActionType::OPEN_POPUP:
            VodiVoza::LoomTaskExtension::Run(UI::PopupManager::ShowPopupFromPopupRoot(static_cast<PopupRoot>(target)),
                                             VodiVoza::LoomTaskLevel::LEVEL_0);
            return;
        default:
            break;
    }
    if (!user) return;
    switch (bannerBase.NoticeBannerActionType) {
        case NoticeBannerActionType::TARGET_SHOP_PRODUCT: {
            const Models::Product* product =
                FirstOf(user->Products, [&](const Models::Product& entry) { return entry.ProductID() == target; });
            if (product)
                VodiVoza::LoomTaskExtension::Run(ProductHelper::ShowPopupShopFromProduct(*product), VodiVoza::LoomTaskLevel::LEVEL_0);
            return;
        }
        case NoticeBannerActionType::TARGET_SHOP_DETAIL_PACK:
            NoticeShopDetailPack(*user, target);
            return;
        case NoticeBannerActionType::TARGET_STAGEMODE:
            SceneManager::SceneTo<UI::SceneReziAlbum>(NoticeSceneParameter("albumID", target), SceneLoadingType::NONE, true);
            UI::PopupManager::CloseAllPopup();
            return;
        case NoticeBannerActionType::TARGET_TASKEVENT: {
            // The event must be in the RELEASED state as well as match the ID, so a banner for an
            // event in another state does nothing.
            const Models::TaskEvent* taskEvent = FirstOf(user->TaskEvents, [&](const Models::TaskEvent& entry) {
                return entry.ID == target && entry.State == Models::EventMissionState::RELEASED;
            });
            if (taskEvent)
                UI::PopupManager::ShowPopup<UI::PopupTaskEvent>(UI::PopupTaskEventArgs(taskEvent->ID), false,
                                                                IndicatorFlags::DO_NOT_OVERRIDE);
            return;
        }
        case NoticeBannerActionType::TARGET_PLAYLIST_PACK:
            NoticeTargetPlayListPack(*user, target);
            return;
        case NoticeBannerActionType::TARGET_GACHA:
            SceneManager::SceneTo<UI::SceneGacha>(NoticeSceneParameter("gachaID", target), SceneLoadingType::NONE, true);
            UI::PopupManager::CloseAllPopup();
            return;
        case NoticeBannerActionType::TARGET_PLAYLIST_MEMBERSHIP:
            // Category and filter are set before NoticePlayListEnding, since that call ends by
            // opening the scene. The target is used as a track ID without being looked up, unlike
            // in the track case below.
            UserConfigs::PlayListMainCategoryType.SetValue(static_cast<int32_t>(PlayListMainCategoryType::MEMBERSHIP));
            UserConfigs::PlayListFilterKey.SetValue(std::string("MEMBERSHIP"));
            NoticePlayListEnding(target);
            return;
        case NoticeBannerActionType::TARGET_PLAYLIST_TRACK:
            NoticeTargetPlayListTrack(*user, target);
            return;
        default:
            return;
    }
}

}  // namespace Tonvale::Helper
