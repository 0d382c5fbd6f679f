#pragma once

#include <cstdint>
#include <string>

// Each gives a line on what it did, and throws Failure, or whatever escaped the game, when something broke. The seed
// and the amount decide all that happens, but for the very moment of a kill.
namespace frelm::soak {

// Matches against the bots, for so many minutes of game time.
std::string PlayMatches(std::uint64_t seed, int minutes);
// Random input under random switches, over several runs on one data folder.
std::string PlayAtRandom(std::uint64_t seed, int inputs);
// The same, with absurd values put into the stored preferences between the runs.
std::string PlayOnOddValues(std::uint64_t seed, int inputs);
// Plays the same thing twice, and compares.
std::string PlayTwice(std::uint64_t seed, int inputs);

// Each round ends a run that way at a moment when it has something to store, and looks at what the next run finds.
std::string KillWhileSaving(std::uint64_t seed, int rounds);
// Every other round, the disk is full only as the match is won, and has room again before the game quits.
std::string FillTheDisk(std::uint64_t seed, int rounds);

}  // namespace frelm::soak
