#pragma once
// Every choice the Linux build makes where the Windows and macOS builds differ, in one place.
// Linux follows the Windows build except for the data folder and Windows-only steps.

namespace Platform {

// Program identity.
inline constexpr const char* kProgramName = "brelvio";
inline constexpr const char* kVersion = "5.52.2653";
inline constexpr int kVersionMajor = 5;
inline constexpr int kVersionMinor = 2;
// The project file type the program registers with the user's desktop at every start.
inline constexpr const char* kProjectMimeType = "application/x-brelvio-project";
inline constexpr const char* kProjectExtension = ".brelvio";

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

// The decoding program beside the main program: the image loader decodes camera files, and the
// formats whose readers a damaged file can crash or hang, in a run of it. A run that has not ended
// after this many milliseconds is stopped and its file refused (a 100-megapixel camera file decodes
// in about ten seconds on one core).
// An installation may give another limit in the environment variable below (tests give a short one).
inline constexpr const char* kImageDecodeProgram = "ImageDecode";
inline constexpr int kImageDecodeTimeoutMs = 60000;
inline constexpr const char* kImageDecodeTimeoutVariable = "BRELVIO_DECODE_TIMEOUT_MS";

// Single instance through a local socket in a private per-user folder.
inline constexpr bool kSingleInstance = true;
// The folder (mode 0700) that holds the instance socket and its lock, below the per-user folder.
// A per-user folder whose path would make the socket address longer than a local socket allows
// uses a private folder below the system's temporary folder instead.
inline constexpr const char* kInstanceFolderName = ".instance";
// Milliseconds a second start tries to reach the running instance before it gives up, and within
// which (counted from the same start) the running instance must confirm that it took the message.
inline constexpr int kInstanceConnectTimeoutMs = 3000;
inline constexpr int kInstanceAnswerTimeoutMs = 4000;

// Identity texts of this build: the operating-system description handed to the main window, the
// bitness word of the window title and crash text, the version as the title writes it.
inline constexpr const char* kOperatingSystemDescription = "Linux (x64 Client)";
inline constexpr const char* kBitnessWord = "64-Bit";
inline constexpr const char* kVersionText = "V5.52.02653";
inline constexpr int kVersionBuild = 2653;
inline constexpr int kVersionMinorNumber = 52;
// The identification value ("hash") that add-on packages made for this product carry; the import refuses
// any other.
inline constexpr int kAddonIdentification = 1817340213;
// Application identifier and single-instance key.
inline constexpr const char* kApplicationIdPattern = "BRELVIO_%1_%2_3BF7CE82";
// Exit code of a run that ended through the crash guard (a normal end is 0).
inline constexpr int kCrashExitCode = 3;

// The maker's update server (start page, version file, status text). An installation may name
// another one in the environment variable below; tests point it at a loopback server.
inline constexpr const char* kUpdateServer = "http://update.brelvio.example";
inline constexpr const char* kUpdateServerVariable = "BRELVIO_UPDATE_SERVER";
// The maker's web site, opened by the logo button while there are no news.
inline constexpr const char* kMakerWebSite = "https://www.brelvio.example";
// Replies to the start-up requests later than this many milliseconds after the main window was
// built are not used.
inline constexpr double kDownloadBudgetMs = 2000.0;
// Milliseconds start-up waits for the OpenCL checker before it counts as failed.
inline constexpr int kOpenCLCheckTimeoutMs = 20000;
// Ask to save the project when the main window closes.
inline constexpr bool kAskSaveOnClose = true;
// The desktop's opener of a file in its default application (the 3D scene export hands it the scene).
inline constexpr const char* kDesktopOpener = "xdg-open";
// Window sizes and tool-tip forms of the Windows build.
inline constexpr bool kWindowsSizes = true;
inline constexpr bool kWindowsToolTips = true;
// The Lightroom add-on copy has no Linux meaning.
inline constexpr bool kCopyLightroomAddon = false;

// Constants that differ between the two desktop builds. kBuild is the set this build uses (mostly
// the Windows values, see below); tests may run either set through the same code.
struct SBuildConstants {
    // Memory reserve a series takes before it loads or synthesises exposures (bytes).
    long long memoryReserveBytes;
    // Largest picture a series loads, in megapixels; larger ones are scaled down on loading.
    double rescaleMaxMegapixels;
    // Files the image loader decodes at the same time; 0 = the ideal thread count.
    int loaderThreads;
    // Jobs the job runner runs at once: the caller's number capped at this, or always this when
    // the caller's number is ignored.
    int schedulerLimit;
    bool schedulerIgnoresCaller;
    // Translations below the current working folder (true) or below the data folder (false).
    bool translationsInWorkingFolder;
};
inline constexpr SBuildConstants kWindowsBuild{120000000LL, 12.0, 2, 32, false, true};
inline constexpr SBuildConstants kMacBuild{168000000LL, 715.827882, 0, 32, true, false};
// Linux takes the Windows values, except that translations live in the data folder like all
// other read-only data, and that the load limit and the decoding threads are the other build's:
// the Windows values come from a 32-bit address space (12 megapixels, two files at once), while a
// 64-bit Linux desktop has the memory to load a camera's full resolution and decode every file at once.
inline constexpr SBuildConstants kBuild{kWindowsBuild.memoryReserveBytes,     kMacBuild.rescaleMaxMegapixels,
                                        kMacBuild.loaderThreads,              kWindowsBuild.schedulerLimit,
                                        kWindowsBuild.schedulerIgnoresCaller, false};
// Folder of the translation files, below the data folder or the working folder.
inline constexpr const char* kTranslationsFolder = "/translations/";
// The program that opens a file in the desktop's default application for its type (a page in the browser,
// a movie in the player), found on the search path; the file is its one argument.
inline constexpr const char* kOpenWithDesktopProgram = "xdg-open";

}  // namespace Platform
