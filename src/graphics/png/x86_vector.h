#pragma once
// VANTRELL_X86_VECTOR is defined where the vector row code is built: 64-bit x86, where SSE2
// is always there and 64-bit moves to vector registers exist. Its SSSE3 and SSE4.1 forms
// carry target attributes and run only where the CPU has them.
#if defined(__SSE2__) && (defined(__x86_64__) || defined(_M_X64)) && (defined(__GNUC__) || defined(__clang__))
#define VANTRELL_X86_VECTOR 1
#include <immintrin.h>
#endif
