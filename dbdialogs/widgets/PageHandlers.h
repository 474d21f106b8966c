// The properties pages' handlers report an unexpected error under the
// dialog's module tag and the handler's name, and return.
#pragma once

#include "common/CxError.h"
#include "common/diagnostics/WER.h"

#include <QString>

namespace PageHandlers {

template <class Body>
void Guarded(const char *name, Body body)
{
    try {
        body();
    } catch (const CxError &e) {
        WER::ReportRuntimeError(QStringLiteral("DBProperties2"), QString::fromLatin1(name), 0, e);
    }
}

} // namespace PageHandlers
