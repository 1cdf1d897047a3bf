/*
 * Plays one of two sets of four comments on a slide effect, which is switched on for the burst and
 * off again once the comments have finished.
 */
#include "features/story/characters/CharacterMaidRezi.h"

#include <string>

#include "engine/core/GameObject.h"
#include "frame/localisation/L.h"
#include "play/field/actions/ControlSlideCommentEffect.h"

namespace Tonvale::UI {

engine::Task<void> CharacterMaidRezi::Animation(ControlScriptItem2 scriptItem) {
    const std::string action = scriptItem.CharacterAction1.value_or("");
    if (action == ActionComment1) {
        auto burst = CommentBurst(Comment1Keys);
        co_await burst;
    } else if (action == ActionComment2) {
        auto burst = CommentBurst(Comment2Keys);
        co_await burst;
    }
}

engine::Task<void> CharacterMaidRezi::CommentBurst(const std::array<std::string_view, 4>& keys) {
    engine::Ref<UI::ControlSlideCommentEffect> comments = ControlSlideCommentEffect;
    if (!comments) co_return;
    comments->GetGameObject().SetActive(true);
    for (size_t i = 0; i < keys.size(); ++i) {
        // The first comment goes out at once and the others at gaps of 0.3 s, so the fourth
        // follows after about 0.9 s.
        if (i > 0) co_await engine::Delay(WaitComment);
        // The effect can be destroyed during a wait, so it is checked again before use.
        if (!comments) co_return;
        comments->ShowComment(L::Get(keys[i]));
    }
    auto slid = comments->WaitForCompletion();
    co_await slid;
    if (comments) comments->GetGameObject().SetActive(false);
}

}  // namespace Tonvale::UI
