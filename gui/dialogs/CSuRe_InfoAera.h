#pragma once
// The caption bar of the super-resolution compare window: which side of the view shows the zoomed
// picture and which the original, by the control bar's display mode.
#include <QWidget>

class CSRCompareWindow;
class QLabel;

class CSuRe_InfoAera : public QWidget {
    Q_OBJECT
public:
    explicit CSuRe_InfoAera(CSRCompareWindow* window);

    QString LeftCaption() const;
    QString RightCaption() const;

public slots:
    // Captions from the current mode: 0 and 2 "Gezoomtes Bild" left, "Originales Bild" right; 1 and
    // 3 the reverse; any other value "___EMPTY___" on both.
    void OnSetInfo();

protected:
    void showEvent(QShowEvent* event) override;

private:
    CSRCompareWindow* m_pWindow;
    QLabel* m_pLeftLabel = nullptr;
    QLabel* m_pRightLabel = nullptr;
};
