/*
 * Runs the artist panel by joining its widgets to server requests. Awake makes the subscriptions:
 * choosing a row loads that artist into selectedArtist, and the detail area is drawn from that
 * property. Adding and renaming run as LEVEL_1 tasks, which Update watches to lock the panel,
 * while loading and uploading run at LEVEL_0 and leave it usable. Both changes reload the list
 * after they succeed.
 */
#include "features/developer/editor/ControlArtistManager.h"

#include <filesystem>

#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/reactive/Observable.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "features/developer/editor/EditorLists.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupInput.h"
#include "frame/popups/PopupInputString.h"
#include "frame/popups/PopupManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/developer/ApiArtistRequests.h"
#include "net/developer/ApiUploadFile.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

namespace {

using VodiVoza::LoomTaskExtension;
using VodiVoza::LoomTaskLevel;
using VodiVoza::UI::IndicatorFlags;

// With no user the token is empty, and the requests are still built and sent with it.
std::string UserToken() {
    const auto user = Global::User();
    return user ? user->Token : std::string();
}

}  // namespace

void ControlArtistManager::Awake() {
    canvasGroup = GetGameObject().GetComponent<engine::CanvasGroup>();
    // The level matters: Update disables the panel while a LEVEL_1 task runs, which keeps a second
    // add or save from being started here in the meantime.
    if (BtnAdd)
        AddSubscription(BtnAdd->OnClickAsObservable().Subscribe([this](const engine::Unit&) { LoomTaskExtension::Run(AddArtist(), LoomTaskLevel::LEVEL_1); }));
    if (BtnSave)
        AddSubscription(BtnSave->OnClickAsObservable().Subscribe([this](const engine::Unit&) { LoomTaskExtension::Run(ModArtist(), LoomTaskLevel::LEVEL_1); }));
    if (CtrArtistList)
        AddSubscription(CtrArtistList->OnSelectedAsObservable().Subscribe([this](const Models::Artist& artist) {
            LoomTaskExtension::Run(GetArtist(artist.ArtistID()), LoomTaskLevel::LEVEL_0);
        }));
    if (InputName) AddSubscription(ListenTo(*InputName, InputName->onValueChanged, [this](const std::string&) { CheckIsEdited(); }));
    if (InputSearch) {
        engine::Ref<engine::InputField> field = InputSearch;
        // The field's change event is wrapped as an observable so that Throttle can be applied to
        // it before the list is filtered.
        auto changes = engine::Observable<std::string>([field](engine::Observer<std::string> observer) {
            if (!field) return engine::Subscription();
            return ListenTo(*field, field->onValueChanged, [observer](std::string text) { observer.OnNext(text); });
        });
        // The filter is a case-sensitive substring match on the name: "an" finds "Dan" but not
        // "Anna". An empty text removes the filter, so the full list returns.
        AddSubscription(changes.Throttle(SearchDelaySeconds).Subscribe([this](const std::string& text) {
            if (!CtrArtistList) return;
            if (text.empty()) CtrArtistList->SetFilter({});
            else CtrArtistList->SetFilter([text](const Models::Artist& artist) { return artist.Name.find(text) != std::string::npos; });
        }));
    }
    if (ButtonUploadAOS)
        AddSubscription(ButtonUploadAOS->OnClickAsObservable().Subscribe(
            [this](const engine::Unit&) { LoomTaskExtension::Run(UploadAOSBundleFile(), LoomTaskLevel::LEVEL_0); }));
    // Selection is shown through this one subscription, so code that changes the artist only sets
    // the property and leaves the widgets alone.
    AddSubscription(selectedArtist.Subscribe([this](const std::optional<Models::Artist>& artist) { ShowSelected(artist); }));
}

void ControlArtistManager::OnEnable() {
    if (CtrArtistList) LoomTaskExtension::Run(CtrArtistList->RefreshAsync(), LoomTaskLevel::LEVEL_0);
}

void ControlArtistManager::Update() {
    // Polled each frame and asked by level, not by task, so the panel unlocks by itself whether
    // the add or save succeeded, failed or was cancelled.
    if (canvasGroup) canvasGroup->interactable = !VodiVoza::LoomTask::IsTaskRunning(LoomTaskLevel::LEVEL_1);
}

void ControlArtistManager::ShowSelected(const std::optional<Models::Artist>& artist) {
    // With no artist only the info area is hidden. The texts keep their old values until the next
    // artist replaces them.
    if (!artist) {
        if (ArtistInfo) ArtistInfo->SetActive(false);
        return;
    }
    if (ArtistInfo) ArtistInfo->SetActive(true);
    if (TextName) TextName->SetText(artist->Name);
    if (TextID) TextID->SetText(engine::Format("{0}", artist->ArtistID()));
    if (InputName) InputName->SetText(artist->Name);
    // Called after the field has been filled, so the save button starts out disabled for a freshly
    // loaded artist.
    CheckIsEdited();
}

bool ControlArtistManager::CheckIsEdited() {
    const std::optional<Models::Artist>& artist = selectedArtist.Value();
    if (!artist) return false;
    // An exact comparison without trimming: a stored "Mia" against "Mia " in the field counts as
    // edited. A missing field compares as an empty name.
    const bool edited = artist->Name != (InputName ? InputName->GetText() : std::string());
    if (BtnSave) BtnSave->SetInteractable(edited);
    return edited;
}

