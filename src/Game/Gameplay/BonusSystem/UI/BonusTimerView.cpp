/*
 * Shows how long a bonus still runs, and switches each view on or off with its bonus. The group
 * polls its views every frame and sets their objects active or inactive. A view that is active
 * then rewrites its label late in the frame, or shows an icon for a bonus without end.
 */
#include "Game/Gameplay/BonusSystem/UI/BonusTimerView.h"

#include "Game/Core/TimeTools/TimeUtils.h"
#include "Game/Gameplay/BonusSystem/GameBonuses.h"

namespace Velkor {

bool BonusTimerViewBase::TryActivate() {
    const bool isActive = Bonus().IsActive().Value();
    Object().SetActive(isActive);
    return isActive;
}

void BonusTimerViewBase::LateTick() {
    // Asked first, because activating without end drops the timer that the other branch reads.
    if (IsInfinite()) {
        settings.infiniteIconObject->SetActive(true);
        settings.timeLabel->SetText("");
    } else if (const BonusTimer* timer = Bonus().Timer(); timer && timer->RemainingTime() > 0) {
        settings.timeLabel->SetText(TimeUtils::FormatEpoch(timer->RemainingTime()));
    }
}

// Answers for the concrete bonus what the base cannot ask, as `IGameBonus` does not tell whether
// it is endless.
class DoubleGateTimerView final : public BonusTimerView<DoubleGateBonus> {
    bool IsInfinite() const override { return Bonus().IsInfinite(); }
};

class DoubleEarningsTimerView final : public BonusTimerView<DoubleEarningsBonus> {
    bool IsInfinite() const override { return Bonus().IsInfinite(); }
};

/// Wakes the views, which cannot do so themselves once they are hidden.
class BonusTimerGroupView final : public Component {
public:
    // Each object must carry an `IBonusTimerView`, which `Tick` requires of it.
    std::vector<Ref<SceneObject>> timerViews;
    FIELDS(timerViews)

private:
    void Tick() override {
        for (const Ref<SceneObject>& view : timerViews)
            view->Require<IBonusTimerView>().TryActivate();
    }
};

REGISTER_COMPONENT(DoubleGateTimerView)
REGISTER_COMPONENT(DoubleEarningsTimerView)
REGISTER_COMPONENT(BonusTimerGroupView)

} // namespace Velkor
