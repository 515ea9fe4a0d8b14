/*
 * Hides a list of objects when created during the grace period, and shows them all again when the
 * period ends.
 */
#include "Engine/Engine.h"
#include "Game/Services/Advertisement/IGracePeriod.h"

namespace Velkor {

/// Keeps objects away until the grace period is over.
class GraceLockedView final : public Component {
public:
    std::vector<Ref<SceneObject>> graceLockedObjects;
    FIELDS(graceLockedObjects)

private:
    void HandleCreated() override {
        // With no grace period running, the objects keep whatever active state they already had,
        // and nothing is subscribed.
        if (!_gracePeriod->IsOnGrace())
            return;
        ShowObjects(false);
        _gracePeriod->OnGraceEnded.Subscribe(*this, [this] { ShowObjects(true); });
    }

    void ShowObjects(bool value) {
        for (const Ref<SceneObject>& object : graceLockedObjects)
            object->SetActive(value);
    }

    Injected<IGracePeriod> _gracePeriod{this};
};

REGISTER_COMPONENT(GraceLockedView)

} // namespace Velkor
