/*
 * Holds the season's configuration, reads it again whenever the remote one is ready, and rejects
 * negative reward amounts.
 */
#include "Game/Meta/SeasonSystem/SeasonConfigProvider.h"
#include "Game/Core/RemoteConfig/IRemoteConfig.h"
#include "Game/Core/Signals/AppSignals.h"

namespace Velkor {

void SeasonConfig::Check() const {
    for (const std::vector<SeasonRewardData>* rewards : {&freePassRewards, &premiumPassRewards})
        for (const SeasonRewardData& reward : *rewards)
            RequireAmount(reward.amount, "a pass reward's amount");
    RequireAmounts(std::array{endlessRewardFree.amount, endlessRewardPremium.amount}, "an endless reward's amount");
}

const SeasonConfig& SeasonConfigProvider::Config() {
    // Another service may ask before Initialize has run here, so the first caller triggers the
    // read.
    if (!_config)
        ReadConfig();
    return *_config;
}

void SeasonConfigProvider::Initialize() {
    ReadConfig();
    _signalBus.Subscribe<RemoteConfigReadySignal>(*this, [this] {
        // Read before the event is raised, because listeners such as SeasonAccessHandler call
        // Config again.
        ReadConfig();
        OnConfigReady.Raise(*_config);
    });
}

void SeasonConfigProvider::ReadConfig() {
    // The default has an endDate of 0, which lies before the current time and so keeps the season
    // closed.
    _config = _remoteConfig.FindClass<SeasonConfig>(RemoteConfigKeys::SeasonConfig).value_or(SeasonConfig{});
}

} // namespace Velkor
