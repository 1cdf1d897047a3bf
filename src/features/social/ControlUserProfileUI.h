/*
 * Holds the widget references of the profile screens in one flat record, with no methods and no
 * logic of its own. The members form a frame that stays common to the tabs, then one group for
 * each of the six tabs: home, character, background, icon, border and title. A screen reads a
 * reference here and drives the widget through it. Fixed-size arrays stand where the same widget
 * repeats, so the position in the array carries the meaning.
 */
#pragma once

#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
// The members hold these types only through Ref and shared_ptr, so names are enough here. Code
// that calls into a widget has to include that widget's own header.
class RectTransform;
class ScrollRect;
class Sprite;
}  // namespace engine

namespace Tonvale::UI {

class CButton;
class CImage;
class CRichText;
class ControlUserProfile;
class RectRebuildLayout;

// The widgets of the profile screens, filled by the template: the own profile editor and another
// player's profile read the same record.
class ControlUserProfileUI : public engine::Component {
public:
    // Sizes both ButtonTab and ImageButtonTab, so one index from 0 to 5 picks a tab's button and
    // its image together.
    static constexpr size_t TabCount = 6;
    static constexpr size_t BelongCount = 4;
    // The length is part of the type: a Texts<3> cannot be assigned to a Texts<4>, so a score row
    // and a difficulty row do not get mixed up.
    template <size_t N>
    using Texts = std::array<engine::Ref<CRichText>, N>;

    // Frame.
    engine::Ref<engine::RectTransform> RectBackground;
    engine::Ref<engine::RectTransform> RectCharacter;
    engine::Ref<CImage> ImagePreventTouch;
    // One a tab, in the order of the tabs.
    std::array<engine::Ref<CButton>, TabCount> ButtonTab;
    std::array<engine::Ref<CImage>, TabCount> ImageButtonTab;
    engine::Ref<CButton> ButtonBack;
    // The four sprites are shared_ptr, unlike the widgets: the record shares their ownership, so
    // each stays alive for swapping in even while no image shows it.
    std::shared_ptr<engine::Sprite> SpriteTabButtonON;
    std::shared_ptr<engine::Sprite> SpriteTabButtonOff;
    std::shared_ptr<engine::Sprite> SpriteButtonApply;
    std::shared_ptr<engine::Sprite> SpriteButtonDisable;
    // The member bears the name of its type and hides it inside this class, hence the UI:: in
    // front of the type.
    engine::Ref<UI::ControlUserProfile> ControlUserProfile;
    engine::Ref<CButton> ButtonChangeNickName;

    // Home.
    engine::Ref<engine::RectTransform> RectChangeMode;
    engine::Ref<engine::RectTransform> RectHomeSelected;
    engine::Ref<CImage> ImageThumbOn;
    engine::Ref<CImage> ImageMultiOn;
    engine::Ref<CButton> ButtonHomePlayInfo;
    engine::Ref<CButton> ButtonHomeStellarInfo;
    engine::Ref<CButton> ButtonShowChangeMode;
    engine::Ref<CButton> ButtonThumbApply;
    engine::Ref<CButton> ButtonMultiApply;
    engine::Ref<CButton> ButtonCloseChangeMode;
    engine::Ref<engine::RectTransform> RectHomePlayInfo;
    engine::Ref<engine::RectTransform> RectPlayInfo;
    engine::Ref<engine::RectTransform> RectThumbPlay;
    engine::Ref<engine::RectTransform> RectMultiPlay;
    engine::Ref<CRichText> TextTotalCntClearAchievement;
    // Accumulated, thumb, multi.
    Texts<3> TextDarkAreaBestScores;
    // Each of four difficulty groups.
    Texts<4> TextThumbClears;
    // One index means the same difficulty group in all six of these arrays: index 2 of the clears,
    // all combos and all perfects, thumb and multi alike, belongs to group 2.
    Texts<4> TextThumbAllCombos;
    Texts<4> TextThumbAllPerfects;
    Texts<4> TextMultiClears;
    Texts<4> TextMultiAllCombos;
    Texts<4> TextMultiAllPerfects;
    engine::Ref<engine::RectTransform> RectHomeStellarInfo;
    engine::Ref<engine::RectTransform> RectStellarInfo;
    engine::Ref<engine::ScrollRect> ScrollViewStellar;
    // By constellation belonging.
    std::array<engine::Ref<engine::RectTransform>, BelongCount> RectBelongs;

