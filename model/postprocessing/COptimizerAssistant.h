#pragma once
// COptimizerAssistant: the numbers behind the post-processing dock's optimizer assistant, one record per
// optimizer (DeNoise, Gamma, Contrast, Color, Sharpen): the optimum the pipeline pushed last (value, 0..1), the
// user's deviation from it (trend = slider position - value, not clamped), the trend learned from optimizer.ini
// (COptimizerTrends) and the copies a batch run keeps. The switches themselves are the panel's buttons. GUI thread.
#include <QString>
#include <array>

#include "COptimizerTrends.h"

class COptimizerAssistant {
public:
    static constexpr int kOptimizers = COptimizerTrends::kOptimizers;
    struct SRecord {
        float value = 0.5f;
        float trend = 0.0f;
        float learned = 0.0f;
        bool savedChecked = false;  // the batch copies: meaningful once a batch window remembered them
        float savedTrend = 0.0f;
        float savedLearned = 0.0f;
    };

    // userFolder: the per-user folder of optimizer.ini, ending with a separator.
    explicit COptimizerAssistant(const QString& userFolder) : m_file(userFolder) {}
    void SetUserFolder(const QString& userFolder) { m_file = COptimizerTrends(userFolder); }

    // The dock's first step: every value 0.5, the learned trends read, every trend set to its learned trend.
    void SetupTrends();
    // Reads the learned trends from the file; the trends stay.
    void ReadLearnedTrends();
    // Appends the trends of the optimizers that are on (now: seconds since 1970 UTC) and reads the learned
    // trends again.
    void StoreTrends(const COptimizerTrends::Switches& on, quint32 now);
    // Deletes the file and sets every trend and learned trend to 0.
    void Forget();

    SRecord& operator[](int i) { return m_records[static_cast<size_t>(i)]; }
    const SRecord& operator[](int i) const { return m_records[static_cast<size_t>(i)]; }
    COptimizerTrends::Trends Trends() const;
    COptimizerTrends::Trends LearnedTrends() const;
    const COptimizerTrends& File() const { return m_file; }

private:
    std::array<SRecord, kOptimizers> m_records{};
    COptimizerTrends m_file;
};
