/*
 * Builds the object trees of two popups in code and stores the parts in the popups' public fields,
 * where the popups' own code finds them. Small helpers make the pictures, banners, tap areas and
 * particle bursts, and larger builders put them together. The order of creation matters: a later
 * sibling lies over an earlier one and is the first to meet a touch. Templates for repeated rows
 * and slots are built once, hidden, and kept for copying.
 */
#include "features/gacha/RewardTemplates.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "features/gacha/PopupReward3.h"
#include "features/gacha/PopupSpecialCharacterOpen.h"
#include "features/shop/music/ShopMusicHelper.h"
#include "frame/assets/ControlAddressableImageLoader.h"
#include "frame/popups/PopupManager.h"
#include "ui/kit/items/ControlItem.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/ControlLoading.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::Gacha {

namespace {

// The space the layout is drawn up in. Positions count from the parent's centre, so on a
// full-screen parent y runs from -360 at the bottom to 360 at the top.
constexpr engine::Vector2 kScreen{1280, 720};
constexpr engine::Vector2 kSlotSize{112, 112};

// The character's entrance: the figure rises a little while it scales in.
constexpr const char* kCharacterClip = R"({"name": "POPUP.reward3_character_init", "length": 1.8, "curves": [
    {"path": "", "type": "RectTransform", "property": "anchoredPosition.y", "keys": [[0, -40], [1.8, 0]]}]})";

// The fixed size is just a start: Stretch then ties the object to its parent, so that it also
// covers a parent of another size.
engine::GameObject& Stretched(const char* name, engine::GameObject& parent) {
    engine::GameObject& object = UI::Child(name, parent, {0, 0}, kScreen);
    engine::RectTransformOf(object)->Stretch();
    return object;
}

