#pragma once
// CDeGhostOptimizer: the search behind "Automatisch optimieren" of the de-ghosting panel. L(b) is the
// mean luminance of the picture merged with the blend fraction b. Method search: for each local method
// i in turn, L1 = L(1), L0 = L(0); the first method whose span |L0 - L1| reaches 0.1 x L0 is kept
// (else the last). Then a bisection over the blend fraction for the target 0.2 x L0 + 0.8 x L1 within
// 0.025 x span: one trial at 0.5 and at most 7 more, so the fraction ends a multiple of 1/256.
#include <QString>
#include <functional>

class CDeGhostOptimizer {
public:
    static constexpr int kMaxBisections = 7;

    struct STrials {
        int methods = 4;
        // Selects method i; the caller recomputes the de-ghost weights and merges when it changed.
        std::function<void(int)> selectMethod;
        // Sets the blend fraction, merges and measures the merged picture anew.
        std::function<float(float)> luminanceAt;
        // One diagnostic line ("Auto DeGhost: L0/L1 -> span: s", " Iteration: ..."); may be empty.
        std::function<void(const QString&)> log;
    };
    struct SResult {
        int method = 0;
        float blend = 0.5f;
        int merges = 0;      // luminanceAt calls
        int bisections = 0;  // trials after the one at 0.5
    };

    static SResult Run(const STrials& trials);
};
