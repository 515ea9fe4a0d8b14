#pragma once

#include "Engine/Core/Standard.h"

namespace Velkor {

class Owner;

/// Names an owner without keeping it alive. A slot is reused, but never with the same generation.
struct OwnerId {
    uint32_t slot = 0;
    uint32_t generation = 0;

    bool IsAlive() const { return generation != 0 && generations[slot] == generation; }
    bool operator==(const OwnerId&) const = default;

private:
    friend Owner;
    static inline constinit std::vector<uint32_t> generations;
};

/// The base of whatever ends with an owner: subscriptions, tasks, tweens.
class Tie {
public:
    Tie() = default;
    Tie(const Tie&) = delete;
    Tie& operator=(const Tie&) = delete;

    /// Null once untied.
    Owner* TiedOwner() const { return _owner; }

protected:
    ~Tie() { Untie(); }

    /// False when the owner has already ended.
    bool TieTo(Owner& owner);
    void Untie();

    /// Called once, already untied. It may delete this tie, and must not run game code.
    virtual void HandleOwnerEnded() = 0;

private:
    friend Owner;
    Owner* _owner = nullptr;
    Tie* _previous = nullptr;
    Tie* _next = nullptr;
};

/// Something with a lifetime. What names it as owner ends when it does.
class Owner {
public:
    Owner();
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner() { Retire(); }

    OwnerId Id() const { return _id; }
    bool IsRetired() const { return _id.generation == 0; }

    /// Ends the life ahead of the destructor: references turn null and all that is tied to it ends.
    void Retire();

    /// The newest tie first. `visit` must not add or end ties.
    template <class Visit>
    void ForEachTie(Visit visit) const {
        for (Tie* tie = _ties; tie; tie = tie->_next)
            visit(*tie);
    }

protected:
    /// Retires, and begins a new life under a new id.
    void Renew();

private:
    friend Tie;
    static OwnerId TakeId();

    OwnerId _id;
    Tie* _ties = nullptr;
};

/// An owner for things that must end before their holder does: `Scope _whileShown{*this};`
class Scope final : public Owner, Tie {
public:
    explicit Scope(Owner& holder) {
        if (!TieTo(holder))
            Retire();
    }

    /// Ends all that was started under the scope so far. The scope can be used again.
    void Reset() { Renew(); }

private:
    void HandleOwnerEnded() override { Retire(); }
};

/// How many of each are alive in the process; a figure that only grows is a leak.
struct Census {
    static inline int objects = 0;
    static inline int tasks = 0;
    static inline int subscriptions = 0;
};

} // namespace Velkor
