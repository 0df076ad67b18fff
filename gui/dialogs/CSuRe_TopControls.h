#pragma once
// The control bar of the super-resolution compare window: four display modes (split or side by
// side, zoomed picture left or right), the quality switch of the original picture and the radar
// switch; it tells the window which parts of the view to build again (the view's update flags).
#include <QWidget>

class CSRCompareWindow;
class QButtonGroup;
class QPushButton;

class CSuRe_TopControls : public QWidget {
    Q_OBJECT
public:
    // 0 and 1 split the view at its middle line, 2 and 3 show both pictures side by side; 0 and 2
    // show the zoomed picture on the left.
    enum EDisplayMode : qint32 { eZOOMED_LEFT = 0, eORIGINAL_LEFT = 1, eSIDE_ZOOMED_LEFT = 2, eSIDE_ORIGINAL_LEFT = 3 };

    explicit CSuRe_TopControls(CSRCompareWindow* window);

    // 1 for the side-by-side modes 2 and 3, 0 otherwise.
    static int GetDisplayModeType(EDisplayMode mode) { return unsigned(mode - 2) < 2u ? 1 : 0; }
    int GetDisplayModeType() const { return GetDisplayModeType(m_eDisplayMode); }
    EDisplayMode GetDisplayMode() const { return m_eDisplayMode; }
    int GetQualityMode() const { return m_iQualityMode; }
    bool IsRadarEnabled() const { return m_bRadarEnabled; }

    // Display mode 0, quality 0, radar on.
    void Reset();
    void Init() { Reset(); }
    // The buttons follow the state; the radar button is enabled only while the view needs a radar.
    void Update(unsigned int uiUpdateFlags);

signals:
    void SigUpdate(quint32 uiUpdateFlags);
    void SigDisplayModeChanged();

public slots:
    void OnDisplayModeChanged(int iDisplayMode);
    void OnQualityModeChanged(bool bState);
    void OnRadarEnabled(bool bState);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CSRCompareWindow* m_pWindow;
    EDisplayMode m_eDisplayMode = eZOOMED_LEFT;
    int m_iQualityMode = 0;
    bool m_bRadarEnabled = true;
    QButtonGroup* m_pDisplayModeGroup = nullptr;
    QPushButton* m_pDisplayModeButton[4] = {};
    QPushButton* m_pQualityButton = nullptr;
    QPushButton* m_pRadarButton = nullptr;
};
