// What the object-list controls' tests share: the browser tests' machine
// (program folders, databases and data sources built by code), a database
// control that hands out a session it was given, and readers of the lists.
#pragma once

#include "tests/dbadmin/browser/BrowserDatabases.h"

#include "session/DatabaseControls.h"

#include <QComboBox>
#include <QListWidget>
#include <QObject>
#include <QStringList>

namespace ObjectListsTest {

class FakeDatabaseControl : public QObject, public DatabaseControl {
public:
    explicit FakeDatabaseControl(::DBClass *db = nullptr) : db_(db) {}
    QString DatabasePath() const override { return db_ ? db_->DatabasePath() : QString(); }
    ::DBClass *DBClass() const override { return db_; }
    std::shared_ptr<::DBClass> SharedSession() const override { return {}; }
    QObject *ControlObject() override { return this; }
    void SetSession(::DBClass *db) { db_ = db; }

private:
    ::DBClass *db_;
};

inline QStringList Texts(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

inline QStringList Texts(const QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

class ObjectListsMachine : public BrowserTest::BrowserMachine {
protected:
    // A database with the folders given, by id and name.
    QString DatabaseWith(const std::vector<std::pair<int32_t, QString>> &folders,
                         const QString &fileName = QStringLiteral("Kitchen.CXB"))
    {
        const QString path = MakeDatabase(fileName);
        for (const auto &[id, name] : folders)
            AddFolder(path, id, name);
        return path;
    }
};

} // namespace ObjectListsTest
