/*
 * Gives each owner a slot and a generation, and keeps its ties in a doubly linked list that is
 * emptied when it ends. A slot indexes the generations and both tables here, so all three grow
 * together. Ending a part of a life ends that life first and then the part's own ties, while
 * ending a life leaves its parts in place.
 */
#include "Engine/Core/Owner.h"

#include <cxxabi.h>

namespace Velkor {
namespace {

constinit std::vector<uint32_t> freeSlots;
/// By slot: who holds it, and for which runtime it was made.
constinit std::vector<Owner*> holders;
constinit std::vector<const void*> births;

} // namespace

bool Tie::TieTo(Owner& owner) {
    Untie();
    if (owner.IsRetired())
        return false;
    Owner& holder = owner.Holder();
    // The owner is kept beside the holder, so that `ForEachTie` can pick one part's ties out of a
    // life's shared list.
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

std::string Owner::ReportName() const {
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status);
    std::string described = status == 0 ? name : typeid(*this).name();
    std::free(name);
    if (described.starts_with("Velkor::"))
        described.erase(0, 8);
    return described;
}

OwnerId Owner::LifeId() const {
    return _life && _life->IsLiving() ? _life->_id : _id;
}

Owner& Owner::Holder() {
    return _life && _life->IsLiving() ? *_life : *this;
}

OwnerId Owner::TakeId() {
    // Generations start at 1, since 0 means nobody. Slot 0 is first handed out as {0, 1}; retiring
    // raises its generation to 2, so {0, 1} is dead and the next holder gets {0, 2}.
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<uint32_t>(OwnerId::generations.size()));
        OwnerId::generations.push_back(1);
        holders.push_back(nullptr);
        births.push_back(nullptr);
    }
    const uint32_t slot = freeSlots.back();
    freeSlots.pop_back();
    holders[slot] = this;
    births[slot] = Census::runtime;
    return {slot, OwnerId::generations[slot]};
}

void Owner::Retire() {
    if (IsRetired())
        return;
    holders[_id.slot] = nullptr;
    // A slot whose generations have run out is never handed out again.
    if (++OwnerId::generations[_id.slot] != 0)
        freeSlots.push_back(_id.slot);
    _id = {};
    if (_life)
        _life->Forget(*this);
    // The head is read afresh each time, as a handler may delete its tie or end others. Untying
    // first moves the head on; otherwise the loop would come back to a deleted tie.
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
    // The base constructor has already taken an id. Giving it up keeps the life from counting as
    // living until `Begin`.
    Retire();
    if (!TieTo(holder))
        throw std::logic_error("A life needs a holder that is still there");
}

Life::~Life() {
    // Parts may outlive the life, and must not reach for it when they retire.
    for (Owner* part : _parts)
        part->_life = nullptr;
}

void Life::Add(Owner& part) {
    if (part._life || part.IsRetired())
        return;
    part._life = this;
    _parts.push_back(&part);
}

std::string Census::Survivors(const void* runtime) {
    struct Survivor {
        int count = 0;
        std::map<std::string, int> ties;
    };
    std::map<std::string, Survivor> byType;
    for (size_t slot = 0; slot < holders.size(); ++slot) {
        const Owner* owner = holders[slot];
        if (!owner || births[slot] != runtime)
            continue;
        Survivor& survivor = byType[owner->ReportName()];
        ++survivor.count;
        owner->ForEachTie([&](const Tie& tie) { ++survivor.ties[tie.Kind()]; });
    }
    // The maps keep the report sorted by name, as in `2 Door (1 task, 3 tweens)`.
    std::string report;
    for (const auto& [type, survivor] : byType) {
        report += fmt::format("{}{} {}", report.empty() ? "" : ", ", survivor.count, type);
        std::string ties;
        for (const auto& [kind, count] : survivor.ties)
            ties += fmt::format("{}{} {}{}", ties.empty() ? "" : ", ", count, kind, count == 1 ? "" : "s");
        if (!ties.empty())
            report += " (" + ties + ")";
    }
    return report;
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
