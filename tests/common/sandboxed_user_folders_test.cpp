// Every test of the helper library runs inside the sandbox of CommonTestSupport.h:
// settings, data, documents and temporary files never reach the real user's.
#include "CommonTestSupport.h"

TEST(SandboxedUserFolders, SettingsAndTemporaryFilesStayInTheSandbox)
{
    const QString root = CommonTest::SandboxEnvironment::Root();
    ASSERT_FALSE(root.isEmpty());
    EXPECT_TRUE(Win32API::SettingsFilePath(Win32API::RegRoot::CurrentUser, "Ombrix Software", "Cibolux").startsWith(root));
    EXPECT_TRUE(Win32API::TempFolder().startsWith(root));
    EXPECT_TRUE(GlobalX::AutoSaveFolder().startsWith(root));
}
