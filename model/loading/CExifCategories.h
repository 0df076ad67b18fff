#pragma once
// CExifCategories: the metadata of one exposure as the EXIF dock shows it: eight categories, category k
// showing the metadata model k of the image library (1 EXIF main, 2 EXIF advanced, 3 GPS, 4 maker
// note, 5 interoperability, 6 IPTC, 7 XMP, 8 GeoTIFF), each with its header and HTML table. The
// texts are copies, so the categories stay valid after their exposure is gone. Also the sizes the dock
// gives its categories and the address of the web map of a GPS position.
#include <QString>
#include <QUrl>
#include <array>

#include "CExposure.h"

class CExifCategories {
public:
    static constexpr int kCount = 8;
    static constexpr int kXmpModel = 7;  // read, but never shown
    static constexpr int kCategoryWidth = 580;
    static constexpr int kCollapsedHeight = 50;

    struct SCategory {
        bool shown = false;
        QString header;
        QString html;
        int rows = 0;  // table rows: occurrences of "<tr>" in any case
    };

    // Takes the categories of a metadata record (null: every category hidden).
    void Take(const CExposure::SExif* exif);
    // Category k = 1..8.
    const SCategory& Category(int k) const { return m_categories[k - 1]; }
    bool Taken() const { return m_bTaken; }
    void Clear() { *this = CExifCategories(); }

    static int RowCount(const QString& html);
    // Height of a shown category: 17 per table row + 67 while open, 50 collapsed.
    static int Height(int rows, bool open) { return open ? 17 * rows + 67 : kCollapsedHeight; }

    // The web map page of a position in decimal degrees ("%.8f" texts, negative south and west) at zoom
    // 17, over https; an invalid address when either text is not a number.
    static QUrl MapUrl(const QString& latitude, const QString& longitude);

private:
    std::array<SCategory, kCount> m_categories{};
    bool m_bTaken = false;
};
