/*
 * Builds one modal Qt dialog per call, blocks until the user answers and hands back plain values:
 * a button index, a list of paths, a text or a yes/no. No dialog outlives its call. A cancelled
 * file dialog shows as an empty list, a cancelled text or print dialog as false.
 */
#include "CMessageBoxPrompt.h"

#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>

#include "HDRInputDialog.h"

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
    box.setTextFormat(q.richText ? Qt::RichText : Qt::PlainText);
    box.setText(q.text);
    if (!q.informativeText.isEmpty()) {
        box.setInformativeText(q.informativeText);
        // QMessageBox creates this label only once an informative text is set, and the box's
        // setTextFormat does not reach it; left alone, the label would guess the format from the
        // text. The name is internal to Qt, so the lookup may find nothing.
        if (auto* informative = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
            informative->setTextFormat(box.textFormat());
    }
    if (!q.styleSheet.isEmpty()) box.setStyleSheet(q.styleSheet);
    // Positions here equal those in q.buttons; the default, escape and returned indices rely on
    // that.
    QList<QPushButton*> buttons;
    for (const QString& text : q.buttons) buttons.append(box.addButton(text, QMessageBox::ActionRole));
    if (q.defaultButton >= 0 && q.defaultButton < buttons.size()) box.setDefaultButton(buttons[q.defaultButton]);
    if (q.escapeButton >= 0 && q.escapeButton < buttons.size()) box.setEscapeButton(buttons[q.escapeButton]);
    if (q.topLeft) box.move(*q.topLeft);  // a moved box is not centred over its parent when shown
    box.exec();
    // A box closed without one of the listed buttons gives -1 here. With two buttons and
    // escapeButton 1 the caller then gets 1; without a valid escapeButton it gets -1.
    const int answer = static_cast<int>(buttons.indexOf(static_cast<QPushButton*>(box.clickedButton())));
    return answer < 0 && q.escapeButton >= 0 && q.escapeButton < buttons.size() ? q.escapeButton : answer;
}

QStringList CMessageBoxPrompt::AskFiles(const SFileQuestion& q, QString* selectedFilter)
{
    QString filter = q.selectedFilter;
    QStringList files;
    switch (q.mode) {
    case EFileMode::eOpenFile: {
        const QString file = QFileDialog::getOpenFileName(m_pParent, q.title, q.path, q.filter, &filter);
        if (!file.isEmpty()) files << file;
        break;
    }
    case EFileMode::eOpenFiles:
        files = QFileDialog::getOpenFileNames(m_pParent, q.title, q.path, q.filter, &filter);
        break;
    case EFileMode::eSaveFile: {
        const QString file = QFileDialog::getSaveFileName(m_pParent, q.title, q.path, q.filter, &filter);
        if (!file.isEmpty()) files << file;
        break;
    }
    case EFileMode::eFolder: {
        const QString folder = QFileDialog::getExistingDirectory(m_pParent, q.title, q.path, QFileDialog::ShowDirsOnly);
        if (!folder.isEmpty()) files << folder;
        break;
    }
    }
    // Folder mode has no filter, so there q.selectedFilter comes back unchanged.
    if (selectedFilter) *selectedFilter = filter;
    return files;
}

bool CMessageBoxPrompt::AskText(const STextQuestion& q, QString* text)
{
    // value() gives an empty string where the list has fewer than two button texts.
    HDRInputDialog dialog(m_pParent, q.title, q.label, q.text, q.buttons.value(0), q.buttons.value(1));
    dialog.setStyleSheet(q.styleSheet);
    // On cancel *text keeps its old content; on acceptance it is written unchecked, so text must
    // not be null.
    if (dialog.exec() != QDialog::Accepted) return false;
    *text = dialog.textValue();
    return true;
}

bool CMessageBoxPrompt::AskPrint(QPrinter* printer)
{
    // The dialog stores the user's choices in the caller's printer, which is then the one to paint
    // on.
    QPrintDialog dialog(printer, nullptr);
    return dialog.exec() == QDialog::Accepted;
}
