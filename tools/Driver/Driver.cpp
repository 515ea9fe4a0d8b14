/*
 * Carries out script lines and answers each in JSON. Execute wraps a line in a Command, Dispatch
 * picks the action by its first word, and an exception thrown on the way becomes the answer's
 * error. RunJourney feeds a whole script through Execute and stops at the first error. The
 * commands share one Playthrough, so each one meets the state that those before it left. Saves and
 * configuration defaults are laid down while the game is stopped.
 */
#include "Driver/Driver.h"

#include "Driver/Condition.h"
#include "Driver/Monkey.h"
#include "Driver/Sight.h"
#include "Engine/Host/Window.h"
#include "Engine/Scene/SceneGraph.h"
#include "Engine/Scene/TemplateText.h"
#include "Engine/UI/UI.h"

#include <fstream>
#include <sstream>

namespace Velkor {
namespace {

// Both are in seconds of 60 frames and apply when the script gives no number of its own.
constexpr double DefaultPatience = 30;
constexpr double ResumePatience = 180;

/// FNV-1a over everything that the simulation has placed, and over its random numbers.
class StateHash {
public:
    std::string Text() {
        // The order is part of the result: first the random state, then each object ahead of its
        // children. The sum builds up in _hash, so a second call on the same StateHash would give
        // another text.
        Mix(Random::Stream().State());
        Visit(Runtime::Get<SceneGraph>().World());
        return fmt::format("{:016x}", _hash);
    }

private:
    void Visit(const SceneObject& object) {
        Mix(object.IsActive());
        Mix(object.WorldMatrix());
        for (const SceneObject* child : object.Children())
            Visit(*child);
    }

    // Works on the raw bytes, so the smallest difference in a matrix changes the hash; even 0.0
    // and -0.0 count as different.
    void Mix(const auto& value) {
        for (const std::byte byte : std::as_bytes(std::span(&value, 1)))
            _hash = (_hash ^ std::to_integer<uint64_t>(byte)) * 0x100000001b3;
    }

    uint64_t _hash = 0xcbf29ce484222325;
};

// Reads the file word by word until the label, whose next word is the number. Where
// /proc/self/status can't be opened the result stays 0.
int64_t ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    int64_t kilobytes = 0;
    for (std::string word; status >> word;)
        if (word == "VmRSS:")
            status >> kilobytes;
    return kilobytes;
}

} // namespace

Json Driver::Execute(std::string_view line) {
    Command command(line);
    if (command.IsAtEnd())
        return {};
    try {
        const Json details = Dispatch(command);
        // Left-over words come to light only after the command has run, so its effects remain
        // although the answer is an error.
        if (!command.IsAtEnd())
            Refuse("{} is one word too many", command.Word());
        Json::Object answer{{"ok", true}};
        if (const auto* members = details.If<Json::Object>())
            answer.insert(answer.end(), members->begin(), members->end());
        return answer;
    } catch (const std::exception& error) {
        // Failures of a command end here as data, which lets the caller go on with the next line.
        return Json::Object{{"ok", false}, {"error", error.what()}};
    }
}

std::string Driver::RunJourney(std::string_view script) {
    std::istringstream lines{std::string(script)};
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        // Counts blank lines and comments too, so the number in the message is the one an editor
        // shows.
        ++number;
        const Json answer = Execute(line);
        if (const Json* error = answer.Find("error"))
            return fmt::format("line {}: {}\n  {}\n  errors logged: {}", number, Trim(line), *error->If<std::string>(),
                               ToJson(_game.UnclaimedErrors()).ToText());
    }
    // Errors that no condition has claimed fail the journey even when each command answered "ok".
    return _game.UnclaimedErrors().empty() ? "" : "errors logged: " + ToJson(_game.UnclaimedErrors()).ToText();
}

