/*
 * Builds the lottery's screen, result card and detail popup in code: object trees, pictures, spark
 * emitters and buttons, with the references stored in the fields of the controllers that run them.
 * RegisterLotteryTemplates hands the builders to the template registry. For the screen,
 * BuildLotteryPresentation lays down the background and two buttons, then the spin panel and the
 * result panel over them, and the result panel builds its cards with the same builder that is
 * registered for a single card. Lists of pictures and emitters are indexed by grade from B to SS,
 * so their order is part of the contract with the controllers. Panels, overlays and row templates
 * that should not show at first are built and then set inactive, so a controller has to switch
 * them on.
 */
#include "features/gacha/lottery/LotteryTemplates.h"

#include <array>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/UiEffects.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/render/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "features/gacha/lottery/ControlGachaCard.h"
#include "features/gacha/lottery/ControlGachaCardResult.h"
#include "features/gacha/lottery/ControlGachaGradeSprite.h"
#include "features/gacha/lottery/ControlGachaItemDetail.h"
#include "features/gacha/lottery/ControlGachaMain.h"
#include "features/gacha/lottery/ControlGachaResult.h"
#include "features/gacha/lottery/ControlGachaUI.h"
#include "features/gacha/lottery/PopupGachaDetail.h"
#include "frame/assets/ControlAddressableImageLoader.h"
#include "frame/popups/PopupManager.h"
#include "net/gacha/GachaDrawRequest.h"
#include "ui/kit/deco/Rotate.h"
#include "ui/kit/deco/SpriteSwapSpriteRendererAlpha.h"
#include "ui/kit/items/ControlItem.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/text/SlidingRichText.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/ControlPreventTouch.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::Gacha {

namespace {

// The design size that the positions below assume, counted from the centre: x runs from -640 to
// 640 and y from -360 to 360. The back button at (-580, 300), 64 wide, thus spans x -612 to -548
// in the top left corner.
constexpr engine::Vector2 kLotteryScreen{1280, 720};
constexpr engine::Vector2 kLotteryCard{150, 210};
// One result card for each prize of the largest draw.
constexpr int kLotteryCardCount = static_cast<int>(Api::GachaDrawRequest::MostPrizes);
// Gives the loops below their number of grades. The order matches GachaGradeUI, and kSubBalls and
// kLotteryGlow are read with the same index, so the three arrays must keep the same order and
// length.
constexpr std::array<const char*, 4> kLotteryGrades{"b", "a", "s", "ss"};
constexpr std::array<const char*, 4> kSubBalls{"sprite/gacha/subball_b", "sprite/gacha/subball_a", "sprite/gacha/subball_s",
                                               "sprite/gacha/subball_ss"};
// Each grade's glow, B to SS.
const std::array<engine::Color, 4> kLotteryGlow{UI::Palette::Mist, engine::Color::FromBytes(150, 128, 238), UI::Palette::Gold,
                                              UI::Palette::Bloom};

// The result bar rises into place and fades in.
constexpr const char* kLotteryBarClip = R"({"name": "CTR_GACHA_RESULTUI", "length": 0.4, "curves": [
    {"path": "", "type": "RectTransform", "property": "anchoredPosition.y", "keys": [[0, -420], [0.4, -300]]},
    {"path": "", "type": "CanvasGroup", "property": "alpha", "keys": [[0, 0], [0.4, 1]]}]})";

std::shared_ptr<engine::Sprite> LotteryPicture(const std::string& key) { return UI::Theme::Picture(key); }

// The pictures of one kind for the grades B to SS, each key written out whole.
std::vector<std::shared_ptr<engine::Sprite>> LotteryGradePictures(const std::array<const char*, 4>& keys) {
    // The position in the list is the grade index, so the caller must give the keys from B to SS.
    // Two swapped keys would show the wrong grade's picture without any error.
    std::vector<std::shared_ptr<engine::Sprite>> pictures;
    for (const char* key : keys) pictures.push_back(LotteryPicture(key));
    return pictures;
}

// The size given first is only a start: Stretch ties the object to its parent's edges, so a layer
// keeps covering a screen that is not 1280 x 720.
engine::GameObject& LotteryStretched(const char* name, engine::GameObject& parent) {
    engine::GameObject& object = UI::Child(name, parent, {0, 0}, kLotteryScreen);
    engine::RectTransformOf(object)->Stretch();
    return object;
}

// Unlike the overload that only fetches a sprite, this one adds a child that shows it. The picture
// ignores taps, so it can lie over a button without blocking it.
UI::CImage& LotteryPicture(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size, const std::string& key) {
    auto& image = UI::Child(name, parent, position, size).AddComponent<UI::CImage>();
    image.SetSprite(LotteryPicture(key));
    image.raycastTarget = false;
    return image;
}

