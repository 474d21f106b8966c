// What the session tests share: every folder and settings file the session may
// touch inside one throw-away folder, a folder per test, message boxes answered
// by a script and kept, small readers of a database's rows and bytes, and a
// case run as another account.
#pragma once

#include "TestSupport.h"
#include "common/MessageBoxes.h"
#include "common/ProductVariant.h"
#include "common/ProgramFolders.h"
#include "common/SettingsStore.h"
#include "data/access/DAODBEngine.h"
#include "data/access/MyDatabase.h"
#include "data/access/MyRecordset.h"
#include "session/DBClass.h"
#include "session/ProgramDatabaseBuilder.h"

#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <grp.h>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace SessionTest {

// Every test runs with its settings, data and temporary folders inside one
// throw-away folder, as the Cibolux variant.
class SandboxEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        root_ = std::make_unique<QTemporaryDir>();
        const QString root = root_->path();
        for (const char *sub : {"/tmp", "/documents", "/program", "/program/Data", "/program/Templates"})
            QDir().mkpath(root + QString::fromLatin1(sub));
        qputenv("TMPDIR", QFile::encodeName(root + QStringLiteral("/tmp")));
        Win32API::SetSettingsFolders(root + QStringLiteral("/settings/user"), root + QStringLiteral("/settings/machine"));
        GlobalX::SetDataRootOverride(root + QStringLiteral("/data"));
        GlobalX::SetProgramFolderOverride(root + QStringLiteral("/program"));
        // The definitions every opened database's nutrient collection loads from.
        QFile::copy(TestSupport::BinaryDir() + QStringLiteral("/Nutrients.MDB"),
                    root + QStringLiteral("/program/Nutrients.MDB"));
        MainModule::SetProgramName(QStringLiteral("cibolux"));
    }
    void TearDown() override { root_.reset(); }
    static QString Root() { return root_ ? root_->path() : QString(); }

private:
    static inline std::unique_ptr<QTemporaryDir> root_;
};

inline ::testing::Environment *const kSandbox = ::testing::AddGlobalTestEnvironment(new SandboxEnvironment);

// Answers every box through a script (the box's own default when the script
// gives 0) and keeps the boxes shown.
class Boxes {
public:
    using Script = std::function<int(const GlobalX::ComposedMessage &)>;
    explicit Boxes(Script script = {}) : script_(std::move(script))
    {
        previous_ = GlobalX::SetMessagePresenter([this](const GlobalX::ComposedMessage &box) {
            shown.push_back(box);
            const int answer = script_ ? script_(box) : 0;
            return answer != 0 ? answer : box.DefaultResult();
        });
    }
    ~Boxes() { GlobalX::SetMessagePresenter(previous_); }
    Boxes(const Boxes &) = delete;
    Boxes &operator=(const Boxes &) = delete;

    // The boxes whose text holds the words (line breaks of the wrapping ignored).
    int Count(const QString &words) const
    {
        int n = 0;
        for (const auto &b : shown)
            if (Flat(b.text).contains(words))
                ++n;
        return n;
    }
    QString All() const
    {
        QStringList texts;
        for (const auto &b : shown)
            texts << Flat(b.text);
        return texts.join(QStringLiteral("\n---\n"));
    }
    static QString Flat(QString text)
    {
        text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        text.replace(QLatin1Char('\r'), QLatin1Char(' '));
        text.replace(QLatin1Char('\n'), QLatin1Char(' '));
        return text.simplified();
    }

    std::vector<GlobalX::ComposedMessage> shown;

private:
    Script script_;
    GlobalX::MessagePresenter previous_;
};

// A script that answers No to the question whose text holds the words.
inline Boxes::Script AnswerNoTo(const QString &words)
{
    return [words](const GlobalX::ComposedMessage &box) {
        return Boxes::Flat(box.text).contains(words) ? GlobalX::Msg::ResultNo : 0;
    };
}

