/*
 * Builds the ad-play list scene by combining the song-select scene's shared builders with the
 * ad-play widgets. BuildSceneAdPlayList first creates the UI component and the sliding panels,
 * then fills the left and right panels, and finally adds the parts that sit directly on the root.
 * Builders return references, and their addresses are stored in the scene or in its UI component,
 * which is how those controllers reach their parts.
 */
#include "features/songs/adplay/AdPlayListTemplate.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/lobby/tutorials/ControlAdPlayListTutorial.h"
#include "features/songs/ScenePlayListTemplate.h"
#include "features/songs/adplay/ControlAdPlayListScrollView.h"
#include "features/songs/adplay/ControlAdPlayListTrackInfo.h"
#include "features/songs/adplay/SceneAdPlayList.h"
#include "features/songs/panels/ControlPlayListFavorite.h"
#include "features/songs/widgets/ControlScenePlayListUI.h"
#include "features/songs/adplay/AdPlayTemplates.h"
#include "features/songs/adplay/ControlAdPlayListDifficultyMode.h"
#include "features/songs/adplay/ControlAdPlayListItem.h"
#include "features/songs/adplay/ControlAdPlayListReady.h"
#include "features/songs/panels/ControlPlayListSort.h"
#include "features/songs/ranking/ControlPlayListRanking.h"
#include "features/songs/widgets/ControlPlayListFavoriteCharacters.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/ControlPreventTouch.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/scroll/ControlInfinitieScrollView.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::UI {

namespace {

// Shared by the track panel and the tutorial message, so a change here recolours both.
const engine::Color kAdPlayListPanel = engine::Color::FromBytes(28, 30, 54, 230);

// Wires the scrolling list in the left panel and the main row in the right one. The list component
// sits on the same object as the scroll view and reaches it through the facade pointer, so the
// scroll view is built first.
void BuildAdPlayListList(engine::GameObject& left, engine::GameObject& right, SceneAdPlayList& scene) {
    engine::GameObject& listObject = Child("ControlAdPlayListScrollView", left, {0, -40}, {460, 480});
    Extend::ControlInfinitieScrollView& facade = PlayListSceneVerticalList(listObject, true);
    auto& list = listObject.AddComponent<ControlAdPlayListScrollView>();
    list.ControlInfinitieScrollView = &facade;
    scene.ControlAdPlayListScrollView = &list;
    // The image has to be on the row before BuildAdPlayListItemOn runs, because that function
    // looks it up as the button's target graphic.
    engine::Ref<engine::GameObject> row = engine::Build("ControlAdPlayListItem", [](engine::GameObject& object) {
        object.AddComponent<engine::RectTransform>().SetSizeDelta({460, 84});
        object.AddComponent<engine::Image>().color = engine::Color::FromBytes(44, 48, 86, 235);
        AdPlay::BuildAdPlayListItemOn(object, {460, 84});
    }, &left);
    // The row is a pattern for the list's entries; left active, it would show up in the panel as
    // an entry itself.
    row->SetActive(false);
    list.ItemTemplate = row->GetComponent<ControlAdPlayListItem>();
    // A separate, larger row that lives outside the scroll view and stays active.
    list.MainControlAdPlayListItem = &AdPlay::BuildAdPlayListItem(right, "MainItem", {0, 215}, {520, 90});
}

// The shared builder fills the component through a ControlPlayListTrackInfo reference, so
// ControlAdPlayListTrackInfo has to remain convertible to that type.
void BuildAdPlayListTrackInfo(engine::GameObject& right, SceneAdPlayList& scene) {
    engine::GameObject& panel = Child("ControlAdPlayListTrackInfo", right, {0, 30}, {520, 240});
    panel.AddComponent<engine::Image>().color = kAdPlayListPanel;
    auto& info = panel.AddComponent<ControlAdPlayListTrackInfo>();
    BuildPlayListTrackInfoParts(panel, info);
    scene.ControlAdPlayListTrackInfo = &info;
}

}  // namespace

