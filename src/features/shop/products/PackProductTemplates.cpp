/*
 * Builds the object trees of the pack tile, the track row and the pack detail panel, and stores
 * their parts in the public fields of the components that later fill them. The tile and the row
 * are registered by name for others to build, while BuildPackDetailPanel builds straight into a
 * popup's frame and adds the result to that popup's list. The panel also carries a hidden track
 * row and a hidden package element as templates for its lists. No product data is read here:
 * badges, tabs and panels whose display depends on it are mostly left switched off for their
 * components to show. Offsets are measured from the parent's centre unless anchors are set.
 */
#include "features/shop/products/PackProductTemplates.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "ui/kit/interactive/ControlPurchaseButton.h"
#include "features/shop/ShopTemplateParts.h"
#include "features/shop/membership/ControlVovireSale.h"
#include "features/shop/music/ShopMusicContentTemplates.h"
#include "features/shop/products/ControlProductItem.h"
#include "features/shop/products/ControlProductPackDetailItem.h"
#include "features/shop/products/ControlProductPackItem3.h"
#include "features/shop/products/ControlProductPackTrackItem2.h"
#include "features/shop/products/PopupShop.h"
#include "features/songs/PlayListHelper.h"
#include "frame/assets/ControlPackIconLoader.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/ControlLoading.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::Shop {

