// /proc/<pid>/status has one "VmRSS:   12345 kB" line for a process that has an address space.
#include "ProcessMemory.h"

#include <QFile>

std::optional<qint64> residentKilobytes(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Read at once: the file is made afresh by the kernel at each read.
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (!line.startsWith("VmRSS:"))
            continue;
        const QList<QByteArray> words = line.mid(6).simplified().split(' ');
        bool valid = false;
        const qint64 kilobytes = words.value(0).toLongLong(&valid);
        if (valid && words.value(1) == "kB")
            return kilobytes;
    }
    return std::nullopt;
}
