#pragma once
// A widget that can be drawn semi-transparent: T (QSlider, QPushButton, QLabel or QGroupBox) with
// an opacity in 0..1 that its own paint handler applies.
#include <cmath>

namespace GUI {

template <typename T>
class COpacityBase : public T {
public:
    using T::T;

    // Stores the opacity and repaints at once when it changed (or either value is not a number).
    void SetOpacity(float opacity)
    {
        if (opacity == m_fOpacity && !std::isnan(opacity) && !std::isnan(m_fOpacity)) return;
        m_fOpacity = opacity;
        this->repaint();
    }
    float GetOpacity() const { return m_fOpacity; }

protected:
    float m_fOpacity = 1.0f;
};

}  // namespace GUI
