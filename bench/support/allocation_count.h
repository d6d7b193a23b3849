#pragma once
// Linking allocation_count.cpp replaces the global operator new with one that counts calls,
// so a benchmark can show that a paint allocates nothing after the first.

namespace vantrell::bench {

long AllocationCount();

}  // namespace vantrell::bench
