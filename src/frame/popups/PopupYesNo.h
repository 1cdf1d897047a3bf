#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"

namespace Tonvale::UI {

class CButton;
class CRichText;
class PopupYesNo;

struct PopupYesNoArgs : VodiVoza::IPopupArgs<PopupYesNo> {
    explicit PopupYesNoArgs(std::string content) : Content(std::move(content)) {}
    // A question whose two answers are labelled by these text keys instead of yes and no.
    PopupYesNoArgs(std::string content, std::string yesLabelKey, std::string noLabelKey)
        : Content(std::move(content)), YesLabelKey(std::move(yesLabelKey)), NoLabelKey(std::move(noLabelKey)) {}
    std::string Content;
    std::string YesLabelKey;
    std::string NoLabelKey;
};

// The yes/no question. Result is true only after yes; no, the back button and the back key answer no.
class PopupYesNo : public Popup, public VodiVoza::IPopupSetupAsync<PopupYesNo> {
public:
    static constexpr std::string_view TypeName = "PopupYesNo";
    // Presses of the back button earlier than this after opening are ignored.
    static constexpr float BackGuardSeconds = 1.0f;

    std::string PopupTitle() const override { return "yesno"; }
    bool WaitsForAnswer() const override { return true; }
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupYesNo>> popupArgs) override;
    // Wires the buttons for the popup's lifetime; called when the engine creates the popup.
    virtual void SetAwake();

    engine::Ref<CRichText> TxtContent;
    engine::Ref<CButton> ButtonYes;
    engine::Ref<CButton> ButtonNo;
    // May be absent from a template.
    engine::Ref<CButton> ButtonBack;
    bool Result = false;

protected:
    void Awake() override { SetAwake(); }
    // The shared part of every setup: the content text.
    void ShowContent(const std::string& content);
    // A button's label by its text key; nothing for an empty key.
    static void LabelButton(CButton* button, const std::string& labelKey);
    void Answer(bool result);
};

}  // namespace Tonvale::UI