    // Character.
    engine::Ref<engine::ScrollRect> ScrollViewCharacter;
    // The five item tabs from here on repeat one set: scroll view, end-time rect and text, apply
    // button with its image and text, name, description and rebuild layout. A change to the set in
    // one group usually concerns the other four.
    engine::Ref<engine::RectTransform> RectEndTimeCharacter;
    engine::Ref<CImage> ImageButtonApplyCharacter;
    engine::Ref<CRichText> TextCharacterName;
    engine::Ref<CRichText> TextCharacterJob;
    engine::Ref<CRichText> TextCharacterSkill;
    engine::Ref<CRichText> TextCharacterDescription;
    engine::Ref<CRichText> TextApplyCharacter;
    engine::Ref<CRichText> TextEndTimeCharacter;
    engine::Ref<CButton> ButtonApplyCharacter;
    engine::Ref<CButton> ButtonDressRoom;
    engine::Ref<CButton> ButtonPreview;
    engine::Ref<CButton> ButtonClosePreview;
    engine::Ref<CImage> ImageElement;
    engine::Ref<RectRebuildLayout> RebuildCharacter;

    // Background.
    engine::Ref<engine::ScrollRect> ScrollViewBackground;
    engine::Ref<engine::RectTransform> RectEndTimeBackground;
    engine::Ref<CImage> ImageButtonApplyBackground;
    engine::Ref<CRichText> TextBackgroundName;
    engine::Ref<CRichText> TextBackgroundDescription;
    engine::Ref<CRichText> TextApplyBackground;
    engine::Ref<CRichText> TextEndTimeBackground;
    engine::Ref<CButton> ButtonApplyBackground;
    // Only the character and background groups have a preview, each with a button to open it and
    // one to close it.
    engine::Ref<CButton> ButtonPreviewBackground;
    engine::Ref<CButton> ButtonClosePreviewBackground;
    engine::Ref<RectRebuildLayout> RebuildBackground;

    // Icon.
    engine::Ref<engine::ScrollRect> ScrollViewIcon;
    engine::Ref<engine::RectTransform> RectEndTimeIcon;
    engine::Ref<CImage> ImageButtonApplyIcon;
    engine::Ref<CRichText> TextIconName;
    engine::Ref<CRichText> TextIconDescription;
    engine::Ref<CRichText> TextApplyIcon;
    engine::Ref<CRichText> TextEndTimeIcon;
    // The icon, border and title groups have this image of the selected item in place of a
    // preview.
    engine::Ref<CImage> ImageSelectedIcon;
    engine::Ref<CButton> ButtonIconApply;
    engine::Ref<RectRebuildLayout> RebuildIcon;

    // Border.
    engine::Ref<engine::ScrollRect> ScrollViewBorder;
    engine::Ref<engine::RectTransform> RectEndTimeBorder;
    engine::Ref<CImage> ImageButtonApplyBorder;
    engine::Ref<CRichText> TextBorderName;
    engine::Ref<CRichText> TextBorderDescription;
    engine::Ref<CRichText> TextApplyBorder;
    engine::Ref<CRichText> TextEndTimeBorder;
    engine::Ref<CImage> ImageSelectedBorder;
    engine::Ref<CButton> ButtonApplyBorder;
    engine::Ref<RectRebuildLayout> RebuildBorder;

    // Title.
    engine::Ref<engine::ScrollRect> ScrollViewTitle;
    engine::Ref<engine::RectTransform> RectEndTimeTitle;
    engine::Ref<CImage> ImageButtonApplyTitle;
    engine::Ref<CRichText> TextTitleName;
    engine::Ref<CRichText> TextTitleDescription;
    engine::Ref<CRichText> TextTitleLine;
    engine::Ref<CRichText> TextApplyTitle;
    engine::Ref<CRichText> TextEndTimeTitle;
    engine::Ref<CImage> ImageSelectedTitle;
    engine::Ref<CButton> ButtonApplyTitle;
    engine::Ref<RectRebuildLayout> RebuildTitle;
};

}  // namespace Tonvale::UI
