#pragma once

#include "Engine/Data/Xml.h"
#include "Engine/Tween/Ease.h"

namespace Velkor {

struct AnimatedProperty;

/// The course of one property through a clip.
struct AnimationTrack {
    struct Key {
        float time = 0;
        Vec3 value;
        /// That of the way here from the key before.
        Ease ease = Ease::Linear;
    };

    /// Its place in `ClipSet::channels`.
    size_t channel = 0;
    /// Set when it drives only that axis of a vector.
    std::optional<int> axis;
    /// A switch keeps its value until the next key.
    bool isStepped = false;
    /// In order of time; never empty.
    std::vector<Key> keys;

    Vec3 At(float time) const;
};

struct AnimationEvent {
    float time = 0;
    std::string name;
    int value = 0;

    FIELDS(time, name, value)
};

struct AnimationClip {
    std::string name;
    float length = 1;
    bool loop = true;
    std::string trigger;
    /// The clip that follows one that does not loop.
    std::string next;

    std::vector<AnimationTrack> tracks;
    /// In order of time.
    std::vector<AnimationEvent> events;

    FIELDS(name, length, loop, trigger, next)
};

/// The clips of an animator, shared by all copies of its template.
struct ClipSet {
    /// A property of one object, which any number of tracks drive.
    struct Channel {
        /// Empty for the animator's own object.
        std::string target;
        std::string name;
        const AnimatedProperty* property = nullptr;
    };

    std::vector<AnimationClip> clips;
    std::vector<Channel> channels;

    /// From `<Clip>` elements. Throws a `DataError` with the file and line.
    static ClipSet Parse(std::span<const XmlNode> nodes);

    /// These give null when there is no such clip.
    const AnimationClip* Named(std::string_view name) const;
    const AnimationClip* Triggered(std::string_view trigger) const;
};

} // namespace Velkor
