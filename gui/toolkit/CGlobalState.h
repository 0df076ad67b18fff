#pragma once
// Application-wide routing of clicks, key strokes and drops to one receiver (the parameter picker's
// pipette and position modes): the receiver consumes what it wants and ends the routing by letting
// an event through.
#include <QObject>

class IGlobalStateReceiver {
public:
    // Called when the receiver becomes the target.
    virtual void eventActivate() {}
    // Called when the routing to it ends through CGlobalState::Deactivate.
    virtual void eventDeactivate() {}
    // false: the event is swallowed and the routing continues; true: the routing ends and the event
    // goes on to its target.
    virtual bool eventFilter(QObject* watched, QEvent* event) = 0;

protected:
    ~IGlobalStateReceiver() = default;
};

class CGlobalState : public QObject {
    Q_OBJECT
public:
    // Makes receiver the one target (a previous receiver is replaced without being told).
    static void Activate(IGlobalStateReceiver* receiver);
    // Tells the receiver and removes the application filter; the instance stays until the next
    // Activate or DeleteInstance.
    static void Deactivate();
    // Deletes the instance without telling the receiver (shut-down).
    static void DeleteInstance();

    bool eventFilter(QObject* watched, QEvent* event) override;

    static CGlobalState* s_pInstance;

private:
    CGlobalState() = default;
    IGlobalStateReceiver* m_pReceiver = nullptr;
};
