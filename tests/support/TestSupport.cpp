#include "TestSupport.h"
#include "RefusedNetwork.h"

#include "common/CxError.h"
#include "common/InternetTransfer.h"
#include "common/ShellServices.h"
#include "common/diagnostics/DebugMod.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <clocale>
#include <sys/wait.h>
#include <unistd.h>
#include <gtest/gtest.h>
#include <memory>

namespace TestSupport {

namespace {

ExpectReports *expecting = nullptr;
// Removed when the test run ends.
std::unique_ptr<QTemporaryDir> diagnosticsDir;
QString diagnosticsFolder;

// Every test begins with the diagnostics of a fresh run and no network.
class FreshDiagnostics : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo &) override
    {
        DebugMod::ResetForTests();
        RefuseNetwork();
    }
};

// A transfer control that cannot be used: every fetch fails at once.
class RefusingTransfer : public InternetTransfer {
public:
    AccessType Access() const override { return access_; }
    void SetAccess(AccessType access) override { access_ = access; }
    Protocol ProtocolInUse() const override { return protocol_; }
    void SetProtocol(Protocol protocol) override { protocol_ = protocol; }
    int RequestTimeout() const override { return timeout_; }
    void SetRequestTimeout(int seconds) override { timeout_ = seconds; }
    bool StillExecuting() const override { return false; }
    void Cancel() override {}
    QString OpenUrl(const QString &) override
    {
        throw CxError(Internet::kErrTransferUnavailable, RefusedNetworkText());
    }
    QString GetHeader(const QString &) override { return QString(); }
    int ResponseCode() const override { return 0; }
    QString ResponseInfo() const override { return QString(); }

private:
    AccessType access_ = AccessType::SystemDefault;
    Protocol protocol_ = Protocol::Default;
    int timeout_ = 60;
};

// A test that does not hand files to a desktop of its own meets one that
// opens nothing, as on a machine where no program is set for any file, so no
// test ever starts the word processor or a browser of the machine it runs on.
void RefuseDesktop()
{
    Win32API::SetDesktopLauncher({[](const QUrl &) { return false; }, {}});
}

} // namespace

void recordReport(const WER::SubmittedReport &report)
{
    if (expecting) {
        expecting->reports_.push_back(report);
        return;
    }
    ADD_FAILURE() << "Unexpected error report " << report.Signature.toStdString() << "\n"
                  << report.Text.toStdString();
}

void InstallDefaultHooks()
{
    // A death test's child process ends without cleaning up, so it writes into
    // the folder of the test run that started it, which that run removes.
    static const char *const inherited = "CX_TEST_DIAGNOSTICS_DIR";
    QString folder = qEnvironmentVariable(inherited);
    if (folder.isEmpty() || !QDir(folder).exists()) {
        diagnosticsDir = std::make_unique<QTemporaryDir>();
        folder = diagnosticsDir->path();
        qputenv(inherited, QFile::encodeName(folder));
    }
    diagnosticsFolder = folder;
    DebugMod::SetTempFolderForTests(folder);
    DebugMod::ResetForTests();
    RecordReports();
    RefuseNetwork();
    RefuseDesktop();
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshDiagnostics);
}

void RecordReports()
{
    WER::SetReportHook(recordReport);
}

void RefuseNetwork()
{
    Internet::SetTransferMaker([] { return std::make_unique<RefusingTransfer>(); });
}

QString RefusedNetworkText()
{
    return QStringLiteral("Tests reach no network");
}

QString DiagnosticsDir()
{
    return diagnosticsFolder;
}

ExpectReports::ExpectReports() : outer_(expecting)
{
    expecting = this;
}

ExpectReports::~ExpectReports()
{
    expecting = outer_;
}

QStringList ExpectReports::Signatures() const
{
    QStringList list;
    for (const auto &r : reports_)
        list << r.Signature;
    return list;
}

QString SourceDir()
{
    return QStringLiteral(CX_SOURCE_DIR);
}

QString BinaryDir()
{
    return QStringLiteral(CX_BINARY_DIR);
}

QString FixturesDir()
{
    return QDir(SourceDir()).absoluteFilePath(QStringLiteral("../shared/fixtures"));
}

namespace {

// The folder holding the compiled German locale; empty when none could be made.
QString compiledCommaLocaleFolder()
{
    static QTemporaryDir folder;
    static const bool made = [] {
        if (!folder.isValid())
            return false;
        QProcess compile;
        compile.start(QStringLiteral("localedef"), {QStringLiteral("-i"), QStringLiteral("de_DE"), QStringLiteral("-f"),
                                                     QStringLiteral("UTF-8"),
                                                     folder.filePath(QStringLiteral("de_DE.UTF-8"))});
        return compile.waitForFinished(120000) && compile.exitStatus() == QProcess::NormalExit &&
               compile.exitCode() == 0;
    }();
    return made ? folder.path() : QString();
}

} // namespace

CommaNumericLocale::CommaNumericLocale()
{
    const QString folder = compiledCommaLocaleFolder();
    if (folder.isEmpty())
        return;
    oldLocale_ = std::setlocale(LC_NUMERIC, nullptr);
    oldPath_ = qgetenv("LOCPATH");
    qputenv("LOCPATH", QFile::encodeName(folder));
    active_ = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
}

CommaNumericLocale::~CommaNumericLocale()
{
    if (oldLocale_.isNull())
        return;
    std::setlocale(LC_NUMERIC, oldLocale_.constData());
    if (oldPath_.isNull())
        qunsetenv("LOCPATH");
    else
        qputenv("LOCPATH", oldPath_);
}

int RunWithoutRightsIn(const QString &folder, const std::function<int()> &body)
{
    // The way to the folder is open to others (the test sandbox is not).
    for (QDir up(folder); !up.isRoot(); up.cdUp())
        QFile::setPermissions(up.path(), QFile::permissions(up.path()) | QFileDevice::ExeOther);
    QFile::setPermissions(folder, QFile::permissions(folder) | QFileDevice::ReadOther);
    const pid_t child = fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        if (setgid(65534) != 0 || setuid(65534) != 0)
            _exit(2);
        _exit(body());
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

} // namespace TestSupport
