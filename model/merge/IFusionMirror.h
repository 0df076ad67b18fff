#pragma once
// The post-processing dock's copy of the fusion choices: its mode buttons and metric controls, its
// metric combo and its profile combo follow the operator dock's. Every setter leaves the post-processing
// dock's own signals blocked. GUI thread only.
class IFusionMirror {
public:
    virtual ~IFusionMirror() = default;
    // Discrete (false) or integral (true) fusion: buttons checked, metric controls hidden or shown.
    virtual void SetFusionState(bool integral) = 0;
    virtual void SetMetricIndex(int index) = 0;
    virtual void SetProfileIndex(int index) = 0;
    // Reads the profiles folder again.
    virtual void FillProfiles() = 0;
};