void BuildSceneAdPlayList(engine::GameObject& root, SceneAdPlayList& scene) {
    // Created first because the backdrop, the sliding panels and the blocker take it by reference.
    auto& ui = root.AddComponent<ControlScenePlayListUI>();
    scene.UI = &ui;
    BuildPlayListBackdrop(root, ui);
    using Type = SceneAdPlayList::AnimationUiType;
    // The sign of the offset gives the side a panel enters from: -400 for the left panel, 400 for
    // the right. Clip names come from AnimationUiName, so the scene's enum values and the clips
    // built here stay in step.
    engine::GameObject& left = PlayListSceneSlidingPanel("LeftPanel", root, SceneAdPlayList::AnimationUiName(Type::SCENE_PLAYLIST_LEFT),
                                                         {-340, -20}, {480, 640}, -400, ui);
    engine::GameObject& right = PlayListSceneSlidingPanel("RightPanel", root, SceneAdPlayList::AnimationUiName(Type::SCENE_PLAYLIST_RIGHT),
                                                          {300, -20}, {560, 640}, 400, ui);
    engine::GameObject& back = PlayListSceneSlidingPanel("BackPanel", root, SceneAdPlayList::AnimationUiName(Type::CTR_BACKBUTTON),
                                                         {-590, 320}, {80, 60}, -200, ui);

    // Measured from centres, the list spans y -280 to 200 and the selector 222 to 278, which
    // leaves 22 units between them. Growing either one uses up that gap.
    scene.ControlAdPlayListDifficultyMode = &AdPlay::BuildAdPlayListDifficultyMode(left, {0, 250});
    BuildAdPlayListList(left, right, scene);
    ui.TextCategoryTitle = &PlayListSceneTextOf("TextCategoryTitle", left, {-110, 300}, {220, 44}, 20);
    scene.ControlPlayListSort = &BuildPlayListSort(left, {150, 300});

    // The right panel is laid out as a column: the main row covers y 170 to 260, the track panel
    // -90 to 150, the two buttons -168 to -112 and the ready button -280 to -190. Moving one part
    // means checking its neighbours.
    BuildAdPlayListTrackInfo(right, scene);
    scene.ControlAdPlayListReady = &AdPlay::BuildAdPlayListReady(right, {120, -235});
    BuildPlayListLunaticIcon(right, ui);
    ui.ButtonRanking = &PlayListSceneButtonOf("ButtonRanking", right, {-200, -140}, {120, 56}, "scene.playlist.ranking");
    engine::Button& favorite = PlayListSceneButtonOf("ButtonFavorite", right, {-60, -140}, {120, 56}, "scene.playlist.favorite");
    ui.ButtonFavorite = &favorite;
    // The favourite logic sits on the button's own object; the UI component keeps the button while
    // the scene keeps the logic.
    scene.ControlPlayListFavorite = &favorite.GetGameObject().AddComponent<ControlPlayListFavorite>();
    scene.ControlPlayListFavoriteCharacters = &BuildPlayListFavoriteCharacters(right, kFavoriteCharactersPlace);
    scene.TextRemainTime = &PlayListSceneTextOf("TextRemainTime", right, {0, 285}, {400, 40}, 22);
    ui.ButtonBack = &PlayListSceneButtonOf("ButtonBack", back, {0, 0}, {80, 60}, "scene.playlist.back");

    // Ranking and tutorial hang on the root, so the side panels' slide does not carry them along.
    scene.ControlPlayListRanking = &BuildPlayListRanking(root);
    engine::GameObject& tutorial = Child("ControlAdPlayListTutorial", root, {0, 200}, {640, 200});
    auto& toast = tutorial.AddComponent<ControlAdPlayListTutorial>();
    engine::GameObject& message = Child("RectToastMessage", tutorial, {0, 0}, {640, 200});
    message.AddComponent<engine::Image>().color = kAdPlayListPanel;
    toast.RectToastMessage = &message;
    // The first page gets its text here from a localisation key, while the second page's text is
    // handed to the tutorial component without one.
    engine::GameObject& first = Child("RectContent0", message, {0, 20}, {620, 140});
    SizedToFit(Localized(ChildText("TextFirstMessage", first, {0, 0}, {620, 140}, 24), "scene.adplaylist.toturial_step_1"), 14);
    engine::GameObject& second = Child("RectContent1", message, {0, 20}, {620, 140});
    toast.TextSecondMessage = &ChildText("TextSecondMessage", second, {0, 0}, {620, 140}, 24);
    // Order matters: index 0 is the first message, index 1 the second.
    toast.RectContentList = {&first, &second};
    // A child of the message and not of a page, so hiding either page leaves the button in place.
    toast.ButtonNext = &ChildButton("ButtonNext", message, {250, -70}, {120, 44}, "word.next", engine::Color::FromBytes(80, 96, 160, 255));
    scene.ControlAdPlayListTutorial = &toast;
    // Stays the last part added to the root; new root parts belong above this call.
    scene.ControlPreventTouch = &BuildPlayListBlocker(root, ui);
}

}  // namespace Tonvale::UI
