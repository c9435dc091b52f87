#pragma once

// Heap allocations made by the whole process so far; the bench binary's global operator new
// (CoreBench.cpp) counts them.
long long BenchAllocationCount();
