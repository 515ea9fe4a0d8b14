#pragma once

#include "Engine/Core/LargeNumber.h"
#include "Game/Core/UpgradeSystem/UpgradeType.h"

namespace Velkor {

/// One permanent skill. It is the page that keeps to `MaxLevel` and `StageRequired`.
class IPlayerUpgrade {
public:
    virtual ~IPlayerUpgrade() = default;

    virtual UpgradeType Type() const = 0;
    virtual int Level() const = 0;
    virtual int MaxLevel() const = 0;
    virtual int StageRequired() const = 0;
    virtual bool CanGetWithRv() const = 0;
    /// The gold for the next level.
    virtual LargeNumber GetCost() const = 0;
    /// What it gives `offset` levels from now: "x2.4", "+3".
    virtual std::string GetBenefitText(int offset) const = 0;

    /// Does nothing when the gold is short.
    virtual void PurchaseUpgrade() = 0;
    /// A level for free, saved at once, with no signal.
    virtual void IncrementLevel() = 0;
};

/// All six, as the container hands them out.
using PlayerUpgradeMap = std::map<UpgradeType, std::unique_ptr<IPlayerUpgrade>>;

} // namespace Velkor
