/*
 * Carries out actions that reach the server or the player: changing favourite tracks, storing
 * earned achievements, asking for a login, and creating or deleting a held item on a test server.
 * A server action is a coroutine that pins the User, sends one request object and acts on the
 * reply if it reports success. Favourites then swap in a changed copy of the shared list, while
 * the item actions show a toast. Other code can run during a wait, so data needed afterwards is
 * copied beforehand or read again.
 */
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Format.h"
#include "frame/routes/Routes.h"
#include "net/developer/ApiUserItemCreate.h"
#include "net/developer/ApiUserItemDelete.h"
#include "net/songs/ApiTrackFavoriteAdd.h"
#include "net/songs/ApiTrackFavoriteRemove.h"
#include "frame/localisation/L.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/toasts/ToastMessage.h"
#include "frame/toasts/ToastMessageManager.h"
#include "frame/toasts/ToastTopMessageManager.h"
#include "frame/util/Log.h"
#include "frame/util/Util.h"
#include "models/items/Item.h"
#include "models/items/UserItem.h"
#include "models/missions/Achievement.h"
#include "models/notices/ToastTopMessageInfo.h"
#include "net/User.h"
#include "net/WebLog.h"
#include "net/WebResponse.h"
#include "ui/kit/widgets/LoadingType.h"

