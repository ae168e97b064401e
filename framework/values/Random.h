#pragma once
// Random: a pseudo-random generator (64-bit Mersenne Twister). Each instance is
// a generator of its own, seeded from the system's entropy source unless a
// seed is given; Shared() is the application-wide generator. Safe to use from
// several threads.
//
// Not for secrets (keys, passwords, recovery codes): those need the system's
// cryptographic source.

#include "framework/core/Ref.h"

#include <cstdint>
#include <memory>

namespace fw {

class Random : public Object {
 public:
  Random();
  explicit Random(uint64_t seed);
  ~Random() override;

  // Restarts the sequence: the same seed gives the same draws.
  void Seed(uint64_t seed);
  // Restarts the sequence from a fresh seed of the system's entropy source.
  void RandomizeSeed();

  // A whole number from low to high, both included. Raises
  // InvalidArgumentException when low > high.
  int64_t InRange(int64_t low, int64_t high);
  // A number in [0, 1).
  double Number();

  static Ref<Random> Shared();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace fw
