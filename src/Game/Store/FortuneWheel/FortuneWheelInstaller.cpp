#include "Game/Store/FortuneWheel/FortuneWheelController.h"
#include "Game/Store/FortuneWheel/FortuneWheelViews.h"

namespace Velkor::FortuneWheel {

/// The wheel's scene: its model, and the views that follow it.
class FortuneWheelInstaller final : public Installer {
public:
    FortuneWheelView::Parts wheel;
    WheelKnob::Parts knob;
    PrizeClaimView::Parts prize;
    FortuneWheelControls::Parts controls;
    FIELDS(wheel, knob, prize, controls)

private:
    void InstallBindings(Container& container) override {
        container.Bind<FortuneWheelController>();
        container.Bind<FortuneWheelRewardHandler>();
        container.Bind<FortuneWheelView>().With(wheel);
        container.Bind<WheelKnob>().With(knob);
        container.Bind<PrizeClaimView>().With(prize);
        container.Bind<FortuneWheelControls>().With(controls);
    }
};

REGISTER_COMPONENT(FortuneWheelInstaller)

} // namespace Velkor::FortuneWheel
