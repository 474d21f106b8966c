// What the tests of copying between program databases share: the open
// database and another one, both copies of the shipped template, the other
// given folders and documents by code; message boxes answered and kept; and a
// body run on a modal window once it shows.
#pragma once

#include "../ShippedTemplateCopy.h"
#include "../../../session/SessionTestSupport.h"

#include "data/access/DAODBEngine.h"
#include "data/access/MyDatabase.h"
#include "session/DBClass.h"

#include <QApplication>
#include <QTimer>
#include <functional>

namespace dbcopyui {

// The shipped template's own templates folder and its "Food" template.
constexpr int32_t kTemplatesFolder = 1;
constexpr int32_t kFoodTemplate = 12;

class TwoProgramDatabases : public ::testing::Test {
protected:
    void SetUp() override
    {
        target_ = ImportTest::CopyOfShippedTemplate(folder_, QStringLiteral("Target.CXB"));
        source_ = ImportTest::CopyOfShippedTemplate(folder_, QStringLiteral("Other Kitchen.CXB"));
        // As the program marks a database of its own edition when it first opens it.
        InSource({QStringLiteral("UPDATE Properties SET StatusID=4")});
    }
    void TearDown() override
    {
        if (session_.DB())
            session_.CloseDB();
    }
    void OpenTarget()
    {
        session_.OpenDB2(target_);
        ASSERT_FALSE(session_.iserror()) << boxes_.All().toStdString();
    }
    // Statements on the other database, through the program's data layer.
    void InSource(const QStringList &statements)
    {
        auto db = DAODBEngine::OpenDatabase(source_, false, false, false, false);
        for (const QString &sql : statements)
            db->Execute(sql, Variant(128));
        db->CloseDB();
    }
    static QString Folder(int32_t id, const QString &name, int type = 0)
    {
        return QStringLiteral("INSERT INTO Folders (ID, Name, FolderType) VALUES (%1, '%2', %3)").arg(id).arg(name).arg(type);
    }
    static QString Document(int32_t id, int32_t folder, const QString &name, int32_t basedOn = kFoodTemplate)
    {
        return QStringLiteral("INSERT INTO Documents (ID, FolderID, Name, BasedOnTemplateID) VALUES (%1, %2, '%3', %4)")
            .arg(id)
            .arg(folder)
            .arg(name)
            .arg(basedOn);
    }
    int32_t Count(const QString &sql)
    {
        const Variant n = session_.DB()->LookupValue(sql, {});
        return n.IsNull() || n.IsEmpty() ? 0 : n.ToInt32();
    }
    int32_t TargetFolderId(const QString &name)
    {
        const Variant id = session_.DB()->LookupValue(QStringLiteral("SELECT ID FROM Folders WHERE Name=?"), {Variant(name)});
        return id.IsNull() || id.IsEmpty() ? -1 : id.ToInt32();
    }
    QStringList TargetColumn(const QString &sql, const QString &field) { return SessionTest::Column(*session_.DB(), sql, field); }

    SessionTest::Folder folder_;
    SessionTest::Boxes boxes_;
    DBClass session_;
    QString target_;
    QString source_;
};

// Runs the body once on the first modal window of that class to show; the
// body ends its modal display (a click on Import or Cancel).
template <class Window>
class WhenShown {
public:
    explicit WhenShown(std::function<void(Window &)> body) : body_(std::move(body))
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto *window = qobject_cast<Window *>(QApplication::activeModalWidget());
            if (!window || !window->isVisible())
                return;
            timer_.stop();
            ran = true;
            body_(*window);
        });
        timer_.start();
    }
    bool ran = false;

private:
    std::function<void(Window &)> body_;
    QTimer timer_;
};

} // namespace dbcopyui
