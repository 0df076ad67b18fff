/*
 * Keeps a place in two filtered lists, images and projects, and moves it smoothly. SetEntries
 * stores the full lists; Filter derives the visible ones and their last indices, which give the
 * moves their range, so it has to run after SetEntries. Key and pointer moves change only the
 * target of the shown kind, and Step, meant to run once a frame, lets the position follow. Filter
 * and EntryTitle read the entry files through CHistoryStore.
 */
#include "CHistoryBrowser.h"

#include <cmath>

#include "CHistoryStore.h"
#include "MP_Maths.h"
#include "MP_Task.h"

namespace {

constexpr std::uint32_t kTopGrey = 0xFF171717u;

float truncated(float v) { return std::trunc(v); }

}  // namespace

unsigned CHistoryBrowser::DayLimit(int comboIndex)
{
    static const unsigned kDays[] = {0, 7, 30, 90, 365};
    return comboIndex >= 0 && comboIndex < 5 ? kDays[comboIndex] : kAllDays;
}

QSize CHistoryBrowser::ViewSize(const QSize& screen)
{
    int w = 0, h = 0;
    // A wide screen takes several tries: 3440 x 1440 rejects heights of 1548 and 1462 and settles
    // at factor 0.80 with 2752 x 1376.
    for (int i = 0; i < 17; ++i) {
        const double f = double(90 - 5 * i) / 100.0;
        const double width = f * double(screen.width());
        w = int(width);
        h = int(width * 0.5);
        if (h < screen.height()) break;
    }
    return QSize(w, h);
}

float CHistoryBrowser::QuantiseFrameTime(float measured)
{
    if (measured < 16.0f) return 16.66f;
    if (measured < 32.0f) return 33.33f;
    if (measured < 49.0f) return 50.0f;
    if (measured < 65.0f) return 66.66f;
    return 100.0f;
}

QString CHistoryBrowser::EntryTitle(const QString& entryPath, int viewWidth)
{
    QString title = CHistoryStore::GetEntryProjectPath(entryPath);
    if (title.isEmpty()) {
        const QStringList paths = CHistoryStore::GetEntryFilePaths(entryPath);
        if (!paths.isEmpty()) title = paths.first();
        const int images = CHistoryStore::GetEntryImages(entryPath);
        if (images > 1) title += QString::asprintf(" (+%d)", images - 1);
    }
    return ShortTitle(title, viewWidth);
}

QString CHistoryBrowser::ShortTitle(const QString& title, int viewWidth)
{
    if (title.size() <= viewWidth / 14) return title;
    // At 1400 pixels a title of up to 100 characters stays whole; a longer one keeps 48 at each
    // end. The minimum of 3 keeps both ends readable in a narrow view.
    const int n = std::max(3, viewWidth / 28 - 2);
    return title.left(n) + QStringLiteral(" ... ") + title.right(n);
}

void CHistoryBrowser::FillBackground(std::uint32_t* canvas, int width, int height)
{
    if (!canvas || width <= 0 || height <= 0) return;
    const int half = height / 2;
    MP_ForEachBand(height, [&](int y0, int y1, int) {
        for (int y = y0; y < y1; ++y) {
            const std::uint32_t v = y < half ? 0u : std::uint32_t(104 * (y - half) / std::max(1, half));
            // The factor 0x010101 adds v to red, green and blue alike. With v at most 104 a
            // channel reaches 0x17 + 104 = 127, so nothing carries into the next one.
            const std::uint32_t colour = kTopGrey + v * 0x010101u;
            std::uint32_t* row = canvas + std::size_t(y) * width;
            for (int x = 0; x < width; ++x) row[x] = colour;
        }
    });
}

void CHistoryBrowser::SetEntries(const QStringList& images, const QStringList& projects)
{
    m_allImages = images;
    m_allProjects = projects;
}

