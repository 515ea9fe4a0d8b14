#include "Engine/Animation/Animator.h"
#include "Engine/Engine.h"

namespace Velkor {

/// Starts a clip part of the way in, so that copies of it run out of step.
class AnimatorDelay : public Component {
public:
    Ref<Animator> animator;
    /// A share of the clip's length.
    float delay = 0;
    FIELDS(animator, delay)

private:
    void HandleStarted() override { animator->Seek(delay); }
};

REGISTER_COMPONENT(AnimatorDelay)

} // namespace Velkor
