/*
 * Holds the sprites, template keys, flags and sizes of one note skin as plain public fields.
 * Sprites are shared pointers, so a copied record refers to the same sprites and keeps them alive.
 * Templates are plain strings, which own no asset.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {
// A declaration is enough here, because shared_ptr can be a member while its element type is
// incomplete.
class Sprite;
}

namespace Tonvale {

// The stored record of one note-skin asset; it has no behaviour. Templates and effect assets are held by
// their template keys.
class NoteSkin {
public:
    using SpriteRef = std::shared_ptr<engine::Sprite>;

    bool OddEvenDivision = false;
    // Every SpriteRef starts null until it is assigned, so check it before dereferencing.
    SpriteRef SpriteBackground0, SpriteBackground1, SpriteBackground2, SpriteBackground3;
    std::vector<std::string> BackgroundAsset;
    SpriteRef SpriteRate, SpriteScore, SpritePortalCircle, SpriteProgressBack, SpriteProgress;
    bool PointRotate = false;
    SpriteRef SpriteProgressPoint, SpriteSquareDeco;
    bool UseGrade = false;
    SpriteRef SpriteComboNumbers, SpriteComboText, SpriteGradePerfect, SpriteGradeGreat, SpriteGradeGood,
        SpriteGradeMiss;
    // Starts at 1, unlike the two effect sizes below, which start at 0.
    float GradeScale = 1.0f;
    SpriteRef SpriteSuperplay, SpriteFullcombo;
    std::string NoteViewTemplate;
    SpriteRef SpriteGradeLine, SpriteGradeLineEffect, SpritePanel, SpriteRightLine, SpriteLeftLine, SpriteLazer;
    std::vector<std::string> ControlPlayEffectPanels;
    std::string LaneTemplate;
    bool IsStandEffect = false;
    bool IsFrontLayer = false;
    std::string HitEffectTemplate;
    // Short hit, long hit and long press each have an odd and an even sprite; the declaration
    // order does not keep the pairs together.
    SpriteRef VfxHitShortOdd, VfxHitShortEven, VfxHitLongOdd, VfxPressLongOdd, VfxHitLongEven, VfxPressLongEven;
    float SizeVfxX = 0.0f;
    float SizeVfxY = 0.0f;
    bool UseVfxKill = false;
    SpriteRef SpriteVfxKillEasy, SpriteVfxKillNorm, SpriteVfxKillHard, SpriteVfxKillLong;
    bool VfxBlendAdd = false;
    bool VfxRotateRand = false;
};

}  // namespace Tonvale
