// Something that follows whether a game runs: from New or resuming until Pause, End or Exit.
#pragma once

class PlayListener {
public:
    virtual ~PlayListener() = default;
    virtual void setPlaying(bool playing) = 0;
};
