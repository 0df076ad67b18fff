#pragma once
// CExposureLabel: a clickable, checkable 104 x 60 thumbnail with a themed border: the exposure and
// weight-map thumbnails of the exposure dock's boxes, and the tile of the windows that show
// thumbnails. A press emits clicked() and then toggles the check mark (unless it stays checked on
// click); checked, the border is m_iBorderWidth + 2 pixels wide. CExposureLabelWeightColor is the
// narrow swatch of an exposure's weight colour: it emits clicked() on every press and never toggles.
#include <QLabel>

class CExposureLabel : public QLabel {
    Q_OBJECT
public:
    static constexpr int kWidth = 104;
    static constexpr int kHeight = 60;

    explicit CExposureLabel(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    // With m_bCheckable: the checked or unchecked look, then the state; otherwise nothing.
    void SetChecked(bool checked);
    void UpdateStyle(bool checked);
    void SetFixedSize(int width, int height) { setFixedSize(width, height); }

    bool m_bChecked = false;
    bool m_bCheckable = true;
    bool m_bStayCheckedOnClick = false;
    bool m_bClicksDisabled = false;
    int m_iBorderWidth = 2;

signals:
    void clicked();
    void doubleClicked();
    void entered();
    void left();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
};

class CExposureLabelWeightColor : public CExposureLabel {
    Q_OBJECT
public:
    explicit CExposureLabelWeightColor(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
