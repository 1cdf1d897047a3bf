/*
 * Runs the developer actions for the signed-in user in two ways. The item actions return silently
 * when the manager is not ready, the user is a guest or another item action holds the shared busy
 * flag. The export and the audit go through RunSignedIn, which does not look at that flag and logs
 * an error when no member is signed in.
 */
#include "features/developer/OrunaManager.h"

#include <memory>
#include <utility>

#include "features/developer/AddressablesCheckHelper.h"
#include "frame/data/DataManageHelper.h"
#include "frame/scenes/SceneManager.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "net/User.h"

namespace Tonvale::UI {

namespace {

constexpr const char* kSignInFirst = "로그인 해주세요";

bool IsSignedInMember() {
    const auto user = Global::User();
    return user && !user->IsGuest;
}

}  // namespace

bool OrunaManager::IsReady() const { return VodiVoza::UI::SceneManager::singleton && Global::User(); }

bool OrunaManager::CanCoroutineAndStart() {
    if (IsCoroutinStart) return false;
    IsCoroutinStart = true;
    return true;
}

engine::Task<void> OrunaManager::AddItem(std::string key, int32_t amount) {
    // The flag is taken last: were it taken before a check that fails, the early return would
    // leave it set and block later item actions.
    if (!IsReady() || !IsSignedInMember() || !CanCoroutineAndStart()) co_return;
    const auto user = Global::User();
    auto task = user->AddUserItem(std::move(key), amount);
    co_await task;
    IsCoroutinStart = false;
}

engine::Task<void> OrunaManager::UnReleaseUserItem(std::string key) {
    if (!IsReady() || !IsSignedInMember() || !CanCoroutineAndStart()) co_return;
    const auto user = Global::User();
    auto task = user->UnReleaseItem(std::move(key));
    co_await task;
    IsCoroutinStart = false;
}

engine::Task<void> OrunaManager::RunSignedIn(engine::Task<void> work) {
    if (!IsSignedInMember()) {
        Log::Error(kSignInFirst);
        co_return;
    }
    // Lives until the function ends, so it covers the whole of the awaited work.
    VodiVoza::UI::LoadingShown shown;
    co_await work;
}

engine::Task<void> OrunaManager::SaveMetaData() {
    auto task = RunSignedIn(Helper::DataManageHelper::SaveFiles());
    co_await task;
}

engine::Task<void> OrunaManager::CheckAddressable() {
    auto task = RunSignedIn(AddressablesCheckHelper::CheckAddressable());
    co_await task;
}

}  // namespace Tonvale::UI
