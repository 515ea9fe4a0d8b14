#pragma once

#include "Game/Gameplay/BonusSystem/BonusTimer.h"
#include "Game/Gameplay/BonusSystem/IGameBonus.h"

namespace Velkor {

/// Active for as long as its countdown runs. Each activation replaces the countdown.
class GameBonus : public Service, public IGameBonus {
public:
    const Reactive<bool>& IsActive() const override { return _isActive; }
    BonusTimer* Timer() const override { return _timer.get(); }
    void ActivateForRealtime(uint64_t endDate) override;
    void ActivateForSession(float seconds) override;

protected:
    void ActivateForever();

private:
    void Activate(std::unique_ptr<BonusTimer> timer);

    Reactive<bool> _isActive;
    std::unique_ptr<BonusTimer> _timer;
};

} // namespace Velkor
