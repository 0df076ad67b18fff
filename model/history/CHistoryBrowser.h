#pragma once
// CHistoryBrowser: the state of the history browser without its window: the image and project entries
// of the history store and the ones that pass the day filter, the shown list, and per list kind the
// shown position and the target it eases towards (float indices into the filtered list: the integer
// part an entry, the fraction a place between two), the keyboard and pointer moves, the automatic
// sweep, the frame period, and the texts of an entry. Positions are clamped as MP_clamp does: with an
// empty list (last index -1) every value of 0 or more becomes -1.
#include <QSize>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

class CHistoryBrowser {
public:
    enum EKind { eImages = 0, eProjects = 1 };
    static constexpr unsigned kAllDays = 134217727;
    static constexpr int kThumbnailsPerSide = 5;  // entries drawn on each side of the shown one

    // Day limit of the day-filter combo's entries (0 today, 1 week, 30, 90, 365 days, else all).
    static unsigned DayLimit(int comboIndex);
    // The view of a screen: the first factor 0.90, 0.85, ... 0.10 whose view (f x width by half
    // that) is lower than the screen, else the factor 0.10.
    static QSize ViewSize(const QSize& screen);
    // The frame period of a measured one: 16.66, 33.33, 50, 66.66 or 100 ms.
    static float QuantiseFrameTime(float measured);
    // The title of an entry: its project path, or its first image path with " (+n)" for n more
    // images; shortened in the middle with " ... " when longer than viewWidth / 14 characters.
    static QString EntryTitle(const QString& entryPath, int viewWidth);
    static QString ShortTitle(const QString& title, int viewWidth);
    // Rows of a view's background (32-bit 0xAARRGGBB, width values a row): dark grey above the middle,
    // rising to about grey 126 at the bottom; on the engine's band runners.
    static void FillBackground(std::uint32_t* canvas, int width, int height);

    // ----- Entries --------------------------------------------------------------------------------
    // All entries of the store, oldest first.
    void SetEntries(const QStringList& images, const QStringList& projects);
    // Keeps the entries whose day number is at most days before today (a Julian day number); an
    // unset position goes a quarter entry before the newest, its target onto it; positions and
    // targets are clamped to the new lists.
    void Filter(unsigned days, std::int64_t today);
    const QStringList& Entries(EKind kind) const { return kind == eImages ? m_images : m_projects; }
    const QStringList& AllEntries(EKind kind) const { return kind == eImages ? m_allImages : m_allProjects; }
    const QStringList& Shown() const { return Entries(m_kind); }

    // ----- Positions ------------------------------------------------------------------------------
    EKind Kind() const { return m_kind; }
    // Shows a list kind; both targets are clamped.
    void ShowKind(EKind kind);
    // The next opening (filtering) shows the newest entry of the kind.
    void ResetPosition(EKind kind) { m_position[kind] = -1.0f; }
    float Position(EKind kind) const { return m_position[kind]; }
    float Target(EKind kind) const { return m_target[kind]; }
    float MaxIndex(EKind kind) const { return m_maxIndex[kind]; }
    void SetTarget(EKind kind, float target) { m_target[kind] = target; }

    void ToNext();
    void ToPrev();
    void NextPage();
    void PreviousPage();
    void ToStart();
    void ToEnd();
    // A drag by dx pixels to the left moves the target dx / 350 * 1.5 entries towards the end.
    void Drag(int dx);
    // A press at x inside the band [x0, x1] x [y0, y1] sets the target proportionally to x; false
    // (nothing changed) outside the band's rows.
    bool Press(int x, int y, const std::array<int, 4>& band);

    // ----- Frames ---------------------------------------------------------------------------------
    float FrameTime() const { return m_frameTime; }
    void SetFrameTime(float ms) { m_frameTime = ms; }
    // Restarts the automatic sweep at the newest entry.
    void ResetSweep() { m_autoPhase = 0.01f; }
    // One frame's motion of the shown list: with automatic the sweep sets the target first; then the
    // position eases towards the target (scaled by frame time / 30 ms). Returns the new position.
    float Step(bool automatic);

private:
    void clampTargets();
    // The shown list's target moves by entries and is truncated towards zero, then both are clamped.
    void stepTarget(float by);

    QStringList m_allImages, m_allProjects, m_images, m_projects;
    EKind m_kind = eImages;
    std::array<float, 2> m_position{-1.0f, -1.0f};
    std::array<float, 2> m_target{0.0f, 0.0f};
    std::array<float, 2> m_maxIndex{-1.0f, -1.0f};
    float m_autoPhase = 0.01f;
    float m_frameTime = 1.0f;
};
