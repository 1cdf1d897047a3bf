/*
 * Fills one mailbox row from a mail and, on a tap, passes the row's own copy of that mail to the
 * popup. Setup can run again on the same row for another mail.
 */
#include "features/lobby/mail/ControlMailItem.h"

#include "engine/core/GameObject.h"
#include "engine/reactive/Observable.h"
#include "engine/render/Sprite.h"
#include "features/lobby/mail/PopupMailBox.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"

namespace Tonvale::UI {

void ControlMailItem::Setup(const Models::Mail& setMail, PopupMailBox* popup) {
    mail = setMail;
    popupMailBox = popup;
    if (TextTitle) TextTitle->SetText(mail->GetTitle());
    if (TextDescription) TextDescription->SetText(mail->GetDescription());
    if (TextDate) TextDate->SetText(mail->When());
    const bool unread = mail->State == Models::MailState::NOT_READ;
    // Unlike the background, the icon changes only at READ_ALL: a mail that has been read but is
    // not yet in that state shows the item icon on the old background.
    if (ImageCategoryIcon)
        ImageCategoryIcon->SetSprite(mail->State == Models::MailState::READ_ALL ? SpriteCategoryMail : SpriteCategoryItem);
    if (ImageNew) ImageNew->GetGameObject().SetActive(unread);
    if (ImageBackground) ImageBackground->SetSprite(unread ? SpriteBackgroundNew : SpriteBackgroundOld);
    // Drops the previous subscription first; otherwise a row set up twice would report one tap
    // twice.
    buttonDisposable.Dispose();
    if (ButtonOpen)
        buttonDisposable = ButtonOpen->OnClickAsObservable().Subscribe([this](const engine::Unit&) {
            if (popupMailBox && mail) popupMailBox->MailSelected(*mail);
        });
}

}  // namespace Tonvale::UI
