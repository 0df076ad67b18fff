#pragma once
// HDRImagePreview: the main window's central view. Every picture the program shows is handed to it
// as a pixmap and shown zoomable and draggable in its scroll area; it fills the main window's image
// tool bar (preview and realtime modes, refresh, display quality, limit pixels, zoom, fit,
// geometry and alignment buttons) and paint tool bar (brush shape, opacity, size and weight), and
// owns the status line under the picture (file, size, pixel position and colour). One instance,
// reachable through g_pHDRImagePreview; its label through g_pPreviewImage.
#include <QPixmap>
#include <QPoint>
#include <QPushButton>
#include <QString>
#include <QVarLengthArray>
#include <QWidget>
#include <functional>

class HDRSlider;
class QAction;
class QCursor;
class QLabel;
class QToolBar;
class _QPreviewLabel;
class _QScrollArea;
namespace GUI {
class CComboBox;
}

class HDRImagePreview : public QWidget {
    Q_OBJECT
public:
    // parent is the main window, imageBar and paintBar its image and paint tool bars (already
    // created); the preview appends its controls to both.
    // sizeMinus, sizePlus: the window's brush-size steps, placed on the paint bar around the size slider.
    HDRImagePreview(QWidget* parent, QToolBar* imageBar, QToolBar* paintBar, QAction* sizeMinus = nullptr,
                    QAction* sizePlus = nullptr);
    ~HDRImagePreview() override;

    // Shows a pixmap; a new picture of the label's last size keeps the visible region, another size
    // is centred.
    void SetPixmap(const QPixmap& pixmap);
    // Empties the view: no picture, zoom 100, fit off, weight 0, status line empty.
    void Clear();
    // Fits the picture into the view and keeps fitting on resizes.
    void FitToScreen();
    // Marks the shown pixmap as a histogram; a change refits.
    void SetIsHistogram(bool isHistogram);
    bool IsHistogram() const { return m_bIsHistogram; }
    // The shown pixmap (null when the view is empty).
    QPixmap Pixmap() const;

    // Refresh button: enabled while the shown result is out of date. Enabling also marks the
    // project changed. After SetNextRefreshButtonEnabledIgnore(true) the next call leaves the
    // button as it is.
    void SetRefreshButtonEnabled(bool bEnabled);
    void SetNextRefreshButtonEnabledIgnore(bool bIgnore) { m_bIgnoreNextRefreshEnable = bIgnore; }
    bool GetRefreshButtonEnabled() const;

    void SetPreviewButtonVisible(bool visible);
    bool PreviewButtonVisible() const;
    // Toggles the preview-mode button as a click does: the mode switches and the series is merged.
    void TogglePreviewMode();
    // The buttons' state for a new project.
    void SetInitialButtonState();
    void EnableShowLimits();
    void DisableShowLimits();

    // Weight painting on or off: the brush cursor, size and opacity factors and the brush colour
    // (0..255 each); in both cases the current stroke is dropped.
    void EnablePaintMode(bool bEnable, const QCursor& cursor, float fBrushSize, float fBrushOpacity, unsigned r,
                         unsigned g, unsigned b);
    // (value - minimum) / (maximum - minimum) of the brush and weight sliders.
    float GetBrushSliderValue() const;
    float GetBrushOpacitySliderValue() const;
    float GetWeightSliderValue() const;

    void SetRadiusText(const QString& text) { m_strRadiusText = text; }
    void SetDisplayText(const QString& text) { m_strDisplayText = text; }

