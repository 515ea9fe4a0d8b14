#pragma once

#include "Engine/Physics/TriangleMesh.h"

namespace Velkor {

/// Coloured lines in world space that show an author what the path tools have built.
class PathGizmos {
public:
    struct Line {
        Vec3 from, to;
        Color color;
    };

    static constexpr Color Green{0, 1, 0}, Magenta{1, 0, 1}, Yellow{1, 0.92156863f, 0.015686275f};
    static constexpr float SphereRadius = 0.3f, ArrowLength = 2;

    const std::vector<Line>& Lines() const { return _lines; }

    void AddLine(Vec3 from, Vec3 to, Color color) { _lines.push_back({from, to, color}); }
    void AddWireSphere(Vec3 center, float radius, Color color);
    void AddWireMesh(const TriangleMesh& mesh, const Mat4& transform, Color color);

private:
    std::vector<Line> _lines;
};

} // namespace Velkor
