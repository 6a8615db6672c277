#pragma once
// What every fuzz harness shares: an invariant that fails loudly, so the
// fuzzer records the input, and the entry point libFuzzer calls.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#define TB_FUZZ_CHECK(cond, what)                                                   \
  do {                                                                              \
    if (!(cond)) {                                                                  \
      std::fprintf(stderr, "invariant broken at %s:%d: %s\n", __FILE__, __LINE__, what); \
      std::abort();                                                                 \
    }                                                                               \
  } while (0)

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