    // What the main window reads and drives by these names.
    QPushButton* ActualSizeButton() const { return m_pActualSizeButton; }
    QPushButton* FitButton() const { return m_pFitToScreenButton; }
    QPushButton* AdditionalButton() const { return m_pAdditionalButton; }
    HDRSlider* BrushSizeSlider() const { return m_pBrushSlider; }
    bool FrameMode() const { return m_bAmbientFrameColor; }
    // The zoom factor in percent.
    int ZoomValue() const;
    // (value - minimum) / (maximum - minimum) of the zoom slider: 0 is 5 %, 1 is 1000 %.
    float GetZoomSliderValue() const;
    // True while the mouse pointer is over the picture label.
    bool PointerOverPicture() const;
    // Tells whether the tone-mapping view's expert dock is shown: the radius gauge is drawn only then
    // (never without a test).
    void SetRadiusGaugeTest(std::function<bool()> shown) { m_radiusGaugeShown = std::move(shown); }
    bool IsRadiusGaugeShown() const { return m_radiusGaugeShown && m_radiusGaugeShown(); }

signals:
    // What the view asks of the window that shows it.
    void weightDrawEnded(const QVarLengthArray<QPoint, 256>& points, float diameter, float opacity);
    void previewModeSwitched(bool on);  // before the view's own buttons follow
    void realTimeModeSwitched(bool on);
    void refreshRequested();
    void cropClicked();
    void mirrorClicked();
    void flipClicked();
    void rotateLeftClicked();
    void rotateRightClicked();
    // The shown result is out of date (the refresh button was enabled).
    void resultOutdated();
    // The source (true) or result picture should be shown: the receiver calls SetPixmap.
    void pictureWanted(bool source);
    void showLimitsClicked();
    void alignScrollClicked();
    void alignRotateClicked();
    void alignZoomClicked();
    void weightSliderUpdated();
    void brushOpacitySliderUpdated();
    void brushSliderUpdated();
    // The picture pixel under the pointer relative to the shown picture, (index + 0.5) / extent each way: on every
    // mouse move over the picture and after a wheel zoom.
    void pointerMoved(float x, float y);

public slots:
    void zoomOutClicked();
    void zoomInClicked();
    void actualSizeClicked();
    void fitToScreenClicked();
    void fitToScreenResize();
    void doubleClick();
    void sliderValueUpdated();
    void wheelZoom(qint32 iDelta, QPoint iPos);
    void cursorDrag(qint32 iDeltaX, qint32 iDeltaY, quint32 uiScrollStartX, quint32 uiScrollStartY);
    void previewModeToggled(bool bEnabled);
    void realTimeModeToggled(bool bEnabled);
    void resizeLabel(bool bKeepScrollBarPos = true);
    void updateFrameColor(bool bAmbient);
    void updateDisplayQuality();
    void updateShowLimits();
    void updateMirror();
    void updateFlip();
    void updateRotateLeft();
    void updateRotateRight();
    void updateAlignScroll();
    void updateAlignRotate();
    void updateAlignZoom();
    void updateStatusBar(QPoint pos, QRgb rgb);
    void clearStatusBar();
    void additionalButtonToggled(bool bChecked);
    void OnSwapImage(bool bSource);
    void brushTypeIndexChanged();
    void weightZeroClicked();
    void weightFullClicked();
    void weightSliderValueUpdated();
    void brushOpacitySliderValueUpdated();
    void brushSliderValueUpdated();

public:
    QPushButton* m_pPreviewModeButton = nullptr;
    QAction* m_pPreviewModeAction = nullptr;
    QPushButton* m_pRealtimeModeButton = nullptr;
    QPushButton* m_pRefreshButton = nullptr;
    bool m_bIgnoreNextRefreshEnable = false;
    unsigned char m_pbBackgroundColor[3] = {46, 46, 46};
    QPushButton* m_pDisplayQualityButton = nullptr;
    QAction* m_pDisplayQualityAction = nullptr;
    QPushButton* m_pShowLimitsButton = nullptr;
    QAction* m_pShowLimitsAction = nullptr;
    HDRSlider* m_pZoomSlider = nullptr;
    QPushButton* m_pActualSizeButton = nullptr;
    QPushButton* m_pFitToScreenButton = nullptr;
    QPushButton* m_pAdditionalButton = nullptr;
    QWidget* m_pAdditionalSpacer = nullptr;
    QAction* m_pAdditionalSpacerAction = nullptr;
    QPushButton* m_pMirrorButton = nullptr;
    QPushButton* m_pFlipButton = nullptr;
    QPushButton* m_pRotateLeftButton = nullptr;
    QPushButton* m_pRotateRightButton = nullptr;
    QPushButton* m_pAlignScrollButton = nullptr;
    QPushButton* m_pAlignRotateButton = nullptr;
    QPushButton* m_pAlignZoomButton = nullptr;
    HDRSlider* m_pWeightSlider = nullptr;
    QPushButton* m_pWeightZeroButton = nullptr;
    QPushButton* m_pWeightFullButton = nullptr;
    HDRSlider* m_pBrushOpacitySlider = nullptr;
    GUI::CComboBox* m_pBrushTypeComboBox = nullptr;
    HDRSlider* m_pBrushSlider = nullptr;
    _QScrollArea* m_pScrollArea = nullptr;
    _QPreviewLabel* m_pPreviewLabel = nullptr;
    int m_iPixmapWidth = -1;
    int m_iPixmapHeight = -1;
    bool m_bIsHistogram = false;
    bool m_bAmbientFrameColor = false;
    std::function<bool()> m_radiusGaugeShown;
    QLabel* m_pImageInfoLabel = nullptr;
    QLabel* m_pExifInfoLabel = nullptr;
    QLabel* m_pPositionTitleLabel = nullptr;
    QLabel* m_pPositionLabel = nullptr;
    QLabel* m_pRedLabel = nullptr;
    QLabel* m_pGreenLabel = nullptr;
    QLabel* m_pBlueLabel = nullptr;
    QLabel* m_pColorLabel = nullptr;
    QString m_strDisplayText;
    QString m_strRadiusText;

private:
    void createImageToolBar(QToolBar* bar);
    void createPaintToolBar(QToolBar* bar, QAction* sizeMinus, QAction* sizePlus);
    QWidget* createStatusWidget();
    void SetButtonIconsByState();
    // A 40 x 40 tool bar button with a theme icon and a framed, translated tool tip.
    QPushButton* makeButton(const QString& icon, const QString& toolTip, bool checkable);
    static QString framedToolTip(const QString& text);
};

// The one central view and its image label; null before the view exists.
extern HDRImagePreview* g_pHDRImagePreview;
extern _QPreviewLabel* g_pPreviewImage;
