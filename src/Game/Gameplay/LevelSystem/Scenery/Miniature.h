#pragma once

#include "Engine/Engine.h"

namespace Velkor {

class Model;

/// Shows a level's field as a model of itself: its scenery alive, its traps at rest, and nothing that plays. What is
/// tagged "Surroundings" is left out.
class Miniature : public Component {
public:
    Template field;
    /// Stands on each pipe point.
    Template tube;
    /// Laid over everything by its alpha.
    Color shroud{0, 0, 0, 0};
    FIELDS(field, tube, shroud)

    /// Stands another tube on each pipe point.
    void ShowTube(const Template& other);

private:
    void HandleCreated() override;

    std::vector<Ref<Model>> _pipes;
};

} // namespace Velkor
