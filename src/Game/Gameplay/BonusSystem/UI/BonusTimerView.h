#pragma once

#include "Engine/Engine.h"
#include "Engine/UI/Label.h"

namespace Velkor {

class IGameBonus;

class IBonusTimerView {
public:
    virtual ~IBonusTimerView() = default;
    /// Shows itself while its bonus is active, hides itself otherwise, and says which.
    virtual bool TryActivate() = 0;
};

/// The time that a bonus has left.
class BonusTimerViewBase : public Component, public IBonusTimerView {
public:
    struct Settings {
        Ref<Label> timeLabel;
        Ref<SceneObject> infiniteIconObject;
        FIELDS(timeLabel, infiniteIconObject)
    };

    Settings settings;
    FIELDS(settings)

    bool TryActivate() override;

private:
    virtual bool IsInfinite() const = 0;
    virtual const IGameBonus& Bonus() const = 0;
    void LateTick() override;
};

template <class T>
class BonusTimerView : public BonusTimerViewBase {
protected:
    const T& Bonus() const final { return *_bonus; }

private:
    Injected<T> _bonus{this};
};

} // namespace Velkor
