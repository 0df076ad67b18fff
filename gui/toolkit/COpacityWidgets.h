#pragma once
// The push button, label and group box of the kit that paint themselves with an opacity.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "COpacityBase.h"

namespace GUI {

class COpacityPushButton : public COpacityBase<QPushButton> {
    Q_OBJECT
public:
    explicit COpacityPushButton(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Draws its text left-aligned and word-wrapped into the contents rectangle, whatever the label's
// own alignment. Its style sheet is stored and applied when the label is next shown.
class COpacityLabel : public COpacityBase<QLabel> {
    Q_OBJECT
public:
    explicit COpacityLabel(const QString& text, QWidget* parent = nullptr);
    void SetStyleSheet(const QString& styleSheet) { m_sStyleSheet = styleSheet; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QString m_sStyleSheet;
};

class COpacityGroupBox : public COpacityBase<QGroupBox> {
    Q_OBJECT
public:
    explicit COpacityGroupBox(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace GUI
