/*
 * Packs a 16-bit RGB buffer into an 8-bit image, writes that as JPEG and returns whether it
 * worked. Unusable input and a failed write end in the same warning.
 */
#include "CJpegImageWriter.h"

#include <QCoreApplication>
#include <QImage>
#include <QImageWriter>

#include "COptionsStore.h"
#include "IPrompt.h"

bool CJpegImageWriter::SaveImageFile(const QString& path, const unsigned short* buffer, int quality, int width,
                                     int height)
{
    bool written = false;
    if (buffer && width > 0 && height > 0) {
        QImage image(width, height, QImage::Format_RGB888);
        for (int y = 0; y < height; ++y) {
            uchar* row = image.scanLine(y);
            // Source rows follow each other without padding, while QImage pads its lines to 4
            // bytes (width 5: 15 bytes used of 16), hence a fresh pointer per row. size_t keeps
            // large offsets from overflowing int.
            const unsigned short* src = buffer + std::size_t(y) * width * 3;
            for (int i = 0; i < width * 3; ++i) row[i] = uchar(src[i] >> 8);
        }
        QImageWriter writer(path, "jpeg");
        // Only 1 to 99 counts as a choice; 0 or 100, say, takes the stored option.
        writer.setQuality(quality >= 1 && quality <= 99 ? quality : m_options.m_iJpgQuality);
        written = writer.write(image);
    }
    if (!written) {
        IPrompt::SQuestion q;
        q.icon = IPrompt::EIcon::eWarning;
        q.title = QCoreApplication::translate("CJpegImageWriter", "Bild speichern");
        q.text = QCoreApplication::translate("CJpegImageWriter", "Die Datei \"%1\" konnte nicht geschrieben werden.")
                     .arg(path.toHtmlEscaped());
        q.buttons = {QCoreApplication::translate("CJpegImageWriter", "OK")};
        q.styleSheet = QStringLiteral("QPushButton{min-width:50px; min-height: 20px}");
        m_prompt.Ask(q);
    }
    return written;
}