void CHistoryBrowser::Filter(unsigned days, std::int64_t today)
{
    const auto keep = [&](const QStringList& all, QStringList& kept) {
        kept.clear();
        // An entry without a day number reads as 134217727; its difference is negative, so it
        // passes each day limit.
        for (const QString& entry : all)
            if (today - std::int64_t(CHistoryStore::GetEntryJulianDay(entry)) <= std::int64_t(days)) kept << entry;
    };
    keep(m_allImages, m_images);
    keep(m_allProjects, m_projects);
    m_maxIndex = {float(m_images.size() - 1), float(m_projects.size() - 1)};
    for (int k = 0; k < 2; ++k) {
        // A negative position means unset. With five entries it starts at 3.75 with target 4, so
        // the list glides onto the newest entry; with one entry the -0.25 is clamped to 0.
        if (m_position[k] < 0.0f) {
            m_position[k] = m_maxIndex[k] - 0.25f;
            m_target[k] = MP_clamp(m_position[k] + 0.25f, 0.0f, m_maxIndex[k]);
        }
        m_position[k] = MP_clamp(m_position[k], 0.0f, m_maxIndex[k]);
        m_target[k] = MP_clamp(m_target[k], 0.0f, m_maxIndex[k]);
    }
}

void CHistoryBrowser::ShowKind(EKind kind)
{
    m_kind = kind;
    clampTargets();
}

void CHistoryBrowser::clampTargets()
{
    for (int k = 0; k < 2; ++k) m_target[k] = MP_clamp(m_target[k], 0.0f, m_maxIndex[k]);
}

void CHistoryBrowser::stepTarget(float by)
{
    m_target[m_kind] = truncated(m_target[m_kind] + by);
    clampTargets();
}

void CHistoryBrowser::ToNext() { stepTarget(1.0f); }

// Truncation does the rest of the step: 3.0 goes to 2.49 and lands on 2, and 2.7 also lands on 2.
// PreviousPage works the same way, from 5.0 to 2.
void CHistoryBrowser::ToPrev() { stepTarget(-0.51f); }

void CHistoryBrowser::NextPage() { stepTarget(3.0f); }

void CHistoryBrowser::PreviousPage() { stepTarget(-2.51f); }

void CHistoryBrowser::ToStart() { m_target[m_kind] = 0.0f; }

void CHistoryBrowser::ToEnd() { m_target[m_kind] = m_maxIndex[m_kind]; }

void CHistoryBrowser::Drag(int dx)
{
    m_target[m_kind] += float(dx) / 350.0f * 1.5f;
    clampTargets();
}

bool CHistoryBrowser::Press(int x, int y, const std::array<int, 4>& band)
{
    if (y < band[1] || y > band[3]) return false;
    // A band without width would divide by zero: it takes the press as one at its left end.
    const float span = float(band[2] - band[0]);
    const float fraction = span > 0.0f ? MP_clamp(float(x - band[0]) / span, 0.0f, 1.0f) : 0.0f;
    // With 21 entries, a press a quarter along the band sets target 5; the result may lie between
    // two entries.
    m_target[m_kind] = float(Shown().size() - 1) * fraction;
    return true;
}

float CHistoryBrowser::Step(bool automatic)
{
    const int k = m_kind;
    if (automatic) {
        // The cosine runs from the newest entry at phase 0 to the oldest at 0.5 and back at 1,
        // slowing down at both ends.
        m_target[k] = (std::cos(2.0f * float(M_PI) * m_autoPhase) + 1.0f) * 0.5f * m_maxIndex[k];
        // Dividing by the last index keeps the pace per entry alike for long and short lists; the
        // minimum of 1 prevents a division by zero with a single entry.
        m_autoPhase += (m_frameTime / 30.0f * 0.007f) / std::max(1.0f, m_maxIndex[k]);
        if (m_autoPhase > 1.0f) m_autoPhase -= 1.0f;
    }
    // A 30 ms frame covers a tenth of the remaining way, a 100 ms frame a third, so the speed
    // hardly depends on the frame rate.
    const float p = m_position[k] + (m_target[k] - m_position[k]) * 0.1f * m_frameTime / 30.0f;
    m_position[k] = MP_clamp(p, 0.0f, m_maxIndex[k]);
    return m_position[k];
}
