#include "Engine/Core/Owner.h"

namespace Velkor {
namespace {

constinit std::vector<uint32_t> freeSlots;

} // namespace

bool Tie::TieTo(Owner& owner) {
    Untie();
    if (owner.IsRetired())
        return false;
    _owner = &owner;
    _next = std::exchange(owner._ties, this);
    if (_next)
        _next->_previous = this;
    return true;
}

void Tie::Untie() {
    if (!_owner)
        return;
    (_previous ? _previous->_next : _owner->_ties) = _next;
    if (_next)
        _next->_previous = _previous;
    _owner = nullptr;
    _previous = _next = nullptr;
}

Owner::Owner() : _id(TakeId()) {}

OwnerId Owner::TakeId() {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<uint32_t>(OwnerId::generations.size()));
        OwnerId::generations.push_back(1);
    }
    const uint32_t slot = freeSlots.back();
    freeSlots.pop_back();
    return {slot, OwnerId::generations[slot]};
}

void Owner::Retire() {
    if (IsRetired())
        return;
    // A slot whose generations have run out is never handed out again.
    if (++OwnerId::generations[_id.slot] != 0)
        freeSlots.push_back(_id.slot);
    _id = {};
    while (Tie* tie = _ties) {
        tie->Untie();
        tie->HandleOwnerEnded();
    }
}

void Owner::Renew() {
    if (IsRetired())
        return;
    Retire();
    _id = TakeId();
}

} // namespace Velkor
