/*
 * Feeds arbitrary text to the curve importer and walks whatever path comes out. The importer must
 * either return a curve or log an error, never both or neither, and an accepted curve must yield
 * finite places.
 */
#include "Engine/Path/VertexPath.h"
#include "Fuzz/Fuzzer.h"
#include "Game/Gameplay/LevelSystem/PathTools/CurvePathImporter.h"

// An input is a curve file, whose length also picks the options.
namespace Velkor {

// One seed for each accepted layout, with handles left out and anchors listed out of order.
std::vector<std::string> Seeds() {
    return {R"({"curves": [[{"cyclic_u": true, "points": [
                {"position": [1, 2, 3], "left_handle": [7, 0, 0], "right_handle": null},
                {"position": [5, 0, 0], "right_handle": [8, 0, 0]}, {"position": [5, 0, 4]}]}]]})",
            R"({"anchors": [
                {"anchor_id": 2, "position": {"x": 3, "y": 5, "z": 0}, "left_handle": {"x": 9, "y": 9, "z": 9}},
                {"anchor_id": 1, "position": {"x": 1, "y": 5, "z": 0}, "right_handle": {"x": 1, "y": 5, "z": 4}}]})"};
}

void Fuzz(std::string_view input) {
    // The remainders by 3 and 2 vary independently: a length of 10 gives space 1 and a forced open
    // path.
    const std::optional<BezierPath> curve = CurvePathImporter::Import(input, static_cast<PathSpace>(input.size() % 3),
                                                                      {.forceOpenPath = input.size() % 2 == 0});
    Require(curve.has_value() == TakeErrors().empty(), "A refusal, and only a refusal, is logged");
    if (!curve)
        return;

    const VertexPath path(*curve);
    for (const float time : {0.0f, 0.3f, 1.0f, 1.7f}) {
        const VertexPath::Vertex vertex = path.At(time * path.Length(), EndOfPath::Loop);
        // One sum is enough, since a NaN or an infinity in any term leaves the total not finite.
        const float sum = glm::length(vertex.point + vertex.direction + vertex.normal) +
                          glm::length(path.RotationAt(vertex.distance)) + path.ClosestDistanceAlong(vertex.point);
        Require(std::isfinite(sum), "The path has a place that is not a number");
    }
}

} // namespace Velkor
