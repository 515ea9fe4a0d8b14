#pragma once

#include "Engine/Engine.h"
#include "Platform/AudioAds.h"

namespace Velkor {

class LocalServiceLog;
struct StandInSwitches;

/// Shows the icon of an audio ad and plays its jingle. Every placement is the same one.
class LocalAudioAds : public Service, public IAudioAds, IAudioAdPlacement {
public:
    struct Settings {
        /// Has an `AudioSource` with the jingle as its clip.
        Template icon;
        /// Holds an icon that is linked to nothing.
        Ref<SceneObject> screen;
        float seconds = 0;
        FIELDS(icon, screen, seconds)
    };

    void Start(const std::string&) override { Connect(); }
    bool IsInitialized() const override { return _isInitialized; }
    void RequestTrackingAuthorization() override;
    void SetPublisherUserId(const std::string&) override;
    void SetApplicationPaused(bool paused) override { _isPaused = paused; }
    void SetMuted(bool muted) override { _isMuted = muted; }
    IAudioAdPlacement& Placement(const std::string&) override { return *this; }

private:
    void CreateIconAd() override { _exists = true; }
    void SetIconSize(float size) override { _size = size; }
    void SetIconPosition(Vec2 offset) override { _offset = offset; }
    void LinkIcon(Ref<RectTransform> target) override;
    bool IsAdAvailable() const override;
    bool IsPlaying() const override { return _playing.IsRunning(); }
    void ShowAd() override { _playing = Play(); }
    void RemoveAd() override;

    Task Connect();
    Task Play();
    void RemoveIcon();

    const Settings& _settings = Inject();
    const StandInSwitches& _switches = Inject();
    LocalServiceLog& _log = Inject();

    Ref<SceneObject> _link, _icon;
    Vec2 _offset{};
    float _size = 0;
    TaskSlot _playing;
    bool _isInitialized = false, _exists = false, _isPaused = false, _isMuted = false;
};

} // namespace Velkor
