/*
 * Swings an arrow across a row of rates and reads the one beneath it. The rate is scanned on each
 * late tick until the meter is stopped, and restarting sets the arrow swinging again.
 */
#include "Game/Gameplay/UI/StageComplete/StageRewardMeterView.h"

namespace Velkor {

void StageRewardMeterView::HandleCreated() {
    // Gives a valid rate even if the meter stops before the arrow has met an area.
    if (!settings.rates.empty())
        _currentMeter = settings.rates.front();
    RestartMeter();
}

void StageRewardMeterView::RestartMeter() {
    _isStopped = false;
    Tween::CompleteAll(settings.arrowTransform);
    // With a width of 200 the arrow runs from -200 to 200 and back, without end.
    Tween::AnchoredPositionX(settings.arrowTransform, settings.rectWidth, settings.swingSeconds, settings.arrowEase)
        .From(-settings.rectWidth)
        .Cycles(Tween::Endless, CycleMode::Yoyo);
}

float StageRewardMeterView::StopAndReadMeter() {
    Tween::StopAll(settings.arrowTransform);
    // Scanned once more after the arrow halts, so the rate returned matches where it stands.
    ScanMeter();
    _isStopped = true;
    Tween::Scale(settings.arrowTransform, settings.stopTween);
    return _currentMeter;
}

void StageRewardMeterView::LateTick() {
    if (!_isStopped)
        ScanMeter();
}

void StageRewardMeterView::ScanMeter() {
    const SceneObject* hit = ObjectUnderArrow();
    // Areas and rates pair up by index, and extras in the longer list are ignored. Over no area,
    // the last rate stays.
    for (size_t i = 0; i < std::min(settings.hitAreas.size(), settings.rates.size()); ++i) {
        if (settings.hitAreas[i].Get() == hit) {
            _currentMeter = settings.rates[i];
            settings.currentRateLabel->SetText(FormatText("x{0:N2}", _currentMeter));
        }
    }
}

SceneObject* StageRewardMeterView::ObjectUnderArrow() const {
    return Object().GetComponentInParents<Canvas>()->HitTest(Vec2(settings.arrowPointer->Position()));
}

REGISTER_COMPONENT(StageRewardMeterView)

} // namespace Velkor
