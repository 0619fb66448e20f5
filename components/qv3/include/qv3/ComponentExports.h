#pragma once

#include "qv3/TokenComponent.h"

#include <cstddef>

// The plain-C entry points a component library exports, looked up by name when it is
// registered and when it is created.
#if defined(_WIN32)
#define QV3_EXPORT __declspec(dllexport)
#else
#define QV3_EXPORT __attribute__((visibility("default")))
#endif

extern "C" {
// The class identifier the library implements.
using Qv3ComponentClassFunction = const char *();
// Creates one component; 0 on success, else a classic error number with a description copied
// into errorText (at most errorSize bytes, NUL included).
using Qv3CreateInstanceFunction = int(qv3::TokenComponent **component, char *errorText,
                                      std::size_t errorSize);
}

namespace qv3 {
inline constexpr const char *ComponentClassSymbol = "qv3ComponentClass";
inline constexpr const char *CreateInstanceSymbol = "qv3CreateInstance";
} // namespace qv3
