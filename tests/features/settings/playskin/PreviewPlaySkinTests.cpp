// The play-skin preview: which parts a product shows, the sizes of the texture and the shown image, the
// note demo, drawing into the texture, and the release of the detached canvas.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/core/TestHost.h"
#include "engine/render/Camera.h"
#include "engine/render/RecordingRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "features/settings/playskin/ControlPreviewPlaySkin.h"
#include "features/settings/playskin/PlaySkinPreviewKit.h"
#include "features/settings/playskin/PreviewPlaySkinTemplate.h"
#include "frame/popups/PopupManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Util.h"
#include "models/items/RewardItem.h"
#include "play/field/screen/ControlIngamePanelUI.h"
#include "play/field/view/ControlIngamePanel.h"
#include "ui/kit/widgets/ControlLoading.h"

namespace {

using playskintest::PartKey;
using Tonvale::UserConfigs;
using Tonvale::Models::ItemCategoryType;
using Tonvale::Models::RewardItem;
using Tonvale::UI::ControlPreviewPlaySkin;

// Puts the preview on a host object below the popup manager, as a screen would hold it, and gives
// the tests short ways to run its set-up and reach the field it shows.
class PreviewPlaySkin : public playskintest::PlaySkinScreenTest {
protected:
    void SetUp() override {
        PlaySkinScreenTest::SetUp();
        // A screen wider than 16:9: 1560 x 720 canvas units.
        Tonvale::Util::convertedWidth = 1560.0f;
        // Both sizes are in place before MakeHost builds the preview, and the expected texture and
        // image sizes in the tests follow from them.
        Tonvale::Util::convertedHeight = 720.0f;
        MakeHost();
        host.Step();
    }
    // A host screen's object holding the preview.
    void MakeHost() {
        // Sets both hostObject and preview, so a second call replaces them and an earlier preview
        // pointer must no longer be used. The release test calls it again after destroying the
        // first host.
        hostObject = engine::Build("ShopPage", [this](engine::GameObject& root) {
            preview = &root.AddComponent<ControlPreviewPlaySkin>();
            Tonvale::UI::BuildControlPreviewPlaySkin(root, *preview);
        }, &Tonvale::UI::PopupManager::singleton->GetGameObject());
    }
    // Runs the whole set-up to its end. Tests assert the result first, because the field's parts
    // are complete once the task has finished.
    bool Setup(std::vector<RewardItem> rewards) { return RunTask(preview->SetupPreview(std::move(rewards)), 120); }
    Tonvale::UI::ControlIngamePanel& Field() { return *preview->ControlIngamePanelBase; }

