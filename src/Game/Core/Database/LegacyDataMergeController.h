#pragma once

#include "Engine/Inject/Inject.h"

namespace Velkor {

class DataProcessorBase;
class IDatabase;
class ILegacyPreferences;
class ILevelChanger;
class LevelDataProcessor;
class SessionDataProcessor;

namespace Obsolete {
struct GameData;
}

/// Turns the single save file of the first versions into today's records. The old file goes only when all of them
/// are on disk, so a run that is cut short is repeated at the next start.
class LegacyDataMergeController : public Service {
public:
    void Initialize() override;

private:
    bool SaveRecords(const Obsolete::GameData& legacy);
    bool JumpToStage(int stage);

    IDatabase& _database = Inject();
    ILegacyPreferences& _preferences = Inject();
    std::vector<DataProcessorBase*> _processors = Inject();
    LevelDataProcessor& _levelDataProcessor = Inject();
    SessionDataProcessor& _sessionDataProcessor = Inject();
    Lazy<ILevelChanger> _levelChanger = Inject();
};

} // namespace Velkor