engine::Task<void> ControlArtistManager::GetArtist(int64_t artistID) {
    // The panel may be gone by the time the reply arrives, so the reference is taken before the
    // await and tested before any member is used.
    engine::Ref<ControlArtistManager> self(this);
    Api::ApiArtistGet request(artistID, UserToken());
    auto sending = request.Send();
    co_await sending;
    if (!self) co_return;
    if (request.Response && request.Response->IsSucceed && request.Artist) {
        selectedArtist.SetValue(request.Artist);
        co_return;
    }
    Log::Trace("아티스트 정보를 조회하는데 실패했습니다.");
    // A failed load clears the selection, so the details of the previous artist do not stay up
    // beside a newly chosen row.
    selectedArtist.SetValue(std::nullopt);
}

engine::Task<void> ControlArtistManager::AddArtist() {
    engine::Ref<ControlArtistManager> self(this);
    auto input = PopupManager::ShowPopupAsync<PopupInput>(PopupInputArgs("아티스트를 추가하려면 아티스트의 이름을 입력해주세요."), true,
                                                          IndicatorFlags::DO_NOT_OVERRIDE);
    co_await input;
    const auto popup = input.Popup();
    // A prompt that is gone and one closed without confirming both count as a cancel, and no
    // request is sent.
    if (!popup || !popup->Result) {
        Log::Trace("아티스트 추가를 취소했습니다.");
        co_return;
    }
    Api::ApiArtistAdd request(popup->InputText.value_or(std::string()), UserToken());
    auto sending = request.Send();
    co_await sending;
    if (!request.Response || !request.Response->IsSucceed) {
        Log::Trace("아티스트 추가에 실패했습니다.");
        co_return;
    }
    // Shown before the check on self, so the success is reported even if the panel has closed.
    // Only the list reload depends on the panel.
    PopupManager::ShowPopup<PopupAlert>(PopupAlertArgs("아티스트를 추가했습니다."), true, IndicatorFlags::DO_NOT_OVERRIDE);
    if (!self || !self->CtrArtistList) co_return;
    auto refresh = self->CtrArtistList->RefreshAsync();
    co_await refresh;
}

engine::Task<void> ControlArtistManager::ModArtist() {
    engine::Ref<ControlArtistManager> self(this);
    const std::optional<Models::Artist> artist = selectedArtist.Value();
    if (!artist) {
        Log::Trace("선택된 아티스트가 없어 수정하지 않았습니다.");
        co_return;
    }
    // Checked again here rather than relying on the button state, so an unchanged name does not
    // cause a request.
    if (!CheckIsEdited()) {
        Log::Trace("수정사항이 없어 저장하지 않았습니다.");
        co_return;
    }
    // The ID and the new name are fixed before the await, so choosing another artist or typing on
    // during the request does not alter what is saved.
    const Models::Artist changed(artist->ArtistID(), InputName ? InputName->GetText() : std::string());
    Api::ApiArtistSet request(changed, UserToken());
    auto sending = request.Send();
    co_await sending;
    if (!request.Response || !request.Response->IsSucceed) {
        Log::Trace("아티스트 수정사항을 저장하는데 실패했습니다.");
        co_return;
    }
    PopupManager::ShowPopup<PopupAlert>(PopupAlertArgs("아티스트 수정사항을 저장했습니다."), true, IndicatorFlags::DO_NOT_OVERRIDE);
    if (!self || !self->CtrArtistList) co_return;
    auto refresh = self->CtrArtistList->RefreshAsync();
    co_await refresh;
}

engine::Task<void> ControlArtistManager::UploadAOSBundleFile() {
    // The bundle is chosen by its path; an empty path or a closed prompt is a cancelled choice.
    auto prompt = PopupManager::ShowPopupAsync<PopupInputString>(
        PopupInputStringArgs("업로드할 번들 파일의 경로를 입력해주세요.", PopupInputStringArgs::Standard), true, IndicatorFlags::DO_NOT_OVERRIDE);
    co_await prompt;
    const auto popup = prompt.Popup();
    // A missing popup, a cancelled one and one without text all become the empty path, which the
    // next check treats as a cancel.
    const std::string path = popup && popup->Result ? popup->ResultString.value_or(std::string()) : std::string();
    if (path.empty()) {
        Log::Trace("파일 선택을 취소했습니다.");
        co_return;
    }
    // Only the last path component is sent as the name: "builds/aos/main.bundle" gives
    // "main.bundle", while the full path is used for reading.
    const std::string fileName = std::filesystem::path(path).filename().string();
    Log::Trace(fileName);
    Api::ApiUploadAOSBundleFile request(fileName, path, UserToken());
    // The flag is already set after construction, so a file that could not be read ends here
    // before anything is sent.
    if (request.ReadFailure) {
        Log::Trace("업로드 실패");
        co_return;
    }
    auto sending = request.Send();
    co_await sending;
    Log::Trace(request.Response && request.Response->IsSucceed ? "업로드 성공" : "업로드 실패");
}

}  // namespace Tonvale::UI
