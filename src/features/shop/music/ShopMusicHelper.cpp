/*
 * Reads the current user's tracks and charts and turns them into the rows of a track list.
 * ReleasedTracksOfPack picks what to list, ShowMusicTrackItems shows it in pooled rows, and
 * TrackLevelText gives the label of one chart. The class holds no state: the pool is the caller's
 * vector, so rows are reused when the same vector comes back.
 */
#include "features/shop/music/ShopMusicHelper.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "features/shop/music/ControlShopMusicTrackItem.h"
#include "features/shop/music/ShopMusicTemplates.h"
#include "features/songs/PlayListHelper.h"
#include "frame/util/Global.h"
#include "models/catalogue/Map.h"
#include "net/User.h"

namespace Tonvale::Shop {

std::vector<Models::Track> ShopMusicHelper::ReleasedTracksOfPack(int64_t packID) {
    std::vector<Models::Track> tracks;
    const auto user = Global::User();
    if (!user || !user->Tracks) return tracks;
    for (const Models::Track& track : *user->Tracks)
        if (track.IsRelease() && track.PackID == packID) tracks.push_back(track);
    return tracks;
}

std::string ShopMusicHelper::TrackLevelText(const Models::Track& track, int32_t mode) {
    const auto user = Global::User();
    // The first chart matching both track and mode decides the label; `user` stays held while the
    // pointer into its charts is read.
    const Models::Map* chart = user ? FirstOf(user->Maps, [&](const Models::Map& m) {
        return m.TrackID() == track.TrackID && m.Mode() == mode;
    }) : nullptr;
    if (!chart || !chart->IsRelease()) return std::string(PlayListHelper::NONE);
    return PlayListHelper::GetLevelText(chart->Difficulty(), !PlayListHelper::IsThumbByMode(mode));
}

void ShopMusicHelper::BuildMusicTrackItem(engine::GameObject& root) { BuildShopMusicTrackItem(root); }

void ShopMusicHelper::ShowMusicTrackItems(engine::GameObject& itemTemplate, engine::GameObject& content,
                                          std::vector<engine::Ref<engine::GameObject>>& rows, const std::vector<Models::Track>& tracks) {
    // Rows destroyed since the last call drop out first, so the pool is indexed without dead
    // references.
    std::erase_if(rows, [](const engine::Ref<engine::GameObject>& row) { return !row; });
    for (const engine::Ref<engine::GameObject>& row : rows) row->SetActive(false);
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        // With 2 pooled rows and 5 tracks, i = 2 to 4 each append a copy, so rows[i] exists below;
        // with 5 rows and 3 tracks the last two stay hidden.
        if (i >= rows.size()) {
            engine::Ref<engine::GameObject> made = engine::Instantiate(itemTemplate, &content);
            made->GetTransform().SetLocalScale(engine::Vector3::One());
            rows.push_back(made);
        }
        engine::GameObject& row = *rows[i];
        row.SetActive(true);
        // Moving each row to the end in turn leaves the siblings in track order.
        row.SetAsLastSibling();
        auto* item = row.GetComponent<UI::ControlShopMusicTrackItem>();
        if (!item) continue;
        // Started but not awaited: the method can return while rows are still being filled.
        item->StartTask(item->SetupAsync(tracks[i]));
        item->AnimationMove(0.05f * static_cast<float>(i));
    }
}

}  // namespace Tonvale::Shop
