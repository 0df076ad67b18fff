#pragma once
// _QPushButton: a category button of the presets dock: a checkable push button that carries the
// category key a preset's category is compared with (empty for "Alle") and its caption as created,
// without the count the filters append.
#include <QPushButton>

class _QPushButton : public QPushButton {
    Q_OBJECT
public:
    _QPushButton(const QString& caption, QWidget* parent = nullptr);
    ~_QPushButton() override;

    QString m_sCategory;
    QString m_sName;
};
