// The memory a running process holds, as Linux reports it in /proc.
#pragma once

#include <QtGlobal>
#include <optional>

// The resident set (VmRSS) of process `pid` in kB; nothing if the process or the line is gone.
std::optional<qint64> residentKilobytes(qint64 pid);
