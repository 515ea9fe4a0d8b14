#pragma once

#include "Engine/Scene/Pool.h"

namespace Velkor {

class Label;

/// A text that pops up over the field, rises a little and shrinks away.
class BlobText : public Component {
public:
    struct Settings {
        float initialPosY = 1;
        float heightOffset = 0.25f;
        float hideDelay = 1.25f;
        /// How long it takes to rise, to grow and to shrink away.
        float riseSeconds = 0.5f, growSeconds = 0.3f, shrinkSeconds = 0.2f;
        Vec3 startRotation;
        /// UI units of further lift for each unit of a caller's offset, which the steep camera foreshortens.
        float stackSpacing = 0;
        FIELDS(initialPosY, heightOffset, hideDelay, riseSeconds, growSeconds, shrinkSeconds, startRotation,
               stackSpacing)
    };

    class Pool : public Velkor::Pool<BlobText> {
    public:
        /// In its own colour again.
        BlobText& Spawn(std::string_view text);
        int ActiveCount() const { return _activeCount; }

    private:
        void OnDespawned(BlobText& item) override;

        int _activeCount = 0;
    };

    Ref<Label> blobLabel;
    Settings settings;
    FIELDS(blobLabel, settings)

    /// The position's height is ignored. The text goes back to its pool by itself.
    void SetPositionAndAnimate(Vec3 position, float offset, float scale);

private:
    void HandleCreated() override;

    Pool* _pool = nullptr;
    Color _defaultColor;
};

} // namespace Velkor
