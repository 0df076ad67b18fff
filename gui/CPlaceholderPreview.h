#pragma once
// The central area until the image view exists: an empty framed view and the view buttons the
// main window reads and stores ("Originalgröße", "passende Größe", "Zusatzfunktionen
// ein-/ausblenden"), plus the brush-size slider between the paint tool bar's size steps.
#include <QPixmap>
#include <QWidget>

class QAction;
class QLabel;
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
    // The refresh protocol: an ignore request keeps the button as it is at the next
    // SetRefreshButtonEnabled call, which clears the request.
    void SetNextRefreshButtonEnabledIgnore(bool ignore) { m_bIgnoreNextRefreshEnable = ignore; }
    bool GetRefreshButtonEnabled() const;
    // The shown picture: SetPixmap shows one (a null pixmap changes nothing), Clear empties the view.
    void SetPixmap(const QPixmap& pixmap);
    const QPixmap& Pixmap() const { return m_Pixmap; }
    void Clear();
    void FitToScreen();
    // Whether the shown picture is a histogram (m_bIsHistogram).
    void SetIsHistogram(bool on) { m_bIsHistogram = on; }
    // The limit-pixel control, shown in the tone-mapping view only.
    void EnableShowLimits() { m_bShowLimitsEnabled = true; }
    void DisableShowLimits() { m_bShowLimitsEnabled = false; }
    bool ShowLimitsEnabled() const { return m_bShowLimitsEnabled; }
    // Blend strength 0..1 of the weight-colour view.
    float GetWeightSliderValue() const { return m_fWeightSliderValue; }
    void OnSwapImage(bool source);
    void SetRadiusText(const QString& text) { m_sRadiusText = text; }

    // Controls and state other windows drive or read directly.
    QToolButton* m_pPreviewModeButton = nullptr;
    QToolButton* m_pRealtimeModeButton = nullptr;
    QToolButton* m_pRefreshButton = nullptr;
    bool m_bIsHistogram = false;

public slots:
    void zoomInClicked();
    void zoomOutClicked();
    void actualSizeClicked();
    void updateFrameColor(bool own);

private:
    QScrollArea* m_pView;
    QLabel* m_pLabel;
    QPixmap m_Pixmap;
    bool m_bIgnoreNextRefreshEnable = false;
    bool m_bShowLimitsEnabled = false;
    float m_fWeightSliderValue = 0.5f;
    QToolButton* m_pActualSize;
    QToolButton* m_pFit;
    QToolButton* m_pAdditional;
    QSlider* m_pBrushSize;
    QString m_sRadiusText;
    bool m_bFrameMode = true;
    int m_iZoom = 100;
};