// A burst of sparks in a colour that plays when asked; `loop` keeps it streaming.
engine::ParticleSystem& LotteryBurst(const char* name, engine::GameObject& parent, engine::Color colour, float radius, int count, bool loop = false) {
    // The emitter is a 1 x 1 child at the parent's centre, so the sparks follow the parent when it
    // moves, turns or is hidden.
    engine::GameObject& object = UI::Child(name, parent, {0, 0}, {1, 1});
    auto& particles = object.AddComponent<engine::ParticleSystem>();
    particles.loop = loop;
    // Nothing plays when the tree is built or switched on; a controller has to call Play through
    // the reference it was given.
    particles.playOnAwake = false;
    particles.duration = loop ? 1.0f : 0.5f;
    particles.startLifetime = engine::MinMax(0.6f, 1.1f);
    // The speed grows with the radius so that large effects spread in proportion: radius 40 gives
    // 60 to 120, radius 200 gives 300 to 600.
    particles.startSpeed = engine::MinMax(radius * 1.5f, radius * 3.0f);
    particles.startSize = engine::MinMax(4.0f, 10.0f);
    particles.startColor = colour;
    particles.startColorMax = UI::Palette::Text;
    // `count` has two meanings. A looping emitter streams that many sparks a second and has no
    // burst; a single one has rate 0 and throws all of them at time 0. LotteryBurst with count 12
    // thus gives 12 a second with `loop`, and 12 in all without it.
    particles.rateOverTime = loop ? static_cast<float>(count) : 0.0f;
    if (!loop) particles.bursts.push_back({0.0f, engine::MinMax(static_cast<float>(count)), 1, 0.01f});
    particles.shape.kind = engine::ParticleSystem::ShapeKind::Circle;
    particles.shape.radius = radius;
    object.AddComponent<engine::UiParticles>();
    return particles;
}

// Makes one emitter for each grade, alike but for the glow colour. They share one name under one
// parent, so they can be told apart only by their place in the returned list, not by a search for
// the name.
std::vector<engine::Ref<engine::ParticleSystem>> LotteryGradeBursts(const char* name, engine::GameObject& parent, float radius, int count,
                                                             bool loop = false) {
    std::vector<engine::Ref<engine::ParticleSystem>> list;
    for (std::size_t i = 0; i < kLotteryGrades.size(); ++i) list.push_back(&LotteryBurst(name, parent, kLotteryGlow[i], radius, count, loop));
    return list;
}

}  // namespace

