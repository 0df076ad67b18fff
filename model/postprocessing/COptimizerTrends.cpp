#include "COptimizerTrends.h"

#include <QFile>
#include <QList>
#include <QSettings>
#include <QVariant>
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace {

const QString kAmount = QStringLiteral("amount");

QString trendKey(int i) { return QString::asprintf("%d/trend", i); }
QString stampKey(int i) { return QString::asprintf("%d/timestamp", i); }

}  // namespace

const std::array<const char*, COptimizerTrends::kOptimizers> COptimizerTrends::kGroups = {
    "DeNoise", "Gamma", "Contrast", "Color", "Sharpen"};

COptimizerTrends::COptimizerTrends(const QString& userFolder) : m_sPath(userFolder + "optimizer.ini") {}

int COptimizerTrends::StoredTrend(float trend) { return static_cast<int>(100.0f * trend); }

int COptimizerTrends::entryCount(QSettings& settings)
{
    bool ok = false;
    const int amount = settings.value(kAmount).toInt(&ok);
    if (!settings.contains(kAmount) || (ok && amount >= 0)) return ok ? amount : 0;
    int highest = -1;
    for (const QString& child : settings.childGroups()) {
        const int i = child.toInt(&ok);
        if (ok) highest = std::max(highest, i);
    }
    return highest + 1;
}

float COptimizerTrends::learnedTrend(QSettings& settings, const QString& group)
{
    settings.beginGroup(group);
    const int amount = entryCount(settings);
    struct Entry {
        float trend;
        double stamp;
        bool counts;
    };
    std::array<Entry, kWindow> entries{};
    int k = 0;
    for (int i = amount - 1; i >= 0 && k < kWindow; --i, ++k) {
        bool numeric = false;
        const QVariant stored = settings.value(trendKey(i));
        const int hundredths = stored.isValid() ? stored.toInt(&numeric) : 0;
        // Stamps are unsigned 32-bit seconds; a non-numeric one reads as 0.
        const auto stamp = static_cast<quint32>(settings.value(stampKey(i)).toLongLong());
        entries[static_cast<size_t>(k)] = {static_cast<float>(hundredths) * 0.01f, static_cast<double>(stamp),
                                           stamp != 0 && (numeric || !stored.isValid())};
    }
    settings.endGroup();
    if (amount <= 0 || k == 0) return 0.0f;
    // t0 is the newest stamp that was stored: a missing newest entry (stamp 0) would put every weight at
    // exp(stamp / span), far beyond double range.
    double t0 = 0.0;
    for (int i = 0; i < k && t0 == 0.0; ++i) t0 = entries[static_cast<size_t>(i)].stamp;
    const double span = std::max(1.0, t0 - entries[static_cast<size_t>(k - 1)].stamp);
    // The weights are taken relative to the largest one, which leaves S / W as it is and keeps a clock set back
    // (exponents far above 0) from overflowing.
    double top = -std::numeric_limits<double>::infinity();
    for (int i = 0; i < k; ++i)
        if (entries[static_cast<size_t>(i)].counts)
            top = std::max(top, -(t0 - entries[static_cast<size_t>(i)].stamp) / span);
    double s = 0.0, w = 0.0;
    for (int i = 0; i < k; ++i) {
        const Entry& e = entries[static_cast<size_t>(i)];
        if (!e.counts) continue;
        const double weight = std::exp(-(t0 - e.stamp) / span - top);
        s += static_cast<double>(e.trend) * weight;
        w += weight;
    }
    return static_cast<float>(w > 0.0 ? s / w : s);
}

float COptimizerTrends::LearnedTrend(const QString& group) const
{
    QSettings settings(m_sPath, QSettings::IniFormat);
    return learnedTrend(settings, group);
}

COptimizerTrends::Trends COptimizerTrends::LearnedTrends() const
{
    QSettings settings(m_sPath, QSettings::IniFormat);
    Trends learned{};
    for (int i = 0; i < kOptimizers; ++i)
        learned[static_cast<size_t>(i)] = learnedTrend(settings, QString::fromLatin1(kGroups[static_cast<size_t>(i)]));
    return learned;
}

COptimizerTrends::Trends COptimizerTrends::Append(const Switches& on, const Trends& trends, quint32 now) const
{
    // QSettings keeps what it could parse of a damaged file and writes it back with the new entries.
    const auto settings = std::make_unique<QSettings>(m_sPath, QSettings::IniFormat);
    for (int o = 0; o < kOptimizers; ++o) {
        if (!on[static_cast<size_t>(o)]) continue;
        settings->beginGroup(QString::fromLatin1(kGroups[static_cast<size_t>(o)]));
        const int n = entryCount(*settings);
        settings->setValue(kAmount, n + 1);
        settings->setValue(trendKey(n), StoredTrend(trends[static_cast<size_t>(o)]));
        settings->setValue(stampKey(n), now);
        // Only the newest kWindow entries are ever read: older ones go, their numbers are not reused. The group is
        // written again with the rest, which is one pass however many entries an older file holds.
        const int oldestKept = n + 1 - kWindow;
        QList<std::pair<QString, QVariant>> kept;
        bool pruned = false;
        for (const QString& key : settings->allKeys()) {
            bool numeric = false;
            const int i = key.section(QLatin1Char('/'), 0, 0).toInt(&numeric);
            if (numeric && key.contains(QLatin1Char('/')) && i < oldestKept)
                pruned = true;
            else
                kept.append({key, settings->value(key)});
        }
        if (pruned) {
            settings->remove(QString());
            for (const auto& [key, value] : kept) settings->setValue(key, value);
        }
        settings->endGroup();
    }
    Trends learned{};
    for (int i = 0; i < kOptimizers; ++i)
        learned[static_cast<size_t>(i)] = learnedTrend(*settings, QString::fromLatin1(kGroups[static_cast<size_t>(i)]));
    return learned;
}

bool COptimizerTrends::Remove() const { return !QFile::exists(m_sPath) || QFile::remove(m_sPath); }
