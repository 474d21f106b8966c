// What every test may use: the source and build folders, the shared fixtures,
// a temporary folder per test, and the error reports a test makes.
#pragma once

#include "common/diagnostics/WER.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <vector>

namespace TestSupport {
// Called once by the test main before any test runs: error reports are recorded
// instead of ending the process, the diagnostics write into a folder of the test
// run, and every test starts with the diagnostics of a fresh run.
void InstallDefaultHooks();
// Puts back the hook that records error reports for ExpectReports (a test that
// installed a hook of its own calls it when it ends).
void RecordReports();

QString SourceDir();
QString BinaryDir();
// ../shared/fixtures beside the project, read in place and never written.
QString FixturesDir();

// The folder that takes the log and the report files during the tests.
QString DiagnosticsDir();

// While one is in scope the C runtime reads and writes numbers as German does
// (a decimal comma), as it does for such a user once the GUI runtime starts. The
// locale is compiled once a run into a temporary folder; Active() is false where
// that cannot be done, and the test should then skip itself.
class CommaNumericLocale {
public:
    CommaNumericLocale();
    ~CommaNumericLocale();
    CommaNumericLocale(const CommaNumericLocale &) = delete;
    CommaNumericLocale &operator=(const CommaNumericLocale &) = delete;
    bool Active() const { return active_; }

private:
    bool active_ = false;
    QByteArray oldLocale_;
    QByteArray oldPath_;
};

// For tests of a folder the user may not write, run as the administrator (who may
// write any folder): opens the way to the folder to other accounts, runs the body
// in a child process as the account without rights (nobody) and gives its exit
// code (the body's result); 2 when the rights could not be dropped, -1 when the
// child did not end normally.
int RunWithoutRightsIn(const QString &folder, const std::function<int()> &body);

// While one is in scope, error reports are collected here; a report made while
// none is in scope fails the running test.
class ExpectReports {
public:
    ExpectReports();
    ~ExpectReports();
    ExpectReports(const ExpectReports &) = delete;
    ExpectReports &operator=(const ExpectReports &) = delete;

    const std::vector<WER::SubmittedReport> &Reports() const { return reports_; }
    int Count() const { return static_cast<int>(reports_.size()); }
    // The full signatures, oldest first.
    QStringList Signatures() const;

private:
    friend void recordReport(const WER::SubmittedReport &report);
    std::vector<WER::SubmittedReport> reports_;
    ExpectReports *outer_;
};
} // namespace TestSupport
