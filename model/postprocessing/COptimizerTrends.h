#pragma once
// COptimizerTrends: "optimizer.ini" in the per-user folder, where the optimizer assistant learns how far the user
// habitually moves each of its five optimizers away from the computed optimum. One INI group per optimizer
// (DeNoise, Gamma, Contrast, Color, Sharpen) holds "amount" = N, the number of entries ever written, and entries
// i = 0 .. N - 1 as "i/trend" (the trend x 100, truncated toward zero: 0.129 -> 12, -0.057 -> -5) and
// "i/timestamp" (whole seconds since 1970 UTC, unsigned 32 bits). Entry numbers grow by one per save and are never
// reused; every append drops the entries older than the group's newest kWindow, which are the only ones ever read.
//
// The learned trend of a group is the time-decayed mean of its newest kWindow entries, newest first:
//   t0 = newest stored stamp, span = max(1, t0 - stamp of the oldest entry read, 0 when it is missing),
//   w_k = exp(-(t0 - stamp_k) / span), learned = sum(trend_k w_k) / sum(w_k) (0 when no entry counts),
// so the newest entry weighs 1 and the oldest read 1/e. A clock set back gives weights above 1 (span 1 once t0 is
// not after the oldest stamp); the weights are computed relative to the largest, which leaves the mean as it is but
// keeps such exponents from overflowing. An entry takes part only with a non-zero stamp and a numeric trend: a
// missing entry reads as trend 0 and stamp 0, a garbled trend is left out (its stamp still bounds the span when it
// is the oldest).
// No file, no group or no entry gives 0. A non-numeric or negative "amount" is taken as one past the highest
// stored entry, so a damaged file keeps its entries and later saves go on appending after them.
//
// The file is opened anew for every operation. GUI thread.
#include <QString>
#include <QtGlobal>
#include <array>

class QSettings;

class COptimizerTrends {
public:
    static constexpr int kOptimizers = 5;
    // Entries read per optimizer, and kept by every append.
    static constexpr int kWindow = 30;
    // The group names in the optimizers' order.
    static const std::array<const char*, kOptimizers> kGroups;

    using Trends = std::array<float, kOptimizers>;
    using Switches = std::array<bool, kOptimizers>;

    // userFolder: the per-user folder, ending with a separator.
    explicit COptimizerTrends(const QString& userFolder);
    QString Path() const { return m_sPath; }

    // The learned trend of one group, 0 when nothing is stored.
    float LearnedTrend(const QString& group) const;
    // The learned trends of all five groups in their order.
    Trends LearnedTrends() const;
    // Appends one entry (trend, now) to the group of every optimizer that is on, drops each of those groups'
    // entries older than its newest kWindow and returns the learned trends read again. Of a file with lines
    // QSettings cannot parse, what it could read is kept and written back with the new entries.
    Trends Append(const Switches& on, const Trends& trends, quint32 now) const;
    // The stored form of a trend: 100 x trend truncated toward zero.
    static int StoredTrend(float trend);
    // Deletes the file; false when it existed and could not be removed.
    bool Remove() const;

private:
    // The group's entry count ("amount", or one past the highest entry when it is unreadable), read in settings
    // with the group open.
    static int entryCount(QSettings& settings);
    static float learnedTrend(QSettings& settings, const QString& group);

    QString m_sPath;
};
