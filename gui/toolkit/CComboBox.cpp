#include "CComboBox.h"

#include <QSignalBlocker>
#include <QWheelEvent>

#include "HelperLog.h"

namespace GUI {

CComboBox::CComboBox(QWidget* parent) : QComboBox(parent) { setFocusPolicy(Qt::StrongFocus); }

void CComboBox::SetCurrentIndex(int index, bool silent)
{
    const QSignalBlocker block(silent ? this : nullptr);
    setCurrentIndex(index);
}

void CComboBox::wheelEvent(QWheelEvent* event)
{
    if (hasFocus()) {
        Helper::WriteLine("GUI::CComboBox::wheelEvent -> Proceed.");
        QComboBox::wheelEvent(event);
    } else {
        Helper::WriteLine("GUI::CComboBox::wheelEvent -> Ignored.");
        event->ignore();
    }
}

}  // namespace GUI
