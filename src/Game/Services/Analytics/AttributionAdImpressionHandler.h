/*
 * Listens to the counts of rewarded and interstitial ads and sends an attribution event for each
 * milestone whose two thresholds are met. A change in either count runs the same check over all
 * milestones.
 */
#pragma once

#include "Game/Services/Advertisement/AdImpressionWatcher.h"
#include "Game/Services/Analytics/AttributionSettings.h"

namespace Velkor {

/// Reports a player who watches many ads in one run. Each milestone is sent once a run.
class AttributionAdImpressionHandler : public Service {
    static constexpr int RewardedNeeded = 2;

    struct Milestone {
        int number;
        int interstitialsNeeded;
        std::string token;
        bool isSent = false;
    };

    void Initialize() override {
        _watcher.RewardedAdImpressions().Changed().Subscribe(*this, &AttributionAdImpressionHandler::Check);
        _watcher.InterstitialAdImpressions().Subscribe(*this, &AttributionAdImpressionHandler::Check);
    }

    void Check() {
        const int rewarded = _watcher.RewardedAdImpressions().Value();
        const int interstitials = _watcher.InterstitialAdImpressions().Value();
        Log::Info("[ATTRIBUTION] Ads seen: {} rewarded, {} interstitial", rewarded, interstitials);
        // Goes on after a match, so one change can send several. If the second rewarded ad comes
        // at 8 interstitials, milestones 2, 3 and 4 go out together, and 1 waits for 10.
        for (Milestone& milestone : _milestones) {
            if (milestone.isSent || rewarded < RewardedNeeded || interstitials < milestone.interstitialsNeeded)
                continue;
            // The counts stay above the threshold, so without this flag each later ad would send
            // the event again.
            milestone.isSent = true;
            _attribution.TrackEvent(milestone.token);
            Log::Info("[ATTRIBUTION] Ad milestone {}", milestone.number);
        }
    }

    IAttribution& _attribution = Inject();
    AdImpressionWatcher& _watcher = Inject();
    // Must stay declared above the milestones: members are initialised in order, and their tokens
    // are read from it.
    const AttributionSettings& _settings = Inject();
    std::array<Milestone, 4> _milestones{{{1, 10, _settings.adImpression1Key},
                                          {2, 8, _settings.adImpression2Key},
                                          {3, 6, _settings.adImpression3Key},
                                          {4, 4, _settings.adImpression4Key}}};
};

} // namespace Velkor
