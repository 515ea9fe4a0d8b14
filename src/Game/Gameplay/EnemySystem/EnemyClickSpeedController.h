#pragma once

#include "Game/Gameplay/EnemySystem/EnemyGlobalSpeedController.h"
#include "Game/Gameplay/InputSystem/InputManager.h"
#include "Game/Gameplay/StatSystem/PlayerStats.h"

namespace Velkor {

/// A tap on the field hurries all enemies, and the hurry wears off within a second.
class EnemyClickSpeedController final : public Service {
    static constexpr float RecoveryRate = 3;

    void Tick() override {
        _clickSpeed = _input.IsClickingForSpeedBonus() ? _playerStats.ClickSpeedMultiplier().Value()
                                                       : Lerp(_clickSpeed, 1.0f, RecoveryRate * Time::Delta());
        _globalSpeed.ClickSpeed = _clickSpeed;
    }

    IClickSpeedInputHandler& _input = Inject();
    PlayerStats& _playerStats = Inject();
    EnemyGlobalSpeedController& _globalSpeed = Inject();
    float _clickSpeed = 1;
};

} // namespace Velkor
