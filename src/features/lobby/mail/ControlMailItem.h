#pragma once

#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reactive/Subscription.h"
#include "models/notices/Mail.h"

namespace engine {
class Sprite;
}

namespace Tonvale::UI {

class CButton;
class CImage;
class CRichText;
class PopupMailBox;

// One row of the mailbox: title, body, date, a category icon and the new mark of an unread mail.
class ControlMailItem : public engine::Component {
public:
    void Setup(const Models::Mail& mail, PopupMailBox* popup);

    engine::Ref<CRichText> TextTitle;
    engine::Ref<CRichText> TextDescription;
    engine::Ref<CRichText> TextDate;
    engine::Ref<CButton> ButtonOpen;
    engine::Ref<CImage> ImageCategoryIcon;
    engine::Ref<CImage> ImageBackground;
    engine::Ref<CImage> ImageNew;
    std::shared_ptr<engine::Sprite> SpriteCategoryItem;
    std::shared_ptr<engine::Sprite> SpriteCategoryMail;
    std::shared_ptr<engine::Sprite> SpriteBackgroundNew;
    std::shared_ptr<engine::Sprite> SpriteBackgroundOld;
    std::optional<Models::Mail> mail;
    bool isProgressing = false;  // not used
    engine::Ref<PopupMailBox> popupMailBox;
    // The current subscription of ButtonOpen.
    engine::Subscription buttonDisposable;
};

}  // namespace Tonvale::UI
