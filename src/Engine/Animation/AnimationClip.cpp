/*
 * Turns clip elements into a `ClipSet` and works out a track's value at a given time. Parsing goes
 * down from clip to track to key, and each level rejects bad content, so that playback can rely on
 * sorted keys, a positive length and valid links between clips. All clips of a set share one list
 * of channels, which tracks refer to by index.
 */
#include "Engine/Animation/AnimationClip.h"

#include "Engine/Animation/AnimatedProperty.h"
#include "Engine/Core/Strings.h"

namespace Velkor {
namespace {

using Kind = AnimatedProperty::Kind;

struct TrackText {
    std::string target, property, keys;
    Ease ease = Ease::Linear;

    FIELDS(target, property, keys, ease)
};

// "on" and "off" are accepted for every property, as 1 and 0; any other word must be a number.
float ParseNumber(std::string_view word, const XmlNode& node) {
    if (word == "on" || word == "off")
        return word == "on" ? 1 : 0;
    float number = 0;
    ReadJson(number, word, node.place, Strictness::Strict);
    return number;
}

/// "time: value", and perhaps an ease.
AnimationTrack::Key ParseKey(std::string_view text, bool takesVector, Ease ease, const XmlNode& node) {
    const std::vector<std::string_view> halves = Split(text, ":");
    if (halves.size() != 2)
        node.Fail(fmt::format("a key is \"time: value\", not \"{}\"", text));

    AnimationTrack::Key key{.time = ParseNumber(halves[0], node), .ease = ease};
    std::vector<std::string_view> words = Split(halves[1]);
    // A last word that names an ease replaces the track's. It is removed, so that only numbers are
    // left to count: "0.5: 2 Linear" leaves just "2".
    if (const std::optional<Ease> own = ParseEnum<Ease>(words.back())) {
        key.ease = *own;
        words.pop_back();
    }
    if (words.size() != 1 && !(takesVector && words.size() == 3))
        node.Fail(fmt::format("the key \"{}\" needs {}", text, takesVector ? "one number or three" : "one number"));
    // The remainder repeats a single number on all axes: "2" gives (2, 2, 2), while "1 2 3" fills
    // them one by one.
    for (int axis = 0; axis < 3; ++axis)
        key.value[axis] = ParseNumber(words[axis % words.size()], node);
    return key;
}

// Tracks with the same target and name get the same index, across clips too, which is how an
// animator sees that two clips move the same thing. Channels are only appended, so indices stay
// valid.
size_t ChannelFor(ClipSet& set, ClipSet::Channel channel) {
    for (size_t i = 0; i < set.channels.size(); ++i)
        if (set.channels[i].target == channel.target && set.channels[i].name == channel.name)
            return i;
    set.channels.push_back(std::move(channel));
    return set.channels.size() - 1;
}

AnimationTrack ParseTrack(const XmlNode& node, float length, ClipSet& set) {
    TrackText text;
    node.ReadInto(text);

    AnimationTrack track;
    std::string name = text.property;
    // "position.y" becomes axis 1 ('y' - 'x') of "position".
    if (name.ends_with(".x") || name.ends_with(".y") || name.ends_with(".z")) {
        track.axis = name.back() - 'x';
        name.resize(name.size() - 2);
    }
    // An axis makes sense only on a vector, so "alpha.x" is refused like an unknown name.
    const AnimatedProperty* property = AnimatedProperty::Find(name);
    if (!property || (track.axis && property->kind != Kind::Vector))
        node.Fail(fmt::format("unknown property \"{}\"", text.property));
    // The name goes in without its axis, so "position.x" and "position.y" share a channel.
    track.channel = ChannelFor(set, {text.target == "." ? "" : text.target, name, property});
    track.isStepped = property->kind == Kind::Switch;

    for (const std::string_view key : Split(text.keys, ","))
        track.keys.push_back(ParseKey(key, property->kind == Kind::Vector && !track.axis, text.ease, node));
    // Two keys may have the same time, which makes the value jump there.
    if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &AnimationTrack::Key::time) ||
        track.keys.front().time < 0 || track.keys.back().time > length)
        node.Fail(fmt::format("a track needs keys in order of time, from 0 to {}", length));
    return track;
}

AnimationClip ParseClip(const XmlNode& node, ClipSet& set) {
    AnimationClip clip;
    node.ReadInto(clip);
    // Playback divides by the length.
    if (clip.length <= 0)
        node.Fail("the length must be above 0");

    for (const XmlNode& child : node.children) {
        if (child.tag == "Track") {
            clip.tracks.push_back(ParseTrack(child, clip.length, set));
        } else if (child.tag == "Event") {
            AnimationEvent event;
            child.ReadInto(event);
            if (event.name.empty() || event.time < 0 || event.time > clip.length)
                child.Fail(fmt::format("an event needs a name, and a time from 0 to {}", clip.length));
            // Keeps the list sorted whatever the order in the content; events with equal times
            // stay in the order written.
            clip.events.insert(std::ranges::upper_bound(clip.events, event.time, {}, &AnimationEvent::time), event);
        } else {
            child.Fail("a clip holds only Track and Event elements");
        }
    }
    return clip;
}

const AnimationClip* FindBy(const ClipSet& set, std::string AnimationClip::* member, std::string_view value) {
    const auto found = std::ranges::find(set.clips, value, member);
    return found == set.clips.end() ? nullptr : &*found;
}

} // namespace

// Finds the first key later than `time` and blends towards it from the one before. With linear
// keys of 0 at 0 s and 10 at 2 s, the time 0.5 s is a quarter of the way and gives 2.5.
Vec3 AnimationTrack::At(float time) const {
    const auto to = std::ranges::upper_bound(keys, time, {}, &Key::time);
    // Before the first key its value holds.
    if (to == keys.begin())
        return to->value;
    const Key& from = *(to - 1);
    // After the last key its value holds.
    if (to == keys.end() || isStepped)
        return from.value;
    // Unclamped, so that an ease may overshoot the key's value.
    return LerpUnclamped(from.value, to->value, Evaluate(to->ease, InverseLerp(from.time, to->time, time)));
}

ClipSet ClipSet::Parse(std::span<const XmlNode> nodes) {
    ClipSet set;
    for (const XmlNode& node : nodes) {
        if (node.tag != "Clip")
            node.Fail("an animator holds only Clip elements");
        set.clips.push_back(ParseClip(node, set));
    }
    // Checked in a second pass, since `next` may name a clip further down. Each node has added
    // exactly one clip, so the indices match.
    for (size_t i = 0; i < nodes.size(); ++i)
        if (const AnimationClip& clip = set.clips[i]; !clip.next.empty() && (clip.loop || !set.Named(clip.next)))
            nodes[i].Fail("next must name a clip, and needs loop=\"false\"");
    return set;
}

const AnimationClip* ClipSet::Named(std::string_view name) const {
    return FindBy(*this, &AnimationClip::name, name);
}

// The first match wins. An empty trigger finds the first clip without one, which is the clip an
// animator starts with.
const AnimationClip* ClipSet::Triggered(std::string_view trigger) const {
    return FindBy(*this, &AnimationClip::trigger, trigger);
}

} // namespace Velkor
