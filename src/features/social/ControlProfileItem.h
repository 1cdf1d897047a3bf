#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "models/items/Item.h"

namespace engine {
class RectTransform;
}

namespace Tonvale::UI {

class CButton;
class CImage;
class CRichText;
class PopupUserProfile2;

// One selectable entry of the profile editor's item tabs: the item's picture with its owned, locked,
// selected and in-use marks; a tap goes to the popup, which decides what it does.
class ControlProfileItem : public engine::Component {
public:
    using Finished = std::function<void()>;

    engine::Ref<CImage> ImageSelf;
    // Shown only while the item is owned; may be absent.
    engine::Ref<CImage> ImageDefaultFrame;
    engine::Ref<engine::RectTransform> RectSelected;
    engine::Ref<engine::RectTransform> RectIsUse;
    engine::Ref<engine::RectTransform> RectLock;
    engine::Ref<CButton> ButtonSelf;
    Models::Item Item;
    bool Available = false;
    bool IsUse = false;
    engine::Ref<PopupUserProfile2> PopupUserProfile;

    // Resets the selection, in-use and lock marks for the item; the base does not report completion,
    // every entry does once its picture is loaded (or found missing).
    virtual engine::Task<void> SetupAsync(Models::Item item, bool available, engine::Ref<PopupUserProfile2> popupUserProfile,
                                          Finished onFinished);
    // Reads ownership again, after an obtain route.
    virtual void Refresh();
    virtual void SetUseItgem(bool isUse);

protected:
    // Loads "profile_image.{key}" through the popup into ImageSelf.
    engine::Task<void> LoadProfileImage(std::string itemKey);
    // Puts the sprite of `key` into ImageSelf, or nothing when it is missing.
    engine::Task<void> LoadImageSelf(std::string key);
    // Binds ButtonSelf to the popup's tap operation of the entry's tab.
    void BindButtonSelf(std::function<engine::Task<void>(PopupUserProfile2&, engine::Ref<ControlProfileItem>)> click);

private:
    void ShowOwnership();
};

// An entry of a tab: the base setup, then its own picture, then the completion report.
class ControlProfilePictureItem : public ControlProfileItem {
public:
    engine::Task<void> SetupAsync(Models::Item item, bool available, engine::Ref<PopupUserProfile2> popupUserProfile,
                                  Finished onFinished) override;

protected:
    // The entry's picture (and texts); a missing picture leaves the image empty.
    virtual engine::Task<void> LoadPicture() = 0;
};

class ControlProfileBackgroundItem2 : public ControlProfilePictureItem {
public:
    engine::Task<void> LoadBackground();

protected:
    void Awake() override;
    engine::Task<void> LoadPicture() override;
};

class ControlProfileBorderItem2 : public ControlProfilePictureItem {
protected:
    void Awake() override;
    engine::Task<void> LoadPicture() override;
};

class ControlProfileIconItem2 : public ControlProfilePictureItem {
protected:
    void Awake() override;
    engine::Task<void> LoadPicture() override;
};

class ControlProfileTitleItem2 : public ControlProfilePictureItem {
public:
    // The title's line: empty for an item that hides its name in titles.
    engine::Ref<CRichText> TextTitle;

protected:
    void Awake() override;
    engine::Task<void> LoadPicture() override;
};

// A character of the character tab; `Item` is the skin it shows.
class ControlProfileCharacterItem2 : public ControlProfilePictureItem {
public:
    // The key of the character's root item, its name word ("rootcharacter.{word}"), the shown skin's key.
    std::string RootCharacterKey;
    std::string CharacterNameKey;
    std::string CharacterSkinItemKey;

    // Also loads the picture of the entry's (possibly new) skin.
    void Refresh() override;
    // The three keys are set before the first wait, so a caller that only launches it reads them at once.
    engine::Task<void> LoadProfileCharacter();

protected:
    void Awake() override;
    engine::Task<void> LoadPicture() override;
};

}  // namespace Tonvale::UI
