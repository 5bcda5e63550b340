// Something that reads the keyboard or the pads: it reads only while it is told to listen.
#pragma once

class KeyListener {
public:
    virtual ~KeyListener() = default;
    // From now on the keys are read (true), or nothing is read and every key reads as released
    // (false). The first read after listening starts takes in the keys already held.
    virtual void setListening(bool listening) = 0;
};
