#pragma once

#include "Engine/Core/Standard.h"

namespace Velkor {

class Life;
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
    /// What it is, for the report of what outlived its runtime: "subscription", "task", "tween".
    virtual const char* Kind() const { return "tie"; }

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
    /// The owner's present life, while it has one, and otherwise the owner.
    Owner* _holder = nullptr;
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

    /// Its type, for the report of what outlived its runtime.
    virtual std::string ReportName() const;

    OwnerId Id() const { return _id; }
    /// As `Id`, but while it is part of a pooled object's life, that life's. A `Ref` holds this one.
    OwnerId LifeId() const;
    bool IsRetired() const { return _id.generation == 0; }
    /// The life of the pooled object of which it is part; null for most.
    Life* PartOf() const { return _life; }

    /// Ends the life ahead of the destructor: references turn null and all that is tied to it ends.
    void Retire();

    /// Those of its present life too. The newest first of each; `visit` must not add or end ties.
    template <class Visit>
    void ForEachTie(Visit visit) const;

protected:
    /// Retires, and begins a new life under a new id.
    void Renew();

private:
    friend Tie;
    friend Life;
    OwnerId TakeId();
    /// Where what is tied to it goes: its present life, if it has one.
    Owner& Holder();

    OwnerId _id;
    Tie* _ties = nullptr;
    Life* _life = nullptr;
};

/// The present life of an object that is used again, as a pool's items are: from being taken out to going back in.
/// While it lasts, what is tied to one of its parts, and every `Ref` to one, ends with it. What the parts set up while
/// they are made, before or during their first life, lasts as long as they do. It ends too when a part does, and goes
/// when the `holder` does.
class Life final : public Owner, Tie {
public:
    explicit Life(Owner& holder);
    ~Life();

    /// An object, component or service that lives and dies with the others.
    void Add(Owner& part);
    void Begin();
    void End() { Retire(); }
    bool IsLiving() const { return !IsRetired() && _making == 0; }

    /// While a part is being made: what is tied to the parts, or refers to them, lasts.
    class Making {
    public:
        explicit Making(Life* life) : _life(life) {
            if (_life)
                ++_life->_making;
        }
        Making(const Making&) = delete;
        Making& operator=(const Making&) = delete;
        ~Making() {
            if (_life)
                --_life->_making;
        }

    private:
        Life* _life;
    };

private:
    friend Owner;
    void HandleOwnerEnded() override { delete this; }
    const char* Kind() const override { return "life"; }
    void Forget(Owner& part);

    std::vector<Owner*> _parts;
    int _making = 0;
};

template <class Visit>
void Owner::ForEachTie(Visit visit) const {
    for (Tie* tie = _ties; tie; tie = tie->_next)
        visit(*tie);
    if (_life)
        for (Tie* tie = static_cast<const Owner*>(_life)->_ties; tie; tie = tie->_next)
            if (tie->_owner == this)
                visit(*tie);
}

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
    const char* Kind() const override { return "scope"; }
};

/// A mark that holds for the present life of its owner alone, and is clear again in the next: `LifeMark _isDuped;`
class LifeMark {
public:
    void Set(const Owner& owner) { _life = owner.LifeId(); }
    bool IsSet() const { return _life.IsAlive(); }

private:
    OwnerId _life;
};

/// How many of each are alive in the process; a figure that only grows is a leak.
struct Census {
    static inline int objects = 0;
    static inline int tasks = 0;
    static inline int subscriptions = 0;

    /// The runtime that is running, for which owners are made.
    static inline const void* runtime = nullptr;
    /// The owners made for that runtime which are still there, counted by type, each with what is tied to them; empty
    /// when there are none.
    static std::string Survivors(const void* runtime);
};

} // namespace Velkor
