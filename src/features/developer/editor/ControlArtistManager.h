#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/reactive/ReactiveProperty.h"
#include "models/catalogue/Artist.h"

namespace engine {
class CanvasGroup;
class GameObject;
class InputField;
class Text;
}  // namespace engine

namespace Tonvale::UI {

class CButton;
class ControlArtistList;

// The editor's artist panel: browse and search the server's artists, add one, rename the selected one
// and upload an Android content bundle. Adding and saving lock the panel until they end.
class ControlArtistManager : public engine::Component {
public:
    static constexpr double SearchDelaySeconds = 1.0;

    engine::Ref<engine::GameObject> ArtistInfo;
    engine::Ref<CButton> BtnAdd;
    engine::Ref<CButton> BtnSave;
    engine::Ref<engine::InputField> InputSearch;
    engine::Ref<ControlArtistList> CtrArtistList;
    engine::Ref<engine::Text> TextName;
    engine::Ref<engine::Text> TextID;
    engine::Ref<engine::InputField> InputName;
    engine::Ref<CButton> ButtonUploadAOS;

    // The artist shown in the detail area; nothing hides it.
    engine::ReactivePropertyAlwaysNotify<std::optional<Models::Artist>> selectedArtist;

    // With nothing selected: false, the save button untouched. Else whether the name field differs from
    // the stored name; the save button follows.
    bool CheckIsEdited();

    engine::Task<void> GetArtist(int64_t artistID);
    engine::Task<void> AddArtist();
    engine::Task<void> ModArtist();
    engine::Task<void> UploadAOSBundleFile();

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void ShowSelected(const std::optional<Models::Artist>& artist);

    engine::Ref<engine::CanvasGroup> canvasGroup;
};

}  // namespace Tonvale::UI
