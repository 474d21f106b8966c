// Every test of the helper library runs with its settings, data, documents,
// temporary and report folders inside one throw-away folder, so no test ever
// touches the real user's files; reports are recorded instead of ending the run.
#include "CommonTestSupport.h"

#include <QStandardPaths>

namespace {

class SandboxEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        root_ = std::make_unique<QTemporaryDir>();
        const QString root = root_->path();
        QDir().mkpath(root + QStringLiteral("/tmp"));
        QDir().mkpath(root + QStringLiteral("/documents"));
        qputenv("TMPDIR", QFile::encodeName(root + QStringLiteral("/tmp")));
        Win32API::SetSettingsFolders(root + QStringLiteral("/settings/user"), root + QStringLiteral("/settings/machine"));
        GlobalX::SetDataRootOverride(root + QStringLiteral("/data"));
        GlobalX::SetDocumentsFolderOverride(root + QStringLiteral("/documents"));
        DebugMod::SetTempFolderForTests(root + QStringLiteral("/reports"));
        QDir().mkpath(root + QStringLiteral("/reports"));
        CommonTest::InstallReportHook();
        MainModule::SetProgramName(QStringLiteral("cibolux"));
    }
    void TearDown() override
    {
        WER::SetReportHook({});
        root_.reset();
    }
    static QString Root() { return root_ ? root_->path() : QString(); }

private:
    static inline std::unique_ptr<QTemporaryDir> root_;
};

const auto *const kEnvironment = ::testing::AddGlobalTestEnvironment(new SandboxEnvironment);

} // namespace

TEST(SandboxedUserFolders, SettingsAndTemporaryFilesStayInTheSandbox)
{
    const QString root = SandboxEnvironment::Root();
    ASSERT_FALSE(root.isEmpty());
    EXPECT_TRUE(Win32API::SettingsFilePath(Win32API::RegRoot::CurrentUser, "Ombrix Software", "Cibolux").startsWith(root));
    EXPECT_TRUE(Win32API::TempFolder().startsWith(root));
    EXPECT_TRUE(GlobalX::AutoSaveFolder().startsWith(root));
}
