#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Task.h"

namespace Tonvale {

// The developers' audit of the content keys: for every record of the signed-in player's catalogues it
// forms the key the game loads that record's picture or template under, tries it, and writes one error
// line "해당 {label} 가 없습니다 : {key}" for each key that yields nothing. A found key leaves no trace.
// Groups and families run one after another; the checks of one family are all under way at once.
class AddressablesCheckHelper {
public:
    // One key to test: a sprite by loading, a template by instantiating.
    struct Check {
        std::string spriteType;
        std::string key;
        bool isTemplate = false;
    };

    // The whole audit, in group order.
    static engine::Task<void> CheckAddressable();

    static engine::Task<void> CheckPreview();
    static engine::Task<void> CheckPreviewPlaySkinParts();
    static engine::Task<void> CheckProfile();
    static engine::Task<void> CheckIamge();
    static engine::Task<void> CheckDirodivo();
    static engine::Task<void> CheckConstellation();
    static engine::Task<void> CheckInstantiate();

    static engine::Task<void> CheckPreviewSticker();
    static engine::Task<void> CheckPreviewCharming();
    static engine::Task<void> CheckPreviewDirodivoNoteSkin();
    static engine::Task<void> CheckPreviewPlayNotes();
    static engine::Task<void> CheckPreviewPlayHitEffects();
    static engine::Task<void> CheckPreviewPlayGear();
    static engine::Task<void> CheckPreviewPlayBackground();
    static engine::Task<void> CheckPreviewPulseEffect();
    static engine::Task<void> CheckPreviewScouter();
    static engine::Task<void> CheckPreviewComboJudge();
    static engine::Task<void> CheckPreviewOffsetSign();
    static engine::Task<void> CheckPreviewSpeedChangeSign();
    static engine::Task<void> CheckProfileBackground();
    static engine::Task<void> CheckProfileBorderImage();
    static engine::Task<void> CheckProfileCharacter();
    static engine::Task<void> CheckProfileTitleImage();
    static engine::Task<void> CheckProfileIconImage();
    static engine::Task<void> CheckProfileBorderItem();
    static engine::Task<void> CheckProfileIconItem();
    static engine::Task<void> CheckProfileTitleItem();
    static engine::Task<void> CheckEventBannerImage();
    static engine::Task<void> CheckPack();
    static engine::Task<void> CheckPackage();
    static engine::Task<void> CheckDirodivoCharacterSkin();
    static engine::Task<void> CheckNoteSkinProduct();
    static engine::Task<void> CheckTaskEvent();
    static engine::Task<void> CheckConstellationConnection();
    static engine::Task<void> CheckIngameAction();
    static engine::Task<void> CheckBackground();
    static engine::Task<void> CheckCharacter();
    static engine::Task<void> CheckStoryAsset();
    static engine::Task<void> CheckSticker();
    static engine::Task<void> CheckEventBanner();
    static engine::Task<void> CheckPlaySkinParts();

    // Tests that a sprite exists under `key`; `onFinish`, when given, is called once either way.
    static engine::Task<void> LoadAssetSpriteCheck(std::string spriteType, std::string key, std::function<void()> onFinish);
    // Tests that a template exists under `key` and instantiates; the instance is destroyed at once.
    static engine::Task<void> LoadAssetInstanceCheck(std::string spriteType, std::string key, std::function<void()> onFinish);

    // The asset files that the story rows among `keys` show, each once, in the order of first
    // appearance; a key that is not a whole story row is skipped with a log line.
    static std::vector<std::string> StoryAssetFileNames(const std::vector<std::string>& keys);

private:
    // Starts every check at once on the frame task runner and ends when all have finished.
    static engine::Task<void> RunFamily(std::vector<Check> checks);
};

}  // namespace Tonvale
