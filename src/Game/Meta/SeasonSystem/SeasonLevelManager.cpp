#include "Game/Meta/SeasonSystem/SeasonLevelManager.h"
#include "Game/Meta/SeasonSystem/SeasonConfigProvider.h"
#include "Game/Meta/SeasonSystem/SeasonTokenCurrency.h"

namespace Velkor {

void SeasonLevelManager::BoostLevel(int levels) {
    // Past the last level there may be no higher requirement, and a boost must never take tokens away.
    for (int boost = 0; boost < levels; ++boost)
        _tokens.Add(std::max(0, GetTokenRequirementForNextLevel() - _tokens.Value()));
    _season.Process();
}

void SeasonLevelManager::Initialize() {
    _level.Set(_season.Data().level);
    _tokens.OnValueChange.Subscribe(*this, &SeasonLevelManager::UpdateLevel);
    // The level read before the fetch came from the defaults' table: read it again from the season's own.
    _configProvider.OnConfigReady.Subscribe(*this, &SeasonLevelManager::UpdateLevel);
    UpdateLevel();
}

void SeasonLevelManager::UpdateLevel() {
    const SeasonConfig& config = _configProvider.Config();
    const std::vector<int>& table = config.levelTokenRequirements;
    const int tokens = _tokens.Value();

    int64_t level = std::ssize(table);
    while (level > 0 && tokens < table[level - 1])
        --level;
    if (level == 0)
        return;

    // Wide, so that a huge token count past a low table holds the highest level rather than wrapping.
    if (level == std::ssize(table) && config.tokenPerInfiniteLevel > 0)
        level += (int64_t{tokens} - table.back()) / config.tokenPerInfiniteLevel;
    _level.Set(ClampTo<int>(level));
}

int SeasonLevelManager::RequirementOf(int64_t level) const {
    const SeasonConfig& config = _configProvider.Config();
    const std::vector<int>& table = config.levelTokenRequirements;
    if (level <= 0 || table.empty())
        return 0;
    if (level <= std::ssize(table))
        return table[level - 1];
    return ClampTo<int>(table.back() + config.tokenPerInfiniteLevel * static_cast<double>(level - std::ssize(table)));
}

} // namespace Velkor
