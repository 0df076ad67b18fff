#pragma once
// HDRStatistic: the program's 75 local usage counters, kept in "statistic.ini" in the per-user
// folder, and the report the statistics window shows. Nothing leaves the machine.
//
// Each counter's key is its member name ("m_iProgramStarted" ...). Three counters keep their
// largest value (m_iLargestImageLoaded, m_iSeriesHighestImageAmount, m_iHighestPPCalcTime); the
// others add the amount, of either sign. Sums are formed in 64 bits and held within the signed
// 32-bit range the file stores. Every HandleValue rewrites the whole file, also for a key that is
// no counter; keys of the file that are no counter stay in it.
//
// Thread: HandleValue may be called from any thread; a call off the thread that created the
// object (the GUI thread) is queued to it and applied there, in order. The rest is that thread's.
#include <QString>
#include <array>
#include <memory>

class QObject;

class HDRStatistic {
public:
    static constexpr int kCounters = 75;

    // folder: where statistic.ini lives, with its trailing "/". Reads the file, then writes it back
    // (so that it holds the header and every counter key afterwards).
    explicit HDRStatistic(const QString& folder);
    virtual ~HDRStatistic();
    HDRStatistic(const HDRStatistic&) = delete;
    HDRStatistic& operator=(const HDRStatistic&) = delete;

    void SetIniPath(const QString& folder) { m_strIniPath = folder; }
    QString FilePath() const { return m_strIniPath + QStringLiteral("statistic.ini"); }
    // Takes every counter key the file holds (a value that is no whole number reads 0); a missing
    // file or key leaves the counter as it is.
    void FromSettings();
    // Writes the six header keys and the 75 counters. A failed write is not reported: the counters
    // go on in memory and the next call tries again.
    void ToSettings() const;

    // Applies n to the counter named key (exact, case-sensitive) and rewrites the file.
    void HandleValue(const QString& key, long long n);

    // The report (HTML) of 53 counters, rebuilt from scratch at every call.
    const QString& CreateText();

    // The counter named key; 0 for a name that is no counter.
    int Value(const QString& key) const;
    // The counter keys in member order.
    static const std::array<const char*, kCounters>& Keys();

private:
    void apply(const QString& key, long long n);

    QString m_strIniPath;
    QString m_strText;
    std::array<int, kCounters> m_aiCounters{};
    std::unique_ptr<QObject> m_pOwnerThread;  // context of calls queued from other threads
};
