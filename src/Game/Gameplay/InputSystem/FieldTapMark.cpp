#include "Engine/Engine.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Input.h"
#include "Game/Gameplay/InputSystem/InputManager.h"

namespace Velkor {

/// Shows where a tap on the field landed: a ring that grows and fades, one of a few for quick taps.
class FieldTapMark : public Component {
public:
    std::vector<Ref<Image>> marks;
    float duration = 0.35f;
    float fromScale = 0.4f;
    float alpha = 0.9f;
    FIELDS(marks, duration, fromScale, alpha)

private:
    void LateTick() override {
        if (!_input->IsClickingForSpeedBonus() || marks.empty())
            return;
        const Ref<Image>& mark = marks[_next++ % marks.size()];
        SceneObject& ring = mark->Object();
        ring.SetActive(true);
        ring.SetPosition({Input::Current().Position(), 0});
        Tween::Scale(ring, 1.0f, duration, Ease::OutCubic).From(fromScale).Unscaled();
        Tween::Alpha(Ref<Graphic>(mark), 0.0f, duration, Ease::InQuad).From(alpha).Unscaled();
    }

    Injected<IClickSpeedInputHandler> _input{this};
    size_t _next = 0;
};

REGISTER_COMPONENT(FieldTapMark)

} // namespace Velkor
