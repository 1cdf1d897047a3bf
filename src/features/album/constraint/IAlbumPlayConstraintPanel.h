#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "models/album/AlbumPlayConstraint.h"

namespace engine {
class GameObject;
template <class T>
class Task;
}  // namespace engine

namespace Tonvale::UI {

// An album's play constraints as the play drives them: presented before the chart starts, then their
// counters and the rate threshold following the play.
class IAlbumPlayConstraintPanel : public engine::Component {
public:
    // Fills the rows and binds the counter rows; hides the rest.
    virtual void Setup(std::vector<Models::AlbumPlayConstraint> list) = 0;
    // The presentation before the chart starts; it ends with every row showing its start value.
    virtual engine::Task<void> AnimationPlayConstraint() = 0;
    virtual void SetMissItem(int32_t remaining) = 0;
    virtual void SetGreatItem(int32_t remaining) = 0;
    virtual void SetGoodItem(int32_t remaining) = 0;
    // The current rate in percent x 10000.
    virtual void SetRateItem(int32_t rate) = 0;
};

// The album's constraint panel, added to `object`.
IAlbumPlayConstraintPanel& AddAlbumPlayConstraintPanel(engine::GameObject& object);

}  // namespace Tonvale::UI
