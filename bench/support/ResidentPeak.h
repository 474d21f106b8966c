// The peak of this process's resident memory as the kernel keeps it (VmHWM),
// for the benchmarks that report what a run took at its height.
#pragma once

#include <QByteArray>
#include <QFile>
#include <cstdint>
#include <malloc.h>

namespace ResidentPeak {

// The resident memory's peak since the last reset, in bytes; the reset makes
// the peak what is resident now. 0 where the system does not tell.
inline int64_t PeakResident(bool reset)
{
    if (reset) {
        // Memory the allocator keeps from earlier runs would hide this run's.
        malloc_trim(0);
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        if (clear.open(QIODevice::WriteOnly))
            clear.write("5");
    }
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong() * 1024;
    return 0;
}

} // namespace ResidentPeak
