#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/render/Color.h"

namespace engine {
class RectTransform;
}

namespace Tonvale::Models {
class CharacterConnection;
class ConstellationCharacter;
}  // namespace Tonvale::Models

namespace Tonvale::UI {

class CButton;
class CRichText;
class ControlAutoScrollDialog;
class ControlCharacterBase;

// The collection's large character: the selected character in its worn skin, dark with a lock and its
// obtain route when not owned; a tap plays a random main dialogue, a connection plays the pair's lines,
// and it slides aside while a story is read. Views stay loaded, one per skin key, and come back when
// their key does.
class ControlCollectionCharacter : public engine::Component {
public:
    static constexpr float CharacterMoveDuration = 0.4f;

    // Set in the template.
    engine::Ref<engine::RectTransform> RectRepresentative;
    engine::Ref<engine::RectTransform> RectLock;
    engine::Ref<CButton> ButtonObtainCharacter;
    engine::Ref<CRichText> TextObtainCharacter;
    engine::Ref<engine::RectTransform> RectCharacter;
    engine::Ref<engine::RectTransform> RectStoryCharacterPivot;
    engine::Ref<CButton> ButtonCharacter;
    engine::Ref<UI::ControlAutoScrollDialog> ControlAutoScrollDialog;
    engine::Ref<engine::RectTransform> RectDialogEnd;
    engine::Color colorCharacterLock{0.25f, 0.25f, 0.25f, 1.0f};

    bool isLockCharacter = false;
    // The view shown and every view loaded so far.
    engine::Ref<ControlCharacterBase> controlCharacter;
    std::vector<engine::Ref<ControlCharacterBase>> characterList;
    std::shared_ptr<const Models::ConstellationCharacter> ConstellationCharacter;
    std::function<void()> actionRefresh;
    bool IsDialogProgressing = false;

    void SetOnClickAction(std::function<void()> refresh) { actionRefresh = std::move(refresh); }
    engine::Task<void> RefreshCharacterAsync(const Models::ConstellationCharacter& character);
    void RefreshUI();
    void SetLock(bool value);
    // After a story closes: a character not owned darkens again over 0.5 s and shows its lock.
    engine::Task<void> CharacterResetLock();
    // When a story opens: the view's own set-up again (scale, no effects), the dialogue box hidden.
    void ResetCharacter();
    std::string GetCharacterSkinKey() const;

    engine::Task<void> MainDialog();
    engine::Task<void> DoAutoDialog(std::string content, std::function<void()> actionFinished);
    engine::Task<void> ConnectionDialog(const Models::CharacterConnection& connection);
    engine::Task<void> CharacterMoveStoryPivot(std::function<void()> actionFinished);
    engine::Task<void> CharacterMoveDefaultPivot(std::function<void()> actionFinished);

    void OnClickCharacterDialog();
    void OnClickObtainCharacter();

protected:
    void Awake() override;

private:
    engine::Task<void> LoadCharacterAsync();
    // Plays the rows together and ends when each has; `typeWithEndMark` toggles the end mark around lines.
    engine::Task<void> PlayDialogue(std::vector<std::string> rows, bool typeWithEndMark);
    void ShowView(const engine::Ref<ControlCharacterBase>& view);
    bool IsOwned() const;
};

}  // namespace Tonvale::UI
