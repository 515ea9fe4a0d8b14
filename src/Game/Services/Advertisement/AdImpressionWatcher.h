/*
 * Keeps two observable counts, one for rewarded ads and one for interstitials, each raised by one
 * when its signal arrives. They are held in memory alone.
 */
#pragma once

#include "Engine/Core/Reactive.h"
#include "Engine/Inject/Container.h"
#include "Game/Core/Signals/AdSignals.h"

namespace Velkor {

/// Counts the ads shown in this run.
class AdImpressionWatcher : public Service {
public:
    const Reactive<int>& RewardedAdImpressions() const { return _rewarded; }
    const Reactive<int>& InterstitialAdImpressions() const { return _interstitials; }

private:
    // Ads shown before this subscription are not counted.
    void Initialize() override {
        _signalBus.Subscribe<RewardedAdShownSignal>(*this, [this] { _rewarded.Set(_rewarded.Value() + 1); });
        _signalBus.Subscribe<InterstitialAdShownSignal>(*this,
                                                        [this] { _interstitials.Set(_interstitials.Value() + 1); });
    }

    SignalBus& _signalBus = Inject();
    Reactive<int> _rewarded;
    Reactive<int> _interstitials;
};

} // namespace Velkor
