/*
 * Serves each request from the calling thread's free list for its size, and turns to the global
 * allocator when that list is empty or full or the size exceeds kLargest.
 */
#include "shell/frame_pool.h"

#include <array>
#include <new>

namespace tolvarin {
namespace {

constexpr std::size_t kGrain = 64;
constexpr std::size_t kLargest = 4096;  // larger frames go straight to the allocator
constexpr int kKeptPerSize = 32;

// The link lives in the free block's own first bytes, so keeping a block costs no extra memory.
struct FreeBlock {
  FreeBlock* next;
};

class Pool {
 public:
  ~Pool() {
    for (Bucket& bucket : buckets_) {
      while (FreeBlock* block = bucket.first) {
        bucket.first = block->next;
        ::operator delete(block);
      }
    }
  }
  void* take(std::size_t size) {
    Bucket& bucket = buckets_[index(size)];
    if (FreeBlock* block = bucket.first) {
      bucket.first = block->next;
      --bucket.count;
      return block;
    }
    return ::operator new(rounded(size));
  }
  void give(void* memory, std::size_t size) noexcept {
    Bucket& bucket = buckets_[index(size)];
    if (bucket.count == kKeptPerSize) {
      ::operator delete(memory);
      return;
    }
    auto* block = static_cast<FreeBlock*>(memory);
    block->next = bucket.first;
    bucket.first = block;
    ++bucket.count;
  }

 private:
  struct Bucket {
    FreeBlock* first = nullptr;
    int count = 0;
  };
  // Rounds up: 65 bytes give index 2, a block of 128, so a bucket's blocks fit every size that
  // maps there; 4096 gives 64, the last bucket.
  static std::size_t index(std::size_t size) { return (size + kGrain - 1) / kGrain; }
  static std::size_t rounded(std::size_t size) { return index(size) * kGrain; }
  std::array<Bucket, kLargest / kGrain + 1> buckets_{};
};

Pool& ThreadPool() {
  thread_local Pool pool;
  return pool;
}

}  // namespace

void* TakeFrameMemory(std::size_t size) {
  if (size > kLargest) return ::operator new(size);
  return ThreadPool().take(size);
}

// The size must be the one passed to TakeFrameMemory, as it alone picks the bucket.
void GiveFrameMemory(void* block, std::size_t size) noexcept {
  if (size > kLargest) {
    ::operator delete(block);
    return;
  }
  ThreadPool().give(block, size);
}

}  // namespace tolvarin
