#pragma once

#include "Engine/Render/Camera.h"
#include "Engine/Scene/References.h"
#include "Engine/Tween/Tween.h"

namespace Velkor {

/// The one camera of the stronghold. It flies to a building and back to where it stood when made.
class StrongholdCamera : public Component {
public:
    Ref<Camera> mainCamera;
    Vec3 focusedPositionOffset;
    Vec3 focusedRotation;
    float flySeconds = 0.3f;
    FIELDS(mainCamera, focusedPositionOffset, focusedRotation, flySeconds)

    /// True when a focus starts, false when it is cancelled.
    Event<bool> OnFocusChanged;

    Camera& GetCamera() const { return *mainCamera; }
    void FocusOnBuilding(Vec3 buildingPosition, Vec3 positionOffset, Vec3 rotationOffset);
    void CancelFocus();
    bool IsFocused() const { return _isFocused; }

private:
    void HandleCreated() override;

    Vec3 _defaultPosition, _defaultAngles;
    bool _isFocused = false;
};

/// Brings the camera in when the scene opens; it ends where the camera stands in the template.
class StrongholdCameraEntryAnimation : public Component {
public:
    TweenSettings<Vec3> positionSettings;
    TweenSettings<Vec3> rotationSettings;
    FIELDS(positionSettings, rotationSettings)

private:
    void HandleStarted() override;
};

/// What takes taps in the stronghold's world.
class IStrongholdPointerTarget {
public:
    virtual ~IStrongholdPointerTarget() = default;

    virtual void HandlePointerDown() = 0;
    /// A release anywhere off the interface clicks.
    virtual void HandlePointerUp(bool invokeClick) = 0;
};

class ITouchOverUIChecker {
public:
    virtual ~ITouchOverUIChecker() = default;

    virtual bool IsTouchOverUI() const = 0;
};

/// Taps go to the interface first; the world hears only what the interface lets through.
class StrongholdInputManager : public Service, public ITouchOverUIChecker {
public:
    struct Settings {
        /// Objects on the layer "NoTaps" let taps through.
        LayerMask clickLayers = LayerMask::Of("All, !NoTaps");
        FIELDS(clickLayers)
    };

    bool IsTouchOverUI() const override;

private:
    void Tick() override;
    void Press(Vec2 point);
    void Release(Vec2 point);
    static bool IsPointerOverUI(Vec2 point);

    StrongholdCamera& _camera = Inject();
    const Settings& _settings = Inject();
    IStrongholdPointerTarget* _pressed = nullptr;
    /// The owner of the pressed target, which may go while the finger is down.
    Ref<Component> _pressedComponent;
};

} // namespace Velkor
