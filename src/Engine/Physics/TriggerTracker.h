#pragma once

#include "Engine/Physics/Volume.h"

namespace Velkor {

/// Names a collider from being switched on to being switched off, and is never given again. That is what re-arms a
/// trigger, and what keeps a pooled body from hearing of its earlier life.
using ColliderId = uint64_t;

/// Which layer a collider is on and which ones it meets, a bit each.
struct LayerFilter {
    uint32_t own = 0, meets = 0;

    bool Meets(LayerFilter other) const { return (meets & other.own) != 0; }
    bool operator==(const LayerFilter&) const = default;
};

/// Works out who entered and left which trigger. Triggers stay out of the solver, where they would cost as much as
/// the crowd itself.
class TriggerTracker {
public:
    struct Participant {
        ColliderId id;
        /// Colliders of one body never meet each other, and neither do two without any.
        const void* body;
        LayerFilter layers;
        bool isTrigger;
        /// Its sweep begins where the one of the last step ended.
        bool isSweepWhole;
        const Sweep* sweep;
    };

    struct Pair {
        ColliderId visitor, trigger;

        auto operator<=>(const Pair&) const = default;
    };

    /// Takes everyone who is in this step, by rising id.
    void Step(std::span<const Participant> participants);

    // All three are ordered by visitor, then by trigger.
    /// Also holds the pairs of which one is gone.
    std::span<const Pair> Left() const { return _left; }
    std::span<const Pair> Entered() const { return _entered; }
    /// Those of `Entered` that were out again by the end of the step.
    std::span<const Pair> PassedThrough() const { return _passedThrough; }

private:
    struct Trigger {
        const Participant* participant;
        Bounds bounds;
        GapProbe probe;
        /// Just as it was at the end of the last step.
        bool isStill;
    };

    /// For each strip across one axis of the ground, a bit for every trigger that reaches into it.
    class Strips {
    public:
        void Reset(size_t words);
        void Mark(float min, float max, size_t trigger);
        uint64_t Within(float min, float max, size_t word) const;

    private:
        std::vector<uint64_t> _bits;
    };

    void IndexTriggers(std::span<const Participant> participants);
    void Visit(const Participant& visitor);
    /// `travel` is how far any point of the visitor can have gone since the last step.
    void Test(const Participant& visitor, const GapProbe& visitorProbe, float travel, const Trigger& near);
    /// Pairs are asked for in order, so those of the last step that are skipped have parted. Of one that was inside,
    /// how deep it surely was.
    std::optional<float> WasInside(Pair pair);
    void KeepInside(Pair pair, float depth);
    size_t Words() const { return (_triggers.size() + 63) / 64; }

    std::vector<Trigger> _triggers;
    Strips _alongX, _alongZ;
    /// A pair inside, with how far its visitor surely was within the trigger, or 0 where that is unknown.
    struct Inside {
        Pair pair;
        float depth;
    };
    std::vector<Inside> _inside, _wasInside;
    std::vector<Pair> _left, _entered, _passedThrough;
    size_t _reviewed = 0;
};

} // namespace Velkor
