#include "QtHandOverAnnotations.h"

#include <QtGlobal>

#if defined(__SANITIZE_THREAD__)
#include <dlfcn.h>
#include <sanitizer/tsan_interface.h>

#include <QMetaObject>
#include <QObject>

// Qt's signal hooks (what its test library's signal dumper uses); declared here, as Qt exports them
// without a public header.
struct QSignalSpyCallbackSet {
    using BeginCallback = void (*)(QObject* caller, int signalOrMethodIndex, void** argv);
    using EndCallback = void (*)(QObject* caller, int signalOrMethodIndex);
    BeginCallback signal_begin_callback;
    BeginCallback slot_begin_callback;
    EndCallback signal_end_callback;
    EndCallback slot_end_callback;
};
void Q_CORE_EXPORT qt_register_signal_spy_callbacks(QSignalSpyCallbackSet* callbackSet);

namespace {

// The one clock every emit releases to and every delivery acquires from.
char g_handOver;

void signalEmitted(QObject*, int, void**) { __tsan_release(&g_handOver); }

bool eventDelivered(void**)
{
    __tsan_acquire(&g_handOver);
    return false;  // the event goes on to its receiver
}

}  // namespace

// A queued call of a function object (QMetaObject::invokeMethod) posts an event without a signal: it is a
// release too. This definition stands in for Qt's in the test program and calls it.
bool QMetaObject::invokeMethodImpl(QObject* object, QtPrivate::QSlotObjectBase* slot, Qt::ConnectionType type,
                                   void* ret)
{
    using Real = bool (*)(QObject*, QtPrivate::QSlotObjectBase*, Qt::ConnectionType, void*);
    static const Real real = reinterpret_cast<Real>(
        dlsym(RTLD_NEXT,
              "_ZN11QMetaObject16invokeMethodImplEP7QObjectPN9QtPrivate15QSlotObjectBaseEN2Qt14ConnectionTypeEPv"));
    __tsan_release(&g_handOver);
    return real(object, slot, type, ret);
}

void InstallQtHandOverAnnotations()
{
    static QSignalSpyCallbackSet callbacks{signalEmitted, nullptr, nullptr, nullptr};
    qt_register_signal_spy_callbacks(&callbacks);
    QInternal::registerCallback(QInternal::EventNotifyCallback, eventDelivered);
}
#else
void InstallQtHandOverAnnotations() {}
#endif