// Builds one prize card, both for the registry and for each place of the result grid. The face,
// the back and the effects hang under RectMove, the bonus strip under RectMain and the tap button
// under the root. Moving or scaling RectMove therefore leaves the strip and the tap area in place,
// while moving the root takes everything along.
void BuildGachaCardResult(engine::GameObject& root) {
    auto* self = engine::RectTransformOf(root);
    // A bare root may come without a RectTransform; one that already has it is reused and only
    // resized.
    if (!self) self = &root.AddComponent<engine::RectTransform>();
    self->SetSizeDelta(kLotteryCard);
    auto& card = root.AddComponent<UI::ControlGachaCardResult>();
    card.RectSelf = self;
    engine::GameObject& body = UI::Child("RectMain", root, {0, 0}, kLotteryCard);
    card.RectMain = engine::RectTransformOf(body);
    engine::GameObject& move = UI::Child("RectMove", body, {0, 0}, kLotteryCard);
    card.RectMove = engine::RectTransformOf(move);

    // These four lists are read by grade index, 0 for B to 3 for SS. The images below start with
    // the B pictures, so a card looks like grade B until its prize is set.
    card.SpriteCardBackList = LotteryGradePictures({{"sprite/gacha/card_back_b", "sprite/gacha/card_back_a", "sprite/gacha/card_back_s", "sprite/gacha/card_back_ss"}});
    card.SpriteCardBackgroundCharacterList = LotteryGradePictures({{"sprite/gacha/card_bg_character_b", "sprite/gacha/card_bg_character_a", "sprite/gacha/card_bg_character_s", "sprite/gacha/card_bg_character_ss"}});
    card.SpriteCardBackgroundItemList = LotteryGradePictures({{"sprite/gacha/card_bg_item_b", "sprite/gacha/card_bg_item_a", "sprite/gacha/card_bg_item_s", "sprite/gacha/card_bg_item_ss"}});
    card.SpriteFrameList = LotteryGradePictures({{"sprite/gacha/card_frame_b", "sprite/gacha/card_frame_a", "sprite/gacha/card_frame_s", "sprite/gacha/card_frame_ss"}});
    card.ImageBackground = &LotteryPicture("ImageBackground", move, {0, 0}, kLotteryCard, "sprite/gacha/card_bg_item_b");

    // The loader sits on a box and fills the Icon child through ImageSelf. With preserveAspect a
    // picture that is not square is fitted inside the MaxImageSize square instead of being
    // distorted.
    engine::GameObject& picture = UI::Child("Picture", move, {0, 14}, {UI::ControlGachaCardResult::MaxImageSize, UI::ControlGachaCardResult::MaxImageSize});
    auto& loader = picture.AddComponent<UI::ControlAddressableImageLoader>();
    auto& icon = UI::Child("Icon", picture, {0, 0}, {UI::ControlGachaCardResult::MaxImageSize, UI::ControlGachaCardResult::MaxImageSize})
                     .AddComponent<UI::CImage>();
    icon.raycastTarget = false;
    icon.preserveAspect = true;
    loader.ImageSelf = &icon;
    card.ControlAddressableImageLoader = &loader;

    engine::GameObject& characterBox = UI::Child("RectCharacterMain", move, {0, 4}, {kLotteryCard.x - 12, kLotteryCard.y - 50});
    // Cuts character art to the box, which is 150 - 12 = 138 wide and 210 - 50 = 160 high, so a
    // large figure does not spill over the frame.
    characterBox.AddComponent<engine::RectMask2D>();
    card.RectCharacterMain = engine::RectTransformOf(characterBox);
    // A small anchor for the figure, 40 below the middle of the box. It lies inside the masked
    // box, so whatever is placed under it is clipped too.
    card.RectCharacterPivot = engine::RectTransformOf(UI::Child("RectCharacterPivot", characterBox, {0, -40}, {10, 10}));
    // The box starts off, so a card shows no character until the box is switched on.
    characterBox.SetActive(false);

    card.ImageFrame = &LotteryPicture("ImageFrame", move, {0, 0}, kLotteryCard, "sprite/gacha/card_frame_b");
    // The card faces are light, gold on the best grade's: the count is dark to read on each.
    card.TextCount = &UI::ChildText("TextCount", move, {30, 80}, {64, UI::Theme::LineHeight(UI::TextRole::Label)}, UI::TextRole::Label,
                                    UI::Palette::TextOnLight);
    card.TextCount->alignment = engine::TextAnchor::MiddleRight;
    card.TextCount->fontStyle = engine::FontStyle::Bold;
    const float nameHeight = UI::Theme::LineHeight(UI::TextRole::Caption);
    engine::GameObject& nameBox = UI::Child("RectName", move, {0, -80}, {kLotteryCard.x - 20, nameHeight});
    // The window for the name is 150 - 20 = 130 wide. A longer name overflows its own rectangle,
    // is cut here and needs the sliding text to be read in full.
    nameBox.AddComponent<engine::RectMask2D>();
    UI::CRichText& name = UI::ChildText("TextName", nameBox, {0, 0}, {kLotteryCard.x - 20, nameHeight}, UI::TextRole::Caption);
    // The text takes its own width, so that a name that fits stands still in the middle.
    name.horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    name.GetGameObject().AddComponent<engine::ContentSizeFitter>().horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    auto& sliding = name.GetGameObject().AddComponent<SlidingRichText>();
    sliding.RectParent = engine::RectTransformOf(nameBox);
    sliding.SlidingPosition = SlidingPosition::CENTER;
    card.TextName = &sliding;

    card.ParticleAutoList = LotteryGradeBursts("ParticleAuto", move, 40.0f, 14);
    card.ParticleGlowSR = &LotteryBurst("ParticleGlowSR", move, UI::Palette::Gold, 70.0f, 40);
    card.ParticleGlowSSR = &LotteryBurst("ParticleGlowSSR", move, UI::Palette::Bloom, 90.0f, 60);
    // The one looping emitter of the card: once played it streams 12 sparks a second until it is
    // stopped or its `loop` is cleared.
    card.ParticleBoforeSS = &LotteryBurst("ParticleBoforeSS", move, UI::Palette::Sky, 80.0f, 12, true);
    // The empty first entry shifts this list by one against the other grade lists: B is at 1 and
    // SS at 4, which are the server's grade numbers. Read with the widget index 3, it would give S
    // instead of SS. ParticleAt returns null for the empty entry, so PlayAt with 0 plays nothing.
    card.ParticleSpreadList.push_back(nullptr);
    for (engine::Ref<engine::ParticleSystem>& spread : LotteryGradeBursts("ParticleSpread", move, 110.0f, 50)) card.ParticleSpreadList.push_back(spread);

    // The back hides the face until the reveal; the flash whitens it.
    card.ImageBackCard = &LotteryPicture("ImageBackCard", move, {0, 0}, kLotteryCard, "sprite/gacha/card_back_b");
    auto& flash = card.ImageBackCard->GetGameObject().AddComponent<engine::UiEffect>();
    flash.colorMode = engine::UiEffect::ColorMode::Fill;
    // At factor 0 the fill has no effect, so the back starts in its own colours.
    flash.colorFactor = 0.0f;
    card.ColorEffect = &flash;

    engine::GameObject& variable = UI::Child("RectVariable", move, {0, 0}, kLotteryCard);
    card.RectVariable = engine::RectTransformOf(variable);
    card.ParticleVariableBack = &LotteryBurst("ParticleVariableBack", variable, UI::Palette::Sky, 90.0f, 30);
    // The mask sits MaskPositionY below the card and its picture the same distance above the
    // mask's centre, so the two offsets cancel and the picture lies exactly over the card. To wipe
    // it in, both must move by opposite amounts: with the mask at half the offset below, the
    // picture has to be at half the offset above. Moving the mask alone would drag the picture
    // along.
    engine::GameObject& mask = UI::Child("RectMask", variable, {0, -UI::ControlGachaCardResult::MaskPositionY}, kLotteryCard);
    mask.AddComponent<engine::RectMask2D>();
    card.RectMask = engine::RectTransformOf(mask);
    card.RectMaskImage = engine::RectTransformOf(
        LotteryPicture("RectMaskImage", mask, {0, UI::ControlGachaCardResult::MaskPositionY}, kLotteryCard, "sprite/gacha/upgrade_wipe").GetGameObject());
    // Made after the mask while ParticleVariableBack was made before it, so the upgrade picture
    // lies between the two layers of sparks.
    card.ParticleVariableFront = &LotteryBurst("ParticleVariableFront", variable, UI::Palette::Bloom, 60.0f, 30);
    variable.SetActive(false);

    // The centre is 210 / 2 + 30 = 135 below the card's centre, which puts the strip under the
    // card's lower edge. It hangs on the body and not on RectMove, so the card's own motion does
    // not shake it.
    engine::GameObject& mileage = UI::Child("RectMileage", body, {0, -kLotteryCard.y / 2 - 30}, {140, 44});
    UI::ChildPanel("Chip", mileage, {0, 0}, {140, 44}, UI::PanelStyle::Glass);
    card.RectMileage = engine::RectTransformOf(mileage);
    engine::GameObject& chip = UI::Child("ControlItemMileage", mileage, {0, 0}, {140, 44});
    auto& item = chip.AddComponent<UI::ControlItem>();
    card.ControlItemMileage = &item;
    engine::GameObject& info = UI::Child("RectInfo", chip, {0, 0}, {140, 44});
    item.RectInfo = engine::RectTransformOf(info);
    engine::GameObject& chipIcon = UI::Child("Picture", info, {-42, 0}, {36, 36});
    auto& chipLoader = chipIcon.AddComponent<UI::ControlAddressableImageLoader>();
    auto& chipImage = UI::Child("Icon", chipIcon, {0, 0}, {36, 36}).AddComponent<UI::CImage>();
    chipImage.raycastTarget = false;
    chipImage.preserveAspect = true;
    chipLoader.ImageSelf = &chipImage;
    // The loader and the item share one image: whichever of them sets a picture, it appears in the
    // same place.
    item.ImageRewardItem = &chipImage;
    item.ControlAddressableImageLoader = &chipLoader;
    item.TextAmount = &UI::ChildText("TextAmount", info, {18, 0}, {84, UI::Theme::LineHeight(UI::TextRole::Label)}, UI::TextRole::Label,
                                     UI::Palette::Gold);
    // Off by default, so a prize without a bonus needs no extra step.
    mileage.SetActive(false);

    // The clear image draws nothing and is there to catch taps. It is the last child of the root
    // and keeps its full size whatever RectMove does, so the card can be tapped at its resting
    // place even while the face is animated.
    engine::GameObject& tap = UI::Child("ButtonTooltip", root, {0, 0}, kLotteryCard);
    auto& tapImage = tap.AddComponent<engine::Image>();
    tapImage.color = engine::Color{0, 0, 0, 0};
    auto& tapButton = tap.AddComponent<UI::CButton>();
    tapButton.targetGraphic = &tapImage;
    card.ButtonTooltip = &tapButton;
}

