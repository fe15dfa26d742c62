/*
 * Replaces the global operator new and delete with wrappers around malloc and free. The wrappers
 * keep a running total of the usable bytes held and of the highest total reached, both atomic, so
 * allocations from every thread count.
 */
#include "heap_meter.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> g_live{0};
std::atomic<std::size_t> g_peak{0};

void* Allocate(std::size_t size) {
  void* block = std::malloc(size == 0 ? 1 : size);
  if (block == nullptr) {
    throw std::bad_alloc();
  }
  // Counts malloc_usable_size rather than the size requested, so release subtracts the same
  // amount; the loop raises the peak only while no other thread has set a higher one.
  const std::size_t live = g_live += malloc_usable_size(block);
  std::size_t peak = g_peak.load(std::memory_order_relaxed);
  while (live > peak && !g_peak.compare_exchange_weak(peak, live)) {
  }
  return block;
}

void Release(void* block) {
  if (block == nullptr) {
    return;
  }
  g_live -= malloc_usable_size(block);
  std::free(block);
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* block) noexcept { Release(block); }
void operator delete[](void* block) noexcept { Release(block); }
void operator delete(void* block, std::size_t) noexcept { Release(block); }
void operator delete[](void* block, std::size_t) noexcept { Release(block); }

namespace heap_meter {

std::size_t LiveBytes() { return g_live; }
std::size_t PeakBytes() { return g_peak; }
void ResetPeak() { g_peak = g_live.load(); }

}  // namespace heap_meter
