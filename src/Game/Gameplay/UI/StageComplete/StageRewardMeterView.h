#pragma once

#include "Engine/UI/UI.h"

namespace Velkor {

/// An arrow that swings over three areas, each worth a rate. Nothing that takes touches may lie over those areas.
class StageRewardMeterView final : public Component {
public:
    struct Settings {
        /// Half of the arrow's travel.
        float rectWidth = 0;
        Ease arrowEase = Ease::Linear;
        /// One way across.
        float swingSeconds = 0.66f;
        Ref<Label> currentRateLabel;
        Ref<SceneObject> arrowTransform;
        /// The arrow's tip.
        Ref<SceneObject> arrowPointer;
        /// From the lowest rate to the highest.
        std::vector<Ref<SceneObject>> hitAreas;
        /// The multiplier of each area, in the same order.
        std::vector<float> rates;
        /// The arrow's scale when it stops.
        TweenSettings<float> stopTween;
        FIELDS(rectWidth, arrowEase, swingSeconds, currentRateLabel, arrowTransform, arrowPointer, hitAreas, rates,
               stopTween)
    };

    Settings settings;
    FIELDS(settings)

    void RestartMeter();
    /// Gives the rate under the arrow.
    float StopAndReadMeter();

private:
    void HandleCreated() override;
    void LateTick() override;
    void ScanMeter();
    SceneObject* ObjectUnderArrow() const;

    float _currentMeter = 1;
    bool _isStopped = false;
};

} // namespace Velkor
