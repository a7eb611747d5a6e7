#pragma once
// What every fuzz target shares: a broken property stops the run like a
// sanitizer finding, so libFuzzer keeps the input that broke it.
#include <cstdio>
#include <cstdlib>

inline void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "property broken: %s\n", what);
        std::abort();
    }
}