Json Driver::Dispatch(Command& command) {
    const std::string verb = command.Word();
    // Guards the commands that prepare saves and configuration.
    const auto requireStopped = [&] {
        if (_game.IsRunning())
            Refuse("{} comes before the game starts, or after quit", verb);
    };

    // The verbs down to "read" return details that are merged into the answer; those after them
    // fall through to the empty value at the end and answer with "ok" alone.
    if (verb == "look")
        return Look();
    if (verb == "log")
        return TakeLog();
    if (verb == "stats")
        return Stats();
    if (verb == "shot")
        return _game.Shoot(command.Word());
    if (verb == "play")
        return Play(command);
    if (verb == "read")
        return Json::Object{{"record", _game.ReadSave(command.Word())}};

    if (verb == "wait") {
        _game.RunFor(command.Number());
    } else if (verb == "until") {
        Until(command);
    } else if (verb == "expect") {
        Expect(command);
    } else if (verb == "tap") {
        Tap(command);
    } else if (verb == "drag") {
        const Vec2 from = command.Point();
        const Vec2 to = command.Point();
        _finger.Drag(from, to, command.Number());
    } else if (verb == "press") {
        _finger.Press(command.Point());
    } else if (verb == "move") {
        _finger.Move(command.Point());
    } else if (verb == "release") {
        _finger.Release();
    } else if (verb == "wheel") {
        const Vec2 point = command.Point();
        _finger.Scroll(point, static_cast<float>(command.Number()));
    } else if (verb == "back") {
        _finger.Back();
    } else if (verb == "monkey") {
        RunMonkey(_game, _monkeyRandom, command.Number());
    } else if (verb == "resume") {
        ResumeLevel(_game, _monkeyRandom, command.IsAtEnd() ? ResumePatience : command.Number());
    } else if (verb == "clock") {
        // Shifts add up: "clock 60" given twice moves the wall clock by 120.
        _game.Game().clock.wallShift += command.Number();
    } else if (verb == "set") {
        Set(command);
    } else if (verb == "size") {
        const std::optional<glm::ivec2> size = ParseScreenSize(command.Word());
        size ? _game.Resize(*size) : Refuse("expected a size such as 540x960");
    } else if (verb == "background") {
        // Both signals are raised with no frame between them, so the game goes to the background
        // and returns within one command.
        _game.Game().OnPaused.Raise(true);
        _game.Game().OnPaused.Raise(false);
    } else if (verb == "quit") {
        _game.Quit();
    } else if (verb == "kill") {
        _game.Kill();
    } else if (verb == "save") {
        requireStopped();
        const std::string file = command.Word();
        _game.WriteSave(file, command.RestAsJson());
    } else if (verb == "quiet") {
        requireStopped();
        QuietHome();
    } else if (verb == "config") {
        requireStopped();
        const std::string key = command.Word();
        _game.SetConfigDefault(key, command.RestAsJson());
    } else if (verb == "scene") {
        _game.Game();
        const Task load = Runtime::Get<Scenes>().Load(Template(command.Word()));
        // The load advances with the game's frames, so the loop has to step the game for the task
        // to end.
        while (load.IsRunning())
            _game.Step();
        if (!load.IsCompleted())
            Refuse("{}", _game.UnclaimedErrors().back());
    } else if (verb == "show") {
        Show(command);
    } else {
        Refuse("unknown command {}", verb);
    }
    return {};
}

void Driver::Until(Command& command) {
    const Condition condition = Condition::Parse(command, _game);
    const double patience = command.IsAtEnd() ? DefaultPatience : command.Number();
    // Tests before it steps, so a condition that holds already costs no frame, and a patience of 0
    // still gives it one test. Half a second makes 30 frames: up to 31 tests with 30 steps between
    // them.
    for (int frames = RoundToInt(patience * 60); !condition.holds(); --frames) {
        if (frames <= 0)
            Refuse("not after {} s; {}", patience, condition.describe());
        _game.Step();
    }
}

void Driver::Expect(Command& command) {
    const Condition condition = Condition::Parse(command, _game);
    if (!condition.holds())
        Refuse("not so; {}", condition.describe());
}

void Driver::Tap(Command& command) {
    // A first character that is a digit, a dot or a minus means a point, so a bare name can't
    // begin with one.
    if (command.IsAtNumber())
        return _finger.Tap(command.Point());
    // Has to be asked before Word(), which takes the quotes away. A quoted word is looked for in
    // the controls' texts, a bare one must equal a control's name.
    const bool byText = command.IsAtText();
    const std::string name = command.Word();
    const std::optional<VisibleControl> control = byText ? _finger.SayingWhenStill(name) : _finger.NamedWhenStill(name);
    if (!control)
        Refuse("{} is absent or covered: {}", name, Look().ToText());
    _finger.Tap(*control);
}

