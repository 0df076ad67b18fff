#pragma once
// CSePa_ControlBase: the base of the selective painter's side panels over a widget class T (a
// scroll area or a section frame). It keeps the owning window and enables the whole panel only while
// the central area shows the painting view. GUI thread only.
#include <QWidget>

#include "ISePa_PanelOwner.h"

template <typename T>
class CSePa_ControlBase : public T {
public:
    explicit CSePa_ControlBase(ISePa_PanelOwner* owner, QWidget* parent = nullptr) : T(parent), m_pOwner(owner) {}

    // Enabled exactly while the painting view is shown (disabled while the texture selector is).
    void Update() { T::setEnabled(m_pOwner && m_pOwner->IsImageActive()); }

protected:
    ISePa_PanelOwner* m_pOwner;
};
