#pragma once

#include "Driver/Driver.h"

namespace Velkor::Bench {

/// The driven game with a player's devices: it makes its sounds, and draws every frame to the last pixel.
class BenchGame {
public:
    enum class Drawing { None, EveryFrame };

    explicit BenchGame(Drawing drawing);

    /// Lines of the driver's language. Throws at the first that fails.
    void Drive(std::string_view script);
    void Step() { _driver.Game().Step(); }

    /// Frames that only lead up to what is measured need not be drawn.
    bool isDrawing;
    /// After each frame, with the milliseconds that it took, drawing included.
    Event<double> OnFrame;

private:
    void BeginFrame();
    void EndFrame();

    // In this order: the game's GL objects go before their context.
    std::optional<GlContext> _gl;
    Driver _driver{{}};
    Owner _owner;
    double _frameStart = 0;
};

} // namespace Velkor::Bench
