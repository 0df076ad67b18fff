#pragma once
// The central area until the image view exists: an empty framed view and the view buttons the
// main window reads and stores ("Originalgröße", "passende Größe", "Zusatzfunktionen
// ein-/ausblenden"), plus the brush-size slider between the paint tool bar's size steps.
#include <QWidget>

class QAction;
class QScrollArea;
class QSlider;
class QToolBar;
class QToolButton;

class CPlaceholderPreview : public QWidget {
    Q_OBJECT
public:
    CPlaceholderPreview(QWidget* parent, QToolBar* imageBar, QToolBar* paintBar, QAction* sizeMinus, QAction* sizePlus);

    QToolButton* ActualSizeButton() const { return m_pActualSize; }
    QToolButton* FitButton() const { return m_pFit; }
    QToolButton* AdditionalButton() const { return m_pAdditional; }
    QSlider* BrushSizeSlider() const { return m_pBrushSize; }
    bool FrameMode() const { return m_bFrameMode; }
    void SetRefreshButtonEnabled(bool on);
    void OnSwapImage(bool source);
    void SetRadiusText(const QString& text) { m_sRadiusText = text; }

public slots:
    void zoomInClicked();
    void zoomOutClicked();
    void actualSizeClicked();
    void updateFrameColor(bool own);

private:
    QScrollArea* m_pView;
    QToolButton* m_pRefresh;
    QToolButton* m_pActualSize;
    QToolButton* m_pFit;
    QToolButton* m_pAdditional;
    QSlider* m_pBrushSize;
    QString m_sRadiusText;
    bool m_bFrameMode = true;
    int m_iZoom = 100;
};
