// SPDX-License-Identifier: GPL-3.0-or-later
// A target that fails on purpose, so that the fuzz run script can be shown to
// report each kind of finding: FUZZ_PLANTED (crash, rule, leak, timeout or
// oom) chooses the fault, which every input then sets off.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "fuzz_check.h"

namespace {

void* volatile g_kept;

void SetOff(std::string_view kind) {
  if (kind == "crash") {
    std::abort();
  } else if (kind == "rule") {
    FUZZ_REQUIRE(kind != "rule");
  } else if (kind == "leak") {
    g_kept = new char[64];
    g_kept = nullptr;
  } else if (kind == "timeout") {
    for (;;) g_kept = &kind;
  } else if (kind == "oom") {
    char* block = static_cast<char*>(std::malloc(std::size_t{4} << 30));
    if (block != nullptr) std::memset(block, 1, std::size_t{4} << 30);
    g_kept = block;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t*, std::size_t) {
  if (const char* kind = std::getenv("FUZZ_PLANTED")) SetOff(kind);
  return 0;
}