namespace {

// Builds one card of the spinning ring. The slot carries the angle and RectCard the distance, so
// moving RectCard along its own y brings the card straight towards the ring's centre or away from
// it, whatever its angle.
void BuildSpinCard(engine::GameObject& root, UI::ControlGachaCard& card, int index) {
    // The card waits 1000 from the pivot, out of sight at any angle: the farthest screen corner is
    // about 744 from the pivot at (0, 20), and the card's inner edge is at 955.
    engine::GameObject& rect = UI::Child("RectCard", root, {0, 1000}, {64, 90});
    card.RectCard = engine::RectTransformOf(rect);
    auto& image = rect.AddComponent<engine::Image>();
    image.raycastTarget = false;
    card.SpriteWhiteCard = LotteryPicture("sprite/gacha/spin_card_white");
    card.SpriteOpenList = LotteryGradePictures({{"sprite/gacha/spin_card_b", "sprite/gacha/spin_card_a", "sprite/gacha/spin_card_s", "sprite/gacha/spin_card_ss"}});
    // Starts white, which gives no grade away; the matching picture of SpriteOpenList can replace
    // it when the card opens.
    image.SetSprite(card.SpriteWhiteCard);
    card.SpriteRendererMain = &image;
    card.ParticleOpen = &LotteryBurst("ParticleOpen", rect, UI::Palette::Text, 30.0f, 16);
    card.ParticleGold = &LotteryBurst("ParticleGold", rect, UI::Palette::Gold, 36.0f, 20);
    card.ParticlePerfect = &LotteryBurst("ParticlePerfect", rect, UI::Palette::Bloom, 40.0f, 24);
    // The cards stand in a ring round the pivot.
    const float angle = 36.0f * static_cast<float>(index);
    // Ten cards fill the circle: index 0 stands at 0 degrees, index 5 opposite at 180 and index 9
    // at 324. An eleventh would land on the first again, so a larger draw needs a smaller step.
    engine::RectTransformOf(root)->SetLocalEulerAngles({0.0f, 0.0f, angle});
}

// Fills the spin controller, which sits on `parent` and not on RectMain. The controller therefore
// stays active while its panel is hidden and can switch the panel on itself.
void BuildSpinPanel(engine::GameObject& parent, UI::ControlGachaMain& main) {
    engine::GameObject& rect = LotteryStretched("RectMain", parent);
    main.RectMain = engine::RectTransformOf(rect);

    engine::GameObject& background = LotteryStretched("SwapBG", rect);
    auto& swap = background.AddComponent<SpriteSwapSpriteRendererAlpha>();
    // Both layers start with the same picture at the same place, so it does not matter at first
    // which of them is seen. They are added in drawing order, Back0 under Back1.
    for (const char* name : {"Back0", "Back1"}) {
        engine::GameObject& layer = UI::Child(name, background, {0, 0}, kLotteryScreen);
        auto& renderer = layer.AddComponent<engine::SpriteRenderer>();
        renderer.sprite = LotteryPicture("sprite/gacha/spin_background");
        swap.SpriteRendererList.push_back(&renderer);
    }
    main.SwapBG = &swap;

    main.RectFrame = engine::RectTransformOf(LotteryPicture("RectFrame", rect, {0, 20}, {460, 460}, "sprite/gacha/spin_frame").GetGameObject());
    main.FrameRotation = &main.RectFrame->GetGameObject().AddComponent<UI::Rotate>();
    main.FrameRotation->Speed = {0.0f, 0.0f, 12.0f};
    // The speed is already set but the component is off, so the frame stands still until it is
    // enabled. The card pivot below is the other way round: its component stays on and its speed
    // is 0, so it has to be given a speed.
    main.FrameRotation->SetEnabled(false);
    // Parked above the screen: its lower edge is at 1000 - 80 = 920, while the top of the screen
    // is at 360.
    main.RectStella = engine::RectTransformOf(LotteryPicture("RectStella", rect, {0, 1000}, {160, 160}, "sprite/gacha/stella").GetGameObject());

    engine::GameObject& pivot = UI::Child("RectCardPivot", rect, {0, 20}, {10, 10});
    main.RectCardPivot = engine::RectTransformOf(pivot);
    main.RotateCardPivot = &pivot.AddComponent<UI::Rotate>();
    main.RotateCardPivot->Speed = {0.0f, 0.0f, 0.0f};
    for (int i = 0; i < kLotteryCardCount; ++i) {
        // Each slot lies exactly on the pivot, so turning the pivot turns the whole ring round its
        // centre.
        engine::GameObject& slot = UI::Child("GachaCard", pivot, {0, 0}, {10, 10});
        auto& card = slot.AddComponent<UI::ControlGachaCard>();
        BuildSpinCard(slot, card, i);
        main.GachaCardList.push_back(&card);
    }

    engine::GameObject& ball = UI::Child("RectBall", rect, {0, 20}, {180, 180});
    main.RectBall = engine::RectTransformOf(ball);
    main.SpriteBallNone = LotteryPicture("sprite/gacha/ball_none");
    main.SpriteBallList = LotteryGradePictures({{"sprite/gacha/ball_b", "sprite/gacha/ball_a", "sprite/gacha/ball_s", "sprite/gacha/ball_ss"}});
    // Two covers of the same size lie on each other, Cover2 on top, both starting with the picture
    // without a grade. The last character of the name picks the field that gets the cover, so a
    // new name must still end in 1 for the first and in something else for the second.
    for (const char* name : {"SpriteMainBallCover1", "SpriteMainBallCover2"}) {
        auto& cover = UI::Child(name, ball, {0, 0}, {180, 180}).AddComponent<engine::Image>();
        cover.raycastTarget = false;
        cover.SetSprite(main.SpriteBallNone);
        (std::string(name).back() == '1' ? main.SpriteMainBallCover1 : main.SpriteMainBallCover2) = &cover;
    }
    // This emitter and ParticleFocusShineList loop and go on until they are ended, for example
    // with EndLoopAt for the list. The other emitters of the ball are single bursts and stop by
    // themselves.
    main.ParticleFocusEnergy = &LotteryBurst("ParticleFocusEnergy", ball, UI::Palette::Sky, 160.0f, 10, true);
    main.ParticleBallList = LotteryGradeBursts("ParticleBall", ball, 60.0f, 30);
    main.ParticleSpreadShineList = LotteryGradeBursts("ParticleSpreadShine", ball, 140.0f, 40);
    main.ParticleSpreadList = LotteryGradeBursts("ParticleSpread", ball, 200.0f, 60);
    main.ParticleFocusShineList = LotteryGradeBursts("ParticleFocusShine", ball, 90.0f, 12, true);
    main.ParticleCondenseList = LotteryGradeBursts("ParticleCondense", ball, 60.0f, 40);
    main.ParticleChangeSpreadList = LotteryGradeBursts("ParticleChangeSpread", ball, 120.0f, 30);
    main.ParticleVariable = &LotteryBurst("ParticleVariable", ball, UI::Palette::Bloom, 180.0f, 80);
    main.AudioLoopRotate = &ball.AddComponent<engine::AudioSource>();
    // The sound repeats until it is stopped, so each way out of the spin, skipping included, has
    // to stop it.
    main.AudioLoopRotate->SetLoop(true);

    engine::GameObject& subBalls = UI::Child("RectSubBalls", rect, {0, -230}, {360, 60});
    for (std::size_t i = 0; i < kLotteryGrades.size(); ++i) {
        // The slots stand 90 apart and centred: x is -135, -45, 45 and 135 for B to SS.
        engine::GameObject& slot = UI::Child("SubBallSlot", subBalls, {-135.0f + 90.0f * static_cast<float>(i), 0}, {60, 60});
        // The ball starts at StartSubBallPositionX inside its slot, while the sparks below hang on
        // the slot. They stay at the slot's centre when the ball moves.
        UI::CImage& sub = LotteryPicture("RectSubBall", slot, {UI::ControlGachaMain::StartSubBallPositionX, 0}, {44, 44}, kSubBalls[i]);
        main.RectSubBallList.push_back(engine::RectTransformOf(sub.GetGameObject()));
        main.ParticleSubBallList.push_back(&LotteryBurst("ParticleSubBall", slot, kLotteryGlow[i], 26.0f, 16));
    }
    // Fast at first, then slow: after 35 percent of the time 72 percent of the way is done, and
    // the other 28 percent take the remaining 65.
    main.CurveFusion = engine::EaseCurve({{0.0f, 0.0f}, {0.35f, 0.72f}, {1.0f, 1.0f}});

    engine::GameObject& skip = UI::Child("RectSkip", rect, {540, 300}, {160, 56});
    main.RectSkip = engine::RectTransformOf(skip);
    main.ButtonSkip = &UI::ChildButton("ButtonSkip", skip, {0, 0}, {160, 56}, "word.skip", UI::ButtonStyle::Quiet);
    skip.SetActive(false);
    // Hidden last, once the whole tree is wired; the references stay valid while the panel is
    // inactive.
    rect.SetActive(false);
}

// Fills two controllers: the panel's own parts go to `result`, while the draw-again and close
// buttons go to `controls`, which belongs to the whole screen. The screen's controller must
// therefore exist before this runs.
void BuildResultPanel(engine::GameObject& parent, UI::ControlGachaResult& result, UI::ControlGachaUI& controls) {
    engine::GameObject& rect = LotteryStretched("RectMain", parent);
    result.RectMain = engine::RectTransformOf(rect);
    engine::GameObject& cardMain = UI::Child("RectCardMain", rect, {0, 0}, {10, 10});
    result.RectCardMain = engine::RectTransformOf(cardMain);
    // An empty mark above the screen, 700 against a top edge of 360, so a card placed on it is out
    // of sight.
    result.RectStartPivot = engine::RectTransformOf(UI::Child("RectStartPivot", cardMain, {0, 700}, {10, 10}));
    // The grid: two rows of five, above the bottom bar, the rows far enough apart that each card's bonus
    // strip (under the card) lies in the gap between them.
    for (int i = 0; i < kLotteryCardCount; ++i) {
        // The remainder gives the column and the comparison with 5 the row. Index 2 is at (0,
        // 156), index 5 at (-284, -60) and index 7 at (0, -60). Two rows hold ten cards; an index
        // of 10 would fall on the place of index 5.
        const float x = -284.0f + 142.0f * static_cast<float>(i % 5);
        const float y = i < 5 ? 156.0f : -60.0f;
        result.RectCardPivot.push_back(engine::RectTransformOf(UI::Child("RectCardPivot", cardMain, {x, y}, {10, 10})));
    }
    for (int i = 0; i < kLotteryCardCount; ++i) {
        engine::Ref<engine::GameObject> card = engine::Build("ControlGachaCardResult", BuildGachaCardResult, &cardMain);
        // Card i belongs to pivot i, as both lists are filled in the same order. The cards are
        // children of RectCardMain and not of the pivots, so a pivot is only a target position and
        // moving it does not move its card.
        result.ControlGachaCardResultList.push_back(card->GetComponent<UI::ControlGachaCardResult>());
    }

    // Lies over the cards as a later sibling, but starts clear and inactive and ignores taps, so
    // it can darken the screen without taking input.
    auto& fade = LotteryStretched("ImageFade", rect).AddComponent<engine::Image>();
    fade.color = engine::Color{0, 0, 0, 0};
    fade.raycastTarget = false;
    fade.GetGameObject().SetActive(false);
    result.ImageFade = &fade;

    // Turns the full screen into one button: while it is active, its clear image takes the taps
    // meant for the cards below it. The skip button and the bottom bar are created later and stay
    // above it.
    engine::GameObject& focusSkip = LotteryStretched("RectTenCardFocusSkip", rect);
    result.RectTenCardFocusSkip = engine::RectTransformOf(focusSkip);
    auto& focusImage = focusSkip.AddComponent<engine::Image>();
    focusImage.color = engine::Color{0, 0, 0, 0};
    auto& focusButton = focusSkip.AddComponent<UI::CButton>();
    focusButton.targetGraphic = &focusImage;
    result.ButtonTenCardFocusSkip = &focusButton;
    UI::ChildCaption("TextTapToContinue", focusSkip, {0, -300}, {600, UI::Theme::LineHeight(UI::TextRole::Label)}, "gacha.result.tap");
    focusSkip.SetActive(false);

    engine::GameObject& resultSkip = UI::Child("RectResultSkip", rect, {540, -300}, {160, 56});
    result.RectResultSkip = engine::RectTransformOf(resultSkip);
    result.ButtonSkipAllAnimation = &UI::ChildButton("ButtonSkipAllAnimation", resultSkip, {0, 0}, {160, 56}, "word.skip", UI::ButtonStyle::Quiet);
    resultSkip.SetActive(false);

    // The bottom bar: the draw-again box in the middle, closing at the right.
    engine::GameObject& bar = UI::Child("RectResultUI", rect, {0, -300}, {1280, 110});
    // The bar's clip drives the alpha of a CanvasGroup on the object itself, its path being empty;
    // without this component the bar would rise but not fade.
    bar.AddComponent<engine::CanvasGroup>();
    // The clip ends at y -300, the place the bar is built at, so both must be changed together. It
    // starts at -420, where the upper edge is at -420 + 55 = -365, just under the screen's lower
    // edge of -360.
    bar.AddComponent<engine::Animation>().AddClip(engine::AnimationClip::FromJson(kLotteryBarClip));
    result.AnimationUI.push_back(&bar.AddComponent<::AnimationController>());
    auto& barImage = bar.AddComponent<UI::CImage>();
    barImage.SetSprite(LotteryPicture("sprite/gacha/result_bar"));
    barImage.raycastTarget = false;
    // This box and RectRetryTen share the same place and are both built active. Just one should be
    // shown at a time, or the second covers the first.
    engine::GameObject& retryOne = UI::Child("RectRetryOne", bar, {0, 0}, {300, 72});
    result.RectRetryOne = engine::RectTransformOf(retryOne);
    controls.ButtonResultRetryOne =
        &UI::ChildButton("ButtonResultRetryOne", retryOne, {0, 0}, {300, 64}, "gacha.result.retryone", UI::ButtonStyle::Gold);
    engine::GameObject& retryTen = UI::Child("RectRetryTen", bar, {0, 0}, {300, 72});
    result.RectRetryTen = engine::RectTransformOf(retryTen);
    controls.ButtonResultRetryTen =
        &UI::ChildButton("ButtonResultRetryTen", retryTen, {0, 0}, {300, 64}, "gacha.result.retryten", UI::ButtonStyle::Gold);
    controls.ButtonResultClose = &UI::ChildButton("ButtonResultClose", bar, {420, 0}, {200, 64}, "word.close", UI::ButtonStyle::Secondary);

    // Must stay the last child of the panel: while it is active, its clear image lies over the
    // cards, the skip buttons and the bar and keeps taps from all of them.
    engine::GameObject& blocker = LotteryStretched("ControlPreventTouch", rect);
    auto& blockImage = blocker.AddComponent<engine::Image>();
    blockImage.color = engine::Color{0, 0, 0, 0};
    result.ControlPreventTouch = &blocker.AddComponent<UI::ControlPreventTouch>();
    blocker.SetActive(false);
    rect.SetActive(false);
}

// Builds one row of the prize list in the detail popup. Its columns fill the 800 width without
// overlap: the grade from -385 to -315, the name from -300 to 80, the category from 90 to 270 and
// the share from 270 to 390. Widening one means moving its neighbours.
void BuildGachaItemDetail(engine::GameObject& row) {
    auto* rect = engine::RectTransformOf(row);
    if (!rect) rect = &row.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({800, 48});
    UI::ChildPanel("Back", row, {0, 0}, {800, 48}, UI::PanelStyle::Card);
    auto& detail = row.AddComponent<UI::ControlGachaItemDetail>();
    const float line = UI::Theme::LineHeight(UI::TextRole::Body);
    detail.TextGrade = &UI::ChildText("TextGrade", row, {-350, 0}, {70, line}, UI::TextRole::Body);
    detail.TextGrade->fontStyle = engine::FontStyle::Bold;
    detail.GradientGrade = &detail.TextGrade->GetGameObject().AddComponent<engine::UiGradient>();
    detail.TextName = &UI::SizedToFit(UI::ChildText("TextName", row, {-110, 0}, {380, line}, UI::TextRole::Body), UI::Theme::FontSize(UI::TextRole::Caption));
    detail.TextName->alignment = engine::TextAnchor::MiddleLeft;
    detail.TextCategory = &UI::ChildText("TextCategory", row, {180, 0}, {180, line}, UI::TextRole::Label, UI::Palette::Mist);
    detail.TextPercentage = &UI::ChildText("TextPercentage", row, {330, 0}, {120, line}, UI::TextRole::Body, UI::Palette::Gold);
    detail.TextPercentage->alignment = engine::TextAnchor::MiddleRight;
}

void BuildGachaDetailSpacer(engine::GameObject& spacer) {
    auto* rect = engine::RectTransformOf(spacer);
    if (!rect) rect = &spacer.AddComponent<engine::RectTransform>();
    // The line is 4 high in a box of 14, which leaves 5 free above and below it.
    rect->SetSizeDelta({800, 14});
    UI::ChildIcon("Line", spacer, {0, 0}, {760, 4}, "sprite/gacha/detail_spacer");
}

// Builds the popup with the grade shares, the prize list and the hidden templates for its rows.
// The root must already have a RectTransform, because it is used here without the fallback that
// the card and row builders have.
void BuildPopupGachaDetail(engine::GameObject& root, UI::PopupGachaDetail& popup) {
    engine::RectTransformOf(root)->Stretch();
    engine::GameObject& frame = UI::Child("Frame", root, {0, 0}, {900, 620});
    UI::Theme::ApplyPanel(frame.AddComponent<engine::Image>(), UI::PanelStyle::Popup);
    UI::ChildCaption("TextTitle", frame, {0, 270}, {600, UI::Theme::LineHeight(UI::TextRole::Title)}, "popup.gachadetail.title", UI::TextRole::Title);
    popup.ButtonClose = &UI::ChildIconButton("ButtonClose", frame, {400, 270}, {56, 56}, "sprite/icon/close", UI::ButtonStyle::Quiet);

    // The grade shares in a row of four chips.
    engine::GameObject& grades = UI::Child("RectGrade", frame, {0, 180}, {820, 90});
    // Pairs each grade with the address of the popup field that will hold its text, so one loop
    // can build the chip and fill the right field. The order is that on screen, SS at the left,
    // which is the reverse of the grade index.
    const std::pair<Tonvale::GachaGradeUI, engine::Ref<UI::CRichText>*> chips[] = {{Tonvale::GachaGradeUI::SS, &popup.TextPercentageSS},
                                                                                  {Tonvale::GachaGradeUI::S, &popup.TextPercentageS},
                                                                                  {Tonvale::GachaGradeUI::A, &popup.TextPercentageA},
                                                                                  {Tonvale::GachaGradeUI::B, &popup.TextPercentageB}};
    for (std::size_t i = 0; i < 4; ++i) {
        // The chips stand 204 apart and are 192 wide, which leaves gaps of 12: their centres are
        // at -306, -102, 102 and 306.
        engine::GameObject& chip = UI::Child("Grade", grades, {-306.0f + 204.0f * static_cast<float>(i), 0}, {192, 84});
        UI::ChildPanel("Back", chip, {0, 0}, {192, 84}, UI::PanelStyle::Card);
        engine::GameObject& letter = UI::Child("ImageGrade", chip, {-52, 0}, {66, 44});
        auto& gradeImage = letter.AddComponent<UI::CImage>();
        gradeImage.preserveAspect = true;
        gradeImage.raycastTarget = false;
        auto& gradeSprite = letter.AddComponent<UI::ControlGachaGradeSprite>();
        gradeSprite.ImageGrade = &gradeImage;
        // The chip's letter comes from this grade, and the text beside it goes to the field of the
        // same pair, so the two cannot get out of step.
        gradeSprite.GachaGradeUI = chips[i].first;
        *chips[i].second = &UI::ChildText("TextPercentage", chip, {36, 0}, {110, UI::Theme::LineHeight(UI::TextRole::Body)}, UI::TextRole::Body,
                                          UI::Palette::Gold);
    }

    popup.SpriteButtonOn = LotteryPicture("sprite/gacha/detail_tab_on");
    popup.SpriteButtonOff = LotteryPicture("sprite/gacha/detail_tab_off");
    popup.ButtonGachaItemList = &UI::ChildButton("ButtonGachaItemList", frame, {-300, 110}, {220, 44}, "popup.gachadetail.list", UI::ButtonStyle::Secondary);
    // The mark hangs on the button and moves with it. It covers y -30 to -22, directly under the
    // 44 high button. It has no picture yet; the on and off sprites stored above are meant for it.
    auto& tabMark = UI::Child("ImageButtonGachaItemList", popup.ButtonGachaItemList->GetGameObject(), {0, -26}, {200, 8}).AddComponent<engine::Image>();
    tabMark.raycastTarget = false;
    popup.ImageButtonGachaItemList = &tabMark;

    engine::GameObject& list = UI::Child("RectGachaItemList", frame, {0, -110}, {840, 380});
    popup.RectGachaItemList = engine::RectTransformOf(list);
    engine::ScrollRect& scroll = UI::ChildScrollView("ScrollGachaItemDetial", list, {0, 0}, {840, 380});
    auto& stack = scroll.content->GetGameObject().AddComponent<engine::VerticalLayoutGroup>();
    stack.spacing = UI::Spacing::XS;
    stack.padding = {12, 12, 12, 12};
    stack.childAlignment = engine::TextAnchor::UpperCenter;
    // The layout places the children but leaves their sizes alone, so a row keeps the 48 and a
    // spacer the 14 set by its own builder. With 12 of padding at each side, 840 still leaves 816
    // for the 800 wide rows.
    stack.childControlWidth = stack.childControlHeight = false;
    stack.childForceExpandWidth = stack.childForceExpandHeight = false;
    popup.ScrollGachaItemDetial = &scroll;

    // The row and the spacer serve as patterns to copy. They hang under the popup's root and not
    // in the scroll content, so emptying the list does not destroy them. As they are inactive, a
    // copy has to be switched on.
    engine::Ref<engine::GameObject> row = engine::Build("ControlGachaItemDetail", BuildGachaItemDetail, &root);
    row->SetActive(false);
    popup.GachaItemDetailTemplate = row->GetComponent<UI::ControlGachaItemDetail>();
    engine::Ref<engine::GameObject> spacer = engine::Build("GachaDetailSpacer", BuildGachaDetailSpacer, &root);
    spacer->SetActive(false);
    // The spacer has no controller of its own, so the object itself is kept, while for the row its
    // controller is.
    popup.SpacerTemplate = spacer;
}

}  // namespace

