/*
 * Binds the wheel's controller, reward handler and views in the scene's container. Each view is
 * bound with its own group of parts, which the installer holds as fields.
 */
#include "Game/Store/FortuneWheel/FortuneWheelController.h"
#include "Game/Store/FortuneWheel/FortuneWheelViews.h"

namespace Velkor::FortuneWheel {

/// The wheel's scene: its model, and the views that follow it.
class FortuneWheelInstaller final : public Installer {
public:
    FortuneWheelView::Parts wheel;
    WheelKnob::Parts knob;
    PrizeClaimView::Parts prize;
    BackgroundView::Parts background;
    CloseButton::Parts closeButton;
    FortuneWheelSkipButton::Parts skipButton;
    SpinButton::Parts spinButton;
    SpinChancesView::Parts chances;
    FIELDS(wheel, knob, prize, background, closeButton, skipButton, spinButton, chances)

private:
    void InstallBindings(Container& container) override {
        // These two services take no parts; what they need comes by injection.
        container.Bind<FortuneWheelController>();
        container.Bind<FortuneWheelRewardHandler>();
        // A new view needs three things: a Parts field above, its name in FIELDS and a binding
        // here that passes it on.
        container.Bind<FortuneWheelView>().With(wheel);
        container.Bind<WheelKnob>().With(knob);
        container.Bind<PrizeClaimView>().With(prize);
        container.Bind<BackgroundView>().With(background);
        container.Bind<CloseButton>().With(closeButton);
        container.Bind<FortuneWheelSkipButton>().With(skipButton);
        container.Bind<SpinButton>().With(spinButton);
        container.Bind<SpinChancesView>().With(chances);
    }
};

REGISTER_COMPONENT(FortuneWheelInstaller)

} // namespace Velkor::FortuneWheel
