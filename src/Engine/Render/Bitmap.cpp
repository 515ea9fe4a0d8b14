/*
 * Turns SVG text into tightly packed RGBA pixels through SDL, changes them in place or halves
 * them, and writes them out as PNG. `Premultiply` must run once only, since a second run darkens
 * the colours again. `SavePng` writes the pixels as they stand, so flipped rows or premultiplied
 * colours go into the file.
 */
#include "Engine/Render/Bitmap.h"

#include <SDL_image.h>

namespace Velkor {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Own(SDL_Surface* surface) {
    return {surface, SDL_FreeSurface};
}

} // namespace

Bitmap::Bitmap(glm::ivec2 size, Pixel fill) : _size(size), _pixels(static_cast<size_t>(size.x) * size.y, fill) {}

Bitmap Bitmap::FromSvg(std::string_view svg, glm::ivec2 size) {
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
        SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), SDL_RWclose);
    const Surface drawn = Own(source ? IMG_LoadSizedSVG_RW(source.get(), size.x, size.y) : nullptr);
    if (!drawn)
        throw std::runtime_error(fmt::format("The SVG cannot be drawn: {}", SDL_GetError()));

    // The drawing keeps its proportions, so its size may differ from the one asked for.
    Bitmap bitmap({drawn->w, drawn->h});
    SDL_ConvertPixels(drawn->w, drawn->h, drawn->format->format, drawn->pixels, drawn->pitch, SDL_PIXELFORMAT_RGBA32,
                      bitmap._pixels.data(), drawn->w * 4);
    return bitmap;
}

void Bitmap::Premultiply() {
    // Adding 127 rounds to the nearest: 100 at alpha 130 gives 13127 / 255 = 51, not 50.
    for (Pixel& pixel : _pixels)
        pixel = Pixel((glm::ivec3(pixel) * int{pixel.a} + 127) / 255, pixel.a);
}

void Bitmap::FlipRows() {
    for (int y = 0; y < _size.y / 2; ++y)
        std::swap_ranges(&At(0, y), &At(0, y) + _size.x, &At(0, _size.y - 1 - y));
}

Bitmap Bitmap::Halved() const {
    Bitmap half(glm::max(_size / 2, 1));
    // An odd side leaves its last row or column out, as halving it rounds down.
    for (int y = 0; y < half._size.y; ++y) {
        // On a side of 1 both indices meet at 0 and that row counts twice, so dividing by 4 still
        // holds.
        const int top = std::min(2 * y, _size.y - 1), bottom = std::min(2 * y + 1, _size.y - 1);
        for (int x = 0; x < half._size.x; ++x) {
            const int left = std::min(2 * x, _size.x - 1), right = std::min(2 * x + 1, _size.x - 1);
            const glm::ivec4 sum = glm::ivec4(At(left, top)) + glm::ivec4(At(right, top)) +
                                   glm::ivec4(At(left, bottom)) + glm::ivec4(At(right, bottom));
            half.At(x, y) = Pixel((sum + 2) / 4);
        }
    }
    return half;
}

void Bitmap::SavePng(const std::string& path) const {
    // The surface only borrows `_pixels`; freeing it leaves them alone.
    const Surface surface = Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(_pixels.data()), _size.x, _size.y,
                                                                   32, _size.x * 4, SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0)
        throw std::runtime_error(fmt::format("{} cannot be written: {}", path, SDL_GetError()));
}

} // namespace Velkor
