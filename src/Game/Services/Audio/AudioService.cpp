/*
 * Turns a key into a clip under `Audio/`, plays it through `IAudioPlayer` and caches it until the
 * scene changes.
 */
#include "Game/Services/Audio/AudioService.h"

#include "Game/Core/Signals/AppSignals.h"

namespace Velkor {

void AudioService::Initialize() {
    _signalBus.Subscribe<SceneChangeSignal>(*this, [this] { ReleaseClips(); });
}

void AudioService::Play(std::string_view audioKey) {
    auto cached = _cache.find(audioKey);
    if (cached == _cache.end()) {
        const auto clip = Asset<AudioClip>::Find(fmt::format("Audio/{}", audioKey));
        // A miss is not cached, so the next call with that key searches again.
        if (!clip)
            return Log::Warning("[AsyncAudioService] Clip not found at Resources/{}", audioKey);
        cached = _cache.emplace(audioKey, clip).first;
    }
    _player.PlayAudio(cached->second);
}

void AudioService::ReleaseClips() {
    // The paths come from the cache, so this loop must precede the clear.
    for (const auto& [key, clip] : _cache)
        Runtime::Get<Resources>().Forget(TypeOf<AudioClip>, clip.Path());
    _cache.clear();
}

} // namespace Velkor
