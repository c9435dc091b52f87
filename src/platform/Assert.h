#pragma once

// PYLON_ASSERT(condition, message): a check of the program's own invariants, for programmer
// errors only (a dead handle dereferenced, a slot table out of step, the event bus unwound out
// of order). On failure it reports the condition, the message and the place, and aborts.
// Active in Debug and sanitizer builds; compiled out in Release (NDEBUG), where the condition
// is not evaluated.
//
// Bad data (a malformed table, a damaged save, a missing asset, a wrong command-line value) is
// never asserted: it is logged and replaced by a safe default.

namespace Platform {

// Reports a failed assertion and aborts.
[[noreturn]] void AssertFailed(const char* condition, const char* message, const char* file,
                               int line);

}  // namespace Platform

#ifdef NDEBUG
#define PYLON_ASSERT(condition, message) ((void)sizeof(!(condition)))
#else
#define PYLON_ASSERT(condition, message) \
    ((condition) ? (void)0 : ::Platform::AssertFailed(#condition, message, __FILE__, __LINE__))
#endif
