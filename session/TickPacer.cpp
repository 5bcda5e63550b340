/*
 * Runs the ticks that are due, up to a cap per call.
 */
#include "TickPacer.h"

int TickPacer::runDue(std::int64_t nowMicros, const RunTick& runTick) {
    int ran = 0;
    for (; nextDueMicros_ <= nowMicros; ++ran) {
        if (ran == mostTicksAtOnce) {
            // Moving the due time to now drops the remaining backlog.
            nextDueMicros_ = nowMicros;
            break;
        }
        if (lateness_)
            lateness_(nowMicros - nextDueMicros_);
        nextDueMicros_ += runTick();
    }
    return ran;
}
