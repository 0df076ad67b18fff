// The main window's parts as a user of the window finds them: by object name. Actions, menus, tool
// bars and the central view carry their member's name, docks and tool windows the registry row's.
// A part that is missing throws, which fails the test that asked for it.
#pragma once

#include <QAction>
#include <QObject>
#include <QString>
#include <QWidgetAction>
#include <stdexcept>
#include <string>

#include "CWindowRegistry.h"

namespace MainWindowParts {

inline const QObject* owner(const QObject* window) { return window; }
inline const QObject* owner(const QObject& window) { return &window; }
// A smart pointer or a test's scoped window.
template <class Holder>
auto owner(const Holder& holder) -> decltype(static_cast<const QObject*>(holder.operator->()))
{
    return holder.operator->();
}

}  // namespace MainWindowParts

// The window's child of type T named name.
template <class T = QAction, class Window>
T* Part(const Window& window, const char* name)
{
    T* part = MainWindowParts::owner(window)->template findChild<T*>(QString::fromLatin1(name));
    if (!part) throw std::runtime_error(std::string("the main window has no part named ") + name);
    return part;
}

// A widget that sits on a tool bar in a widget action (the logo button, the sibling-program
// choice): it has no parent while its tool bar set is not shown, so it is found through its action.
template <class T, class Window>
T* ToolBarWidget(const Window& window, const char* actionName)
{
    auto* widget = qobject_cast<T*>(Part<QWidgetAction>(window, actionName)->defaultWidget());
    if (!widget) throw std::runtime_error(std::string("no widget of the expected type in ") + actionName);
    return widget;
}

// A dock or tool window of the window's registry, built from row id.
template <class T = QWidget, class Window>
T* Registered(const Window& window, CWindowRegistry::EWindow id)
{
    auto* registry = MainWindowParts::owner(window)->template findChild<CWindowRegistry*>();
    if (!registry) throw std::runtime_error("the main window has no window registry");
    auto* built = qobject_cast<T*>(registry->Window(id));
    if (!built) throw std::runtime_error(std::string("no window of the expected type in row ") + std::to_string(id));
    return built;
}
