#include "framework/values/Random.h"

#include "framework/core/Exceptions.h"

#include <cmath>
#include <mutex>
#include <random>

namespace fw {

struct Random::State {
  std::mutex lock;
  std::mt19937_64 engine;
};

namespace {

// The full 19937-bit state from the entropy source, not one 32-bit word, so
// two generators made at the same moment share nothing.
void seedFromEntropy(std::mt19937_64& engine) {
  std::random_device device;
  std::seed_seq seq{device(), device(), device(), device(), device(), device(), device(), device()};
  engine.seed(seq);
}

}  // namespace

Random::Random() : state_(std::make_unique<State>()) { seedFromEntropy(state_->engine); }

Random::Random(uint64_t seed) : state_(std::make_unique<State>()) { state_->engine.seed(seed); }

Random::~Random() = default;

void Random::Seed(uint64_t seed) {
  std::lock_guard guard(state_->lock);
  state_->engine.seed(seed);
}

void Random::RandomizeSeed() {
  std::lock_guard guard(state_->lock);
  seedFromEntropy(state_->engine);
}

int64_t Random::InRange(int64_t low, int64_t high) {
  if (low > high)
    throw InvalidArgumentException(QStringLiteral("InRange: the low bound %1 is above the high bound %2").arg(low).arg(high));
  std::uniform_int_distribution<int64_t> dist(low, high);
  std::lock_guard guard(state_->lock);
  return dist(state_->engine);
}

double Random::Number() {
  std::uniform_real_distribution<double> dist(0.0, 1.0);
  std::lock_guard guard(state_->lock);
  double v = dist(state_->engine);
  // Some standard libraries can round up to exactly 1.
  return v < 1.0 ? v : std::nextafter(1.0, 0.0);
}

Ref<Random> Random::Shared() {
  static const Ref<Random> shared = New<Random>();
  return shared;
}

}  // namespace fw