    // This reference reads as false once the object is destroyed, which the release test checks.
    engine::Ref<engine::GameObject> hostObject;
    // Points to a component of hostObject and is valid for as long as that object lives.
    ControlPreviewPlaySkin* preview = nullptr;
};

TEST_F(PreviewPlaySkin, AProductShowsItsPlaySkinPartsOverTheDefaultsAndNeverThePlayersPreset) {
    struct Case {
        const char* name;
        std::vector<RewardItem> rewards;
        std::vector<std::string> shown;
    };
    const std::string neonNote = PartKey(ItemCategoryType::PLAY_NOTE, "neon");
    // The player's preset is neon throughout, so every "default" in these expectations also shows
    // that the preset was not used.
    const std::vector<Case> cases = {
        {"a note part and a sticker", {RewardItem(neonNote, 1), RewardItem("sticker.heart", 1)}, Keys("default", {neonNote})},
        {"two gears: the later wins",
         {RewardItem("playgear.neon", 1), RewardItem("playgear.dusk", 1)},
         Keys("default", {"playgear.dusk"})},
        {"nothing: the default look", {}, Keys("default")},
        {"a key outside the catalogue is skipped", {RewardItem("playnote.gone", 1), RewardItem("playhiteffect.dusk", 1)},
         Keys("default", {"playhiteffect.dusk"})},
    };
    // The cases share one preview and run in order, so parts left from the case before would show.
    // After the two gears, for example, the empty product has to bring the gear back from dusk to
    // default.
    for (const Case& c : cases) {
        ASSERT_TRUE(Setup(c.rewards)) << c.name;
        EXPECT_EQ(ShownKeys(Field()), c.shown) << c.name;
        EXPECT_TRUE(Field().IsNoteReady) << c.name;
        // A count of zero means that every loading begun by the set-up was also ended, for the
        // skipped key as well.
        EXPECT_EQ(preview->ControlLoading->LoadingCount, 0) << c.name;
    }
}

TEST_F(PreviewPlaySkin, ASecondProductShowsOnlyItsOwnParts) {
    ASSERT_TRUE(Setup({RewardItem("playnote.neon", 1), RewardItem("playgear.neon", 1), RewardItem("playscouter.dusk", 1)}));
    EXPECT_EQ(ShownKeys(Field()), Keys("default", {"playnote.neon", "playgear.neon", "playscouter.dusk"}));
    // None of the three categories changed by the first product is named here, so each has to
    // return to its default part.
    ASSERT_TRUE(Setup({RewardItem("playbackground.dusk", 1)}));
    EXPECT_EQ(ShownKeys(Field()), Keys("default", {"playbackground.dusk"}));
}

TEST_F(PreviewPlaySkin, TheSetUpSizesTheTextureAndImageHoldsTheDemoAndThenRunsIt) {
    UserConfigs::PanelVertical.SetValue(true);
    // Started by hand and not through Setup, so that the state between the start and the end of
    // the loading can be examined.
    engine::TaskHandle task = engine::Run(preview->SetupPreview({RewardItem("playnote.neon", 1)}));
    ASSERT_FALSE(task.IsDone());
    EXPECT_FALSE(Field().IsNoteReady) << "no demo while the parts load";
    EXPECT_TRUE(preview->ControlLoading->GetGameObject().ActiveSelf()) << "the spinner shows while they load";
    EXPECT_EQ(preview->CanvasPreview->GetGameObject().Parent(), nullptr) << "the canvas stands at the top of the scene";
    ASSERT_TRUE(host.StepUntil([&] { return task.IsDone(); }, 120));
    EXPECT_FALSE(preview->ControlLoading->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Field().isVertical) << "the layout of the setting";

    // Kept as a reference because its address is compared below with the target and the source of
    // the recorded draws.
    const auto& texture = *preview->CamerePreview->targetTexture;
    EXPECT_EQ(texture.Width(), 1560);
    EXPECT_EQ(texture.Height(), 720);
    EXPECT_EQ(preview->CanvsScaler->referenceResolution, (engine::Vector2{1560.0f, 720.0f}));
    // Without a custom size the image takes half of 1560 x 720, while the texture keeps the full
    // size.
    EXPECT_EQ(preview->RectPreviewRawImage->SizeDelta(), (engine::Vector2{780.0f, 360.0f})) << "half the converted size";

    const float before = Field().NoteMoveTime;
    host.Step(3);
    // The time counts down, so a running demo shows as a smaller value after three frames.
    EXPECT_LT(Field().NoteMoveTime, before) << "the component advances the demo every frame";

    // The preview field draws into the texture, and the host screen shows the texture.
    host.Step();
    const auto fieldDraws = host.Recorder().CommandsFrom(Field().UI->ImageNotePanel->GetGameObject().InstanceID());
    ASSERT_FALSE(fieldDraws.empty());
    EXPECT_EQ(fieldDraws[0]->target, &texture);
    const auto shownDraws = host.Recorder().CommandsFrom(preview->RectPreviewRawImage->GetGameObject().InstanceID());
    ASSERT_EQ(shownDraws.size(), 1u);
    EXPECT_EQ(shownDraws[0]->quad.texture, &texture);
    // A null target means the image is drawn to the screen and not into a texture; the field's
    // draws above carry the texture as their target.
    EXPECT_EQ(shownDraws[0]->target, nullptr);
}

TEST_F(PreviewPlaySkin, TheDefaultPreviewTakesTheGivenLayoutAndTheCustomSize) {
    // The setting is the opposite of the argument passed below, so a vertical field can only come
    // from the argument.
    UserConfigs::PanelVertical.SetValue(false);
    preview->CustomWidth = 400.0f;
    preview->CustomHeight = 300.0f;
    ASSERT_TRUE(RunTask(preview->SetupDefaultPreview(true), 120));
    EXPECT_EQ(ShownKeys(Field()), Keys("default"));
    EXPECT_TRUE(Field().isVertical);
    // The width is stretched by 1560/1280, from 400 to 487.5, while the height stays at the given
    // 300.
    EXPECT_EQ(preview->RectPreviewRawImage->SizeDelta(), (engine::Vector2{400.0f * 1560.0f / 1280.0f, 300.0f}));
    // A second call on the same preview has to turn the layout back, not just set it once.
    ASSERT_TRUE(RunTask(preview->SetupDefaultPreview(false), 120));
    EXPECT_FALSE(Field().isVertical);
}

TEST_F(PreviewPlaySkin, TheDetachedCanvasAndTheTextureAreReleasedOnceWhenTheHostGoes) {
    ASSERT_TRUE(Setup({RewardItem("playnote.neon", 1)}));
    // The canvas stands outside the host, so it needs a reference of its own to be followed. The
    // reference turns false when the object is destroyed.
    engine::Ref<engine::GameObject> canvas = &preview->CanvasPreview->GetGameObject();
    // Sharing ownership keeps the texture object alive, so IsCreated can still be asked after the
    // preview has released it.
    const std::shared_ptr<engine::Texture> texture = preview->CamerePreview->targetTexture;
    ASSERT_TRUE(texture->IsCreated());

    // The screen that ends releases it; a second release and the host's own end do nothing more.
    preview->DestoryCanvas();
    host.Step();
    EXPECT_FALSE(canvas);
    EXPECT_FALSE(texture->IsCreated());
    // The second release has to come before the host is destroyed, since preview belongs to the
    // host.
    preview->DestoryCanvas();
    engine::Destroy(hostObject.Get());
    host.Step();
    EXPECT_FALSE(hostObject);

    // Without an explicit release, destroying the host takes the canvas that no longer hangs below it.
    MakeHost();
    // An empty product is enough here: it shows the default look and still needs the canvas and
    // the texture.
    ASSERT_TRUE(Setup({}));
    // Both handles are taken while the host is alive; afterwards preview can no longer be followed
    // to reach them.
    canvas = &preview->CanvasPreview->GetGameObject();
    const std::shared_ptr<engine::Texture> second = preview->CamerePreview->targetTexture;
    engine::Destroy(hostObject.Get());
    host.Step(2);
    EXPECT_FALSE(canvas);
    EXPECT_FALSE(second->IsCreated());
}

}  // namespace
