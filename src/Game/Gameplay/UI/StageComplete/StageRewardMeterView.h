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
        Ref<Label> currentRateLabel;
        Ref<SceneObject> arrowTransform;
        /// The arrow's tip.
        Ref<SceneObject> arrowPointer;
        /// From the lowest rate to the highest.
        std::vector<Ref<SceneObject>> hitAreas;
        FIELDS(rectWidth, arrowEase, currentRateLabel, arrowTransform, arrowPointer, hitAreas)
    };

    Settings settings;
    FIELDS(settings)

    void RestartMeter();
    /// Gives the rate under the arrow.
    float StopAndReadMeter();

private:
    static constexpr std::array Rates{1.25f, 1.5f, 2.0f};

    void HandleCreated() override { RestartMeter(); }
    void LateTick() override;
    void ScanMeter();
    SceneObject* ObjectUnderArrow() const;

    float _currentMeter = Rates.front();
    bool _isStopped = false;
};

} // namespace Velkor
