#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "ui/kit/lists/ControlPlayListScrollItemBase.h"

namespace engine {
class Image;
class RectTransform;
class Sprite;
}  // namespace engine

namespace Tonvale::Models {
class Album;
}

namespace Tonvale::UI {

class CButton;
class CImage;
class CRichText;
class RectRebuildLayout;

// A row of the album list, also the list's large main row and the play option's album: title, finger
// mode, difficulty, date window, lamps, category badge, lock and new-album badge.
class ControlReziAlbumItem : public ControlPlayListScrollItemBase {
public:
    static constexpr std::string_view MultiFingerFormat = "S{0}";
    static constexpr float MaxImageSize = 64.0f;
    static constexpr std::string_view DifficultySpriteFormat = "rezi_album.difficulty.{0}";
    static constexpr std::string_view TemporaryFormat = "{0}.{1} {2}:{3} ~ {4}.{5} {6}:{7}";

    // Set in the template.
    engine::Ref<engine::RectTransform> RectMain;
    engine::Ref<CRichText> TextTitle;
    engine::Ref<CButton> ButtonSelf;
    // One mark per finger mode, in AlbumFingerMode order.
    std::vector<engine::Ref<engine::RectTransform>> RectFingerModeList;
    engine::Ref<CRichText> TextDate;
    engine::Ref<engine::RectTransform> RectLock;
    engine::Ref<UI::RectRebuildLayout> RectRebuildLayout;
    // May be empty.
    engine::Ref<engine::RectTransform> RectAlarm;
    engine::Ref<CImage> ImageDiffculty;
    engine::Ref<CRichText> TextDifficulty;
    // Element n - 1 for difficulty n.
    std::vector<std::shared_ptr<engine::Sprite>> SpriteLevelRomanList;
    engine::Ref<engine::RectTransform> RectTypeMain;
    // One badge per AlbumCategoryType, in enum order.
    std::vector<engine::Ref<engine::RectTransform>> RectTypeList;
    std::vector<engine::Ref<engine::Image>> ImageLampList;
    std::shared_ptr<engine::Sprite> SpriteLamp1Challenge, SpriteLamp2Challenge, SpriteLamp3Challenge;
    std::shared_ptr<engine::Sprite> SpriteLamp1General, SpriteLamp2General, SpriteLamp3General;

    // The album shown; empty before the first setup.
    std::shared_ptr<const Models::Album> Album;
    bool isLock = false;

    void Setup(const std::shared_ptr<ControlPlayListScrollItemInfoBase>& itemInfoBase, int32_t index) override;
    void Setup(std::shared_ptr<const Models::Album> album, int32_t index);
    void SetActionClick(std::function<void(ControlReziAlbumItem&)> action) { actionClickSelf = std::move(action); }
    void SetUILock(bool on);
    // The new-album badge shows while the album has not been shown.
    void SetAlarm();

protected:
    // Binds the click area.
    void Awake() override;

private:
    void SetUI();
    void SetUIDifficulty();
    void SetUITemporary();
    void SetUILamp();
    void SetUIType();
    engine::Task<void> LoadDifficultySprite(std::shared_ptr<const Models::Album> album);

    std::function<void(ControlReziAlbumItem&)> actionClickSelf;
};

}  // namespace Tonvale::UI
