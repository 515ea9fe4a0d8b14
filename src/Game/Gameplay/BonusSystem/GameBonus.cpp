#include "Game/Gameplay/BonusSystem/GameBonus.h"

namespace Velkor {

void GameBonus::ActivateForRealtime(uint64_t endDate) {
    Activate(std::make_unique<RealtimeBonusTimer>(endDate));
}

void GameBonus::ActivateForSession(float seconds) {
    Activate(std::make_unique<SessionBonusTimer>(seconds));
}

void GameBonus::ActivateForever() {
    _timer.reset();
    _isActive.Set(true);
}

void GameBonus::Activate(std::unique_ptr<BonusTimer> timer) {
    _timer = std::move(timer);
    _timer->StartTimer();
    _timer->OnComplete.Subscribe(*this, [this] { _isActive.Set(false); });
    // A countdown that is over before it began would never switch the bonus off.
    _isActive.Set(_timer->RemainingTime() > 0);
}

} // namespace Velkor
