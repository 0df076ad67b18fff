#pragma once
// CRawModuleDescContainer: one fixed table of control descriptors of the RAW adjust dialog (the
// sliders, the colour spin boxes or the check boxes), built once by its subclass' constructor and
// read-only afterwards. Adding a row with the flag set makes its value and its group available
// process-wide (CRawModuleValueContainer's lists, one entry per id).
//
// Threading: built and read on the GUI thread.
#include <QVarLengthArray>

template <class T>
class CRawModuleDescContainer {
public:
    virtual ~CRawModuleDescContainer() = default;

    // Appends a copy of desc; with registerAvailable its value id and group become available.
    void Add(const T& desc, bool registerAvailable);
    // Row i, or the default-constructed descriptor for an index outside 0..GetNum() - 1.
    const T& Get(int i) const { return i >= 0 && i < GetNum() ? m_vDesc[i] : m_Default; }
    int GetNum() const { return static_cast<int>(m_vDesc.size()); }

protected:
    CRawModuleDescContainer() = default;

private:
    T m_Default;
    QVarLengthArray<T, 256> m_vDesc;  // the shipped tables stay inside the object
};
