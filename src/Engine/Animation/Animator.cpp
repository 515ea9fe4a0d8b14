/*
 * Plays one clip at a time by moving a position counted in loops, writing the tracks' values to
 * their holders and then raising the events passed on the way. The position is moved by the
 * animator's own clock or, once `SetFloat` has been called, by the caller. Event handlers may
 * start another clip or switch the animator off, so each start raises `_run`, and code that has
 * called out compares it before going on.
 */
#include "Engine/Animation/Animator.h"

#include "Engine/Animation/AnimatedProperty.h"
#include "Engine/Animation/AnimationClip.h"

namespace Velkor {
namespace {

/// In loops. A pose this far ahead of the last one was not played through.
constexpr double ShortestJump = 0.5;

} // namespace

REGISTER_COMPONENT(Animator)

void Animator::ReadContent(const Content& content) {
    // The parsed clips are shared, while the bindings below belong to this animator. There is one
    // binding per channel in the same order, so a track's channel indexes both lists.
    _clips = content.Shared<ClipSet>([&] { return std::make_shared<ClipSet>(ClipSet::Parse(content.nodes)); });
    for (const ClipSet::Channel& channel : _clips->channels) {
        SceneObject* target = channel.target.empty() ? &Object() : Object().Find(channel.target);
        if (!target)
            content.nodes.front().Fail(fmt::format("there is no descendant \"{}\" to animate", channel.target));
        Owner* holder = channel.property->find(*target);
        if (!holder)
            content.nodes.front().Fail(fmt::format("\"{}\" has no {} to animate", target->Name(), channel.name));
        // Reading it now lets the content check find a misspelt material value.
        _bindings.push_back({.holder = holder, .value = channel.property->get(*holder, channel.name)});
    }
    Start(_clips->Triggered(""), 0);
}

// A posed animator gets no clock. Posing at once avoids showing the object for a moment as it was
// before.
void Animator::HandleEnabled() {
    if (update != Update::Posed)
        Runtime::Current()
            .OnPhase(update == Update::Fixed ? Phase::FixedTick : Phase::Animation)
            .Subscribe(_ownClock, [this] { Advance(); });
    Pose();
}

// Goes back to the starting clip without posing; the next enabling does that. A posed animator
// keeps its place, which belongs to its caller.
void Animator::HandleDisabled() {
    _ownClock.Reset();
    if (_clips && update != Update::Posed)
        Start(_clips->Triggered(""), 0);
}

const Event<int>& Animator::On(std::string_view eventName) {
    return _events[std::string(eventName)];
}

// Throws for an unknown name, whereas `SetTrigger` ignores an unknown trigger. `loops` is the
// starting point: 0.5 begins halfway through.
void Animator::Play(std::string_view clipName, float loops) {
    const AnimationClip* clip = _clips ? _clips->Named(clipName) : nullptr;
    if (!clip)
        throw std::invalid_argument(fmt::format("{} has no clip \"{}\"", Object().Path(), clipName));
    Start(clip, loops);
    Pose();
}

void Animator::SetTrigger(std::string_view trigger) {
    if (const AnimationClip* clip = _clips ? _clips->Triggered(trigger) : nullptr) {
        Start(clip, 0);
        Pose();
    }
}

void Animator::SetFloat(std::string_view parameter, float value) {
    if (parameter != "Time")
        throw std::invalid_argument(fmt::format("an animator has no parameter \"{}\"", parameter));
    // The first call takes the animator off its own clock for good.
    if (std::exchange(update, Update::Posed) != Update::Posed)
        _ownClock.Reset();

    // A small step forward counts as playing and raises events: 0.2 to 0.3 does, while 0.9 to 0.1
    // or 0.2 to 0.8 is a jump that raises none. The exchange stands first so that it runs on every
    // call; the first call is always a jump.
    const double step = value - _loops;
    if (std::exchange(_hasBeenPosed, true) && step >= 0 && step < ShortestJump)
        MoveTo(value);
    else
        Seek(value);
}

void Animator::Seek(float loops) {
    Start(_clip, loops);
    // An event exactly at the new position counts as passed and is not raised by the next move.
    _isAtStart = false;
    Pose();
}

std::string_view Animator::ClipName() const {
    return _clip ? std::string_view(_clip->name) : std::string_view();
}

void Animator::Start(const AnimationClip* clip, double loops) {
    _clip = clip;
    _loops = loops;
    _isAtStart = true;
    ++_run;
}

void Animator::Advance() {
    // Unscaled time applies only to animators that update once a frame.
    const float seconds = (unscaled && update == Update::Frame ? Time::RealDelta() : Time::Delta()) * speed;
    // `_isAtStart` lets a clip that was started at its very end move once, so that its last events
    // and its `next` still happen.
    const bool hasEnded = !_clip || (!_clip->loop && _loops >= 1 && !_isAtStart);
    if (hasEnded || seconds <= 0)
        return;

    const unsigned run = _run;
    // Half a second of a 2-second clip adds 0.25 loops.
    MoveTo(_loops + seconds / _clip->length);
    // Skipped when a handler has started something else in the meantime. `Play` finds the clip, as
    // parsing has checked the name.
    if (run == _run && _loops >= 1 && !_clip->next.empty())
        Play(_clip->next);
}

void Animator::MoveTo(double loops) {
    const double from = std::exchange(_loops, loops);
    const unsigned run = _run;
    const bool wasAtStart = std::exchange(_isAtStart, false);
    // Handlers launch things from the moving parts, so those must be in place first.
    Pose();
    if (_clip && IsRunning() && run == _run)
        RaiseEvents(from, wasAtStart);
}

// Raises what lies after `from` and up to `to`, and at `from` itself only on the first move after
// a start. In a looping 2-second clip, an event at 0.5 s falls at 0.25, 1.25 and so on, so a move
// from 0.9 to 1.3 raises it once.
void Animator::RaiseEvents(double from, bool includesFrom) {
    const AnimationClip& clip = *_clip;
    const unsigned run = _run;
    const double to = _loops;
    const int lastLoop = clip.loop ? FloorToInt(to) : 0;
    for (int loop = clip.loop ? FloorToInt(from) : 0; loop <= lastLoop; ++loop) {
        for (const AnimationEvent& event : clip.events) {
            const double at = loop + static_cast<double>(event.time / clip.length);
            if (at > to || at < from || (at == from && !includesFrom))
                continue;
            if (const auto found = _events.find(event.name); found != _events.end())
                found->second.Raise(event.value);
            // The handler may have changed the clip or stopped the animator; the remaining events
            // then no longer apply.
            if (run != _run || !IsRunning())
                return;
        }
    }
}

void Animator::Pose() {
    if (!IsRunning())
        return;

    // What the last clip moved goes back to rest, unless the new one moves it too.
    const AnimationClip* clip = _clip;
    if (const AnimationClip* last = std::exchange(_shownClip, clip); last && last != clip) {
        for (const AnimationTrack& track : last->tracks) {
            Binding& binding = _bindings[track.channel];
            // Reset even when the new clip drives the channel too: if that clip moves only y, x
            // and z must start from rest, since `Write` sends the whole vector.
            binding.value = binding.rest.value_or(binding.value);
            if (!clip || std::ranges::count(clip->tracks, track.channel, &AnimationTrack::channel) == 0)
                Write(track.channel);
        }
    }
    if (!clip)
        return;

    // A looping clip uses the fraction: 2.25 loops of 2 seconds is 0.5 s. Other clips run on past
    // their length, where `At` holds the last key.
    const float time = clip->length * static_cast<float>(clip->loop ? _loops - std::floor(_loops) : _loops);
    for (const AnimationTrack& track : clip->tracks) {
        Binding& binding = _bindings[track.channel];
        // The rest value is taken when a track first drives the channel, so it includes changes
        // made since loading, and is then kept.
        if (!binding.rest && binding.holder) {
            const ClipSet::Channel& channel = _clips->channels[track.channel];
            binding.rest = binding.value = channel.property->get(*binding.holder, channel.name);
        }
        // Any component will do, as a single number fills all three. The other axes keep what
        // earlier tracks or the rest value gave them.
        if (track.axis)
            binding.value[*track.axis] = track.At(time).x;
        else
            binding.value = track.At(time);
        Write(track.channel);
    }
}

void Animator::Write(size_t index) {
    const ClipSet::Channel& channel = _clips->channels[index];
    // A holder that no longer exists is passed over.
    if (Owner* holder = _bindings[index].holder.Get())
        channel.property->set(*holder, channel.name, _bindings[index].value);
}

} // namespace Velkor
