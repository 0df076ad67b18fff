/*
 * Copies the titles and HTML tables of a metadata record into fixed slots, counts the table rows
 * of each copied slot, and builds the map address of a position.
 */
#include "CExifCategories.h"

namespace {
const char* const kMapHost = "www.openstreetmap.org";
}

void CExifCategories::Take(const CExposure::SExif* exif)
{
    m_bTaken = true;
    for (int k = 1; k <= kCount; ++k) {
        SCategory& c = m_categories[k - 1];
        // Emptied before the skip below, so a category the new record lacks keeps nothing from an
        // earlier one.
        c = SCategory();
        if (!exif || k == kXmpModel || !exif->m_mapExifTitle.contains(unsigned(k))) continue;
        c.shown = true;
        c.header = exif->m_mapExifTitle.value(unsigned(k));
        c.html = exif->m_mapExifTable.value(unsigned(k));
        c.rows = RowCount(c.html);
    }
}

int CExifCategories::RowCount(const QString& html) { return html.count(QLatin1String("<tr>"), Qt::CaseInsensitive); }

QUrl CExifCategories::MapUrl(const QString& latitude, const QString& longitude)
{
    bool latOk = false, lonOk = false;
    latitude.toDouble(&latOk);
    longitude.toDouble(&lonOk);
    if (!latOk || !lonOk) return QUrl();
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(QString::fromLatin1(kMapHost));
    url.setPath(QStringLiteral("/"));
    // The texts go in as given, not as the parsed numbers: "52.5" and "13.4" give
    // map=17/52.5/13.4.
    url.setFragment(QStringLiteral("map=17/") + latitude + QLatin1Char('/') + longitude);
    return url;
}
