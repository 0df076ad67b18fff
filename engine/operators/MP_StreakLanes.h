#pragma once
// Streaks walked several at a time, one step each in turn. Internal to MP_RisingStreaks.cpp and
// MP_KirlianStreaks.cpp.
//
// A streak's step waits for the cells its position points at before it can compute the next
// position; the steps of the other streaks fill that wait. start(lane) takes the next streak into
// the lane (false when none is left); step(lane) makes one step (false when the streak has ended and
// the lane is free again). Every streak makes its own steps in its own order, so whatever a streak
// computes does not depend on the number of lanes.
template <class Lane, int Lanes = 8, class Start, class Step>
void MP_walkStreakLanes(Start&& start, Step&& step)
{
    Lane lanes[Lanes];
    bool live[Lanes];
    int alive = 0;
    for (int l = 0; l < Lanes; ++l) alive += live[l] = start(lanes[l]);
    while (alive > 0)
        for (int l = 0; l < Lanes; ++l)
            if (live[l] && !step(lanes[l]) && !(live[l] = start(lanes[l]))) --alive;
}
