// Helpers shared by the value tests: a recorder of assertion reports and a float
// comparison that tells -0 from +0 only when it matters (it never does here).
#pragma once

#include "common/diagnostics/WER.h"

#include <QStringList>
#include <gtest/gtest.h>

// Records every error report while it lives, in place of ending the process.
class ReportRecorder {
public:
    ReportRecorder()
    {
        WER::SetReportHook([this](const WER::SubmittedReport &r) { signatures << r.Signature; });
    }
    ~ReportRecorder() { WER::SetReportHook({}); }
    bool Any(const QString &part) const
    {
        for (const QString &s : signatures)
            if (s.contains(part))
                return true;
        return false;
    }
    QStringList signatures;
};
