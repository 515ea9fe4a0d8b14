/*
 * Hides its canvas when an ability cast starts and shows it again when the cast ends.
 */
#include "Game/Core/Signals/GameplaySignals.h"
#include "Game/Gameplay/UI/CanvasView.h"

namespace Velkor {

/// Clears the screen while an ability is aimed.
class GameCanvas final : public CanvasView {
    void HandleCreated() override {
        _signalBus->Subscribe<AbilityCastStartedSignal>(*this, [this] { HideCanvas(); });
        // A cast can end by activation or by cancelling; without both handlers, one of them would
        // leave the canvas hidden.
        _signalBus->Subscribe<AbilityActivatedSignal>(*this, [this] { ShowCanvas(); });
        _signalBus->Subscribe<AbilityCastCancelledSignal>(*this, [this] { ShowCanvas(); });
    }

    Injected<SignalBus> _signalBus{this};
};

REGISTER_COMPONENT(GameCanvas)

} // namespace Velkor
