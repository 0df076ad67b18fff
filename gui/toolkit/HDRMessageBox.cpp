/*
 * Builds a message box whose answer is read after exec() by comparing the clicked button with the
 * Yes button.
 */
#include "HDRMessageBox.h"

#include <QPushButton>

HDRMessageBox::HDRMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                             const QString& yesText, const QString& noText)
    : QMessageBox(parent)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setIcon(icon);
    setWindowTitle(title);
    setText(text);
    setStyleSheet("QPushButton{min-width:50px; min-height: 20px}");
    if (!yesText.isEmpty()) m_pYesButton = addButton(yesText, QMessageBox::YesRole);
    m_pNoButton = addButton(noText, QMessageBox::NoRole);
    setDefaultButton(m_pNoButton);
    setEscapeButton(m_pNoButton);
}

// The null test matters: before any click clickedButton() is null too and would equal a missing
// Yes button.
bool HDRMessageBox::YesClicked() const { return m_pYesButton && clickedButton() == m_pYesButton; }

void HDRMessageBox::SetYesIsStandardButton()
{
    if (m_pYesButton) setDefaultButton(m_pYesButton);
}
