#pragma once

#include "Engine/Scene/SceneObject.h"

namespace Velkor {

struct AnimationClip;
struct ClipSet;

/// Plays the keyframed clips written inside its element; docs/effects.md describes them. Each time it is enabled it
/// starts with the first clip that has no trigger.
class Animator : public Component {
public:
    enum class Update {
        Frame,
        /// Before each physics step, for clips that carry hit volumes.
        Fixed,
        /// Only `SetFloat` moves it.
        Posed,
    };

    Update update = Update::Frame;
    float speed = 1;
    /// Goes on while the game is paused; for `Update::Frame`.
    bool unscaled = false;

    FIELDS(update, speed, unscaled)

    /// Raised each time a clip passes an event of that name going forward, with the event's `value`.
    const Event<int>& On(std::string_view eventName);

    /// Throws when there is no such clip. Times that are called `loops` count a clip's length as 1.
    void Play(std::string_view clipName, float loops = 0);
    /// Starts the clip with that trigger, if there is one. While disabled, it waits to be enabled.
    void SetTrigger(std::string_view trigger);
    /// "Time" poses the clip at once, in loops, and takes it off its own clock. Events are raised on the way, unless
    /// it is a step back or a jump of half a loop or more.
    void SetFloat(std::string_view parameter, float value);
    /// Jumps there without raising events.
    void Seek(float loops);

    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }
    /// Empty when no clip has started.
    std::string_view ClipName() const;

    void ReadContent(const Content& content);
    void HandleEnabled() override;
    void HandleDisabled() override;

private:
    /// A channel of the clips, found on this copy of the template.
    struct Binding {
        Ref<Owner> holder;
        /// From before any clip touched it.
        std::optional<Vec3> rest;
        /// As last set. Angles cannot be read back from a rotation as they were written.
        Vec3 value;
    };

    void Start(const AnimationClip* clip, double loops);
    void Advance();
    void MoveTo(double loops);
    void RaiseEvents(double from, bool includesFrom);
    void Pose();
    void Write(size_t channel);

    std::shared_ptr<const ClipSet> _clips;
    std::vector<Binding> _bindings;
    std::map<std::string, Event<int>, std::less<>> _events;
    Scope _ownClock{*this};
    const AnimationClip* _clip = nullptr;
    const AnimationClip* _shownClip = nullptr;
    double _loops = 0;
    /// Counts starts and jumps, so that raising events can stop when a handler causes one.
    unsigned _run = 0;
    bool _isAtStart = true;
    bool _hasBeenPosed = false;
};

} // namespace Velkor
