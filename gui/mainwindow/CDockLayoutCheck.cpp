#include "CDockLayoutCheck.h"

#include <QDockWidget>
#include <QGuiApplication>
#include <QLayout>
#include <QList>
#include <QMainWindow>
#include <QScreen>

namespace {

struct SSide {
    QList<QDockWidget*> docks;
    int width = 0;    // docks stacked in one column share its width: the widest counts
    int minimum = 0;  // the narrowest the column may become
};

// The docked, shown docks of the left and right areas. Only direct children are docks of the
// window; docks of embedded windows belong to those.
void collectSides(QMainWindow* window, SSide* left, SSide* right)
{
    for (QDockWidget* dock : window->findChildren<QDockWidget*>(Qt::FindDirectChildrenOnly)) {
        if (dock->isHidden() || dock->isFloating()) continue;
        const Qt::DockWidgetArea area = window->dockWidgetArea(dock);
        SSide* side = area == Qt::LeftDockWidgetArea ? left : area == Qt::RightDockWidgetArea ? right : nullptr;
        if (side == nullptr) continue;
        side->docks.append(dock);
        side->width = qMax(side->width, dock->width());
        side->minimum = qMax(side->minimum, qMax(dock->minimumWidth(), dock->minimumSizeHint().width()));
    }
}

}  // namespace

void CDockLayoutCheck::FitToScreen(QMainWindow* window)
{
    const QScreen* screen = QGuiApplication::screenAt(window->frameGeometry().center());
    if (screen == nullptr) screen = window->screen() != nullptr ? window->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QRect available = screen->availableGeometry();
    if (available.isEmpty()) return;
    if (window->isMaximized() || window->isFullScreen()) return;
    const QSize frameExtra = window->frameGeometry().size() - window->geometry().size();
    const QSize most = available.size() - frameExtra;
    if (window->width() > most.width() || window->height() > most.height())
        window->resize(qMin(window->width(), most.width()), qMin(window->height(), most.height()));
    QRect frame = window->frameGeometry();
    if (!available.contains(frame.center()) || !available.contains(frame.topLeft())) {
        frame.moveCenter(available.center());
        if (frame.top() < available.top()) frame.moveTop(available.top());
        if (frame.left() < available.left()) frame.moveLeft(available.left());
        window->move(frame.topLeft());
    }
}

bool CDockLayoutCheck::KeepCentralRoom(QMainWindow* window, double centralShare)
{
    if (window->layout() != nullptr) window->layout()->activate();
    SSide sides[2];
    collectSides(window, &sides[0], &sides[1]);
    // A window without a central view or not laid out yet has nothing to measure.
    const QWidget* central = window->centralWidget();
    if (central == nullptr || window->width() <= 0 || (sides[0].docks.isEmpty() && sides[1].docks.isEmpty()))
        return false;
    QList<SSide*> shown;
    for (SSide& side : sides)
        if (!side.docks.isEmpty()) shown.append(&side);
    int used = 0;
    for (const SSide* side : shown) used += side->width;
    // Separators and margins: what neither the central view nor a dock column takes.
    const int overhead = qMax(0, window->width() - central->width() - used);
    const int available =
        qMax(0, window->width() - static_cast<int>(window->width() * centralShare + 0.999) - overhead);
    const int fair = available / static_cast<int>(shown.size());
    // Too wide together, or one column pressed to its minimum while the other holds more than its
    // share: both get their share, within their minimum and maximum, and what one cannot take
    // goes to the other.
    bool squeezed = false;
    for (const SSide* side : shown) squeezed |= side->width <= side->minimum;
    bool unbalanced = false;
    for (const SSide* side : shown) unbalanced |= squeezed && side->width > fair;
    if (used <= available && !unbalanced) return false;
    QList<int> targets;
    int left = available;
    for (const SSide* side : shown) {
        int most = QWIDGETSIZE_MAX;
        for (const QDockWidget* dock : side->docks) most = qMin(most, dock->maximumWidth());
        targets.append(qBound(side->minimum, fair, qMax(side->minimum, most)));
        left -= targets.last();
    }
    for (int i = 0; i < shown.size() && left > 0; ++i) {
        int most = QWIDGETSIZE_MAX;
        for (const QDockWidget* dock : shown[i]->docks) most = qMin(most, dock->maximumWidth());
        const int extra = qMin(left, qMax(0, most - targets[i]));
        targets[i] += extra;
        left -= extra;
    }
    bool changed = false;
    for (int i = 0; i < shown.size(); ++i) {
        if (targets[i] == shown[i]->width) continue;
        window->resizeDocks(shown[i]->docks, QList<int>(shown[i]->docks.size(), targets[i]), Qt::Horizontal);
        changed = true;
    }
    if (changed && window->layout() != nullptr) window->layout()->activate();
    return changed;
}

void CDockLayoutCheck::ResetSideWidths(QMainWindow* window)
{
    SSide sides[2];
    collectSides(window, &sides[0], &sides[1]);
    for (SSide& side : sides) {
        if (side.docks.isEmpty()) continue;
        int hint = 0;
        for (QDockWidget* dock : side.docks) hint = qMax(hint, dock->sizeHint().width());
        window->resizeDocks(side.docks, QList<int>(side.docks.size(), hint), Qt::Horizontal);
    }
    KeepCentralRoom(window);
}
