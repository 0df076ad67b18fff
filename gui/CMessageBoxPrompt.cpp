/*
 * Shows questions and file choices as Qt dialogs over m_pParent, blocks until the user has
 * answered and returns the choice as a button index or a path.
 */
#include "CMessageBoxPrompt.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

int CMessageBoxPrompt::Ask(const SQuestion& q)
{
    QMessageBox box(m_pParent);
    switch (q.icon) {
    case EIcon::eInformation: box.setIcon(QMessageBox::Information); break;
    case EIcon::eWarning: box.setIcon(QMessageBox::Warning); break;
    case EIcon::eCritical: box.setIcon(QMessageBox::Critical); break;
    case EIcon::eQuestion: box.setIcon(QMessageBox::Question); break;
    case EIcon::eNone: box.setIcon(QMessageBox::NoIcon); break;
    }
    box.setWindowTitle(q.title);
    box.setText(q.text);
    if (!q.informativeText.isEmpty()) box.setInformativeText(q.informativeText);
    if (!q.styleSheet.isEmpty()) box.setStyleSheet(q.styleSheet);
    QList<QPushButton*> buttons;
    for (const QString& text : q.buttons) buttons.append(box.addButton(text, QMessageBox::ActionRole));
    // The range test lets a caller pass an index outside the list, such as -1, and leave the
    // default button to Qt.
    if (q.defaultButton >= 0 && q.defaultButton < buttons.size()) box.setDefaultButton(buttons[q.defaultButton]);
    box.exec();
    // The result is a position in q.buttons; indexOf gives -1 when the clicked button is not in
    // the list.
    return static_cast<int>(buttons.indexOf(static_cast<QPushButton*>(box.clickedButton())));
}

QString CMessageBoxPrompt::AskFile(SFileRequest& r)
{
    // Null tells Qt to preselect nothing; otherwise Qt preselects this filter and writes the
    // user's pick back into r.
    QString* selected = r.selectedFilter.isEmpty() ? nullptr : &r.selectedFilter;
    return r.save ? QFileDialog::getSaveFileName(m_pParent, r.caption, r.folder, r.filter, selected)
                  : QFileDialog::getOpenFileName(m_pParent, r.caption, r.folder, r.filter, selected);
}
