// The reference-values file a database names, as its session reaches it: read
// from the Data folder into a ReferenceSource once it is there, or named as
// missing (with ".CXX" added to a bare name) so the person details and the
// reference views can say which file to install.
#include "ReferenceFileBuilder.h"

#include "analysis/reference/ReferenceFileValues.h"
#include "analysis/reference/ReferenceSource.h"
#include "common/MessageBoxes.h"
#include "common/ProductVariant.h"
#include "common/ProgramFolders.h"
#include "common/SettingsStore.h"
#include "data/access/DAODBEngine.h"
#include "data/access/GlobalDBFunctions.h"
#include "data/access/MyDatabase.h"
#include "nutrients/model/Nutrients.h"
#include "session/DBClass.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace the_reference_file_the_database_names_is_read_or_named_as_missing {

// Fixture that gives a session a complete installation in a temporary folder: program, data and
// settings folders, the nutrient definitions and a writable database. These settings are global to
// the process, so TearDown puts them back; a test that left them would steer the later ones to
// deleted folders.
class NamedReferenceFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        GlobalX::ClearRecordedMessages();
        // Cibolux with a program folder of the test's own, the build's nutrient
        // definitions beside it, and fresh settings and data folders.
        programName_ = MainModule::ProgramName();
        MainModule::SetProgramName(QStringLiteral("cibolux"));
        Win32API::SetSettingsFolders(dir_.path() + QStringLiteral("/user"), dir_.path() + QStringLiteral("/machine"));
        QDir().mkpath(dir_.path() + QStringLiteral("/program/Data"));
        GlobalX::SetProgramFolderOverride(dir_.path() + QStringLiteral("/program"));
        GlobalX::SetDataRootOverride(dir_.path() + QStringLiteral("/data"));
        ASSERT_TRUE(QFile::copy(TestSupport::BinaryDir() + QStringLiteral("/Nutrients.MDB"),
                                dir_.path() + QStringLiteral("/program/Nutrients.MDB")));
        InstallReferenceFileValues();
        const QString shipped = TestSupport::BinaryDir() + QStringLiteral("/Templates/Australia - Standard.CXT");
        path_ = dir_.path() + QStringLiteral("/Diet.CXB");
        ASSERT_TRUE(QFile::copy(shipped, path_)) << shipped.toStdString();
        // The copy takes over the permissions of the shipped template, which may be read-only,
        // while Name() has to write to it.
        QFile(path_).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    void TearDown() override
    {
        SetReferenceValues(nullptr);
        GlobalX::SetProgramFolderOverride(QString());
        GlobalX::SetDataRootOverride(QString());
        MainModule::SetProgramName(programName_);
        CurrentNutrients.reset();
        // Applies to every test here: a missing reference file is reported through the session and
        // must not raise a message box.
        EXPECT_TRUE(GlobalX::RecordedMessages().empty());
    }
    // Stores the file name in the database's properties, with Null for an empty one. It opens and
    // closes the database itself, so it is called before a session opens the same file.
    void Name(const QString &stored)
    {
        auto db = DAODBEngine::OpenDatabase(path_, false, false, false, false);
        db->Execute(QStringLiteral("UPDATE Properties SET RefDataSourcePathName=") +
                        (stored.isEmpty() ? QStringLiteral("NULL") : GlobalDBFunctions::SQLQuote(stored)),
                    Variant(int32_t(128)));
        db->CloseDB();
    }
    QString MakeInDataFolder(const QString &name)
    {
        // DataFolder() follows the data root set in SetUp, so the file lands where the session
        // looks and not in a real installation.
        const QString file = GlobalX::DataFolder() + QLatin1Char('/') + name;
        ReferenceFileBuilder::Make(file);
        return file;
    }

    QTemporaryDir dir_;
    QString path_;
    QString programName_;
};

TEST_F(NamedReferenceFile, AMissingFileIsNamedAndReadOnceItIsThere)
{
    Name(QStringLiteral("Mine"));
    DBClass session;
    session.OpenDB2(path_);
    ASSERT_FALSE(session.iserror());
    // The missing file is no error for the session: it opens normally, gives no source and names
    // the file it wanted.
    EXPECT_EQ(session.ReferenceSource(), nullptr);
    EXPECT_EQ(session.MissingReferenceFile(), QStringLiteral("Mine.CXX"));

    // The session looks again at the next request.
    const QString file = MakeInDataFolder(QStringLiteral("Mine.CXX"));
    // The cast reaches the concrete type, whose load state and path the session's own interface
    // may not offer. A null result would also mean that nothing was found.
    auto source = std::dynamic_pointer_cast<ReferenceSource>(session.ReferenceSource());
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->IsLoaded());
    EXPECT_EQ(source->Path(), file);
    EXPECT_EQ(source->name(), QStringLiteral("Mine"));
    EXPECT_NEAR(source->ee(25, QStringLiteral("Male"), 70, 0, false, QStringLiteral("Moderate")), 12420.2f, 0.02f);
    // Finding the file must also clear the name reported before.
    EXPECT_EQ(session.MissingReferenceFile(), QString());
    EXPECT_EQ(session.ReferenceSource(), source) << "kept for the session";
}

TEST_F(NamedReferenceFile, NoNameIsNothingMissing)
{
    MakeInDataFolder(QStringLiteral("Present.CXX"));
    struct Case {
        const char *stored;
        const char *missing;
    };
    // "Present" finds Present.CXX, so nothing is missing. "Absent.cxr" already has an extension
    // and is named as stored, while the bare "Absent" becomes "Absent.CXX". An empty name asks for
    // no file and so misses none.
    const Case cases[] = {{"", ""}, {"Present", ""}, {"Absent.cxr", "Absent.cxr"}, {"Absent", "Absent.CXX"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored);
        Name(QString::fromUtf8(c.stored));
        DBClass session;
        session.OpenDB2(path_);
        ASSERT_FALSE(session.iserror());
        EXPECT_EQ(session.MissingReferenceFile(), QString::fromUtf8(c.missing));
        // Of the four names only "Present" may give a source.
        EXPECT_EQ(session.ReferenceSource() != nullptr, QByteArray(c.stored) == "Present");
        // Closed at the end of each round, because the next one rewrites the stored name in the
        // same database.
        session.CloseDB();
    }
}

} // namespace the_reference_file_the_database_names_is_read_or_named_as_missing
