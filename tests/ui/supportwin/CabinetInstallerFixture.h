// What the cabinet installer's tests share: a machine of their own (temporary,
// common data, documents and program folders in one throw-away folder), real
// cabinets written with gcab, data sources written by the data-source writer,
// small database files written by SQLite, the message boxes and the database
// save dialog answered by a script, and the programs the installer starts
// recorded.
#pragma once

#include "../../calclib/CabinetMaker.h"
#include "../../dbdialogs/DamagedFiles.h"
#include "tests/common/CommonTestSupport.h"
#include "tests/datasources/DataSourceTestSupport.h"

#include "calcbinding/CalcLib.h"
#include "common/ShellServices.h"
#include "support/CXCFileInstaller.h"
#include "support/InstallerDlg.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <deque>
#include <gtest/gtest.h>
#include <vector>

namespace CabinetInstallerTest {

using CommonTest::FlatText;

// One program the installer started.
struct StartedProgram {
    QString program;
    QStringList arguments;
};

class CabinetMachine : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root_.isValid());
        for (const char *folder : {"tmp", "data", "documents", "cabinets", "elsewhere"})
            ASSERT_TRUE(QDir(root_.path()).mkpath(QLatin1String(folder)));
        CalcLib::SetLibraryFolder(QStringLiteral(CX_CALCLIB_DIR));
        previousTmpDir_ = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(Path(QStringLiteral("tmp"))));
        GlobalX::SetDataRootOverride(Path(QStringLiteral("data")));
        GlobalX::SetDocumentsFolderOverride(Path(QStringLiteral("documents")));
        // The per-user temporary folder the program makes at its first use.
        ASSERT_FALSE(GlobalX::TemporaryFolderPath().isEmpty());
        previousPresenter_ = GlobalX::SetMessagePresenter([this](const GlobalX::ComposedMessage &box) {
            boxes.push_back(box);
            if (boxAnswers.empty())
                return box.DefaultResult();
            const int answer = boxAnswers.front();
            boxAnswers.pop_front();
            return answer;
        });
        previousDialog_ = InstallerDlg::SetSaveDialog([this](const InstallerDlg::SaveRequest &request) {
            saveRequests.push_back(request);
            if (saveAnswers.empty())
                return QString();
            const QString answer = saveAnswers.front();
            saveAnswers.pop_front();
            return answer;
        });
        Win32API::DesktopLauncher launcher;
        launcher.startProgram = [this](const QString &program, const QStringList &arguments, const QString &) {
            started.push_back({program, arguments});
            return true;
        };
        previousLauncher_ = Win32API::SetDesktopLauncher(launcher);
    }
    void TearDown() override
    {
        Win32API::SetDesktopLauncher(previousLauncher_);
        InstallerDlg::SetSaveDialog(previousDialog_);
        GlobalX::SetMessagePresenter(previousPresenter_);
        GlobalX::SetDocumentsFolderOverride(CommonTest::SandboxEnvironment::Root() + QStringLiteral("/documents"));
        GlobalX::SetDataRootOverride(CommonTest::SandboxEnvironment::Root() + QStringLiteral("/data"));
        qputenv("TMPDIR", previousTmpDir_);
        CalcLib::SetLibraryFolder(QStringLiteral(CX_CALCLIB_DIR));
    }

    QString Path(const QString &relative) const { return root_.path() + QLatin1Char('/') + relative; }
    QString Documents(const QString &name) const { return Path(QStringLiteral("documents/") + name); }
    static QString CommonData() { return GlobalX::CommonDataFolder(); }

    // A cabinet of those entries (names with backslashes, as Windows stores them)
    // in the cabinets folder.
    QString Cabinet(const QString &name, const std::vector<CabinetMaker::Entry> &entries) const
    {
        const QString path = Path(QStringLiteral("cabinets/") + name);
        const std::string failure = CabinetMaker::Write(QFile::encodeName(path).toStdString(), entries, true);
        EXPECT_EQ(failure, "") << name.toStdString();
        return path;
    }
    // The bytes of a data-source file of one food; the description tells two
    // files of the same data source apart.
    static std::string DataSource(int32_t id, const QString &name, int16_t revision,
                                  const QString &description = QString())
    {
        DataSourceTest::Builder builder(id, name);
        builder.Revision(revision).Description(description);
        builder.Add(QStringLiteral("Milk"), 1).Value(0, 100.0f).Value(3, 12.5f);
        return builder.Bytes().toStdString();
    }
    // The bytes of a database file of a few pages whose rows hold the marker,
    // so that two of them differ. Damaged, its table's first leaf page is zeroed,
    // as a disk that lost a page leaves it.
    std::string Database(const QString &marker, bool damaged = false) const
    {
        const QString path = Path(QStringLiteral("elsewhere/") + marker + QStringLiteral(".db"));
        QFile::remove(path);
        DamagedFiles::execute(path, "CREATE TABLE Menus (ID INTEGER PRIMARY KEY, Dish TEXT);"
                                    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200) "
                                    "INSERT INTO Menus (Dish) SELECT '" + marker.toUtf8() + " ' || i || "
                                    "' with a long enough name to fill pages' FROM n;");
        if (damaged) {
            const QList<int> leaves = DamagedFiles::Raw(path).Pages(QStringLiteral("Menus"), "leaf");
            EXPECT_FALSE(leaves.isEmpty());
            if (!leaves.isEmpty())
                DamagedFiles::writePage(path, leaves.first(), QByteArray(DamagedFiles::pageSizeOf(path), '\0'));
        }
        return Bytes(path).toStdString();
    }
    static QByteArray Bytes(const QString &path) { return DataSourceTest::FileBytes(path); }
    static bool Write(const QString &path, const std::string &bytes)
    {
        return DataSourceTest::WriteFile(path, QByteArray::fromStdString(bytes));
    }
    // Every file and folder below a folder, relative to it, sorted.
    static QStringList Tree(const QString &folder)
    {
        QStringList entries;
        QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            entries << QDir(folder).relativeFilePath(it.next());
        entries.sort();
        return entries;
    }
    QStringList BoxTexts() const
    {
        QStringList texts;
        for (const GlobalX::ComposedMessage &box : boxes)
            texts << FlatText(box.text);
        return texts;
    }
    void Forget()
    {
        boxes.clear();
        saveRequests.clear();
        started.clear();
    }

    std::deque<int> boxAnswers;
    std::vector<GlobalX::ComposedMessage> boxes;
    std::deque<QString> saveAnswers;
    std::vector<InstallerDlg::SaveRequest> saveRequests;
    std::vector<StartedProgram> started;

private:
    CommonTest::SettingsSandbox settings_;
    QTemporaryDir root_;
    QByteArray previousTmpDir_;
    GlobalX::MessagePresenter previousPresenter_;
    InstallerDlg::SaveDialog previousDialog_;
    Win32API::DesktopLauncher previousLauncher_;
};

} // namespace CabinetInstallerTest
