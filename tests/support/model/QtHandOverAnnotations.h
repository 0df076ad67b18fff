#pragma once
// Tells the race detector about Qt's queued hand-overs, which happen inside the uninstrumented Qt library
// (its mutexes are futexes the detector does not see): every signal emitted and every function object
// queued (QMetaObject::invokeMethod) on any thread is a release, every event delivered on any thread an
// acquire. A queued slot call (QThread::finished included) is then
// ordered after the emit that queued it, as Qt guarantees through the receiving thread's event queue; an
// event the receiver takes from that queue later is ordered after it too, as it is in Qt (the queue's
// mutex). Direct hand-overs the program makes itself (its own atomics and std::mutexes) the detector sees
// anyway. Installed by the class-layer and widget test programs under the race detector only
// (register/ModelTestServices.cpp); a no-op elsewhere.
void InstallQtHandOverAnnotations();
