/*
 * Passes a picture load on to the shared scaling loader, marks progress once it succeeds, and
 * turns status codes into names for the log.
 */
#include "CRGB48ImageFile.h"

#include "CProgress.h"
#include "CSideImageFile.h"
#include "MP_Status.h"

namespace {

constexpr int kReadCategory = 1;

}  // namespace

int CRGB48ImageFile::Load(const QString& path, int width, int height, unsigned short* buffer, int* fileWidth,
                          int* fileHeight)
{
    const int status = CSideImageFile::LoadScaled(path, width, height, buffer, fileWidth, fileHeight);
    // Progress moves to 0.99 only after a successful load; a failed one returns its status without
    // adding a message.
    if (status == MP_SUCCESS) CProgress::AddMessage(kReadCategory, 0.99f);
    return status;
}

const char* CRGB48ImageFile::FailureName(int status)
{
    switch (status) {
    case MP_SUCCESS: return nullptr;
    case MP_NOPATH: return "MP_NOPATH";
    case MP_NORESOLUTION: return "MP_NORESOLUTION";
    case MP_ZEROPOINTER: return "MP_ZEROPOINTER";
    case MP_OUTOFMEMORY: return "MP_OUTOFMEMORY";
    default: return "___UNKNOWN___";
    }
}
