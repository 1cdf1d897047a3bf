/*
 * Checks how the guide popups step through their pages: which page, cursor and buttons are on at
 * each index, where the index is clamped, and that each page has its own picture and text. The
 * fixture opens a popup and reads states from the active flags of its objects. A test that goes on
 * to another guide closes the open one and steps a frame first. The last test runs one shared
 * check over a list of guides, with member pointers and small functions bridging the differences
 * between them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Screen.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "ui/kit/text/CRichText.h"
#include "features/lobby/tutorials/GuidePopups.h"
#include "features/lobby/TutorialTestKit.h"
#include "ui/kit/widgets/CImage.h"

namespace {

using namespace Tonvale::UI;

class GuidePopup : public tutorialtest::TutorialTest {
protected:
    // The fixed three frames give the popup time to set itself up before its state is read. The
    // returned reference is good only until that popup is closed.
    template <class T, class A>
    T& Open(A args) {
        PopupManager::ShowPopup<T>(std::move(args), true, VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
        host.Step(3);
        T* popup = PopupManager::GetPopupFromOpenPopup<T>();
        EXPECT_NE(popup, nullptr);
        return *popup;
    }
    // ActiveSelf is the object's own flag, regardless of its parents, so it tells what was set for
    // this very button.
    static bool On(const engine::Ref<CButton>& button) { return button->GetGameObject().ActiveSelf(); }
    static std::vector<bool> PagesShown(const std::vector<engine::Ref<engine::GameObject>>& pages) {
        std::vector<bool> shown;
        for (const auto& page : pages) shown.push_back(page->ActiveSelf());
        return shown;
    }
    // Keeps the first `count` pages of a guide's template and destroys the rest.
    static void KeepPages(std::vector<engine::Ref<engine::GameObject>>& pages, std::size_t count) {
        // Works from the back, so the remaining pages keep their indices. Each object is destroyed
        // and dropped from the list in the same turn, so no entry is left pointing at a destroyed
        // page. A list with `count` pages or fewer stays as it is.
        while (pages.size() > count) {
            engine::DestroyImmediate(pages.back().Get());
            pages.pop_back();
        }
    }
};

TEST_F(GuidePopup, TheStartVariantOffersNextThenPreviousAndNextThenOnlyStart) {
    auto& guide = Open<PopupGuideZoveChapterSelect>(PopupGuideZoveChapterSelectArgs(0));
    struct Expect {
        bool prev, next, start;
    };
    // On the last page Start stands alone; the common guide, tested further down, keeps Previous
    // beside it.
    const Expect pages[] = {{false, true, false}, {true, true, false}, {false, false, true}};
    for (int page = 0; page < 3; ++page) {
        SCOPED_TRACE(page);
        EXPECT_EQ(guide.page, page);
        EXPECT_EQ(On(guide.ButtonPrev), pages[page].prev);
        EXPECT_EQ(On(guide.ButtonNext), pages[page].next);
        EXPECT_EQ(On(guide.ButtonStart), pages[page].start);
        // Exactly one page and one cursor may be on: for page 1 the expected list is {false, true,
        // false}.
        std::vector<bool> expected(3, false);
        expected[page] = true;
        EXPECT_EQ(PagesShown(guide.guideList), expected);
        EXPECT_EQ(PagesShown(guide.cursorList), expected);
        // This click is also sent in the third turn, where Next is hidden and the index is already
        // 2; the check after the loop wants it to stay there.
        Click(*guide.ButtonNext);
        host.Step();
    }
    EXPECT_EQ(guide.page, 2) << "next clamps to the last page";
    Click(*guide.ButtonStart);
    host.Step(2);
    EXPECT_EQ(PopupManager::Count(), 0);
}

TEST_F(GuidePopup, AOnePageGuideShowsOnlyItsCloseOrStartButton) {
    auto& start = Open<PopupGuideReziAlbum>(PopupGuideReziAlbumArgs(0));
    // Shortening the list turns the guide into a one-page one. The step that follows lets the
    // popup set its buttons by the new count.
    KeepPages(start.guideList, 1);
    KeepPages(start.cursorList, 1);
    host.Step();
    EXPECT_FALSE(On(start.ButtonPrev));
    EXPECT_FALSE(On(start.ButtonNext));
    EXPECT_TRUE(On(start.ButtonStart));
    PopupManager::CloseAllPopup();
    host.Step();

    auto& close = Open<PopupGuideHome>(PopupGuideHomeArgs());
    KeepPages(close.guideList, 1);
    host.Step();
    EXPECT_FALSE(On(close.ButtonPrev));
    EXPECT_FALSE(On(close.ButtonNext));
    EXPECT_TRUE(On(close.ButtonClose));
    EXPECT_EQ(close.PopupTitle(), "guide");
}

TEST_F(GuidePopup, APageOutsideTheGuideHidesEveryPageUntilAButtonClampsIt) {
    // The start index is taken as given, so 7 matches none of the three pages and all are off. One
    // back from 7 would be 6, still past the end, which is why the click lands on index 2.
    auto& guide = Open<PopupGuideCosmos>(PopupGuideCosmosArgs(7));
    EXPECT_EQ(guide.page, 7);
    EXPECT_EQ(PagesShown(guide.guideList), (std::vector<bool>{false, false, false}));
    Click(*guide.ButtonPrev);
    host.Step();
    EXPECT_EQ(guide.page, 2) << "previous from 7 clamps to the last page";
    EXPECT_EQ(PagesShown(guide.guideList), (std::vector<bool>{false, false, true}));
}

TEST_F(GuidePopup, TheCommonGuideShowsPreviousAndStartOnItsLastPage) {
    auto& guide = Open<PopupGuideTeamCompetitionEvent>(PopupGuideTeamCompetitionEventArgs());
    EXPECT_EQ(guide.PopupTitle(), "guide_teamcompetitionevent");
    EXPECT_FALSE(On(guide.ButtonPrev));
    EXPECT_TRUE(On(guide.ButtonNext));
    EXPECT_FALSE(On(guide.ButtonStart));
    Click(*guide.ButtonNext);
    Click(*guide.ButtonNext);
    EXPECT_EQ(guide.Page, 2);
    EXPECT_TRUE(On(guide.ButtonPrev));
    EXPECT_FALSE(On(guide.ButtonNext));
    EXPECT_TRUE(On(guide.ButtonStart));
    EXPECT_EQ(PagesShown(guide.RectCursorList), (std::vector<bool>{false, false, true}));
}

TEST_F(GuidePopup, TheTooltipStepperIgnoresNextOnItsLastTooltipSilently) {
    auto& guide = Open<PopupGuideGlobalPlayOptionTooltipOption>(PopupGuideGlobalPlayOptionTooltipOptionArgs());
    // Green alone decides: it is 1 in white, and the limit of 0.99 leaves room for rounding. A dot
    // that is not current therefore needs a colour with less green.
    const auto dotIsWhite = [&](int index) { return guide.ImageTooltipPoints[index]->color.g > 0.99f; };
    EXPECT_EQ(PagesShown(guide.RectTooltips), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(dotIsWhite(0));
    EXPECT_FALSE(dotIsWhite(1));
    EXPECT_FALSE(On(guide.ButtonBefore));
    EXPECT_TRUE(On(guide.ButtonNext));
    // The handlers are called directly, not through a click, so that the third call still reaches
    // its handler while Next is hidden.
    guide.ClickButtonNext();
    guide.ClickButtonNext();
    EXPECT_EQ(guide.currentTooltip, 2);
    EXPECT_FALSE(On(guide.ButtonNext));
    EXPECT_TRUE(On(guide.ButtonBefore));
    // The two steps before may have left a sound playing. With everything stopped first, a source
    // found playing below can only come from the ignored call.
    VodiVoza::UI::SceneManager::StopAllSfx();
    guide.ClickButtonNext();
    EXPECT_EQ(guide.currentTooltip, 2);
    for (auto& source : VodiVoza::UI::SceneManager::singleton->AudioSourceSfxs) EXPECT_FALSE(source->IsPlaying());
    guide.ClickButtonBefore();
    EXPECT_EQ(guide.currentTooltip, 1);
    EXPECT_TRUE(On(guide.ButtonNext));
    EXPECT_TRUE(dotIsWhite(1));
    EXPECT_FALSE(dotIsWhite(2));
}

// Every page of every guide shows its own picture and its own line as the player pages through it, and the
// buttons say what they do.
TEST_F(GuidePopup, EveryPageOfEveryGuideShowsItsPictureAndItsText) {
    engine::Screen::SetSurface(1920, 1080, 96.0f);
    engine::Screen::SetResolutionHandler([](int32_t, int32_t, engine::FullScreenMode) {});
    host.Step();
    const auto check = [&](const char* name, const std::vector<engine::Ref<engine::GameObject>>& pages, CButton& next,
                           const std::vector<engine::Ref<CButton>>& buttons) {
        SCOPED_TRACE(name);
        ASSERT_EQ(pages.size(), 3u);
        for (const auto& button : buttons) {
            // Some of these buttons are hidden on the first page, so the search passes true to
            // take in inactive objects.
            const auto* label = button->GetGameObject().GetComponentInChildren<CRichText>(true);
            ASSERT_NE(label, nullptr) << button->GetGameObject().name;
            EXPECT_FALSE(label->GetText().empty() || label->GetText().starts_with("None ")) << button->GetGameObject().name;
        }
        // Sets drop duplicates, so two pages with the same line or picture leave fewer than three
        // entries and fail the counts at the end.
        std::set<std::string> lines;
        std::set<const engine::Sprite*> pictures;
        for (size_t i = 0; i < pages.size(); ++i) {
            const auto& page = pages[i];
            // Page i must be the one showing in turn i, so this also proves that the click before
            // it moved the guide on by one page.
            ASSERT_TRUE(page->ActiveInHierarchy()) << page->name;
            const engine::GameObject* picture = page->Find("Picture");
            const engine::GameObject* text = page->Find("Text");
            ASSERT_TRUE(picture && text) << page->name;
            const engine::Sprite* sprite = picture->GetComponent<engine::Image>()->GetSprite().get();
            ASSERT_NE(sprite, nullptr);
            EXPECT_FALSE(sprite->IsPlaceholder()) << page->name;
            // Sprites are compared by pointer and not by their pixels.
            pictures.insert(sprite);
            const std::string line = text->GetComponent<CRichText>()->GetText();
            EXPECT_FALSE(line.empty() || line.starts_with("None ") || line.starts_with("?")) << line;
            lines.insert(line);
            // For a person to look at: TONVALE_SCREENSHOT_DIR=folder keeps a picture of each page.
            if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR"))
                engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/guide-" + page->name + "-" + name + ".png");
            // Three pages need two clicks; there is none after the last page.
            if (i + 1 < pages.size()) {
                Click(next);
                host.Step();
            }
        }
        EXPECT_EQ(lines.size(), 3u) << "each page says its own";
        EXPECT_EQ(pictures.size(), 3u) << "each page shows its own";
    };
    // This guide keeps its pages in RectGuideList, so it is checked by itself, apart from the
    // guides walked through guideList or RectTooltips.
    auto& team = Open<PopupGuideTeamCompetitionEvent>(PopupGuideTeamCompetitionEventArgs());
    check("team competition", team.RectGuideList, *team.ButtonNext, {team.ButtonPrev, team.ButtonNext, team.ButtonStart});
    PopupManager::CloseAllPopup();
    host.Step();
    // Opens a guide, pages through it with its next button and checks every page and button.
    const auto walk = [&]<class T, class A, class Pages>(const char* name, A args, Pages pages, auto buttons) {
        auto& guide = Open<T>(std::move(args));
        // The page list is read through a member pointer, which lets one lambda serve guides of
        // different types.
        check(name, guide.*pages, *guide.ButtonNext, buttons(guide));
        PopupManager::CloseAllPopup();
        host.Step();
    };
    using Buttons = std::vector<engine::Ref<CButton>>;
    // These take the guide as auto&, so the button names are looked up in each guide's own type.
    // The sets differ in the last button, Start or Close, and in the tooltip guides' use of
    // ButtonBefore for going back.
    const auto start = [](auto& g) { return Buttons{g.ButtonPrev, g.ButtonNext, g.ButtonStart}; };
    const auto close = [](auto& g) { return Buttons{g.ButtonPrev, g.ButtonNext, g.ButtonClose}; };
    const auto tooltip = [](auto& g) { return Buttons{g.ButtonBefore, g.ButtonNext, g.ButtonClose}; };
    const auto pages = &PopupGuidePages::guideList;
    const auto tips = &PopupGuideTooltipPages::RectTooltips;
    // The guide type appears in no argument and cannot be deduced, so it is given by calling
    // operator() by name; the other template parameters follow from the arguments.
    walk.operator()<PopupGuideZoveChapterSelect>("chapter select", PopupGuideZoveChapterSelectArgs(0), pages, start);
    walk.operator()<PopupGuideZovePartSelect>("part select", PopupGuideZovePartSelectArgs(0), pages, start);
    walk.operator()<PopupGuideZoveStageSelect>("stage select", PopupGuideZoveStageSelectArgs(0), pages, start);
    walk.operator()<PopupGuideReziAlbum>("album", PopupGuideReziAlbumArgs(0), pages, start);
    walk.operator()<PopupGuideHome>("home", PopupGuideHomeArgs(), pages, close);
    walk.operator()<PopupGuideConstellation>("constellation", PopupGuideConstellationArgs(), pages, close);
    walk.operator()<PopupGuidePlayList>("song list", PopupGuidePlayListArgs(), pages, close);
    walk.operator()<PopupGuidePlayOption>("play option", PopupGuidePlayOptionArgs(), pages, close);
    walk.operator()<PopupGuideDarkArea>("dark area", PopupGuideDarkAreaArgs(), pages, close);
    // Starts at 0, unlike the 7 used earlier, because the check expects the first page to be
    // showing when it begins.
    walk.operator()<PopupGuideCosmos>("cosmos", PopupGuideCosmosArgs(0), pages, close);
    walk.operator()<PopupGuideArchiveOption>("archive option", PopupGuideArchiveOptionArgs(0), pages, close);
    walk.operator()<PopupGuideGlobalPlayOptionTooltipOption>("option tooltips", PopupGuideGlobalPlayOptionTooltipOptionArgs(), tips, tooltip);
    walk.operator()<PopupGuideGlobalPlayOptionTooltipPatternType>("pattern tooltips", PopupGuideGlobalPlayOptionTooltipPatternTypeArgs(), tips,
                                                                  tooltip);
    walk.operator()<PopupGuideGlobalPlayOptionTooltipPlayType>("rule tooltips", PopupGuideGlobalPlayOptionTooltipPlayTypeArgs(), tips, tooltip);
    walk.operator()<PopupGuideGlobalPlayOptionTooltipRatingApply>("rating tooltips", PopupGuideGlobalPlayOptionTooltipRatingApplyArgs(), tips,
                                                                  tooltip);
}

}  // namespace
