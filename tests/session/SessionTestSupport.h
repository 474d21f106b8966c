// What the session tests share: every folder and settings file the session may
// touch inside one throw-away folder, a folder per test, message boxes answered
// by a script and kept, and small readers of a database's rows and bytes.
#pragma once

#include "common/MessageBoxes.h"
#include "common/ProductVariant.h"
#include "common/ProgramFolders.h"
#include "common/SettingsStore.h"
#include "data/access/DAODBEngine.h"
#include "data/access/MyDatabase.h"
#include "data/access/MyRecordset.h"
#include "session/DBClass.h"
#include "session/ProgramDatabaseBuilder.h"
#include "TestSupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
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

private:
    QTemporaryDir dir_;
};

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

} // namespace SessionTest
