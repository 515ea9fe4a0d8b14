/*
 * Switches a scene between two sets of animated objects, so that one set is enabled while the
 * other is off. Each controller fills its list of `T` components once, on creation, and its two
 * buttons play a clip by name on that whole list. `ToggleAnimationMode` keeps a single flag and
 * gives it to one controller and its opposite to the other. Its first switch comes in
 * `HandleStarted`, as it needs the lists that the controllers fill in `HandleCreated`.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Label.h"
#include "Game/Toolkit/Components/AnimatedMesh.h"

namespace Velkor {

// For comparing the two ways of animating a crowd: include UI/AnimationModes in a scene that has both.

constexpr char RunAnimation[] = "Run_S";
constexpr char IdleAnimation[] = "Idle";

/// Drives every `T` of the scene at once.
template <class T>
class CrowdController : public Component {
public:
    Ref<Button> runButton;
    Ref<Button> idleButton;
    FIELDS(runButton, idleButton)

    /// Switches the animators and their models.
    void SetAllActive(bool active) const {
        // The model is looked up again at each switch, and an object with none just has its
        // animator switched.
        for (const Ref<T>& animator : _animators) {
            animator->SetEnabled(active);
            if (auto* model = animator->Object().template GetComponentInChildren<Model>())
                model->SetEnabled(active);
        }
    }

    void PlayAll(std::string_view name) const {
        for (const Ref<T>& animator : _animators)
            animator->Play(name);
    }

private:
    void HandleCreated() override {
        // Searched once from the scene root, so a `T` that is added later is not driven by this
        // controller.
        for (T* animator : Runtime::Get<Scenes>().SceneRoot()->template GetComponentsInChildren<T>())
            _animators.emplace_back(animator);
        runButton->OnClick.Subscribe(*this, [this] { PlayAll(RunAnimation); });
        idleButton->OnClick.Subscribe(*this, [this] { PlayAll(IdleAnimation); });
    }

    std::vector<Ref<T>> _animators;
};

using AnimatorController = CrowdController<Animator>;
using AnimatedMeshController = CrowdController<AnimatedMesh>;

class ToggleAnimationMode : public Component {
public:
    Ref<AnimatorController> skinnedController;
    Ref<AnimatedMeshController> throttledController;
    Ref<Button> modeButton;
    Ref<Label> modeLabel;
    FIELDS(skinnedController, throttledController, modeButton, modeLabel)

private:
    void HandleStarted() override {
        modeButton->OnClick.Subscribe(*this, [this] { Use(!_animatorsActive); });
        // Puts both sets in a known state, whatever the scene had enabled.
        Use(true);
    }

    void Use(bool animators) {
        _animatorsActive = animators;
        skinnedController->SetAllActive(animators);
        throttledController->SetAllActive(!animators);
        // Comes after the set is enabled. It starts on the run whichever button was pressed last.
        if (!animators)
            throttledController->PlayAll(RunAnimation);
        // Names the mode that the next click leads to, not the present one.
        modeLabel->SetText(animators ? "Use Mesh Animators" : "Use Skinned Animators");
    }

    bool _animatorsActive = true;
};

REGISTER_COMPONENT(AnimatorController)
REGISTER_COMPONENT(AnimatedMeshController)
REGISTER_COMPONENT(ToggleAnimationMode)

} // namespace Velkor
