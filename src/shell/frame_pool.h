#pragma once
// Coroutine frames of a turn come and go several times a turn, always of the same
// few sizes: a small recycling cache per thread spares the allocator. It holds no
// game state, only free memory.
#include <cstddef>

namespace tolvarin {

void* TakeFrameMemory(std::size_t size);
void GiveFrameMemory(void* block, std::size_t size) noexcept;

}  // namespace tolvarin
