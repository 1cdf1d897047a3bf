/*
 * Collects the characters whose favourite songs include the track and shows one icon for each.
 * Setup gathers the names first, hides the icons, then reuses or clones icons in order and starts
 * their picture loads without waiting.
 */
#include "features/songs/widgets/ControlPlayListFavoriteCharacters.h"

#include <algorithm>
#include <string>

#include "engine/base/Strings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "features/songs/widgets/ControlMaskCharacterIcon.h"
#include "frame/util/Global.h"
#include "models/catalogue/Track.h"
#include "models/characters/CharacterFavoriteSong.h"
#include "net/User.h"

namespace Tonvale::UI {

void ControlPlayListFavoriteCharacters::Setup(const Models::Track& track) {
    const auto user = Global::User();
    if (!user || user->IsGuest) {
        if (ObjectStrip) ObjectStrip->SetActive(false);
        return;
    }
    std::vector<std::string> names;
    if (user->CharacterFavoriteSongs) {
        for (const Models::CharacterFavoriteSong& song : *user->CharacterFavoriteSongs) {
            if (std::find(song.TrackIDs.begin(), song.TrackIDs.end(), track.TrackID) == song.TrackIDs.end()) continue;
            // The second part is the name: "a.b.c" gives "b".
            const std::vector<std::string> parts = engine::strings::Split(song.RootCharacterKey, '.');
            // A key without a second part names no character to show.
            if (parts.size() < 2) continue;
            names.push_back(parts[1]);
        }
    }
    // SetupAsync shows its own icon again, so with five icons and two names the last three stay
    // hidden.
    HideAllItems();
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Each pass adds at most one icon, so the new one always lands at index i. Clones stay in
        // Icons for later calls.
        if (i >= Icons.size()) {
            if (!IconTemplate) return;
            engine::GameObject& original = IconTemplate->GetGameObject();
            engine::Transform* parent = original.GetTransform().Parent();
            engine::Ref<engine::GameObject> copy = engine::Instantiate(original, parent ? &parent->GetGameObject() : nullptr);
            if (!copy) return;
            copy->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
            copy->SetActive(false);
            // Stored even when empty, which keeps the list's positions in step with the names; the
            // check below skips it.
            Icons.emplace_back(copy->GetComponent<ControlMaskCharacterIcon>());
        }
        if (Icons[i]) Icons[i]->StartTask(Icons[i]->SetupAsync(names[i]));
    }
}

void ControlPlayListFavoriteCharacters::HideAllItems() {
    for (const auto& icon : Icons)
        if (icon) icon->GetGameObject().SetActive(false);
}

}  // namespace Tonvale::UI
