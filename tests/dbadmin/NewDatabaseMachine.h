// What the new-database tests share: a program folder of their own whose
// templates folder a test fills with small SQLite templates, fresh settings and
// a presenter that answers every box.
#pragma once

#include "tests/common/CommonTestSupport.h"

#include "NewDatabaseDialogUser.h"

#include <sqlite3.h>

namespace NewDatabaseTest {

inline QByteArray ContentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A database file whose Properties row holds the description.
inline void WriteTemplate(const QString &path, const QString &description)
{
    QFile::remove(path);
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    const QByteArray sql = "CREATE TABLE Properties (Description TEXT); INSERT INTO Properties VALUES (" +
                           (description.isNull() ? QByteArray("NULL") : "'" + description.toUtf8() + "'") + ");";
    EXPECT_EQ(sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

// The shown text with the box's wrapping undone.
inline QString Plain(const GlobalX::ComposedMessage &box)
{
    QString text = box.text;
    text.replace("\r\n\r\n", "\n\n");
    text.replace('\r', ' ');
    return text;
}

class NewDatabaseMachine : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir().mkpath(program_.filePath("Templates"));
        QDir().mkpath(work_.filePath("Databases"));
        GlobalX::SetProgramFolderOverride(program_.path());
    }
    void TearDown() override { GlobalX::SetProgramFolderOverride({}); }

    QString TemplateFile(const QString &name) const { return program_.filePath("Templates/" + name); }
    // A template in the templates folder, with a description.
    QString AddTemplate(const QString &name, const QString &description = QString(""))
    {
        WriteTemplate(TemplateFile(name), description);
        return TemplateFile(name);
    }
    QString Work(const QString &name) const { return work_.filePath(name); }
    QString LastDBFolder() const
    {
        return Win32API::ReadSetting("General", "LastDBFolder", Variant(QString("unset")), Win32API::SettingType::Text);
    }
    QStringList WorkFiles(const QString &folder = "Databases") const
    {
        return QDir(work_.filePath(folder)).entryList(QDir::Files | QDir::Hidden);
    }
    QStringList BoxTexts() const
    {
        QStringList texts;
        for (const auto &box : boxes_.boxes)
            texts << Plain(box);
        return texts;
    }

    CommonTest::SettingsSandbox settings_;
    CommonTest::AnswerBoxes boxes_{GlobalX::Msg::ResultOK};
    QTemporaryDir program_;
    QTemporaryDir work_;
};

} // namespace NewDatabaseTest
