#pragma once
// The records of one RAW adjust preview calculation: a 16-bit RGB picture in memory
// (SRawModuleImageParam) and what a calculation reads, writes and applies (SRawModuleCalcThreadParam).
// Plain values, copied into the calculating thread; the pictures' samples are not owned.
#include <QSize>

#include "SRawModuleData.h"

struct SRawModuleImageParam {
    // width x height pixels of 3 unsigned 16-bit samples (R, G, B), rows without a gap; not owned.
    unsigned short* m_pusData = nullptr;
    QSize m_Size{0, 0};

    SRawModuleImageParam() = default;
    SRawModuleImageParam(unsigned short* data, const QSize& size) : m_pusData(data), m_Size(size) {}

    void Clr()
    {
        m_pusData = nullptr;
        m_Size = QSize(0, 0);
    }
    bool IsValid() const { return m_pusData && m_Size.width() > 0 && m_Size.height() > 0; }
};

struct SRawModuleCalcThreadParam {
    SRawModuleImageParam m_Source;
    SRawModuleImageParam m_Target;  // may be the source's buffer (an in-place calculation)
    SRawModuleData m_Data;          // a full copy of the dialog's record

    SRawModuleCalcThreadParam() = default;
    SRawModuleCalcThreadParam(const SRawModuleImageParam& source, const SRawModuleImageParam& target,
                              const SRawModuleData& data)
        : m_Source(source), m_Target(target), m_Data(data)
    {
    }
    bool IsValid() const { return m_Source.IsValid() && m_Target.IsValid(); }
};