void Driver::QuietHome() {
    // Each record keeps what the script saved in it already, whichever of the two came first.
    const auto merge = [this](const std::string& file, std::string_view key, Json value) {
        // Replaces one member and writes the rest back as it was. Where the save holds no object,
        // the record starts empty.
        Json record = _game.ReadSave(file);
        if (!record.If<Json::Object>())
            record = Json::Object{};
        record[key] = std::move(value);
        _game.WriteSave(file, record);
    };
    constexpr int64_t Never = 4102444800; // 2100, in Unix seconds
    merge("Season.json", "noticedSeasonId", "season_1");
    merge("FortuneWheel.json", "nextSpinTime", Never);
    merge("Misc.json", "isFreshStartSeen", true);
    merge("FlashDeals.json", "activeOffer",
          Json::Object{{"productId", "vk_flashdeals_gold_1"}, {"endTime", Never}, {"isPurchased", true}});
    _game.SetConfigDefault("product_popups_enabled", false);
}

void Driver::Set(Command& command) {
    const std::string name = command.Word();
    // The first two switches are parsed into their own types, whereas the purchase switch takes
    // the word as it stands.
    if (name == "online")
        ReadJson(_game.switches.online, command.Word(), name);
    else if (name == "ads")
        ReadJson(_game.switches.ads, command.Word(), name);
    else if (name == "purchase")
        _game.switches.purchase = command.Word();
    else
        Refuse("unknown switch {}", name);
}

void Driver::Show(Command& command) {
    _game.Game();
    const std::string path = command.Word();
    std::vector<std::pair<std::string, std::string>> attributes;
    while (!command.IsAtEnd()) {
        // The name is read in a statement of its own because C++ leaves the order of a call's
        // arguments open; with both reads in the call, name and value could change places. A name
        // without a value fails in the second Word().
        std::string name = command.Word();
        attributes.emplace_back(std::move(name), command.Word());
    }
    // The attributes go into the expansion, as they would from a file that includes this template.
    // The step after it gives the new object a frame before the command answers.
    Instantiate(Template(std::make_shared<Blueprint>(Blueprint::FromXml(ExpandTemplate(path, attributes)))));
    _game.Step();
}

Json Driver::Play(Command& command) {
    const double seconds = command.Number();
    // Without a second number the largest int stands for "no last stage".
    const int lastStage = command.IsAtEnd() ? std::numeric_limits<int>::max() : ClampTo<int>(command.Number());
    return Json::Object{{"stages", ToJson(_player.Play(seconds, lastStage))}};
}

Json Driver::Look() {
    _game.Game();
    Json::Array controls;
    for (const VisibleControl& control : Sight::Controls()) {
        // Points are fractions of the window, and three decimals are enough to tap them again: on
        // a side of 960 pixels the rounding moves a point by less than half a pixel.
        const Vec2 point = glm::round(Finger::PointOf(control) * 1000.0f) / 1000.0f;
        controls.emplace_back(Json::Object{{"name", control.name},
                                           {"text", control.text},
                                           {"x", point.x},
                                           {"y", point.y},
                                           {"enabled", control.enabled}});
    }
    return Json::Object{
        {"scene", Runtime::Get<Scenes>().OpenName()}, {"texts", ToJson(VisibleTexts())}, {"controls", controls}};
}

Json Driver::TakeLog() {
    Json::Array lines;
    // Empties the log as it reads, so a line is reported once, and a later "log" condition no
    // longer finds it.
    for (const LogLine& line : std::exchange(_game.Lines(), {}))
        lines.emplace_back(Json::Object{{"level", ToLower(EnumName(line.level))}, {"text", line.text}});
    return Json::Object{{"lines", lines}};
}

Json Driver::Stats() {
    _game.Game();
    // The counts are taken at the moment of the call and no frame is stepped, so asking doesn't
    // move the simulation on.
    return Json::Object{{"enemies", std::ssize(Sight::OnLayer("Enemy"))},
                        {"objects", Census::objects},
                        {"tasks", Census::tasks},
                        {"tweens", Tween::LiveCount()},
                        {"subscriptions", Census::subscriptions},
                        {"errors", _game.ErrorCount()},
                        {"rssKb", ResidentKilobytes()},
                        {"hash", StateHash().Text()}};
}

} // namespace Velkor
