// The filter interface between a raster editor (the host) and the filter library: the entry point, its
// selectors and result codes, the host's filter record with the callbacks the filter uses, and the property
// table by which a host lists the filter. Plain C layout, shared by the filter library and the test host.
#pragma once

#include <cstdint>

extern "C" {

// Selectors of the entry point. Any other value only allocates or locks the filter's globals.
enum : std::int16_t {
    filterSelectorAbout = 0,
    filterSelectorParameters = 1,
    filterSelectorPrepare = 2,
    filterSelectorStart = 3,
    filterSelectorContinue = 4,
    filterSelectorFinish = 5,
};

// Result codes of the host's result word (0 success).
enum : std::int16_t {
    filterNoErr = 0,
    filterReadErr = -19,           // a result image header differs or a row is short
    filterWritErr = -20,           // a write to the export image is short
    filterOpenErr = -23,           // an image file cannot be opened
    filterParamErr = -50,          // invalid state or parameter
    filterMemFullErr = -108,       // the globals cannot be had
    filterUserCanceledErr = -128,  // the host's abortProc reported a cancel
    filterBadParameterErr = -1715,
    filterBadModeErr = -30201,    // the image's mode or depth is not supported
    filterCannotRunErr = -30901,  // the main program cannot be started
};

// The host's image modes (imageMode).
enum : std::int16_t {
    hostModeBitmap = 0,
    hostModeGrayScale = 1,
    hostModeIndexedColor = 2,
    hostModeRGBColor = 3,
    hostModeCMYKColor = 4,
    hostModeHSLColor = 5,
    hostModeHSBColor = 6,
    hostModeMultichannel = 7,
    hostModeDuotone = 8,
    hostModeLabColor = 9,
    hostModeGray16 = 10,
    hostModeRGB48 = 11,
    hostModeLab48 = 12,
    hostModeCMYK64 = 13,
    hostModeDeepMultichannel = 14,
    hostModeDuotone16 = 15,
    hostModeRGB96 = 16,
    hostModeGray32 = 17,
};

// The filter's own image modes (EImageMode) and sample sizes (EImageDepth).
enum : std::int32_t {
    filterImageModeNone = 0,
    filterImageModeRGB8 = 1,
    filterImageModeRGB16 = 2,
    filterImageModeRGB32 = 3,
    filterImageModeGray8 = 4,
    filterImageModeGray16 = 5,
    filterImageModeGray32 = 6,
};
enum : std::int32_t {
    filterImageDepthNone = 0,
    filterImageDepth8 = 1,
    filterImageDepth16 = 2,
    filterImageDepth32 = 3,
};

// 16-bit point and rectangle (bottom and right exclusive) and their 32-bit forms.
struct FilterPoint16 {
    std::int16_t v;
    std::int16_t h;
};
struct FilterRect16 {
    std::int16_t top;
    std::int16_t left;
    std::int16_t bottom;
    std::int16_t right;
};
struct FilterPoint32 {
    std::int32_t v;
    std::int32_t h;
};
struct FilterRect32 {
    std::int32_t top;
    std::int32_t left;
    std::int32_t bottom;
    std::int32_t right;
};

// A block of memory owned by the host, reached through the handle procedures.
typedef struct FilterHandleBlock* FilterHandle;

struct FilterHandleProcs {
    FilterHandle (*newProc)(std::int32_t size);  // null when no memory can be had
    void (*disposeProc)(FilterHandle handle);
    std::int32_t (*getSizeProc)(FilterHandle handle);
    void* (*lockProc)(FilterHandle handle, std::uint8_t moveHigh);  // null on failure
    void (*unlockProc)(FilterHandle handle);
};

// The host's record for hosts with documents above 30,000 pixels: 32-bit sizes and rectangles, used by host and
// filter once the filter sets PluginUsing32BitCoordinates.
struct FilterBigDocument {
    std::int32_t PluginUsing32BitCoordinates;
    FilterPoint32 imageSize32;
    FilterRect32 filterRect32;
    FilterRect32 inRect32;
    FilterRect32 outRect32;
    FilterRect32 maskRect32;
};

// 16.16 fixed point.
typedef std::int32_t FilterFixed;

// The record the host hands to every call but the about call. Only the fields the filter reads or writes.
struct FilterRecord {
    std::uint8_t (*abortProc)();     // true when the user cancelled
    std::int16_t (*advanceState)();  // hands the requested rectangles' buffers over; 0 or a result code
    FilterHandleProcs* handleProcs;
    void* sSPBasic;      // the host's basic suite (unused by this filter's own code)
    void* platformData;  // the host's platform record

    FilterPoint16 imageSize;
    std::int16_t planes;
    std::int16_t imageMode;
    std::int16_t depth;  // bits per sample: 1, 8, 16 or 32

    FilterRect16 inRect;
    std::int16_t inLoPlane;
    std::int16_t inHiPlane;
    FilterRect16 outRect;
    std::int16_t outLoPlane;
    std::int16_t outHiPlane;
    FilterRect16 maskRect;

    FilterFixed inputRate;
    FilterFixed maskRate;
    std::int32_t bufferSpace;
    FilterHandle parameters;

    const void* inData;  // the input rectangle's samples, planes interleaved
    std::int32_t inRowBytes;
    void* outData;  // the output rectangle's samples, taken back at the next advanceState
    std::int32_t outRowBytes;

    std::int16_t inLayerPlanes;
    std::int16_t inTransparencyMask;
    std::int16_t outLayerPlanes;
    std::int16_t outTransparencyMask;

    FilterBigDocument* bigDocumentData;  // null for hosts without it
};

// The record of the about call. A shared library has no dialog of its own: the filter hands its about text (UTF-8,
// lines ended by line feeds) to the host's showAboutText, which shows it and returns when the user has read it;
// a host without it (null) shows nothing.
struct FilterAboutRecord {
    void* platformData;
    void* sSPBasic;
    void (*showAboutText)(const char* text);
};

// The entry point: selector, record (a FilterAboutRecord for the about call), the host's data slot that keeps
// the filter's globals between calls, and the host's result word.
typedef void (*FilterEntryPoint)(std::int16_t selector, void* record, std::intptr_t* data, std::int16_t* result);
void PluginMain(std::int16_t selector, void* record, std::intptr_t* data, std::int16_t* result);

// Filter case information: how the host prepares input and output for one kind of layer and selection.
struct FilterCaseInfo {
    std::uint8_t inputHandling;  // 4: white matte
    std::uint8_t outputHandling;
    std::uint8_t flags;  // 0x02 works with blank data, 0x04 filters layer masks / copies source, 0x08
                         // writes outside the selection
    std::uint8_t reserved;
};

// The property table a host reads to list and enable the filter (exported as BrelvioFilterProperties).
struct FilterProperties {
    char kind[5];                // "8BFM": a filter
    char name[32];               // the menu entry
    char category[32];           // the filter sub-menu
    std::uint16_t versionMajor;  // interface version
    std::uint16_t versionMinor;
    char entryPoint[16];           // the exported entry point's name
    std::uint8_t supportedModes;   // first byte of the mode flags: 0x50 grey scale and RGB colour
    std::int16_t enabledModes[8];  // host imageMode values the filter is enabled for, ended by -1
    std::int32_t maxRows;
    std::int32_t maxColumns;
    std::uint8_t filterLayers;  // 0x80: supports filter layers
    FilterCaseInfo cases[7];    // flat, flat with selection, floating selection, editable transparency without
                                // and with selection, protected transparency without and with selection
};

}  // extern "C"
