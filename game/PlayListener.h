// Something that follows whether a game runs: from New or resuming until Pause, End or the main
// window's close.
#pragma once

class PlayListener {
public:
    virtual ~PlayListener() = default;
    virtual void setPlaying(bool playing) = 0;
};
