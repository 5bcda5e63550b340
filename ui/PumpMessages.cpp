// Pending events of every kind (timers, painting, input, menu commands) are dispatched here.
#include "PumpMessages.h"

#include <QCoreApplication>

void PumpMessages() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}
