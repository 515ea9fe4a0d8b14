// Loads every file of the content folder, and says where each mistake is.

#include "Engine/Engine.h"
#include "Engine/Render/Bitmap.h"
#include "Engine/Scene/TemplateText.h"

#include <CLI/CLI.hpp>

#include <set>

namespace Velkor {
namespace {

// Works in two passes: the first notes which files are templates of others, the second checks the
// files one by one according to their extension. A mistake reaches the count by way of the log: a
// file has failed when the log's error count grew while it was checked.
class ContentCheck {
public:
    /// The number of files with a mistake.
    int Run() {
        // Has to finish before the first check, because CheckXml skips what is in _included, and a
        // file may be checked before the one that includes it.
        for (const std::string& path : _resources.List("", ".xml"))
            Guarded([&] { NoteIncludes(XmlNode::Parse(_resources.ReadText(path, ".xml"), path + ".xml")); });

        int failures = 0;
        const std::vector<std::string> files = _resources.AllFiles();
        for (const std::string& file : files) {
            const int errorsBefore = Runtime::Current().log.ErrorCount();
            Guarded([&] { Check(file); });
            // Adds a bool, so a file that logs three errors still counts as one failure.
            failures += Runtime::Current().log.ErrorCount() > errorsBefore;
        }
        fmt::print("content: {} passed, {} failed\n", std::ssize(files) - failures, failures);
        return failures;
    }

private:
    void NoteIncludes(const XmlNode& node) {
        if (const std::string* path = node.Attribute("template"))
            _included.insert(*path);
        for (const XmlNode& child : node.children)
            NoteIncludes(child);
    }

    void Check(const std::string& file) {
        // Without a dot, rfind gives npos, which min turns into the size. The extension is then
        // empty, and the file ends at the DataError below instead of at a substr out of range.
        const size_t dot = std::min(file.rfind('.'), file.size());
        const std::string path = file.substr(0, dot);
        const std::string extension = file.substr(dot);
        if (extension == ".xml")
            CheckXml(path);
        else if (extension == ".svg")
            CheckSvg(path);
        else if (const AssetKind* kind = AssetKind::Of(path); kind && extension == ".json")
            kind->load(path);
        else
            throw DataError(fmt::format("{}: nothing says what this file is; see REGISTER_ASSET", file));
    }

    void CheckXml(const std::string& path) const {
        // A file that others include may need their parameters and objects; it is checked as a part of them.
        if (_included.contains(path))
            return;
        // The tag that decides is the one the root has after expansion.
        const XmlNode root = ExpandTemplate(path);
        if (root.tag == "Object" || ComponentTag::Find(root.tag))
            CheckTemplate(Template(path));
        else if (const AssetKind* kind = AssetKind::Of(path))
            kind->load(path);
    }

    void CheckSvg(const std::string& path) const {
        const Bitmap picture = Bitmap::FromSvg(_resources.ReadText(path, ".svg"), {64, 64});
        if (std::ranges::none_of(picture.Pixels(), [](Bitmap::Pixel pixel) { return pixel.a > 0; }))
            throw DataError(fmt::format("{}.svg: draws nothing", path));
    }

    Resources& _resources = Runtime::Get<Resources>();
    std::set<std::string> _included;
};

} // namespace
} // namespace Velkor

int main(int argc, char** argv) {
    Velkor::RuntimeOptions options;
    CLI::App flags("Checks Velkor's content");
    flags.add_option("folder", options.contentFolder, "The content folder")->check(CLI::ExistingDirectory);
    CLI11_PARSE(flags, argc, argv);

    const Velkor::Runtime runtime(options);
    // A POSIX exit status keeps just the low eight bits, so a count of 256 returned as it is would
    // read as 0.
    return Velkor::ContentCheck().Run() == 0 ? 0 : 1;
}
