// What the code under test writes on standard error, taken from the moment this is made: the
// lines are read with `lines()`; standard error is given back when this goes.
#pragma once

#include <QByteArray>
#include <QList>
#include <QTemporaryFile>
#include <cstdio>
#include <unistd.h>

class StandardErrorCapture {
public:
    StandardErrorCapture() {
        if (file_.open()) {
            std::fflush(stderr);
            saved_ = dup(STDERR_FILENO);
            dup2(file_.handle(), STDERR_FILENO);
        }
    }
    ~StandardErrorCapture() {
        if (saved_ < 0)
            return;
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    StandardErrorCapture(const StandardErrorCapture&) = delete;
    StandardErrorCapture& operator=(const StandardErrorCapture&) = delete;

    // Each line written so far, without its line break.
    QList<QByteArray> lines() {
        std::fflush(stderr);
        file_.seek(0);
        QByteArray text = file_.readAll();
        if (text.endsWith('\n'))
            text.chop(1);
        return text.isEmpty() ? QList<QByteArray>{} : text.split('\n');
    }

private:
    QTemporaryFile file_;
    int saved_ = -1;
};
