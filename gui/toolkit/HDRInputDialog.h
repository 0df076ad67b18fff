#pragma once
// HDRInputDialog: a one-line text input with the given title, label (widened by 50 blanks),
// preset text and button texts. HDRFileDialog: a file dialog with dialog window flags.
// _QTextBrowser: a text browser without context menus (the help column of tool windows).
#include <QFileDialog>
#include <QInputDialog>
#include <QTextBrowser>

class HDRInputDialog : public QInputDialog {
    Q_OBJECT
public:
    HDRInputDialog(QWidget* parent, const QString& title, const QString& label, const QString& text,
                   const QString& okText, const QString& cancelText);
};

class HDRFileDialog : public QFileDialog {
    Q_OBJECT
public:
    HDRFileDialog(QWidget* parent, const QString& caption, const QString& folder, const QString& filter,
                  QFileDialog::FileMode mode, QFileDialog::Option option);
};

class _QTextBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit _QTextBrowser(QWidget* parent = nullptr);

protected:
    void contextMenuEvent(QContextMenuEvent*) override {}
};
