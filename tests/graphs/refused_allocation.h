#pragma once
// Lets a test refuse one nothrow array allocation of a chosen size, to drive
// the toolkit's out-of-memory paths. It replaces the global nothrow
// operator new[], so include it in exactly one source file of a test program.
// Every other request goes on to the ordinary operator new[], so it is still
// freed by the ordinary operator delete[] (and watched by the sanitizers).

#include <cstddef>
#include <new>

namespace quorl::testing {

struct AllocationRefusal {
  std::size_t size = 0;  // 0: refuse nothing
  int skip = 0;          // requests of that size to grant before the refusal
  int refused = 0;
};

inline AllocationRefusal& CurrentRefusal() {
  static AllocationRefusal refusal;
  return refusal;
}

// Refuses the (skip + 1)-th nothrow new[] of exactly `size` bytes while alive.
class ScopedAllocationRefusal {
 public:
  explicit ScopedAllocationRefusal(std::size_t size, int skip = 0) { CurrentRefusal() = {size, skip, 0}; }
  ScopedAllocationRefusal(const ScopedAllocationRefusal&) = delete;
  ScopedAllocationRefusal& operator=(const ScopedAllocationRefusal&) = delete;
  ~ScopedAllocationRefusal() { CurrentRefusal() = {}; }
  int Refused() const { return CurrentRefusal().refused; }
};

}  // namespace quorl::testing

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  quorl::testing::AllocationRefusal& refusal = quorl::testing::CurrentRefusal();
  if (refusal.size != 0 && size == refusal.size) {
    if (refusal.skip == 0) {
      refusal.size = 0;
      ++refusal.refused;
      return nullptr;
    }
    --refusal.skip;
  }
  try {
    return ::operator new[](size);
  } catch (...) {
    return nullptr;
  }
}
