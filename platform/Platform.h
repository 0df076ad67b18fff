#pragma once
// Every choice the Linux build makes where the Windows and macOS builds differ, in one place.
// Linux follows the Windows build except for the data folder and Windows-only steps.

namespace Platform {

// Program identity.
inline constexpr const char* kProgramName = "brelvio";
inline constexpr const char* kVersion = "5.52.2653";
inline constexpr int kVersionMajor = 5;
inline constexpr int kVersionMinor = 2;

// Per-user settings folder, below the home folder.
inline constexpr const char* kUserFolderName = "Brelvio 5";
// Product-family version folder, below the home folder.
inline constexpr const char* kFamilyFolderName = "Quillon Series";
// Read-only data (textures, templates, translations): relative to the executable's folder.
// Windows keeps it beside the executable, macOS in the folder above it; Linux uses the
// installed share folder above the executable.
inline constexpr const char* kDataFolderFromExecutable = "../share/brelvio";

// OpenCL: the library is loaded at run time, and GPU mode is enabled only when the checker
// program beside the main program exits with 0 and a usable GPU device is found.
inline constexpr bool kLoadOpenCLAtRunTime = true;
inline constexpr const char* kOpenCLLibrary = "libOpenCL.so.1";
inline constexpr const char* kOpenCLCheckProgram = "OpenCLCheck";
inline constexpr bool kEnableOpenCLGpu = true;

// Single instance through a local socket in a private per-user folder.
inline constexpr bool kSingleInstance = true;
// Ask to save the project when the main window closes.
inline constexpr bool kAskSaveOnClose = true;
// Window sizes and tool-tip forms of the Windows build.
inline constexpr bool kWindowsSizes = true;
inline constexpr bool kWindowsToolTips = true;
// The Lightroom add-on copy has no Linux meaning.
inline constexpr bool kCopyLightroomAddon = false;

// Job runner of the document model: the most jobs that run at once. The caller's wanted limit
// is taken and lowered to this (true), or this is used whatever the caller asks (false).
inline constexpr int kJobRunnerMaxRunning = 32;
inline constexpr bool kJobRunnerTakesCallerLimit = true;

}  // namespace Platform
