#pragma once

#include "Engine/Core/Standard.h"

namespace Velkor {

class EliteEnemy;
class EnemyView;

/// Those on the field, in the order in which they came. Hurting one may take it off the list.
template <class T>
class ActiveEnemies {
public:
    const std::vector<T*>& Enemies() const { return _enemies; }
    void AddEnemy(T& enemy) { _enemies.push_back(&enemy); }
    void RemoveEnemy(T& enemy) { std::erase(_enemies, &enemy); }

private:
    std::vector<T*> _enemies;
};

class EnemyRegistry : public ActiveEnemies<EnemyView> {};
class EliteEnemyRegistry : public ActiveEnemies<EliteEnemy> {};

} // namespace Velkor
