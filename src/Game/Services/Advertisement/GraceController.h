#pragma once

#include "Engine/Data/Codecs.h"
#include "Engine/Inject/Container.h"
#include "Game/Services/Advertisement/IGracePeriod.h"

namespace Velkor {

class IRemoteConfig;
class LevelDataProcessor;

/// The remote record "grace_settings". As it stands here, it gives no grace.
struct GraceConfig {
    /// The stages below it are in grace.
    int graceStage = 0;
    /// That stage itself is, until this many blobs are earned in it.
    int graceScore = 0;
    FIELDS_SNAKE_CASE(graceStage, graceScore)
};

class GraceController : public Service, public IGracePeriod {
public:
    bool IsOnGrace() override;

private:
    void Initialize() override;
    void ReadConfig();
    Task AnnounceEnd();

    SignalBus& _signalBus = Inject();
    IRemoteConfig& _remoteConfig = Inject();
    LevelDataProcessor& _levelDataProcessor = Inject();
    std::optional<GraceConfig> _graceConfig;
};

} // namespace Velkor
