/*
 * Keeps a chain of the builds under way, linked through `_outer`, so that `Inject()` reaches the
 * innermost one through `Current`. The constructor puts itself on top and the destructor puts
 * `_outer` back, so builds must end in the reverse of the order in which they began. `Resolve`
 * tries the arguments before the container.
 */
#include "Engine/Inject/Inject.h"

#include "Engine/Inject/Container.h"

namespace Velkor {

Injection::Injection(Container& container, Consumer consumer, std::span<Argument> arguments)
    : container(container), consumer(consumer), _outer(std::exchange(_current, this)), _arguments(arguments) {
    for (Argument& argument : _arguments)
        argument.isTaken = false;
}

Injection& Injection::Current() {
    if (!_current)
        throw std::logic_error("Inject() works only in something that a container makes");
    return *_current;
}

void Injection::Fail(std::string_view problem, TypeId type) {
    std::string chain(type->name);
    for (const Injection* step = _current; step; step = step->_outer)
        if (step->consumer.type)
            chain.insert(0, fmt::format("{} -> ", step->consumer.type->name));
    throw std::logic_error(fmt::format("{}: {}", problem, chain));
}

Instance Injection::Resolve(TypeId type, std::string_view id, bool isRequired) {
    // Arguments of one type go to the members in order, and the last serves any that follow.
    Argument* given = nullptr;
    // With two matching arguments, the first request takes the first, and the second and third
    // both take the second. A request with an id passes them by.
    for (Argument& argument : _arguments)
        if (argument.type == type && id.empty() && (!given || given->isTaken))
            given = &argument;
    if (given)
        given->isTaken = true;

    // An argument whose owner has ended gives an empty result and does not fall back to the
    // container.
    const Instance found = !given                       ? container.Find(type, id, consumer)
                           : given->instance.HasEnded() ? Instance()
                                                        : given->instance;
    if (!found.pointer && isRequired)
        Fail(id.empty() ? "Missing binding" : fmt::format("Missing binding \"{}\"", id), type);
    return found;
}

std::vector<Instance> Injection::ResolveAll(TypeId type, bool isLocal) {
    return container.FindAll(type, consumer, isLocal);
}

} // namespace Velkor
