// What the person details pane's tests share: a form with the database control
// "DB" on a copy of the shipped database, the document control "Doc" bound to
// it and the pane bound to that, a fake reference-values source the database
// names ("PersonPaneTest"), a pinned day-first locale and a pinned today.
#pragma once

#include "../../dbcontrol/DBControlTestSupport.h"
#include "../reference/PersonFakeSource.h"

#include "analysis/widgets/PersonInfo.h"
#include "common/ProgramFolders.h"
#include "dbcontrol/DBCC.h"
#include "document/DocumentClass.h"
#include "document/widgets/DocumentControl.h"
#include "session/DBClass.h"
#include "session/ReferenceValues.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace PersonPaneTest {

constexpr int32_t kFoodRecordTemplate = 10;
constexpr int32_t kFoodRecordsFolder = 4;
const QDate kToday(2026, 6, 15);

// The session's hook handing out the one fake source for any file it opens.
class FakeReferenceValues : public ReferenceValues {
public:
    explicit FakeReferenceValues(std::shared_ptr<PersonTest::FakeReferenceSource> source) : source_(std::move(source)) {}
    std::shared_ptr<CxObject> OpenReferenceSource(const QString &) override { return source_; }

private:
    std::shared_ptr<PersonTest::FakeReferenceSource> source_;
};

class PersonPaneFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        previousLocale_ = QLocale();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::Australia));
        source = std::make_shared<PersonTest::FakeReferenceSource>();
        SetReferenceValues(std::make_shared<FakeReferenceValues>(source));
        const QString data = GlobalX::DataFolder();
        QDir().mkpath(data);
        referenceFile_ = data + QStringLiteral("/PersonPaneTest.CXX");
        QFile file(referenceFile_);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("fake");
        form.setObjectName(QStringLiteral("Form"));
        form.resize(520, 320);
    }
    void TearDown() override
    {
        delete pane;
        pane = nullptr;
        delete doc;
        doc = nullptr;
        delete db;
        db = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SetReferenceValues(nullptr);
        PersonInfo::SetMissingReferenceFinder(nullptr);
        QFile::remove(referenceFile_);
        CurrentNutrients.reset();
        QLocale::setDefault(previousLocale_);
    }

    // The form's controls on a copy of the shipped database that names the
    // reference-values file (none: the database's own name is kept).
    void Open(const QString &referenceFile = QStringLiteral("PersonPaneTest"))
    {
        CurrentNutrients.reset();
        const QString shipped = TestSupport::BinaryDir() + QStringLiteral("/Templates/Australia - Standard.CXT");
        path_ = folder_.Path(QStringLiteral("Person.CXB"));
        QFile::remove(path_);
        ASSERT_TRUE(QFile::copy(shipped, path_)) << shipped.toStdString();
        QFile(path_).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        db = new DBCC(&form);
        db->setObjectName(QStringLiteral("DB"));
        db->hide();
        db->SetDatabasePath(path_);
        ASSERT_NE(db->DBClass(), nullptr);
        if (!referenceFile.isNull()) {
            db->ExecuteSQL(QStringLiteral("UPDATE Properties SET RefDataSourcePathName='") + referenceFile +
                           QLatin1Char('\''));
            db->SetDatabasePath(QString());
            CurrentNutrients.reset();
            db->SetDatabasePath(path_);
            ASSERT_NE(db->DBClass(), nullptr);
        }
        doc = new DocumentControl(&form);
        doc->setObjectName(QStringLiteral("Doc"));
        doc->setDataSource(QStringLiteral("DB"));
        pane = new PersonInfo(&form);
        pane->setObjectName(QStringLiteral("PersonInfo"));
        pane->setDataSource(QStringLiteral("Doc"));
        pane->SetClock([] { return kToday; });
        pane->SetDB(db);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    // A new food record on the shipped template, loaded into the pane.
    void NewDocument()
    {
        ASSERT_TRUE(doc->OpenDoc(kFoodRecordTemplate, true));
    }
    // Stores the pane into a new document, then opens that document again.
    void SaveAndReopen(const QString &name = QStringLiteral("Person test"))
    {
        bool saved = false;
        doc->SaveAs(name, kFoodRecordsFolder, saved);
        ASSERT_TRUE(saved);
        const int32_t id = doc->docid();
        ASSERT_TRUE(doc->OpenDoc(id, false)) << id;
    }
    // Waits for the pane's refresh after the last change.
    void WaitForRefresh(QSignalSpy &dataChanges, int count = 1)
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return dataChanges.count() >= count; }, 2000));
    }

    template <class W>
    W *Child(const char *name) const
    {
        W *w = pane->findChild<W *>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QLineEdit *Box(const char *name) const { return Child<QLineEdit>(name); }
    QComboBox *List(const char *name) const { return Child<QComboBox>(name); }
    QCheckBox *Lactating() const { return Child<QCheckBox>("IsLactating"); }

    // Types into a box as the user does: focus, select all, type.
    void TypeInto(const char *name, const QString &text)
    {
        QLineEdit *box = Box(name);
        box->setFocus();
        box->selectAll();
        if (text.isEmpty())
            QTest::keyClick(box, Qt::Key_Delete);
        else
            QTest::keyClicks(box, text);
    }
    // Chooses a list's item as the user does from its drop-down.
    void Choose(const char *name, const QString &item)
    {
        QComboBox *list = List(name);
        const int index = list->findText(item);
        ASSERT_GE(index, 0) << name << " has no " << item.toStdString();
        list->setCurrentIndex(index);
    }
    // Ticks or clears the lactating box with a click.
    void ClickLactating()
    {
        QTest::mouseClick(Lactating(), Qt::LeftButton, {}, QPoint(4, Lactating()->height() / 2));
    }

    QWidget form;
    DBCC *db = nullptr;
    DocumentControl *doc = nullptr;
    PersonInfo *pane = nullptr;
    std::shared_ptr<PersonTest::FakeReferenceSource> source;

private:
    QLocale previousLocale_;
    QString referenceFile_;
    QString path_;
    DBControlTest::DatabaseFolder folder_;
};

} // namespace PersonPaneTest
