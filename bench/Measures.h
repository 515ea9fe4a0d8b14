#pragma once

#include "Engine/Engine.h"

#include <chrono>

// Each measure prints its rows of the table, and expects a process of its own.
namespace Velkor::Bench {

/// The stage whose level the measures of a single level use.
constexpr int SampleStage = 12;
constexpr size_t UsualCrowd = 150;

/// With `holdsDensity`, the field is spread as the crowd grows, so that each stands as thick as the first. Each crowd
/// is measured `runs` times, the crowds in turn, and the last row lists the middle of each crowd's runs.
void MeasureStep(std::span<const size_t> crowds, bool holdsDensity, int runs);
/// By default a level of each of the three themes.
void MeasureAllocations(std::span<const int> stages);
void MeasurePicture();
/// The rows of `MeasurePicture` for the stronghold and the zombie level alone.
void MeasureOtherPictures();
void MeasureLaunch();
void MeasureSwitches();
enum class Place { Level, Stronghold, Zombie };
void MeasureMemory(bool draws, Place place);

/// What `MeasureLaunch` starts: the game in its window, up to the first drawn frame with a control within reach.
/// Prints `Milliseconds` as they are then.
void LaunchOnce(const std::string& dataFolder);

/// The saves of a player at the sample stage who needs no tutorial, and a zombie outbreak that is on, joined at its
/// last stage.
std::string ZombieEventScript();

/// The same clock in every process.
inline double Milliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

inline void PrintRow(std::string_view what, std::string_view target, std::string_view measured, bool isMet) {
    fmt::print("| {} | {} | {} | {} |\n", what, target, measured, target.empty() ? "" : isMet ? "met" : "**missed**");
    std::fflush(stdout);
}

} // namespace Velkor::Bench
