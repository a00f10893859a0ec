#pragma once
// Marks the simulator's control calls that tests call across the library's
// boundary: a Windows DLL exports only what is marked so.

#if defined(_WIN32)
#if defined(KZX_SIM_BUILDING)
#define KZX_SIM_API __declspec(dllexport)
#else
#define KZX_SIM_API __declspec(dllimport)
#endif
#else
#define KZX_SIM_API
#endif
