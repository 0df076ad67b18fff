#pragma once
// CHistoryFrame: draws the history browser's view into a picture of its own (32-bit RGB, the view's
// size): the background, at most eleven thumbnails fanned out around the shown position with their
// reflections, the texts of the entry under the pointer (fading in), "keine Einträge gefunden" for an
// empty list, and the position bar. Thumbnails are read once into a 500-slot cache that lives as long
// as the browser. Not a widget: the browser window shows the picture; tests render frames headless.
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>
#include <array>

class CHistoryBrowser;

class CHistoryFrame {
public:
    static constexpr int kCacheSlots = 500;

    explicit CHistoryFrame(const QSize& view);

    // Renders the shown list of browser at position p with the pointer at mouse; returns the index of
    // the entry under the pointer (the topmost thumbnail there), -1 for none. renderTime: the previous
    // frame's milliseconds, which pace the texts' fade.
    int Render(const CHistoryBrowser& browser, float p, const QPoint& mouse, float renderTime);
    const QImage& Canvas() const { return m_canvas; }
    // x0, y0, x1, y1 of the band at the bottom that takes presses; nothing before the first frame.
    const std::array<int, 4>& SliderBand() const { return m_sliderBand; }
    float TitleOpacity() const { return m_fTitleOpacity; }
    // Forgets the faded-in title (a new opening).
    void ResetTitle();

    // ----- Thumbnail cache --------------------------------------------------------------------------
    int GetImageCacheIndex(const QString& path) const;
    // The slot of path, read now unless it is there: the first free slot, or when all are taken the
    // slot at the cursor, which then moves on. A file that cannot be read leaves the slot's picture
    // empty but keeps its name, so it is not read again.
    int AddImageToCache(const QString& path);
    void ClearImageCache();
    const QImage& CachedImage(int slot) const { return m_cache[std::size_t(slot)]; }
    int CacheCursor() const { return m_iCacheNext; }

private:
    void drawTexts(const QString& entry, int index, int count);

    QImage m_canvas;
    std::array<QImage, kCacheSlots> m_cache;
    std::array<QString, kCacheSlots> m_cacheNames;
    int m_iCacheNext = 0;
    std::array<int, 4> m_sliderBand{2147483647, 2147483647, 0, 0};
    QString m_sShownTitle;
    float m_fTitleOpacity = 0.0f;
};
