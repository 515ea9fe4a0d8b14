#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"

namespace Velkor {

class RectTransform;

/// One place in the game for ads that play as sound, with no more than an icon on screen.
class IAudioAdPlacement {
public:
    virtual ~IAudioAdPlacement() = default;

    /// Prepares the next ad. One that is playing goes on.
    virtual void CreateIconAd() = 0;
    virtual void SetIconSize(float size) = 0;
    /// From the centre of the screen, for as long as the icon is not linked.
    virtual void SetIconPosition(Vec2 offset) = 0;
    /// Centres the icon on the rectangle.
    virtual void LinkIcon(Ref<RectTransform> target) = 0;

    /// False until an ad is created, and after it is removed.
    virtual bool IsAdAvailable() const = 0;
    virtual bool IsPlaying() const = 0;
    virtual void ShowAd() = 0;
    virtual void RemoveAd() = 0;

    Event<> OnShown;
    /// With the reason's code and a message.
    Event<int, std::string> OnShowFailed;
};

class IAudioAds {
public:
    virtual ~IAudioAds() = default;

    virtual void Start(const std::string& appKey) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void RequestTrackingAuthorization() = 0;
    virtual void SetPublisherUserId(const std::string& id) = 0;
    virtual void SetApplicationPaused(bool paused) = 0;
    /// A muted ad still shows its icon.
    virtual void SetMuted(bool muted) = 0;
    virtual IAudioAdPlacement& Placement(const std::string& id) = 0;

    Event<> OnInitialized;
    /// With the error's code and a message.
    Event<int, std::string> OnInitializationFailed;
};

} // namespace Velkor
