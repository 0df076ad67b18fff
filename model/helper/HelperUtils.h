#pragma once
// File, system and text helpers: recursive copy, the per-user application-data folder, a thread
// sleep callable from anywhere, bounded printf-style formatting and memory sizes as text.
#include <cstdarg>
#include <cstddef>

#include <QString>
#include <QThread>

namespace Helper {

// Copies a file, or a folder with everything below it, to destination. An existing destination
// file is kept (result true) unless overwrite is set; then it is replaced. The first failure stops
// the walk and returns false, leaving what was copied before it.
bool CopyPath(const QString& source, const QString& destination, bool overwrite);

// The per-user application-data folder (not created when missing); empty when it is unknown.
QString GetAppDataPath();

class CSleep : public QThread {
public:
    static void msleep(unsigned long milliseconds) { QThread::msleep(milliseconds); }
};

// printf into buffer: at most capacity - 1 characters and a terminating zero (nothing when capacity
// is 0); returns the printf result (the length the whole text would have).
int StrPrintF(char* buffer, std::size_t capacity, const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 3, 4)))
#endif
    ;
int StrPrintFV(char* buffer, std::size_t capacity, const char* format, va_list args);

// "1.5 GB", "999.9 MB": megabytes below 1000, else gigabytes, one decimal.
QString CreateMemorySizeString(unsigned long bytes);

}  // namespace Helper