namespace packtemplates {

using namespace Tonvale::UI;

// The sizes depend on each other: the 940 by 440 card lies inside the 1100 by 520 panel, and the
// 440 wide track row has to fit the 450 wide info area that lists it.
constexpr engine::Vector2 kPackPanelSize{1100, 520};
constexpr engine::Vector2 kPackCardSize{940, 440};
constexpr engine::Vector2 kPackInfoSize{450, 372};
constexpr engine::Vector2 kPackRowSize{440, 60};
constexpr engine::Vector2 kPackTileSize{300, 250};
constexpr float kPackTitleFadeSeconds = 0.3f;

// Brings a title written see-through (the panel writes its titles with alpha 0) up to opaque once shown.
class PackTitleFadeIn : public engine::Component {
public:
    engine::Ref<CRichText> text;

protected:
    void Update() override {
        // At full alpha the update does nothing, yet it keeps checking, so a title written
        // see-through again later fades in again.
        if (!text || text->color.a >= 1.0f) return;
        // A frame of 0.02 s adds about 0.067, so a title is opaque after some 15 frames. The min
        // stops the last step from going past 1.
        text->color.a = std::min(1.0f, text->color.a + engine::Time::DeltaTime() / kPackTitleFadeSeconds);
    }
};

engine::RawImage& PackCover(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size) {
    // The frame is 8 larger than the cover both ways, which leaves a rim of 4 on each side. It is
    // added first so that the cover comes after it among the children.
    ChildPanel("CoverFrame", parent, position, size + engine::Vector2{8, 8}, PanelStyle::Inset);
    auto& cover = Child(name, parent, position, size).AddComponent<engine::RawImage>();
    // Lets taps through to whatever button lies under or around the picture.
    cover.raycastTarget = false;
    return cover;
}

CImage& PackPicture(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size) {
    auto& image = Child(name, parent, position, size).AddComponent<CImage>();
    image.raycastTarget = false;
    // The picture keeps its proportions inside the given box; a caller that wants the box filled
    // has to turn this off, as the pack tile does for its banner.
    image.preserveAspect = true;
    return image;
}

// A view that scrolls `content` one way; the content starts at the top (or the left) and its size is
// set by whoever fills it.
engine::ScrollRect& PackScroll(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size, bool vertical,
                           engine::RectTransform*& content) {
    engine::GameObject& view = Child(name, parent, position, size);
    // Clips the content to the view; without it rows scrolled out would still be drawn around the
    // list.
    view.AddComponent<engine::RectMask2D>();
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    scroll.vertical = vertical;
    scroll.horizontal = !vertical;
    engine::GameObject& inner = Child("Content", view, {0, 0}, size);
    content = engine::RectTransformOf(inner);
    // A vertical list hangs from the middle of the view's top edge, with its pivot there too, so
    // added height grows downwards. A horizontal one is pinned to the left edge and stretched over
    // the view's height, so it grows to the right.
    content->SetAnchorMin(vertical ? engine::Vector2{0.5f, 1.0f} : engine::Vector2{0.0f, 0.0f});
    content->SetAnchorMax(vertical ? engine::Vector2{0.5f, 1.0f} : engine::Vector2{0.0f, 1.0f});
    content->SetPivot(vertical ? engine::Vector2{0.5f, 1.0f} : engine::Vector2{0.0f, 0.5f});
    content->SetAnchoredPosition({0, 0});
    // With stretched anchors the size is relative to the view: a height of 0 means as tall as the
    // view, while the width is a real one.
    content->SetSizeDelta(vertical ? size : engine::Vector2{size.x, 0});
    scroll.content = content;
    return scroll;
}

// ---- track row ----

void PackBuildTrackRow(engine::GameObject& root) {
    engine::RectTransform* rect = engine::RectTransformOf(root);
    // The root can come without a RectTransform, and the size below needs one.
    if (!rect) rect = &root.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(kPackRowSize);
    auto& row = root.AddComponent<ControlProductPackTrackItem2>();
    auto& background = root.AddComponent<engine::Image>();
    row.SpriteOff = Theme::Picture("sprite/shop/products/track_row_off");
    row.SpriteOn = Theme::Picture("sprite/shop/products/track_row_on");
    // The row starts in its stopped look. The same two sprites are kept on the row, which swaps
    // them as its playing state changes.
    background.SetSprite(row.SpriteOff);
    row.ImageBackground = &background;
    // Measured from the row's left edge: -220 + 34 = -186, so the 46 wide cover begins 11 from the
    // edge.
    const engine::Vector2 cover{-kPackRowSize.x / 2 + 34, 0};
    row.RawImageCover = &PackCover("RawImageCover", root, cover, {46, 46});
    // The play button is a sibling lying over the cover and not its child, so it stays upright
    // while the row turns the cover.
    CButton& play = ChildIconButton("ButtonPlay", root, cover, {40, 40}, "sprite/icon/play", ButtonStyle::Secondary);
    row.ButtonPlay = &play;
    // Looks up the button's inner picture by name. If there is none, ImagePlay stays unset and the
    // row leaves out the swap between play and pause marks.
    if (engine::GameObject* icon = play.GetGameObject().Find("Icon")) row.ImagePlay = icon->GetComponent<engine::Image>();
    row.SpritePlay = Theme::Picture("sprite/icon/play");
    row.SpritePause = Theme::Picture("sprite/icon/pause");
    CRichText& title = SizedToFit(ChildText("TextTitle", root, {20, 12}, {300, 28}, TextRole::Body), 14);
    title.alignment = engine::TextAnchor::MiddleLeft;
    row.TextTitle = &title;
    CRichText& artist = SizedToFit(ChildText("TextArtist", root, {20, -14}, {300, 24}, TextRole::Caption, Palette::Mist), 12);
    artist.alignment = engine::TextAnchor::MiddleLeft;
    row.TextArtist = &artist;
}

// ---- package element ----

void PackBuildPackageElement(engine::GameObject& root) {
    engine::RectTransform* rect = engine::RectTransformOf(root);
    if (!rect) rect = &root.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({200, 250});
    auto& element = root.AddComponent<ControlProductPackageElementItem>();
    auto& hit = root.AddComponent<engine::Image>();
    // An invisible image over the whole element gives the button its tap area, since the picture
    // above it does not take taps.
    hit.color = engine::Color::Clear();
    element.ButtonSelf = &root.AddComponent<CButton>();
    element.ImageSelf = &PackPicture("ImageSelf", root, {0, 10}, {190, 200});
    CImage& owned = PackPicture("ImagePurchased", root, {0, -104}, {150, 34});
    // The backing is switched on by itself, so that the ImagePurchased object's own switch decides
    // whether the whole badge shows.
    ChildMark("Back", owned.GetGameObject(), {0, 0}, {150, 34}, "sprite/ui/frame_small", Palette::Mint).GetGameObject().SetActive(true);
    ChildCaption("Label", owned.GetGameObject(), {0, 0}, {140, 30}, "popup.shop.product.owned", TextRole::Label).color = Palette::TextOnLight;
    // The holder has no sprite of its own; clear colour keeps it from showing as a plain block
    // while its two children are drawn.
    owned.color = engine::Color::Clear();
    owned.GetGameObject().SetActive(false);
    element.ImagePurchased = &owned;
}

// ---- pack tile ----

void PackBuildPackTile(engine::GameObject& root) {
    engine::RectTransform* rect = engine::RectTransformOf(root);
    if (!rect) rect = &root.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(kPackTileSize);
    auto& tile = root.AddComponent<ControlProductPackItem3>();
    Theme::ApplyPanel(root.AddComponent<engine::Image>(), PanelStyle::Card);
    tile.ButtonSelf = &root.AddComponent<CButton>();
    tile.ImageSelf = &PackPicture("ImageSelf", root, {0, 40}, {284, 160});
    // The banner fills its 284 by 160 box even if its proportions differ.
    tile.ImageSelf->preserveAspect = false;
    tile.TextTitle = &SizedToFit(ChildText("TextTitle", root, {0, -56}, {280, 30}, TextRole::Body), 14);
    engine::GameObject& prices = Child("Prices", root, {0, -100}, {290, 50});
    // The pack's price goes to the left and the package's to the right, 144 between their centres.
    tile.ControlPurchasePackButton = &BuildShopPurchaseButton(prices, -72, 10);
    tile.ControlPurchasePackageButton = &BuildShopPurchaseButton(prices, 72, 10);
    // Scaling the whole object shrinks its texts and icons together, so the shared purchase button
    // fits a tile without a layout of its own.
    for (ControlPurchaseButton* button : {tile.ControlPurchasePackButton.Get(), tile.ControlPurchasePackageButton.Get()})
        engine::RectTransformOf(button->GetGameObject())->SetLocalScale({0.62f, 0.62f, 1.0f});
    tile.ControlVovireSale = &BuildShopVovireSale(root, -96, 104);
    // Flush with the tile's top right corner: 110 + 40 = 150 and 85 + 40 = 125 are half the tile's
    // width and height. The skin picture is a child, so one switch hides both.
    engine::GameObject& corner = Child("RectNoteSkin", root, {110, 85}, {80, 80});
    ChildIcon("Corner", corner, {0, 0}, {80, 80}, "sprite/shop/products/noteskin_corner");
    tile.ImageNoteSkin = &PackPicture("ImageNoteSkin", corner, {12, 12}, {44, 44});
    tile.RectNoteSkin = engine::RectTransformOf(corner);
    corner.SetActive(false);
    engine::Image& alarm = ChildMark("RectAlarm", root, {128, 108}, {36, 36}, "sprite/icon/new", Palette::Danger);
    tile.RectAlarm = engine::RectTransformOf(alarm.GetGameObject());
    // Lies at the centre of the price row, so the badge takes the place of the prices on an owned
    // product.
    CImage& owned = PackPicture("ImagePurchased", root, {0, -100}, {160, 36});
    ChildMark("Back", owned.GetGameObject(), {0, 0}, {160, 36}, "sprite/ui/frame_small", Palette::Mint).GetGameObject().SetActive(true);
    ChildCaption("Label", owned.GetGameObject(), {0, 0}, {150, 32}, "popup.shop.product.owned", TextRole::Label).color = Palette::TextOnLight;
    owned.color = engine::Color::Clear();
    owned.GetGameObject().SetActive(false);
    tile.ImagePurchased = &owned;
    // Centred on the banner, which has the same offset, and drawn as a strip across it.
    engine::Image& update = ChildMark("RectUpdateAlert", root, {0, 40}, {260, 44}, "sprite/ui/frame_small", Palette::Ember);
    ChildCaption("Label", update.GetGameObject(), {0, 0}, {250, 40}, "popup.shop.product.update", TextRole::Label).color = Palette::TextOnLight;
    tile.RectUpdateAlert = engine::RectTransformOf(update.GetGameObject());
}

// ---- detail panel parts ----

void PackBuildLevels(engine::GameObject& parent, ControlProductPackDetailItem& detail) {
    // Two rows of four: the thumb modes over the multi-finger ones, each level under its mode's name.
    static constexpr int32_t thumbModes[] = {0, 1, 2, 6};
    // The numbers are indexes into DifficultyTitle, and the two lists together cover 0 to 7 once.
    // A level text is stored by its place in the row, not by its mode: mode 6 is
    // TextThumbLevels[3] and mode 7 is TextMultiLevels[3]. Code that writes the levels has to
    // follow this order.
    static constexpr int32_t multiModes[] = {3, 4, 5, 7};
    constexpr float cell = 64.0f;
    for (int row = 0; row < 2; ++row) {
        const float y = row == 0 ? 28.0f : -34.0f;
        for (int i = 0; i < 4; ++i) {
            const int32_t mode = row == 0 ? thumbModes[i] : multiModes[i];
            // Centres the four cells on the parent: x runs -96, -32, 32, 96. Boxes are 58 wide in
            // cells of 64, which leaves gaps of 6.
            const float x = -1.5f * cell + cell * static_cast<float>(i);
            engine::GameObject& box = Child("Level", parent, {x, y}, {cell - 6, 56});
            ChildPanel("Back", box, {0, 0}, {cell - 6, 56}, PanelStyle::Inset);
            CRichText& name = SizedToFit(ChildText("TextMode", box, {0, 14}, {cell - 10, 22}, TextRole::Caption, Palette::Mist), 9);
            name.SetText(std::string(PlayListHelper::DifficultyTitle[static_cast<size_t>(mode)]));
            CRichText& level = SizedToFit(ChildText("TextLevel", box, {0, -10}, {cell - 10, 30}, TextRole::Body, row == 0 ? Palette::Sky : Palette::Bloom), 12);
            (row == 0 ? detail.TextThumbLevels : detail.TextMultiLevels)[static_cast<size_t>(i)] = &level;
        }
    }
}

void PackBuildTrackInfo(engine::GameObject& area, ControlProductPackDetailItem& detail) {
    // Heights are taken down from the area's top edge at 186. The cover's centre is at 110 and its
    // lower edge at 42, and the track list runs from 12 down to -184, just above the area's bottom
    // at -186.
    const float top = kPackInfoSize.y / 2;
    detail.ImageCover = &PackCover("ImageCover", area, {-kPackInfoSize.x / 2 + 76, top - 76}, {136, 136});
    // Given the cover's centre and size after it is built, so that it lies exactly over the
    // picture being loaded.
    engine::Ref<engine::GameObject> spinner = engine::Build("ControlLoadingCover", BuildControlLoading, &area);
    engine::RectTransformOf(*spinner)->SetAnchoredPosition({-kPackInfoSize.x / 2 + 76, top - 76});
    engine::RectTransformOf(*spinner)->SetSizeDelta({136, 136});
    detail.ControlLoadingCover = spinner->GetComponent<ControlLoading>();
    // Sits on the cover's lower right corner, and is added after the cover and spinner.
    engine::GameObject& icon = Child("ControlPackIconLoader", area, {-kPackInfoSize.x / 2 + 136, top - 136}, {40, 40});
    detail.ControlPackIconLoader = &icon.AddComponent<UI::ControlPackIconLoader>();
    auto& iconImage = Child("ImageIcon", icon, {0, 0}, {40, 40}).AddComponent<engine::RawImage>();
    iconImage.raycastTarget = false;
    detail.ControlPackIconLoader->ImageIcon = &iconImage;
    CRichText& packName = SizedToFit(ChildText("TextPackName", area, {76, top - 18}, {280, 30}, TextRole::Body), 12);
    // Appended, while BuildPackDetailPanel inserts the main title at the front, so the main title
    // is the first entry and the pack name follows it.
    detail.TextTitles.emplace_back(&packName);
    engine::GameObject& levels = Child("Levels", area, {76, top - 92}, {260, 120});
    PackBuildLevels(levels, detail);
    engine::RectTransform* content = nullptr;
    engine::ScrollRect& list = PackScroll("ScrollRectTrackParent", area, {0, -top + 100}, {kPackInfoSize.x, 196}, true, content);
    detail.ScrollRectTrackParent = &list;
    // The rows keep their own 440 by 60 size, since the layout neither controls nor stretches
    // them. The fitter then sets the content's height from them, which gives the scroll its range:
    // 5 rows make 5 * 60 + 4 * 6 = 324 in a view of 196.
    auto& layout = content->GetGameObject().AddComponent<engine::VerticalLayoutGroup>();
    layout.spacing = 6;
    layout.childAlignment = engine::TextAnchor::UpperCenter;
    layout.childForceExpandWidth = layout.childForceExpandHeight = false;
    layout.childControlWidth = layout.childControlHeight = false;
    content->GetGameObject().AddComponent<engine::ContentSizeFitter>().verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    detail.RectTrackParent = content;
    // The template hangs under the area and not in the scrolled content, and is switched off, so
    // it is neither shown nor counted by the list's layout.
    engine::Ref<engine::GameObject> row = engine::Build("ControlProductPackTrackItem2", PackBuildTrackRow, &area);
    row->SetActive(false);
    detail.TrackItemTemplate = row->GetComponent<ControlProductPackTrackItem2>();
}

void PackBuildPacksInfo(engine::GameObject& area, ControlProductPackDetailItem& detail) {
    engine::RectTransform* content = nullptr;
    engine::ScrollRect& row = PackScroll("ScrollRectPacks", area, {0, 0}, {kPackInfoSize.x, 290}, false, content);
    (void)row;
    // Elements stand edge to edge at their own width of 200, after a left padding that starts at
    // its minimum. Three of them need 600 plus that padding, so the fitter makes the content wider
    // than the 450 view and it scrolls.
    auto& layout = content->GetGameObject().AddComponent<engine::HorizontalLayoutGroup>();
    layout.spacing = 0;
    layout.childAlignment = engine::TextAnchor::MiddleLeft;
    layout.childForceExpandWidth = layout.childForceExpandHeight = false;
    layout.childControlWidth = layout.childControlHeight = false;
    layout.padding.left = ControlProductPackDetailItem::MinPacksPadding;
    content->GetGameObject().AddComponent<engine::ContentSizeFitter>().horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    detail.RectPacksParent = content;
    // Kept out of the content and switched off, for the same reason as the track row's template.
    engine::Ref<engine::GameObject> element = engine::Build("ControlProductPackageElementItem", PackBuildPackageElement, &area);
    element->SetActive(false);
    detail.PackageElementTemplate = element->GetComponent<ControlProductPackageElementItem>();
}

}  // namespace packtemplates

