#pragma once

#include "Engine/Data/Codecs.h"
#include "Engine/Inject/Container.h"

namespace Velkor {

class ICurrentLevel;
class IRemoteConfig;

/// The named band of progress that the player is in, by which offers are chosen.
class IPlayerSegment {
public:
    virtual ~IPlayerSegment() = default;

    /// Nothing below the first band.
    virtual const std::optional<std::string>& CurrentSegment() const = 0;
};

struct PlayerSegmentEntry {
    std::string id;
    /// Its first stage.
    int stage = 0;
    FIELDS(id, stage)
};

/// The remote record "player_segments", in any order.
struct PlayerSegmentConfig {
    std::vector<PlayerSegmentEntry> segments;
    FIELDS(segments)
};

class PlayerSegmentsController : public Service, public IPlayerSegment {
public:
    const std::optional<std::string>& CurrentSegment() const override { return _currentSegment; }

private:
    void Initialize() override;
    void Refresh();
    void ChooseSegment();

    SignalBus& _signalBus = Inject();
    ICurrentLevel& _currentLevel = Inject();
    IRemoteConfig& _remoteConfig = Inject();
    PlayerSegmentConfig _config;
    std::optional<std::string> _currentSegment;
};

struct PlayerSegmentsInstaller {
    static void Install(Container& container);
};

} // namespace Velkor
