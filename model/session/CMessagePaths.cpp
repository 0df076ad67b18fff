#include "CMessagePaths.h"

const QStringList& CMessagePaths::KnownImageExtensions()
{
    static const QStringList kExtensions = {".ppm", ".pfm", ".jpg", ".jpe", ".jpeg", ".jif", ".tiff", ".tif", ".tif32",
                                            ".bmp", ".png", ".psd", ".pcx", ".tga",  ".exr", ".hdr",  ".cr2", ".crw",
                                            ".raf", ".fff", ".3fr", ".dng", ".kdc",  ".dcr", ".mrw",  ".nef", ".nrw",
                                            ".nrf", ".orf", ".rw2", ".raw", ".rwl",  ".pef", ".srw",  ".sr2", ".srf",
                                            ".pcd", ".koa", ".iff", ".lbm", ".pict", ".pct", ".pic",  ".sgi"};
    return kExtensions;
}

namespace {

// The known extension that ends the lower-case text at end (exclusive), or an empty string.
QString extensionEndingAt(const QString& lower, qsizetype end)
{
    for (const QString& e : CMessagePaths::KnownImageExtensions())
        if (end >= e.size() && QStringView(lower).mid(end - e.size(), e.size()) == e) return e;
    return {};
}

}  // namespace

QStringList CMessagePaths::Split(const QString& message, QStringList* extensions)
{
    const QString lower = message.toLower();
    QStringList paths;
    QStringList found;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= lower.size(); ++i) {
        if (i < lower.size() && lower[i] != QLatin1Char(' ')) continue;
        const QString e = extensionEndingAt(lower, i);
        if (e.isEmpty() || i - start <= e.size()) continue;  // no extension here, or nothing before it
        paths << QString(message.mid(start, i - start)).replace(QLatin1Char('\\'), QLatin1Char('/'));
        found << e;
        start = i + 1;
        while (start < lower.size() && lower[start] == QLatin1Char(' ')) ++start;
        i = start - 1;
    }
    // Text after the last image path names no image: the message is not an image message.
    if (start < lower.size() || paths.isEmpty()) return {};
    if (extensions) *extensions = found;
    return paths;
}
