#include "state/random.h"

#include <gtest/gtest.h>

#include <random>

namespace tolvarin {
namespace {

// Saves, dumps and every scripted run depend on the exact sequence: ours must be
// the standard engine's, draw for draw, across many refills and for any seed.
TEST(Mt19937_64, DrawsTheStandardEnginesSequence) {
  for (const uint64_t seed : {uint64_t{0}, uint64_t{1}, uint64_t{5489}, uint64_t{0xFFFFFFFFFFFFFFFF},
                              uint64_t{0x123456789ABCDEF0}}) {
    Mt19937_64 ours(seed);
    std::mt19937_64 standard(seed);
    for (int i = 0; i < 10 * Mt19937_64::kStateSize + 7; ++i)
      ASSERT_EQ(ours(), standard()) << seed << " " << i;
  }
}

TEST(Mt19937_64, ReseedingAndCopyingGoOnLikeTheStandardEngine) {
  Mt19937_64 ours(3);
  std::mt19937_64 standard(3);
  for (int i = 0; i < 500; ++i) ours(), standard();
  Mt19937_64 copy = ours;
  std::mt19937_64 standardCopy = standard;
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(copy(), standardCopy());
  ours.seed(77);
  standard.seed(77);
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(ours(), standard());
}

}  // namespace
}  // namespace tolvarin
