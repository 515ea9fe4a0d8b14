#include "Engine/Core/Owner.h"

namespace Velkor {
namespace {

constinit std::vector<uint32_t> freeSlots;

} // namespace

bool Tie::TieTo(Owner& owner) {
    Untie();
    if (owner.IsRetired())
        return false;
    Owner& holder = owner.Holder();
    _owner = &owner;
    _holder = &holder;
    _next = std::exchange(holder._ties, this);
    if (_next)
        _next->_previous = this;
    return true;
}

void Tie::Untie() {
    if (!_owner)
        return;
    (_previous ? _previous->_next : _holder->_ties) = _next;
    if (_next)
        _next->_previous = _previous;
    _owner = _holder = nullptr;
    _previous = _next = nullptr;
}

Owner::Owner() : _id(TakeId()) {}

OwnerId Owner::LifeId() const {
    return _life && _life->IsLiving() ? _life->_id : _id;
}

Owner& Owner::Holder() {
    return _life && _life->IsLiving() ? *_life : *this;
}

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
    if (_life)
        _life->Forget(*this);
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

namespace Velkor {

Life::Life(Owner& holder) {
    Retire();
    if (!TieTo(holder))
        throw std::logic_error("A life needs a holder that is still there");
}

Life::~Life() {
    for (Owner* part : _parts)
        part->_life = nullptr;
}

void Life::Add(Owner& part) {
    if (part._life || part.IsRetired())
        return;
    part._life = this;
    _parts.push_back(&part);
}

void Life::Begin() {
    if (IsRetired())
        _id = TakeId();
}

void Life::Forget(Owner& part) {
    End();
    part._life = nullptr;
    std::erase(_parts, &part);
}

} // namespace Velkor
