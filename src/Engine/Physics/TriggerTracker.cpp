/*
 * Compares the visitor and trigger pairs that touch in this step with those kept from the last,
 * and sorts the changes into entered, left and passed through. `Step` files the triggers as bits
 * under strips along x and z, then lets participants gather candidates from both axes and measure
 * them. Participants come by rising id and candidates by rising index, so pairs are met in sorted
 * order. One forward cursor over the last step's list relies on that order, and so does the order
 * of the results.
 */
#include "Engine/Physics/TriggerTracker.h"

#include "Engine/Core/Prefetch.h"

#include <bit>

namespace Velkor {

namespace {

/// The strips repeat across the world, so a far-off trigger costs a wasted look at worst.
constexpr int StripCount = 128;
constexpr float StripsPerUnit = 4;
/// A body that trembles on the edge of a volume has entered it once.
constexpr float ExitSlack = 0.005f;

template <class Visit>
void ForStrips(float min, float max, Visit visit) {
    // Wide integers, as `first + StripCount - 1` may pass the range of int. A span from 1 to 2
    // covers strips 4 to 8; one longer than 32 units stops after 128, when each strip has had its
    // visit.
    const int64_t first = ClampTo<int>(min * StripsPerUnit);
    const int64_t last = std::min<int64_t>(ClampTo<int>(max * StripsPerUnit), first + StripCount - 1);
    for (int64_t strip = first; strip <= last; ++strip)
        visit(strip & (StripCount - 1));
}

bool Overlap(const Bounds& a, const Bounds& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.z <= b.max.z && b.min.z <= a.max.z && a.min.y <= b.max.y &&
           b.min.y <= a.max.y;
}

/// Of two triggers, the one with a body visits the other; of two with bodies, the older does.
bool Visits(const TriggerTracker::Participant& visitor, const TriggerTracker::Participant& trigger) {
    if (visitor.body == trigger.body || !visitor.layers.Meets(trigger.layers))
        return false;
    return !visitor.isTrigger || !trigger.body || visitor.id < trigger.id;
}

} // namespace

void TriggerTracker::Strips::Reset(size_t words) {
    _bits.assign(words * StripCount, 0);
}

void TriggerTracker::Strips::Mark(float min, float max, size_t trigger) {
    // Triggers share words by 64, and each word has its own run of 128 strips: trigger 70 in strip
    // 5 sets bit 6 of element 1 * 128 + 5 = 133.
    ForStrips(min, max, [&](size_t strip) { _bits[trigger / 64 * StripCount + strip] |= 1ull << trigger % 64; });
}

uint64_t TriggerTracker::Strips::Within(float min, float max, size_t word) const {
    uint64_t bits = 0;
    ForStrips(min, max, [&](size_t strip) { bits |= _bits[word * StripCount + strip]; });
    return bits;
}

void TriggerTracker::Step(std::span<const Participant> participants) {
    std::swap(_inside, _wasInside);
    _reviewed = 0;
    // Grows with the crowd, not with what it happens to walk into.
    const size_t room = std::bit_ceil(participants.size() * 4);
    for (std::vector<Pair>* pairs : {&_left, &_entered, &_passedThrough}) {
        pairs->clear();
        pairs->reserve(room);
    }
    _inside.clear();
    _inside.reserve(room);

    IndexTriggers(participants);
    for (size_t i = 0; i < participants.size(); ++i) {
        // Each sweep lies in its collider, wherever that is on the heap.
        if (i + 2 * PrefetchDistance < participants.size())
            Prefetch(participants[i + 2 * PrefetchDistance].sweep);
        // A trigger without a body is only visited. What has collapsed neither visits nor is
        // indexed, so its pairs of the last step end up in `_left`.
        if (const Participant& participant = participants[i];
            (participant.body || !participant.isTrigger) && !participant.sweep->to.IsCollapsed())
            Visit(participant);
    }
    for (size_t i = _reviewed; i < _wasInside.size(); ++i)
        _left.push_back(_wasInside[i].pair);
}

void TriggerTracker::IndexTriggers(std::span<const Participant> participants) {
    _triggers.clear();
    // Keeps the order of the ids, and pointers into `participants` that hold for this step only.
    // Without the slack in the bounds, a pair 0.003 apart could miss its test and count as parted.
    for (const Participant& participant : participants)
        if (participant.isTrigger && !participant.sweep->to.IsCollapsed())
            _triggers.push_back({&participant, participant.sweep->Enclosure().Grown(ExitSlack),
                                 GapProbe(participant.sweep->to),
                                 participant.isSweepWhole && participant.sweep->from == participant.sweep->to});

    _alongX.Reset(Words());
    _alongZ.Reset(Words());
    for (size_t i = 0; i < _triggers.size(); ++i) {
        const Bounds& bounds = _triggers[i].bounds;
        _alongX.Mark(bounds.min.x, bounds.max.x, i);
        _alongZ.Mark(bounds.min.z, bounds.max.z, i);
    }
}

void TriggerTracker::Visit(const Participant& visitor) {
    const Sweep& sweep = *visitor.sweep;
    const float swing = sweep.Swing();
    const Bounds bounds = sweep.Enclosure(swing);
    const GapProbe probe(sweep.to);
    // An infinite travel keeps `Test` from relying on a stored depth when the sweep does not
    // continue the last one.
    const float travel = visitor.isSweepWhole ? glm::distance(sweep.from.center, sweep.to.center) + swing
                                              : std::numeric_limits<float>::infinity();
    for (size_t word = 0; word < Words(); ++word) {
        uint64_t near =
            _alongX.Within(bounds.min.x, bounds.max.x, word) & _alongZ.Within(bounds.min.z, bounds.max.z, word);
        // Clears the lowest bit each round, so triggers come by rising index: binary 1010 gives 1,
        // then 3.
        for (; near != 0; near &= near - 1) {
            const Trigger& trigger = _triggers[word * 64 + std::countr_zero(near)];
            if (Overlap(bounds, trigger.bounds) && Visits(visitor, *trigger.participant))
                Test(visitor, probe, travel, trigger);
        }
    }
}

void TriggerTracker::Test(const Participant& visitor, const GapProbe& visitorProbe, float travel, const Trigger& near) {
    const Participant& trigger = *near.participant;
    const Pair pair{visitor.id, trigger.id};
    // Asked before any return, since this also moves the cursor past the pair.
    const std::optional<float> depth = WasInside(pair);
    const bool wasInside = depth.has_value();
    // Most of a crowd stands well within the lane's markers, and cannot have walked out of one in a step.
    if (wasInside && near.isStill && *depth > travel) {
        // The stored depth is a lower bound, so it shrinks by the most the visitor can have moved:
        // 0.5 with a travel of 0.1 becomes 0.4, with no gap measured.
        KeepInside(pair, *depth - travel);
        return;
    }
    if (const auto bounds = BoundGap(visitorProbe, near.probe)) {
        // Surely touching: inside, whatever the exact gap.
        if (bounds->high <= 0) {
            if (!wasInside)
                _entered.push_back(pair);
            KeepInside(pair, -bounds->high);
            return;
        }
        // Surely apart, now and, unless it was inside already, all through the step.
        if (bounds->low > ExitSlack && (wasInside || bounds->low >= Closing(*visitor.sweep, *trigger.sweep))) {
            if (wasInside)
                _left.push_back(pair);
            return;
        }
    }
    const float gap = Separation(visitor.sweep->to, trigger.sweep->to);
    if (wasInside) {
        if (gap <= ExitSlack)
            KeepInside(pair, 0);
        else
            _left.push_back(pair);
    } else if (gap <= 0 || MeetInPassing(*visitor.sweep, *trigger.sweep, gap)) {
        _entered.push_back(pair);
        // At a final gap of 0.003 a pair that met in passing stays inside; at 0.01 it is out again
        // and is not kept, so no leaving follows in the next step.
        if (gap <= ExitSlack)
            KeepInside(pair, 0);
        else
            _passedThrough.push_back(pair);
    }
}

std::optional<float> TriggerTracker::WasInside(Pair pair) {
    while (_reviewed < _wasInside.size() && _wasInside[_reviewed].pair < pair)
        _left.push_back(_wasInside[_reviewed++].pair);
    if (_reviewed == _wasInside.size() || _wasInside[_reviewed].pair != pair)
        return {};
    return _wasInside[_reviewed++].depth;
}

void TriggerTracker::KeepInside(Pair pair, float depth) {
    _inside.push_back({pair, depth});
}

} // namespace Velkor
