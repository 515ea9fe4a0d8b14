#pragma once

#include "Engine/Data/Codecs.h"
#include "Engine/Inject/Inject.h"

namespace Velkor {

class DeckDataProcessor;
class IMembership;
class IRemoteConfig;
class LevelDataProcessor;

/// Tubes are shown from their stage on, or sooner to a player who has a choice of them.
class TubeFeatureAccess {
public:
    static constexpr int UnlockStage = 3;

    bool IsFeatureUnlocked() const;

private:
    LevelDataProcessor& _levelDataProcessor = Inject();
    DeckDataProcessor& _deckDataProcessor = Inject();
    IMembership& _vipMembership = Inject();
};

/// The remote record "ability_feature_settings".
struct AbilityFeatureConfig {
    int unlockStage = 0;
    int revealStage = 0;
    FIELDS_SNAKE_CASE(unlockStage, revealStage)
};

/// Abilities open at their stage, or with the first ability card.
class AbilityFeatureAccessHandler : public Service {
public:
    bool IsFeatureUnlocked() const;
    /// Whether the feature may be seen while it is locked. Decided once, at start-up.
    bool CanReveal() const { return _canReveal; }
    int FeatureUnlockLevel() const { return _config ? _config->unlockStage : 0; }

private:
    void Initialize() override;

    IRemoteConfig& _remoteConfig = Inject();
    LevelDataProcessor& _levelDataProcessor = Inject();
    DeckDataProcessor& _deckDataProcessor = Inject();
    std::optional<AbilityFeatureConfig> _config;
    bool _canReveal = false;
};

} // namespace Velkor
