#include "Game/Gameplay/UI/StageComplete/StageRewardMeterView.h"

namespace Velkor {

void StageRewardMeterView::RestartMeter() {
    _isStopped = false;
    Tween::CompleteAll(settings.arrowTransform);
    Tween::AnchoredPositionX(settings.arrowTransform, settings.rectWidth, 0.66f, settings.arrowEase)
        .From(-settings.rectWidth)
        .Cycles(Tween::Endless, CycleMode::Yoyo);
}

float StageRewardMeterView::StopAndReadMeter() {
    if (const SceneObject* area = ObjectUnderArrow())
        Log::Info("{}", area->Name());
    Tween::StopAll(settings.arrowTransform);
    ScanMeter();
    _isStopped = true;
    Tween::Scale(settings.arrowTransform, 1.25f, 0.33f, Ease::OutBack).From(1.0f).Cycles(2, CycleMode::Yoyo);
    return _currentMeter;
}

void StageRewardMeterView::LateTick() {
    if (!_isStopped)
        ScanMeter();
}

void StageRewardMeterView::ScanMeter() {
    const SceneObject* hit = ObjectUnderArrow();
    for (size_t i = 0; i < std::min(settings.hitAreas.size(), Rates.size()); ++i) {
        if (settings.hitAreas[i].Get() == hit) {
            _currentMeter = Rates[i];
            settings.currentRateLabel->SetText(FormatText("x{0:N2}", _currentMeter));
        }
    }
}

SceneObject* StageRewardMeterView::ObjectUnderArrow() const {
    return Object().GetComponentInParents<Canvas>()->HitTest(Vec2(settings.arrowPointer->Position()));
}

REGISTER_COMPONENT(StageRewardMeterView)

} // namespace Velkor
