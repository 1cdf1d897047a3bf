/*
 * Declares a figure whose script action picks one of two key sets and waits for the burst that
 * sends it.
 */
#pragma once

#include <array>
#include <string_view>

#include "features/story/characters/ControlCharacterImage.h"

namespace Tonvale::UI {

class ControlSlideCommentEffect;

// A figure that sends bursts of four sliding comments.
class CharacterMaidRezi : public ControlCharacterImage {
public:
    static constexpr std::string_view ActionComment1 = "comment1";
    static constexpr std::string_view ActionComment2 = "comment2";
    // Seconds between two comments of a burst; four comments take three such waits.
    static constexpr float WaitComment = 0.3f;
    static constexpr std::array<std::string_view, 4> Comment1Keys{"charactermaidlana.comment1.1", "charactermaidlana.comment1.2",
                                                                  "charactermaidlana.comment1.3", "charactermaidlana.comment1.4"};
    static constexpr std::array<std::string_view, 4> Comment2Keys{"charactermaidlana.comment2.1", "charactermaidlana.comment2.2",
                                                                  "charactermaidlana.comment2.3", "charactermaidlana.comment2.4"};

    // "comment1" and "comment2" each end when their four comments have slid away.
    engine::Task<void> Animation(ControlScriptItem2 scriptItem) override;

    // Target of the bursts; while it is null, a burst ends at once.
    engine::Ref<UI::ControlSlideCommentEffect> ControlSlideCommentEffect;

private:
    // Holds the keys by reference and reads them after waits, so the array has to outlive the
    // task, as the two static ones do.
    engine::Task<void> CommentBurst(const std::array<std::string_view, 4>& keys);
};

}  // namespace Tonvale::UI
