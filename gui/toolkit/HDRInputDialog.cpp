/*
 * Sets up Qt's stock input dialog, file dialog and text browser in their constructors; callers
 * then use them through the Qt interface.
 */
#include "HDRInputDialog.h"

#include <QScrollBar>

#include "CSealedTextDocument.h"

HDRInputDialog::HDRInputDialog(QWidget* parent, const QString& title, const QString& label, const QString& text,
                               const QString& okText, const QString& cancelText)
    : QInputDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setInputMode(QInputDialog::TextInput);
    setWindowTitle(title);
    // The dialog is laid out around its label, so the trailing blanks make room for a longer input
    // line.
    setLabelText(label + QString(50, QLatin1Char(' ')));
    setTextValue(text);
    setOkButtonText(okText);
    setCancelButtonText(cancelText);
}

HDRFileDialog::HDRFileDialog(QWidget* parent, const QString& caption, const QString& folder, const QString& filter,
                             QFileDialog::FileMode mode, QFileDialog::Option option)
    : QFileDialog(parent, caption, folder, filter)
{
    setWindowFlags(Qt::Dialog);
    setFileMode(mode);
    setOption(option, true);
}

_QTextBrowser::_QTextBrowser(QWidget* parent) : QTextBrowser(parent)
{
    CSealedTextDocument::Seal(this);
    // The scroll bar has a context menu of its own, which the browser's empty contextMenuEvent()
    // does not reach.
    verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    setOpenExternalLinks(true);
}
