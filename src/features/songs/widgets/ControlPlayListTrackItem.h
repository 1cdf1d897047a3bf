#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "features/songs/TrackListHelper.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Sprite;
}  // namespace engine

namespace Tonvale::Models {
class TrackList;
}

namespace Tonvale::UI {

class CRichText;

// The parts of a track-list row, and the drawing of its level, "original" mark and lamp.
class ControlPlayListTrackItemUI : public engine::Component {
public:
    engine::Ref<engine::Image> ImageMainBG;
    engine::Ref<engine::Image> ImageLamp;
    engine::Ref<engine::Image> ImageLampGlow;
    engine::Ref<CRichText> TextTitle;
    engine::Ref<CRichText> TextArtist;
    engine::Ref<CRichText> TextLevel;
    engine::Ref<CRichText> TextSale;
    engine::Ref<engine::GameObject> ObjectOriginal;
    engine::Ref<engine::GameObject> ObjectNew;
    engine::Ref<engine::GameObject> ObjectLock;
    engine::Ref<engine::GameObject> ObjectSale;
    engine::Ref<engine::GameObject> ObjectLamp;
    engine::Ref<engine::GameObject> ObjectUnpurchased;
    engine::Ref<engine::GameObject> ObjectLevelLock;
    std::vector<std::shared_ptr<engine::Sprite>> SpriteBG;
    std::vector<std::shared_ptr<engine::Sprite>> SpriteLevel;
    std::vector<std::shared_ptr<engine::Sprite>> SpriteLamp;
    std::vector<std::shared_ptr<engine::Sprite>> SpriteLampGlow;

    // Modes 3, 4, 5 and every mode above 6.
    static bool IsMultiFinger(int32_t mode);
    void SetUI(const Models::TrackList& trackList, int32_t mode, bool lunatic);
};

// A row of the track lists: a track in one mode with its lock, sale and "new" marks, its title and
// artist cut to fit, and a slide in from and out to the right.
class ControlPlayListTrackItem : public engine::Component {
public:
    static constexpr float MaxTitleWidth = 380.0f;
    static constexpr float MaxArtistWidth = 300.0f;
    static constexpr float fadeDistance = 1000.0f;
    static constexpr float FadeSeconds = 0.3f;

    engine::Ref<engine::RectTransform> RectMain;
    engine::Ref<engine::GameObject> RectInfo;
    engine::Ref<engine::GameObject> RectDarkArea;
    engine::Ref<engine::Button> ButtonSelf;
    engine::Ref<ControlPlayListTrackItemUI> UI;

    int32_t index = 0;
    bool isLock = false;
    TrackListItemInfo TrackListInfo;
    bool isLunatic = false;
    std::string LastTitleName;

    // `text` cut to `limit` when its drawn `width` is above it: the first floor(length x limit / width)
    // characters and "...".
    static std::string FitText(const std::string& text, float width, float limit);

    engine::Task<void> InitItemAsync(TrackListItemInfo info, int32_t index, bool lunatic);
    engine::Task<void> InitUnLockItemAsync(TrackListItemInfo info, int32_t index, bool lunatic);
    void SetDarkArea(bool value);
    engine::Task<void> FadeInAnimation(std::function<void()> onFinish);
    engine::Task<void> FadeOutAnimation(std::function<void()> onFinish);
    void SetFadePosition();
    void ResetPosition();

protected:
    void OnDestroy() override;

private:
    void Draw();
    // The sale mark of a locked row whose pack is not unlocked, from the pack's shop product.
    void DrawSale();
    engine::Task<void> FitTexts();
    // In: from the right edge to its place; out: from where it stands to the right edge.
    engine::Task<void> Slide(bool in, std::function<void()> onFinish);

    engine::Tween fadeIn;
    engine::Tween fadeOut;
};

}  // namespace Tonvale::UI