namespace Tonvale {

namespace {

using VodiVoza::UI::IndicatorFlags;
using VodiVoza::UI::SceneManager;

constexpr float kUserItemToastDelay = 2.0f;
constexpr std::string_view kUserItemMissing = "해당 아이탬이 없습니다";
constexpr std::string_view kUserItemNotHeld = "해당 아이탬을 가지고 있지 않습니다";
constexpr std::string_view kUserItemAdded = "이름 : {0}\n유저 아이탬<color=#0000FF> 추가</color>";
// UnReleaseItem fills {0} with the category as a number and {1} with the name, so the order of its
// arguments must follow this text.
constexpr std::string_view kUserItemDeleted = "카테고리 : {0}\n 이름 : {1}\n유저 아이탬 <color=#FF0000> 삭제</color>";

// Sends one favourite request and writes whether it succeeded to the trace.
template <class Request>
engine::Task<bool> UserFavoriteSend(int64_t trackID, std::string token) {
    // The request lives in the coroutine's frame, so its Response is still there to read after the
    // wait, and the token is this call's own copy. No response at all counts as a failure.
    Request request(trackID, token);
    co_await request.Send();
    const bool succeeded = request.Response && request.Response->IsSucceed;
    Log::Trace("favourite " + WebLog::Url(request.Url) + (succeeded ? " succeeded" : " failed"));
    co_return succeeded;
}

// The catalogue item of the key; a missing one is logged.
std::optional<Models::Item> UserActionItem(const User& user, const std::string& key) {
    const Models::Item* item = FirstOf(user.Items, [&key](const Models::Item& candidate) { return candidate.Key == key; });
    if (!item) {
        Log::Error(kUserItemMissing);
        return std::nullopt;
    }
    // A copy, because the callers go on using the item after a network wait, when Items may have
    // been replaced and its records freed.
    return *item;
}

}  // namespace

engine::Task<void> User::PlayListFavoritesAdd(int64_t trackID) {
    // Keeps this User alive until the coroutine ends; otherwise the code after the wait could
    // write to a destroyed object. For a User that no shared_ptr owns, lock gives null instead of
    // throwing.
    const auto keepAlive = weak_from_this().lock();
    const bool succeeded = co_await UserFavoriteSend<Api::ApiTrackFavoriteAdd>(trackID, Token);
    if (!succeeded) co_return;
    // Copied after the reply, so the change builds on the list as it is now, and whoever holds the
    // old list sees no change in it.
    auto favorites = PlayListFavorites ? std::make_shared<std::vector<int64_t>>(*PlayListFavorites)
                                       : std::make_shared<std::vector<int64_t>>();
    favorites->push_back(trackID);
    PlayListFavorites = std::move(favorites);
}

engine::Task<void> User::PlayListFavoritesRemove(int64_t trackID) {
    const auto keepAlive = weak_from_this().lock();
    const bool succeeded = co_await UserFavoriteSend<Api::ApiTrackFavoriteRemove>(trackID, Token);
    // Without a list there is nothing to take out, and none is created.
    if (!succeeded || !PlayListFavorites) co_return;
    auto favorites = std::make_shared<std::vector<int64_t>>(*PlayListFavorites);
    if (auto found = std::find(favorites->begin(), favorites->end(), trackID); found != favorites->end())
        favorites->erase(found);
    PlayListFavorites = std::move(favorites);
}

engine::Task<void> User::GetAchievement(std::vector<Models::Achievement> achievedList) {
    for (Models::Achievement& achievement : achievedList) {
        // Name and key are read before the achievement is moved into the collection, as its
        // contents cannot be relied on afterwards.
        auto info = std::make_shared<Models::ToastTopMessageAchievementInfo>(achievement.AchievementName(),
                                                                             achievement.AchievementKey);
        UpdateAchievement(std::move(achievement));
        UI::ToastTopMessageManager::AddAndShowToastTopMessage(std::move(info));
    }
    co_return;
}

engine::Task<void> User::FunctionNeedLogin() {
    auto question = UI::PopupManager::ShowPopupAsync<UI::PopupYesNo>(UI::PopupYesNoArgs(L::Get("global.needlogin")), true,
                                                                     IndicatorFlags::DO_NOT_OVERRIDE);
    co_await question;
    const UI::PopupYesNo* answer = question.Popup();
    // A missing popup counts as a no.
    if (answer && answer->Result) Routes::ShowLoginPopup();
}

engine::Task<void> User::AddUserItem(std::string key, int32_t amount) {
    if (!Util::IsTestServer()) co_return;
    const auto keepAlive = weak_from_this().lock();
    const std::optional<Models::Item> found = UserActionItem(*this, key);
    if (!found) co_return;
    const Models::Item& item = *found;
    // Raised after the early exits, so none of them has to lower it again; a refused request still
    // reaches the call below that does.
    SceneManager::SetLoading(true, UI::LoadingType::SIMPLE);
    Api::ApiUserItemCreate request(item.ItemID, amount, Token);
    co_await request.Send();
    if (request.Response && request.Response->IsSucceed) {
        VodiVoza::LoomTaskExtension::Run(UI::ToastMessageManager::ToastMessageNormal(
            UI::ToastMessage(engine::Format(kUserItemAdded, item.Name()), kUserItemToastDelay)));
    }
    SceneManager::SetLoading(false, UI::LoadingType::SIMPLE);
}

engine::Task<void> User::UnReleaseItem(std::string key) {
    if (!Util::IsTestServer()) co_return;
    const auto keepAlive = weak_from_this().lock();
    const std::optional<Models::Item> found = UserActionItem(*this, key);
    if (!found) co_return;
    const Models::Item& item = *found;
    const int64_t itemID = item.ItemID;
    const Models::UserItem* holding =
        FirstOf(UserItems, [itemID](const Models::UserItem& userItem) { return userItem.ItemID == itemID; });
    // A periodic holding is refused too: RELEASED is the one state accepted for deletion, and both
    // failures log the same line.
    if (!holding || holding->State != Models::UserItemState::RELEASED) {
        Log::Error(kUserItemNotHeld);
        co_return;
    }
    SceneManager::SetLoading(true, UI::LoadingType::SIMPLE);
    Api::ApiUserItemDelete request(itemID, Token);
    co_await request.Send();
    if (request.Response && request.Response->IsSucceed) {
        VodiVoza::LoomTaskExtension::Run(UI::ToastMessageManager::ToastMessageNormal(UI::ToastMessage(
            engine::Format(kUserItemDeleted, static_cast<int32_t>(item.Category), item.Name()), kUserItemToastDelay)));
    }
    SceneManager::SetLoading(false, UI::LoadingType::SIMPLE);
}

}  // namespace Tonvale
