#pragma once
// Lets a test make the engine's nothrow array allocations (new (std::nothrow) T[n]) fail.
// Linking a test that uses the flag replaces the global array forms of new and delete with
// malloc/free versions that honour it; all other allocations behave as usual.
extern bool g_failNothrowArrays;