// A picture holder without a sprite. The aspect is kept, so the size is a box to fit into: a 480
// by 240 picture in a 240 by 240 box shows at 240 by 120. Touches pass through it to whatever lies
// below.
UI::CImage& RewardImage(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size) {
    auto& image = UI::Child(name, parent, position, size).AddComponent<UI::CImage>();
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

// A banner of the reward's glow, stretched across the screen.
UI::CImage& RewardBanner(const char* name, engine::GameObject& parent, engine::Color colour) {
    auto& image = UI::Child(name, parent, {0, 0}, {1280, 200}).AddComponent<UI::CImage>();
    image.SetSprite(UI::Theme::Picture("sprite/gacha/reward_banner"));
    image.color = colour;
    image.raycastTarget = false;
    return image;
}

// A full-screen button that shows nothing: a tap anywhere.
UI::CButton& TapArea(const char* name, engine::GameObject& parent) {
    engine::GameObject& area = Stretched(name, parent);
    auto& image = area.AddComponent<engine::Image>();
    // Clear but still present, because the button needs a graphic to be hit by a touch.
    image.color = engine::Color{0, 0, 0, 0};
    auto& button = area.AddComponent<UI::CButton>();
    button.targetGraphic = &image;
    return button;
}

// Made to fire one burst when it is played: there is no steady stream, no loop and no start of its
// own. The 40 particles live 1.2 seconds, longer than the system's 0.6, and at speeds of 160 to
// 320 they travel 192 to 384 units outwards.
engine::ParticleSystem& Sparkles(const char* name, engine::GameObject& parent, engine::Color colour) {
    engine::GameObject& object = UI::Child(name, parent, {0, 0}, {1, 1});
    auto& particles = object.AddComponent<engine::ParticleSystem>();
    particles.loop = false;
    particles.playOnAwake = false;
    particles.duration = 0.6f;
    particles.startLifetime = engine::MinMax(1.2f);
    particles.startSpeed = engine::MinMax(160.0f, 320.0f);
    particles.startSize = engine::MinMax(6.0f, 14.0f);
    particles.startColor = colour;
    particles.startColorMax = UI::Palette::Text;
    particles.rateOverTime = 0.0f;
    particles.bursts.push_back({0.0f, engine::MinMax(40.0f), 1, 0.01f});
    particles.shape.kind = engine::ParticleSystem::ShapeKind::Circle;
    particles.shape.radius = 40.0f;
    object.AddComponent<engine::UiParticles>();
    return particles;
}

// The slot that is copied for a small reward. The card is on the root, while picture and amount
// hang from RectInfo, so the content can be moved or hidden as one without the card.
void BuildRewardSlot(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().SetSizeDelta(kSlotSize);
    auto& slot = root.AddComponent<UI::ControlItem>();
    // The slot fades in to white: its card carries its own colours.
    slot.ImageBackground = &root.AddComponent<UI::CImage>();
    UI::Theme::ApplyFrame(*slot.ImageBackground, {"sprite/gacha/reward_slot", engine::Color::White(), UI::Palette::Text});
    engine::GameObject& info = UI::Child("RectInfo", root, {0, 0}, kSlotSize);
    slot.RectInfo = engine::RectTransformOf(info);
    engine::GameObject& picture = UI::Child("Picture", info, {0, 10}, kSlotSize);
    auto& loader = picture.AddComponent<UI::ControlAddressableImageLoader>();
    auto& icon = UI::Child("Icon", picture, {0, 0}, {UI::ControlItem::AssetMaxSize * 0.8f, UI::ControlItem::AssetMaxSize * 0.8f})
                     .AddComponent<UI::CImage>();
    icon.raycastTarget = false;
    // Loader and slot hold the same image, so a picture set through either one appears in the same
    // place.
    loader.ImageSelf = &icon;
    slot.ImageRewardItem = &icon;
    slot.ControlAddressableImageLoader = &loader;
    slot.TextAmount = &UI::ChildText("TextAmount", info, {0, -40}, {104, 26}, UI::TextRole::Label, UI::Palette::Gold);
    slot.TextAmount->fontStyle = engine::FontStyle::Bold;
}

// Makes a hidden panel for each large category and files it under the category's numeric value,
// which is how the popup looks it up. Panels that show a picture also hand their image to the
// popup.
void BuildRewardPanels(engine::GameObject& others, UI::PopupReward3& popup) {
    using Models::RewardCategory;
    // Sized before the first panel, because the lambda writes by index and does not grow the list.
    // The eleven categories below fill places 0 to 10; a category with a higher value needs
    // RewardTypeCount raised first.
    popup.RectRewardType.resize(UI::PopupReward3::RewardTypeCount);
    const auto panel = [&](RewardCategory category, const char* name) -> engine::GameObject& {
        engine::GameObject& object = UI::Child(name, others, {0, 90}, {1280, 360});
        object.SetActive(false);
        popup.RectRewardType[static_cast<std::size_t>(category)] = engine::RectTransformOf(object);
        return object;
    };
    popup.ImageIcon = &RewardImage("ImageIcon", panel(RewardCategory::ICON, "RectIcon"), {0, 0}, {240, 240});
    popup.ImageIconBorder = &RewardImage("ImageIconBorder", panel(RewardCategory::ICONBORDER, "RectIconBorder"), {0, 0}, {260, 260});
    engine::GameObject& background = panel(RewardCategory::BACKGROUND, "RectBackground");
    // Made before the picture so that it lies behind it: 500 by 292 around 480 by 270 leaves a rim
    // of 10 at the sides and 11 above and below.
    UI::ChildPanel("Frame", background, {0, 0}, {500, 292}, UI::PanelStyle::Inset);
    popup.ImageBackground = &RewardImage("ImageBackground", background, {0, 0}, {480, 270});
    engine::GameObject& title = panel(RewardCategory::TITLE, "RectTitle");
    popup.ImageTitle = &RewardImage("ImageTitle", title, {0, 0}, {480, 120});
    popup.TextTitleName = &UI::ChildText("TextTitleName", title, {0, 0}, {440, 40}, UI::TextRole::Heading);
    // There is no picture to hand over, but the panel is still made, so that this category's place
    // in the list is not empty. The story panel below is the same.
    panel(RewardCategory::PLAYSKIN, "RectPlaySkin");

    engine::GameObject& pack = panel(RewardCategory::PACK, "RectPack");
    engine::ScrollRect& scroll = UI::ChildScrollView("ScrollTrackItem", pack, {0, -10}, {520, 330});
    // The layout places the rows under one another but neither sizes nor stretches them, so a row
    // keeps the size its template was built with.
    auto& stack = scroll.content->GetGameObject().AddComponent<engine::VerticalLayoutGroup>();
    stack.spacing = UI::Spacing::XS;
    stack.padding = {12, 12, 12, 12};
    stack.childAlignment = engine::TextAnchor::UpperCenter;
    stack.childControlWidth = stack.childControlHeight = false;
    stack.childForceExpandWidth = stack.childForceExpandHeight = false;
    popup.ScrollTrackItem = &scroll;
    // Kept beside the scroll view and not in its content, so that the template itself is not one
    // of the rows in the list.
    engine::Ref<engine::GameObject> row = engine::Build("ControlShopMusicTrackItem", Shop::ShopMusicHelper::BuildMusicTrackItem, &pack);
    row->SetActive(false);
    popup.TrackItemTemplate = row;

    engine::GameObject& character = panel(RewardCategory::CHARACTER, "RectCharacter");
    // Replaces the lambda's place and size of 0, 90 and 1280 by 360: this panel fills the screen,
    // so the positions inside it count from the screen's centre.
    engine::RectTransformOf(character)->SetAnchoredPosition({0, 0});
    engine::RectTransformOf(character)->SetSizeDelta(kScreen);
    // From here the character's parts are made from back to front: the halo and the sky-coloured
    // sparkles first, then the holder of the figure, then the gold sparkles. One burst therefore
    // shows behind the figure and the other in front of it, and a change of order would lose that.
    popup.ImageCharacterBack = &RewardImage("ImageCharacterBack", character, {0, 40}, {640, 640});
    popup.ImageCharacterBack->SetSprite(UI::Theme::Picture("sprite/gacha/reward_halo"));
    popup.ImageCharacterBack->GetGameObject().SetActive(false);
    popup.UIParticleBackEffect = &Sparkles("UIParticleBackEffect", character, UI::Palette::Sky);
    // The two pivots have no graphic and serve as positions. From start to end is 360 to the left
    // and 80 up, from y -60 to 20; the holder below is placed on the start.
    popup.RectCharacterStartPivot = engine::RectTransformOf(UI::Child("RectCharacterStartPivot", character, {0, -60}, {10, 10}));
    popup.RectCharacterEndPivot = engine::RectTransformOf(UI::Child("RectCharacterEndPivot", character, {-360, 20}, {10, 10}));
    engine::GameObject& holder = UI::Child("RectCharacterControl", character, {0, -60}, {600, 600});
    popup.RectCharacterControl = engine::RectTransformOf(holder);
    // The clip's empty path means the holder itself is animated. Its name is the same text as
    // PopupReward3::clipCharacter, so the two have to be changed together.
    holder.AddComponent<engine::Animation>().AddClip(engine::AnimationClip::FromJson(kCharacterClip));
    popup.AnimationCharacter = &holder.AddComponent<::AnimationController>();
    popup.UIParticleFrontEffect = &Sparkles("UIParticleFrontEffect", character, UI::Palette::Gold);

    panel(RewardCategory::STORY, "RectStory");
    engine::GameObject& track = panel(RewardCategory::TRACK, "RectTrack");
    // The disc has the same centre as the shared cover made below; 300 against 240 leaves 30 of it
    // in sight at the middle of each side.
    UI::ChildMark("Disc", track, {0, 0}, {300, 300}, "sprite/gacha/reward_halo", UI::Palette::Sky).GetGameObject().SetActive(true);
    popup.ImageSticker = &RewardImage("ImageSticker", panel(RewardCategory::PLAYDECO, "RectPlayDeco"), {0, 0}, {300, 300});
    engine::GameObject& map = panel(RewardCategory::MAP, "RectMap");
    UI::ChildMark("Disc", map, {0, 0}, {300, 300}, "sprite/gacha/reward_halo", UI::Palette::Bloom).GetGameObject().SetActive(true);
    // One cover for both the track and the chart panel, above either.
    auto& cover = UI::Child("ImageCover", others, {0, 90}, {240, 240}).AddComponent<engine::RawImage>();
    cover.raycastTarget = false;
    // It hangs from the parent of the panels and not from a panel, so switching panels does not
    // touch it: it has to be shown and hidden separately.
    cover.GetGameObject().SetActive(false);
    popup.ImageCover = &cover;
}

// Lays the popup out from back to front: the confirm area, the banners, the main content, the
// blind, then the touch hint, the buttons and the loading view. Moving a block changes what covers
// what and which button gets a tap.
void BuildPopupReward3(engine::GameObject& root, UI::PopupReward3& popup) {
    engine::RectTransformOf(root)->Stretch();
    // The first child, so that what is made later lies over it. A tap gets here where nothing
    // above takes touches, which is why the reward pictures and banners have raycastTarget off.
    popup.ButtonOk2 = &TapArea("ButtonOk2", root);
    popup.ImageRewardBig = &RewardBanner("ImageRewardBig", root, UI::Palette::Tide);
    popup.ImageRewardSmall = &RewardBanner("ImageRewardSmall", root, UI::Palette::Gold);

    engine::GameObject& main = Stretched("RectMain", root);
    popup.RectMain = engine::RectTransformOf(main);
    popup.TextGetReward = &UI::Localized(UI::ChildText("TextGetReward", main, {0, 237}, {800, 48}, UI::TextRole::Title, UI::Palette::Gold),
                                         "popup.reward.get");
    engine::GameObject& others = Stretched("RectOthers", main);
    popup.RectOthers = engine::RectTransformOf(others);
    BuildRewardPanels(others, popup);

    auto& currency = UI::Child("RectCurrency", main, {0, 40}, {1040, 200}).AddComponent<UI::CImage>();
    // The tray fades in to white: it carries its own colours.
    UI::Theme::ApplyFrame(currency, {"sprite/gacha/reward_row", engine::Color::White(), UI::Palette::Text});
    currency.GetGameObject().SetActive(false);
    popup.RectCurrency = &currency;
    engine::GameObject& slots = UI::Child("RectParent", currency.GetGameObject(), {0, 0}, {1000, 160});
    // Centres the slots in the tray, whether there is one or several, and leaves them at their own
    // 112 by 112.
    auto& row = slots.AddComponent<engine::HorizontalLayoutGroup>();
    row.spacing = UI::Spacing::M;
    row.childAlignment = engine::TextAnchor::MiddleCenter;
    row.childControlWidth = row.childControlHeight = false;
    row.childForceExpandWidth = row.childForceExpandHeight = false;
    popup.RectParent = engine::RectTransformOf(slots);
    // Hangs from the root and not from RectParent, so that the hidden template does not count as a
    // slot of the row.
    engine::Ref<engine::GameObject> slot = engine::Build("ControlItem", BuildRewardSlot, &root);
    slot->SetActive(false);
    popup.ItemTemplate = slot->GetComponent<UI::ControlItem>();

    popup.TextTitle = &UI::ChildText("TextTitle", main, {0, -140}, {900, 48}, UI::TextRole::Title);
    popup.TextContent = &UI::ChildText("TextContent", main, {0, -196}, {900, 56}, UI::TextRole::Body, UI::Palette::Mist);
    popup.TextGuide = &UI::ChildText("TextGuide", main, {0, -250}, {900, 30}, UI::TextRole::Label, UI::Palette::Sky);

    // Made after the confirm area and the main content, so while it is active it takes the taps
    // meant for them. The OK and skip buttons are made later and stay within reach above it.
    engine::GameObject& blind = Stretched("ImageBlind", root);
    auto& blindImage = blind.AddComponent<UI::CImage>();
    blindImage.color = UI::Palette::Scrim.WithAlpha(0.35f);
    auto& blindButton = blind.AddComponent<UI::CButton>();
    blindButton.targetGraphic = &blindImage;
    blind.SetActive(false);
    popup.ImageBlind = &blindImage;
    popup.ButtonBlind = &blindButton;

    popup.TextTouch = &UI::Localized(UI::ChildText("TextTouch", root, {0, -318}, {600, 28}, UI::TextRole::Label, UI::Palette::Mist),
                                     "popup.reward.touch");
    popup.ButtonOk = &UI::ChildButton("ButtonOk", root, {500, -300}, {200, 64}, "word.ok", UI::ButtonStyle::Primary);
    // Below the top bar, which stays over popups.
    popup.ButtonSkip = &UI::ChildButton("ButtonSkip", root, {-530, -300}, {160, 56}, "word.skip", UI::ButtonStyle::Quiet);

    // Built last so that it also lies over the buttons.
    engine::Ref<engine::GameObject> loading = engine::Build("ControlLoading", UI::BuildControlLoading, &root);
    popup.ControlLoading = loading->GetComponent<UI::ControlLoading>();
}

// The bands are children of the two rects the popup moves, so they travel with them, and the text
// is made after them to lie on top. The fade comes after the whole effect and can therefore cover
// it, in black at the start and in white at the end.
void BuildPopupSpecialCharacterOpen(engine::GameObject& root, UI::PopupSpecialCharacterOpen& popup) {
    engine::RectTransformOf(root)->Stretch();
    engine::GameObject& effect = Stretched("RectTextEffect", root);
    popup.RectTextEffect = engine::RectTransformOf(effect);
    popup.RectEffect = engine::RectTransformOf(UI::Child("RectEffect", effect, {0, 0}, {1280, 220}));
    RewardBanner("Band", popup.RectEffect->GetGameObject(), UI::Palette::Bloom);
    popup.RectMask = engine::RectTransformOf(UI::Child("RectMask", effect, {0, 0}, {1280, 160}));
    RewardBanner("Band", popup.RectMask->GetGameObject(), UI::Palette::Gold);
    popup.TextCharacter = &UI::ChildText("TextCharacter", effect, {0, 0}, {1100, 60}, UI::TextRole::Title);
    engine::GameObject& fade = Stretched("ImageFade", root);
    popup.ImageFade = &fade.AddComponent<UI::CImage>();
    // It goes on taking touches once it has faded to clear, so nothing below can be pressed while
    // the line plays.
    popup.ImageFade->raycastTarget = true;
}

}  // namespace

// A builder's second parameter has to be the popup type named in the same call, because it fills
// that type's own fields.
void RegisterRewardTemplates(engine::TemplateRegistry& registry) {
    UI::PopupManager::RegisterPopupTemplate<UI::PopupReward3>(registry, BuildPopupReward3);
    UI::PopupManager::RegisterPopupTemplate<UI::PopupSpecialCharacterOpen>(registry, BuildPopupSpecialCharacterOpen);
}

}  // namespace Tonvale::Gacha
