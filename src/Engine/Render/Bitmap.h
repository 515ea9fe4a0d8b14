#pragma once

#include "Engine/Core/Math.h"

namespace Velkor {

/// RGBA pixels in sRGB, top row first. Alpha is straight until `Premultiply`.
class Bitmap {
public:
    using Pixel = glm::u8vec4;

    Bitmap() = default;
    explicit Bitmap(glm::ivec2 size, Pixel fill = {});

    /// Fits the drawing into `size`, keeping its proportions; a side of 0 follows from the other, and both 0 give
    /// the drawing's own size. Throws when the text is no SVG.
    static Bitmap FromSvg(std::string_view svg, glm::ivec2 size = {});

    glm::ivec2 Size() const { return _size; }
    std::span<Pixel> Pixels() { return _pixels; }
    std::span<const Pixel> Pixels() const { return _pixels; }
    Pixel& At(int x, int y) { return _pixels[static_cast<size_t>(y) * _size.x + x]; }
    Pixel At(int x, int y) const { return _pixels[static_cast<size_t>(y) * _size.x + x]; }

    /// Textures are premultiplied, so that filtering leaves no dark fringe around what they show.
    void Premultiply();
    void FlipRows();
    /// The next smaller level of a texture: half as wide and high, rounded down but at least 1, each pixel the mean
    /// of the two by two that it covers.
    Bitmap Halved() const;
    /// Throws when the file cannot be written.
    void SavePng(const std::string& path) const;

private:
    glm::ivec2 _size;
    std::vector<Pixel> _pixels;
};

} // namespace Velkor
