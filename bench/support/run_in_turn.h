#pragma once
// Side-by-side timings run in turn: each round runs every side once, and the side that goes
// first moves on by one each round, so that the drift of a busy machine and whatever one run
// leaves warm (caches, the registry's pages) fall on every side alike.
namespace vantrell::bench {

// Calls run(side) for each of `sides` sides in each of `rounds` rounds.
template <typename Run>
void RunInTurn(int rounds, int sides, Run&& run) {
  for (int round = 0; round < rounds; ++round) {
    for (int turn = 0; turn < sides; ++turn) run((round + turn) % sides);
  }
}

}  // namespace vantrell::bench