// Builds the whole lottery screen under `root` and returns its controller, which lives on the root
// and goes when the root goes. Later children are drawn over earlier ones: background, vignette,
// the two buttons, the spin, then the result. `root` needs a RectTransform, which the registered
// template adds when there is none.
UI::ControlGachaUI& BuildLotteryPresentation(engine::GameObject& root) {
    auto& controls = root.AddComponent<UI::ControlGachaUI>();
    engine::GameObject& background = LotteryStretched("RectBG", root);
    controls.RectBG = engine::RectTransformOf(background);
    controls.ImageBackground = &background.AddComponent<UI::CImage>();
    controls.ImageBackground->SetSprite(LotteryPicture("sprite/gacha/lottery_background"));
    controls.ImageBackground->raycastTarget = false;
    controls.ImageVigneete = &LotteryStretched("ImageVigneete", root).AddComponent<UI::CImage>();
    controls.ImageVigneete->SetSprite(LotteryPicture("sprite/gacha/lottery_vignette"));
    controls.ImageVigneete->raycastTarget = false;
    controls.ButtonBack = &UI::ChildIconButton("ButtonBack", root, {-580, 300}, {64, 64}, "sprite/icon/back", UI::ButtonStyle::Quiet);
    controls.ButtonShardShop = &UI::ChildIconButton("ButtonShardShop", root, {580, -300}, {72, 72}, "sprite/itemicon/itemicon_starbit.default",
                                                    UI::ButtonStyle::Secondary);

    engine::GameObject& spin = LotteryStretched("ControlGachaMain", root);
    BuildSpinPanel(spin, spin.AddComponent<UI::ControlGachaMain>());
    engine::GameObject& result = LotteryStretched("ControlGachaResult", root);
    // Comes after the spin so that the results cover it, and is passed `controls` for the buttons
    // of the bottom bar.
    BuildResultPanel(result, result.AddComponent<UI::ControlGachaResult>(), controls);
    return controls;
}

// Has to run before the first popup, card or screen is asked for by name. The names are the keys
// of the lookup, so changing one here means changing it wherever it is used.
void RegisterLotteryTemplates(engine::TemplateRegistry& registry) {
    UI::PopupManager::RegisterPopupTemplate<UI::PopupGachaDetail>(registry, BuildPopupGachaDetail);
    registry.Register("ControlGachaCardResult", BuildGachaCardResult);
    registry.Register("ControlGachaUI", [](engine::GameObject& root) {
        // Only a bare root gets a RectTransform, stretched over its parent; one that brings its
        // own keeps its size and place.
        if (!engine::RectTransformOf(root)) root.AddComponent<engine::RectTransform>().Stretch();
        BuildLotteryPresentation(root);
    });
}

}  // namespace Tonvale::Gacha