using namespace packtemplates;

void BuildPackDetailPanel(engine::GameObject& frame, PopupShop& popup) {
    engine::GameObject& root = Child("ControlProductPackDetailItem", frame, {0, 0}, kPackPanelSize);
    root.AddComponent<engine::Image>().color = Palette::Scrim;
    root.AddComponent<engine::AudioSource>();
    auto& detail = root.AddComponent<ControlProductPackDetailItem>();
    engine::Image& card = ChildPanel("Card", root, {0, -14}, kPackCardSize, PanelStyle::Popup);
    engine::GameObject& panel = card.GetGameObject();
    detail.SpriteBgDefault = Theme::Picture("sprite/shop/products/pack_detail_bg");
    auto& background = Child("ImageBackground", panel, {0, 0}, kPackCardSize).AddComponent<engine::Image>();
    // The background covers the whole card and must not take the taps meant for the controls.
    background.raycastTarget = false;
    background.SetSprite(detail.SpriteBgDefault);
    detail.ImageBackground = &background;
    // Has to come before the first clip call, which writes into its slot by index and does not
    // grow the list.
    detail.AnimationUI.resize(static_cast<size_t>(ControlProductPackDetailItem::AnimationType::END));
    // One index picks both the clip's name and its slot, so ClipNames has to follow the order of
    // AnimationType, and END has to stay behind the types used here.
    const auto clip = [&detail](engine::GameObject& object, ControlProductPackDetailItem::AnimationType type) {
        const auto index = static_cast<size_t>(type);
        detail.AnimationUI[index] = &ShopParts::FadeClip(object, ControlProductPackDetailItem::ClipNames[index]);
    };
    using Anim = ControlProductPackDetailItem::AnimationType;
    using State = ControlProductPackDetailItem::PackInfoState;

    // Left: title, description, lab line.
    engine::GameObject& body = Child("Body", panel, {-232, 40}, {440, 330});
    clip(body, Anim::CTR_PRODUCTPACK_DETAIL2);
    CRichText& title = SizedToFit(ChildText("TextTitle", body, {0, 136}, {430, Theme::LineHeight(TextRole::Title)}, TextRole::Title), 18);
    title.alignment = engine::TextAnchor::MiddleLeft;
    // Put at the front whatever the list already holds, which keeps the main title at index 0.
    detail.TextTitles.insert(detail.TextTitles.begin(), &title);
    engine::RectTransform* content = nullptr;
    detail.ScrollRectContent = &PackScroll("ScrollRectContent", body, {0, -6}, {430, 210}, true, content);
    detail.RectContent = content;
    CRichText& description = ChildText("TextDescription", content->GetGameObject(), {0, 0}, {420, 200}, TextRole::Body, Palette::Mist);
    description.alignment = engine::TextAnchor::UpperLeft;
    auto* descriptionRect = description.GetRectTransform();
    // Anchors and pivot in the content's top left corner make a longer text grow downwards from a
    // fixed start, 4 in from the edge.
    descriptionRect->SetAnchorMin({0.0f, 1.0f});
    descriptionRect->SetAnchorMax({0.0f, 1.0f});
    descriptionRect->SetPivot({0.0f, 1.0f});
    descriptionRect->SetAnchoredPosition({4, 0});
    detail.TextDescription = &description;
    CRichText& lab = SizedToFit(ChildText("TextLab", body, {0, -136}, {430, Theme::LineHeight(TextRole::Body)}, TextRole::Body, Palette::Gold), 14);
    lab.alignment = engine::TextAnchor::MiddleLeft;
    lab.GetGameObject().SetActive(false);
    detail.TextLab = &lab;

    // Bottom: the prices and the way to the lab.
    engine::GameObject& bottom = Child("Bottom", panel, {-232, -172}, {440, 84});
    clip(bottom, Anim::CTR_PRODUCTPACK_DETAIL2_BOTTOM);
    detail.ControlVovireSale = &BuildShopVovireSale(bottom, -140, 0);
    // The two price buttons share one place and the lab button lies over nearly the same spot, so
    // showing more than one at a time would stack them.
    detail.ControlPurchasePackButton = &BuildShopPurchaseButton(bottom, 100, 10);
    detail.ControlPurchasePackageButton = &BuildShopPurchaseButton(bottom, 100, 10);
    // Points at the button inside the package's price control, so that control has to be built
    // first.
    detail.ButtonPackagePurchase = detail.ControlPurchasePackageButton->ButtonSelf;
    detail.Buttonmerolab = &ChildButton("Buttonmerolab", bottom, {100, -10}, {220, 56}, "popup.shop.pack.lab", ButtonStyle::Primary);
    detail.Buttonmerolab->GetGameObject().SetActive(false);

    // Right: the three tab areas under their buttons.
    engine::GameObject& tabs = Child("Tabs", panel, {200, 190}, {380, 44});
    auto& tabLayout = tabs.AddComponent<engine::HorizontalLayoutGroup>();
    tabLayout.spacing = 8;
    // The tabs start switched off, and a layout group gives inactive children no room, so those
    // that are shown close up from the left.
    tabLayout.childAlignment = engine::TextAnchor::MiddleLeft;
    tabLayout.childForceExpandWidth = tabLayout.childForceExpandHeight = false;
    tabLayout.childControlWidth = tabLayout.childControlHeight = false;
    const char* tabKeys[] = {"popup.shop.pack.tab.character", "popup.shop.pack.tab.track", "popup.shop.pack.tab.packs"};
    for (size_t i = 0; i < 3; ++i) {
        // Filled in the order of tabKeys: character, track, packs. A change to that order changes
        // which tab an index of ButtonInfo means.
        detail.ButtonInfo[i] = &ChildButton("ButtonInfo", tabs, {0, 0}, {150, 40}, tabKeys[i], ButtonStyle::Secondary);
        detail.ButtonInfo[i]->GetGameObject().SetActive(false);
    }
    // The three info areas share this place and size, so they cover each other and are meant to be
    // seen one at a time. They reach from 7 to 457 across, inside the card's half width of 470,
    // and up to 164, just under the tabs, which begin at 168.
    const engine::Vector2 infoAt{232, -22};
    engine::GameObject& character = Child("RectInfoCharacter", panel, infoAt, kPackInfoSize);
    clip(character, Anim::CTR_PRODUCTPACK_DETAIL2_CHARACTER);
    detail.RectCharacterPivot = engine::RectTransformOf(Child("RectCharacterPivot", character, {0, -20}, {380, 340}));
    engine::GameObject& track = Child("RectInfoTrack", panel, infoAt, kPackInfoSize);
    clip(track, Anim::CTR_PRODUCTPACK_DETAIL2_TRACK);
    PackBuildTrackInfo(track, detail);
    engine::GameObject& packs = Child("RectInfoPacks", panel, infoAt, kPackInfoSize);
    clip(packs, Anim::CTR_PRODUCTPACK_DETAIL2_PACK);
    PackBuildPacksInfo(packs, detail);
    // Indexed through the enum, so the areas follow PackInfoState even if its values are
    // reordered. The track and packs areas are stored a second time below under fields of their
    // own.
    detail.RectInfo[static_cast<size_t>(State::CHARACTER)] = engine::RectTransformOf(character);
    detail.RectInfo[static_cast<size_t>(State::TRACK)] = engine::RectTransformOf(track);
    detail.RectInfo[static_cast<size_t>(State::PACKS)] = engine::RectTransformOf(packs);
    detail.RectTrack = engine::RectTransformOf(track);
    detail.RectPacks = engine::RectTransformOf(packs);

    engine::GameObject& back = Child("Back", panel, {436, 190}, {56, 56});
    // The clip goes on a holder around the close button, so the button fades separately from the
    // body and the tabs.
    clip(back, Anim::CTR_BACKBUTTON);
    detail.ButtonClose = &ChildIconButton("ButtonClose", back, {0, 0}, {52, 52}, "sprite/icon/close", ButtonStyle::Quiet);

    // Runs after the main title and the pack name have both been added. A title added later would
    // get no fade and would stay see-through once it is written with alpha 0.
    for (const auto& text : detail.TextTitles) {
        auto& fade = text->GetGameObject().AddComponent<PackTitleFadeIn>();
        fade.text = text;
    }
    // Unlike the background this clear image still takes taps. As the last child of the card it
    // lies over the controls, the close button included, and blocks them while it is switched on.
    engine::Image& block = Child("ImageBlockAnimating", panel, {0, 0}, kPackCardSize).AddComponent<engine::Image>();
    block.color = engine::Color::Clear();
    block.GetGameObject().SetActive(false);
    detail.ImageBlockAnimating = &block;
    detail.popupShop = &popup;
    // The finished panel stays hidden until it is opened; the popup reaches it through the list
    // below.
    root.SetActive(false);
    popup.ControlProductDetailItems.emplace_back(&detail);
}

void RegisterPackProductTemplates(engine::TemplateRegistry& registry) {
    // The names are the keys the templates are looked up by, so a change here has to be made
    // wherever they are requested. The track row's builder is also called directly for the detail
    // panel's own hidden template.
    registry.Register("ControlProductPackItem3", PackBuildPackTile);
    registry.Register("ControlProductPackTrackItem2", PackBuildTrackRow);
}

}  // namespace Tonvale::Shop