// A folder of its own for one test.
class Folder {
public:
    QString Path(const QString &name) const { return dir_.path() + QLatin1Char('/') + name; }
    QString path() const { return dir_.path(); }
    QStringList Files() const { return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
    // The files, comma-separated, for a failure message.
    std::string Listing() const { return Files().join(QStringLiteral(", ")).toStdString(); }

private:
    QTemporaryDir dir_;
};

// The name today's backup of a database of that base name takes (before any serial number).
inline QString BackupName(const QString &base)
{
    return base.toUpper() + QStringLiteral("_") + QDate::currentDate().toString(QStringLiteral("ddMMyyyy")) +
           QStringLiteral(".CXBackup");
}

// A statement run on a connection of its own to the file, outside the
// program's data layer (a trigger its dialect cannot write, a lock held by
// another user).
inline void RawStatement(const QString &path, const char *sql)
{
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    char *error = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
    const std::string text = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << text;
}

inline QByteArray Digest(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// A database of a version with sample content, made by code.
inline void MakeDatabase(const QString &path, int version, const ProgramDatabase::SampleContent &content = {},
                         const ProgramDatabase::Variants &variants = {})
{
    ProgramDatabase::CreateFile(path, version, variants);
    auto db = DAODBEngine::OpenDatabase(path, false, false, false, false);
    ProgramDatabase::AddSampleContent(*db, version, content);
    db->CloseDB();
}

// The same with the standard templates, as every database the program makes
// holds them (a repair that finds none left makes them again, and says so).
inline void MakeDatabaseWithTemplates(const QString &path, int version,
                                      const ProgramDatabase::SampleContent &content = {})
{
    MakeDatabase(path, version, content);
    auto db = DAODBEngine::OpenDatabase(path, false, false, false, false);
    ProgramDatabase::AddStandardTemplates(*db);
    db->CloseDB();
}

// The values of one column of a query, as text, in the query's order.
inline QStringList Column(MyDatabase &db, const QString &sql, const QString &field)
{
    QStringList out;
    auto rs = db.OpenRecordset(sql, RecordsetType::Snapshot);
    while (!rs->EOF_()) {
        const Variant v = rs->FValue(field);
        out << (v.IsNull() ? QStringLiteral("<null>") : v.ToString());
        rs->MoveNext();
    }
    rs->CloseRS();
    return out;
}

inline QStringList Column(const QString &path, const QString &sql, const QString &field)
{
    auto db = DAODBEngine::OpenDatabase(path, false, true, false, false);
    QStringList out = Column(*db, sql, field);
    db->CloseDB();
    return out;
}

// Runs a body with assertion and fatal reports recorded rather than failing.
template <class Body>
QStringList WithReports(Body body)
{
    TestSupport::ExpectReports reports;
    body();
    return reports.Signatures();
}

// An open of a damaged file whose offered repair the user declines: no
// report, the open refused as damaged (3049), two boxes (the offer, then the
// file named as not opened), and the file byte for byte as it was.
inline void ExpectARepairDeclinedLeavesTheFile(const QString &path, const QString &offer)
{
    const QByteArray found = Digest(path);
    Boxes boxes(AnswerNoTo(offer));
    DBClass session;
    const QStringList reports = WithReports([&] { session.OpenDB2(path); });
    EXPECT_TRUE(reports.isEmpty()) << reports.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(session.iserror());
    EXPECT_EQ(session.LastOpenErrorNumber(), 3049) << boxes.All().toStdString();
    EXPECT_EQ(boxes.Count(offer), 1) << boxes.All().toStdString();
    EXPECT_EQ(boxes.Count(QStringLiteral("Unable to open ") + path + QStringLiteral(".")), 1)
        << boxes.All().toStdString();
    EXPECT_EQ(boxes.shown.size(), 2u) << boxes.All().toStdString();
    EXPECT_EQ(Digest(path), found) << "a declined repair leaves the file as it was";
}

// An account: its user, its group and the other groups it belongs to.
struct Account {
    uid_t uid;
    gid_t gid;
    std::vector<gid_t> groups;
};

// Lets another account reach a folder of the sandbox: every folder above it
// that belongs to this account may be passed through by others.
inline void OpenTheWayTo(const QString &folder)
{
    QDir dir(folder);
    while (dir.cdUp()) {
        struct stat st {};
        const QByteArray native = QFile::encodeName(dir.absolutePath());
        if (::stat(native.constData(), &st) == 0 && st.st_uid == ::geteuid() && (st.st_mode & S_IXOTH) == 0)
            ::chmod(native.constData(), (st.st_mode & 07777) | S_IXGRP | S_IXOTH);
        if (dir.isRoot())
            break;
    }
}

// A folder of the sandbox that another account may write, for its settings.
inline QString HomeFor(const Folder &folder)
{
    const QString home = folder.Path(QStringLiteral("home"));
    QDir().mkpath(home);
    ::chmod(QFile::encodeName(home).constData(), 01777);
    OpenTheWayTo(home);
    return home;
}

// Runs a case in a child process as the account and hands back the text it
// returns; nullopt when the child cannot become that account (only the
// administrator can become another). The child ends without tidying up
// anything of this process's; one that has not ended in two minutes is killed.
inline std::optional<QString> RunAs(const Account &account, const std::function<QString()> &body)
{
    int out[2];
    if (::pipe(out) != 0)
        return std::nullopt;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(out[0]);
        const bool become = ::geteuid() != account.uid;
        QByteArray text;
        if (become && (::setgroups(account.groups.size(), account.groups.data()) != 0 ||
                       ::setgid(account.gid) != 0 || ::setuid(account.uid) != 0)) {
            text = "-";
        } else {
            try {
                text = "+" + body().toUtf8();
            } catch (const CxError &e) {
                text = "+error " + QByteArray::number(e.Number()) + ' ' + e.Description().toUtf8();
            }
        }
        for (qsizetype done = 0; done < text.size();) {
            const ssize_t n = ::write(out[1], text.constData() + done, static_cast<size_t>(text.size() - done));
            if (n <= 0)
                break;
            done += n;
        }
        ::_exit(0);
    }
    ::close(out[1]);
    QByteArray text;
    pollfd ready{out[0], POLLIN, 0};
    bool ended = false;
    while (::poll(&ready, 1, 120000) > 0) {
        char buffer[4096];
        const ssize_t n = ::read(out[0], buffer, sizeof buffer);
        if (n <= 0) {
            ended = true;
            break;
        }
        text.append(buffer, n);
    }
    ::close(out[0]);
    if (!ended)
        ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!ended)
        return QStringLiteral("the case did not end within two minutes");
    if (!text.startsWith('+'))
        return text.isEmpty() ? std::optional<QString>(QStringLiteral("the case ended with status %1").arg(status))
                              : std::nullopt;
    return QString::fromUtf8(text.mid(1));
}

} // namespace SessionTest
