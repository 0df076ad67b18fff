#pragma once
// What the central image view asks of the main window. The document workflow's entry points
// (the mode and refresh slots, crop and geometry commands, the stroke receiver) are reached by
// name through Qt's meta-object system, so the view works whether or not the main window offers
// them yet: a call or connection to a method it lacks does nothing.
// Internal to HDRImagePreview*.cpp.
class QObject;

namespace PreviewHost {

// Connects sender's signal (a SIGNAL() text) to the main window's slot of that signature; false
// without a main window or such a slot.
bool Connect(QObject* sender, const char* signal, const char* slotSignature);
// Calls the main window's slot or invokable method name() directly; false when there is none.
bool Call(const char* name);
// The shown result is out of date: the project can be saved, counts one more change and the
// title says it changed.
void MarkResultStale();

}  // namespace PreviewHost
