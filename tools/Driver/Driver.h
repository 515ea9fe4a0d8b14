#pragma once

#include "Driver/Command.h"
#include "Driver/Player.h"

namespace Velkor {

/// Carries out the commands of docs/driver.md.
class Driver {
public:
    explicit Driver(const Playthrough::Options& options)
        : _monkeyRandom(~options.runtime.seed), _game(options), _player(_game, ~options.runtime.seed) {}

    /// The answer, whose "ok" says how it went. Null for a blank line or a comment.
    Json Execute(std::string_view line);

    /// Runs lines up to the first that fails or logs an error that nothing expected, and says what went wrong.
    /// Empty when all went well.
    std::string RunJourney(std::string_view script);

    Playthrough& Game() { return _game; }

private:
    Json Dispatch(Command& command);
    void Until(Command& command);
    void Expect(Command& command);
    void Tap(Command& command);
    void Set(Command& command);
    /// Keeps every start-up offer and notice away from Home, so that a script meets only what it sets up.
    void QuietHome();
    void Show(Command& command);
    Json Play(Command& command);
    Json Look();
    Json TakeLog();
    Json Stats();

    RandomStream _monkeyRandom;
    Playthrough _game;
    Finger _finger{_game};
    Player _player;
};

} // namespace Velkor
