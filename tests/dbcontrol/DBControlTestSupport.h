// What the database-control tests share: a host form with the control "DB" and
// bound controls that count their updates, databases made by code in a folder
// of the test, and the registry cleared so slot numbers start at 0.
#pragma once

#include "../common/CommonTestSupport.h"

#include "dbcontrol/DBCC.h"
#include "session/DBClass.h"
#include "session/DatabaseControls.h"
#include "session/ProgramDatabaseBuilder.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

namespace DBControlTest {

// The order in which bound controls of all hosts were updated.
inline QStringList &UpdateOrder()
{
    static QStringList order;
    return order;
}

// A control bound by its DataSource, as the document editor and the navigation
// pane are: it counts its updates and keeps what it saw of the control.
class BoundControl : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString DataSource READ DataSource WRITE setDataSource)

public:
    BoundControl(const QString &name, const QString &dataSource, QWidget *parent) : QWidget(parent)
    {
        setObjectName(name);
        dataSource_ = dataSource;
    }
    QString DataSource() const { return dataSource_; }
    void setDataSource(const QString &value) { dataSource_ = value; }

    Q_INVOKABLE void Update(DBCC *control)
    {
        ++updates;
        seenPath = control->DatabasePath();
        seenSession = control->DBClass();
        UpdateOrder() << objectName();
    }
    Q_INVOKABLE void DisableUI() { ++disableCalls; }

    int updates = 0;
    int disableCalls = 0;
    QString seenPath;
    ::DBClass *seenSession = nullptr;

private:
    QString dataSource_;
};

// A control that names the database control but cannot take it.
class NamesButCannotTake : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString DataSource READ DataSource)

public:
    explicit NamesButCannotTake(QWidget *parent) : QWidget(parent) { setObjectName(QStringLiteral("Grid")); }
    QString DataSource() const { return QStringLiteral("DB"); }
};

// A form as the main window hosts the control: the editor "Doc" and the
// navigation pane "DBView" bound to "DB", a report control bound to "Doc".
class Host {
public:
    Host()
    {
        form.setObjectName(QStringLiteral("Form"));
        doc = new BoundControl(QStringLiteral("Doc"), QStringLiteral("DB"), &form);
        auto *pane = new QWidget(&form); // bound controls may sit inside containers
        view = new BoundControl(QStringLiteral("DBView"), QStringLiteral("db"), pane);
        report = new BoundControl(QStringLiteral("Report"), QStringLiteral("Doc"), &form);
        new NamesButCannotTake(&form);
        db = new DBCC(&form);
        db->setObjectName(QStringLiteral("DB"));
    }
    QWidget form;
    BoundControl *doc = nullptr;
    BoundControl *view = nullptr;
    BoundControl *report = nullptr;
    DBCC *db = nullptr;
};

// A program folder of the test's own with the build's nutrient definitions
// beside it, fresh settings, and databases made by code in the test's folder.
class DatabaseFolder {
public:
    DatabaseFolder()
    {
        for (const char *sub : {"/program", "/program/Data", "/program/Templates"})
            QDir().mkpath(folder_.path() + QString::fromLatin1(sub));
        GlobalX::SetProgramFolderOverride(folder_.path() + QStringLiteral("/program"));
        QFile::copy(TestSupport::BinaryDir() + QStringLiteral("/Nutrients.MDB"),
                    folder_.path() + QStringLiteral("/program/Nutrients.MDB"));
    }
    ~DatabaseFolder() { GlobalX::SetProgramFolderOverride(QString()); }

    QString Path(const QString &name) const { return folder_.path() + QLatin1Char('/') + name; }
    // The folder that holds the settings files.
    QString SettingsRoot() const { return sandbox_.Root(); }
    QString MakeDatabase(const QString &name) const
    {
        const QString path = Path(name);
        ProgramDatabase::CreateFile(path);
        return path;
    }
    // A file the session refuses: no database at all.
    QString MakeBrokenFile(const QString &name) const
    {
        const QString path = Path(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
        return path;
    }

private:
    CommonTest::SettingsSandbox sandbox_;
    QTemporaryDir folder_;
};

class DatabaseControlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        GlobalX::ClearRecordedMessages();
        UpdateOrder().clear();
    }

    QString Path(const QString &name) const { return folder_.Path(name); }
    QString MakeDatabase(const QString &name) { return folder_.MakeDatabase(name); }
    QString MakeBrokenFile(const QString &name) { return folder_.MakeBrokenFile(name); }

    DatabaseFolder folder_;
};

} // namespace DBControlTest
