/*
 * Builds the command line for the level authoring tools and runs the chosen command. Import needs
 * only a curve file and a bare runtime, while the other commands open a Workbench, which plays the
 * game up to its level scene and places the requested field there. The callbacks run inside the
 * parse call in main, so whatever they capture must live until it returns. Results go to standard
 * output and failures give a non-zero exit code.
 */
#include "Driver/Driver.h"
#include "Engine/UI/Canvas.h"
#include "Game/Gameplay/LevelSystem/LevelView.h"
#include "LevelTool/Authoring.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <sstream>

namespace Velkor {
namespace {

/// The real level scene, whose services a field's traps need, with that field in place of its own and no interface.
class Workbench {
public:
    // The order matters. The services exist only once the scene is open, and the scene's own level
    // and canvases are switched off before the new field is made, so canvases inside that field
    // stay visible.
    explicit Workbench(const std::string& path) {
        Run("until scene Game\nwait 0.1");
        const Scenes& scenes = Runtime::Get<Scenes>();
        scenes.SceneRoot()->Require<LevelView>().Object().SetActive(false);
        for (const SceneObject* root : {scenes.SceneRoot(), scenes.ProjectRoot()})
            for (Canvas* canvas : root->GetComponentsInChildren<Canvas>())
                canvas->Object().SetActive(false);
        _field = Instantiate(Template(path));
    }

    SceneObject& Field() const { return *_field; }
    void Shoot(const std::string& file) { _driver.Game().Shoot(file); }

private:
    // A failed journey is reported as text, which becomes an exception here so that the
    // constructor does not go on with a half-opened scene.
    void Run(std::string_view script) {
        if (const std::string failure = _driver.RunJourney(script); !failure.empty())
            throw std::runtime_error(failure);
    }

    // Declared before _field, so it is destroyed after it and the game outlives the reference.
    Driver _driver{{.size = {1080, 1920}}};
    Ref<SceneObject> _field;
};

void AddImport(CLI::App& flags) {
    struct Arguments {
        std::string file;
        CurveImportOptions options;
        std::array<float, 3> rotation{}, offset{};
    };
    // The options write into this object during parsing, long after this function has returned.
    // The copy held by the callback keeps it alive until then.
    const auto given = std::make_shared<Arguments>();
    CLI::App& command = *flags.add_subcommand("import", "Prints an exported curve as a field's lane");
    command.add_option("curve", given->file, "The curve's JSON file")->required()->check(CLI::ExistingFile);
    command.add_flag("--mirror-x", given->options.mirrorX, "Negates x");
    command.add_flag("--mirror-z", given->options.mirrorZ, "Keeps z, which is otherwise negated");
    // The leading exclamation mark makes the flag store false, so giving it turns forceOpenPath
    // off.
    command.add_flag("!--keep-closed", given->options.forceOpenPath, "Leaves a closed curve closed");
    command.add_option("--scale", given->options.scaleOverride, "Applied first");
    command.add_option("--rotation", given->rotation, "Degrees, applied next");
    command.add_option("--offset", given->offset, "Added last");
    command.callback([given] {
        auto& [file, options, rotation, offset] = *given;
        options.rotationOverride = {rotation[0], rotation[1], rotation[2]};
        options.positionOffset = {offset[0], offset[1], offset[2]};
        const Runtime forTheLog({});
        const auto xml = Authoring::ImportCurve((std::ostringstream() << std::ifstream(file).rdbuf()).str(), options);
        // The runtime error carries the exit code 1 to the parse macro in main.
        if (!xml)
            throw CLI::RuntimeError(1);
        fmt::print("{}", *xml);
    });
}

} // namespace
} // namespace Velkor

int main(int argc, char** argv) {
    using namespace Velkor;

    // Shared by the commands and filled by whichever one is given.
    std::string field, picture;
    CLI::App flags("Helps with authoring Velkor's levels; see docs/levels.md.");
    flags.require_subcommand(1);
    AddImport(flags);

    const auto addCommand = [&](const char* name, const char* description) {
        CLI::App* command = flags.add_subcommand(name, description);
        command->add_option("field", field, "Its template, such as Levels/Fields/Field_1")->required();
        return command;
    };
    // The temporary Workbench lives until the whole print expression ends, so the field stays
    // valid while the operation runs. The operation is captured by value because it is a parameter
    // of this lambda.
    const auto printing = [&](std::string (*operation)(SceneObject&)) {
        return [&field, operation] { fmt::print("{}", operation(Workbench(field).Field())); };
    };
    addCommand("bake", "Prints a field's markers and walls as a template")->callback(printing(Authoring::Bake));
    addCommand("select-traps", "Prints the list of every trap in a field")->callback(printing(Authoring::SelectTraps));
    addCommand("pipe-points", "Prints a pipe point for every tube in a field")
        ->callback(printing(Authoring::MakePipePoints));

    CLI::App* gizmos =
        addCommand("gizmos", "Draws a field with its markers, walls, distances, anchor arcs and spark boxes");
    gizmos->add_option("picture", picture, "The PNG to write")->required();
    gizmos->callback([&] {
        Workbench workbench(field);
        Authoring::ShowGizmos(workbench.Field());
        workbench.Shoot(picture);
    });

    try {
        // The macro handles the parser's own errors, help included, and returns from main itself.
        // Other exceptions, such as a failed journey, reach the handler below.
        CLI11_PARSE(flags, argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
    return 0;
}
