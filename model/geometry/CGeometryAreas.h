#pragma once
// CGeometryAreas: the 32 shape areas of the shape-area editor (slots 0 to 31, created once), the
// frames of the editor's view they are placed in, and the editing operations: select, cycle
// through the areas in use, add, delete, duplicate, invert, move, and the exchange with the picker
// that holds the operator's geometry row. Owns no widget; the editor's label forwards its mouse
// events here and draws the areas.
#include <QObject>
#include <array>
#include <climits>
#include <memory>

#include "CGeometryArea.h"

class CGeometryAreas : public QObject {
    Q_OBJECT
public:
    static constexpr unsigned kCount = 32;
    static constexpr unsigned kNone = UINT_MAX;
    enum EDisplayMode : unsigned { eDISPLAY_NONE = 0, eDISPLAY_SELECTED = 1, eDISPLAY_ALL = 2 };

    explicit CGeometryAreas(QObject* parent = nullptr);
    ~CGeometryAreas() override;

    CGeometryArea& Area(unsigned i) { return *m_apAreas[i]; }
    const CGeometryArea& Area(unsigned i) const { return *m_apAreas[i]; }

    // Where the image lies in label pixels and where presses count (the image frame grown by 5).
    void SetFrames(const CGeometryArea::SEdges& imageFrame, const CGeometryArea::SEdges& hitFrame);
    const CGeometryArea::SEdges& ImageFrame() const { return m_ImageFrame; }
    const CGeometryArea::SEdges& HitFrame() const { return m_HitFrame; }
    bool IsHittingFrame(const QPoint& p) const { return m_HitFrame.Contains(p); }
    unsigned DisplayMode() const { return m_uiDisplayMode; }
    void SetDisplayMode(unsigned mode) { m_uiDisplayMode = mode <= eDISPLAY_ALL ? mode : eDISPLAY_NONE; }

    unsigned GetNumGeometries() const;
    bool IsGeometryInUse() const { return GetNumGeometries() > 0; }
    unsigned GetUnusedGeometry() const;
    bool IsGeometryUnused() const { return GetUnusedGeometry() != kNone; }
    unsigned GetHighestUsedGeometry() const;
    unsigned GetSelectedGeometry() const;
    bool IsGeometrySelected() const { return GetSelectedGeometry() != kNone; }
    SGeometryData GetSelectedData() const;

    // Every area loads its slot from the picker.
    void SetGeometries(const IGeometryPicker* picker);
    // Resets the picker, then every area writes its slot.
    void GetGeometries(IGeometryPicker* picker) const;
    // The row the view is shaded with: zeros, then every area that shows in the display mode.
    void GetRow(float* row) const;

    void DeselectGeometries();
    void SelectGeometry(unsigned index);
    // Selects the next (or previous) area in use after (before) the selected one, cycling; without a
    // selection the first (last) area in use. Unused slots are skipped.
    void SelectOther(bool next);
    void AddGeometry(bool positive);
    void SetSelectedData(const SGeometryData& data);
    void MoveSelectedGeometry(const QPoint& offset);
    void InvertGeometry(unsigned index);
    void InvertAll();
    void InvertSelectedGeometry();
    // Slots above the selected one move down one, slot 31 is cleared; the highest area in use is
    // then selected.
    void DeleteSelectedGeometry();
    // The lowest free slot takes a copy of the selected area, centred, and is selected.
    void DuplicateSelectedGeometry();
    void Update();

    // Mouse events, passed to every area in slot order.
    void MousePress(const CGeometryArea::SMouse& e);
    void MouseMove(const CGeometryArea::SMouse& e);
    void MouseRelease(const CGeometryArea::SMouse& e);
    void Leave();

signals:
    // An area was selected: the editor loads its sliders.
    void selectionChanged();
    // A move or resize finished: the editor writes the areas back.
    void geometryFinished();

private:
    friend class CGeometryArea;
    std::array<std::unique_ptr<CGeometryArea>, kCount> m_apAreas;
    CGeometryArea::SEdges m_ImageFrame, m_HitFrame;
    unsigned m_uiDisplayMode = eDISPLAY_NONE;
};
