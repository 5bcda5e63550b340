#include "PlayReport.h"

void PlayReport::addListener(PlayListener& listener) {
    listeners_.push_back(&listener);
    if (playing_)
        listener.setPlaying(true);
}

// Only a change is told: a listener may ask something of the desktop each time.
void PlayReport::setPlaying(bool playing) {
    if (playing == playing_)
        return;
    playing_ = playing;
    for (PlayListener* listener : listeners_)
        listener->setPlaying(playing_);
}
