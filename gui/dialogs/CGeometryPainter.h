#pragma once
// CGeometryPainter: the modal shape-area editor "Geometry Painter". It edits the up to 32 shape
// areas of one operator's geometry row, held by a picker (IGeometryPicker), on a view of the
// current result that shows their combined effect, and writes every finished change back at once
// (there is no cancel). Sliders shape the selected area; buttons add, invert, duplicate, delete
// and cycle through the areas; the display buttons choose which areas shade the view.
#include <QSize>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "CDialog.h"
#include "SGeometryData.h"

class CDocumentSession;
class CGeometryAreas;
class CGeometryLabel;
class CShortcutHelper;
class HDRSlider;
class IGeometryPicker;
class IPrompt;
class IResultPicture;
class QButtonGroup;
class QLabel;
class QPushButton;
class QShortcut;
class QTimer;
namespace GUI {
class CContextMenuPushButton;
}

class CGeometryPainter : public GUI::CDialog {
    Q_OBJECT
public:
    // screen: the size of the primary screen; picture: where the result comes from (null: the
    // session's result).
    CGeometryPainter(CDocumentSession& session, IPrompt& prompt, QWidget* parent, const QSize& screen,
                     const IResultPicture* picture = nullptr);
    ~CGeometryPainter() override;

    // Edits the picker's areas until the editor closes; false without a picker (nothing shown) or
    // when the program closed it. Prints "CGeometryPainter::Show() -> Return value: " 0 or 1.
    bool Show(IGeometryPicker* picker, const QString& title);
    // Re-renders while the editor is open; false otherwise.
    bool Refresh();
    void CreateShortcuts(CShortcutHelper* helper);
    void EnableShortcuts(bool enable);

    bool ShowGeometries() const { return m_bShowGeometries; }
    unsigned DisplayGeometriesMode() const { return m_uiDisplayMode; }
    float DisplayGeometriesIntensity() const { return m_fIntensity; }
    void SetShowGeometries(bool show);
    CGeometryLabel* Label() const { return m_pLabel; }
    HDRSlider* Slider(int i) const { return m_apSliders[static_cast<std::size_t>(i)]; }
    QPushButton* Button(const char* name) const;
    void Update();

public slots:
    void OnUpdate();
    void OnUpdateGeometry();
    void OnSelectionChanged();
    void OnFinish();
    void OnReset();
    void OnAddPos();
    void OnAddNeg();
    void OnInvertSelected();
    void OnDuplicateSelected();
    void OnDeleteSelected();
    void OnInvertAll();
    void OnDisplayGeometriesChanged(int id);
    void OnContextmenu(int id, const QPoint& point);
    void OnSelectOther(int next);
    void OnMoveGeometry(int code);
    void OnSliderControlUpdated();
    void OnSliderControlFinished();
    void OnTimer();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // An editing operation on the areas while a picker is set, written back and shown.
    void edit(const std::function<void(CGeometryAreas&)>& operation);
    void SyncSliderControls(bool fromArea);
    void ResetDialogControls();
    const IResultPicture& picture() const;

    class CSessionPicture;
    CDocumentSession& m_session;
    IPrompt& m_prompt;
    std::unique_ptr<IResultPicture> m_pSessionPicture;
    const IResultPicture* m_pPicture;
    int m_iWidth, m_iHeight;
    double m_dLastTick = 0.0;
    bool m_bShortcutsCreated = false;
    bool m_bShowGeometries = false;
    float m_fIntensity = 0.5f;
    unsigned m_uiDisplayMode = 0;
    IGeometryPicker* m_pPicker = nullptr;
    CGeometryLabel* m_pLabel = nullptr;
    QLabel* m_pTitle = nullptr;
    std::array<HDRSlider*, 3> m_apSliders{};  // exponent, sharpness, intensity
    std::array<GUI::CContextMenuPushButton*, 3> m_apDisplayButtons{};
    QButtonGroup* m_pDisplayGroup = nullptr;
    QTimer* m_pTimer = nullptr;
    std::vector<QShortcut*> m_apShortcuts;
};
