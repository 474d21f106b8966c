// What the goals pane's tests share: a form holding the database control "DB"
// on a copy of the shipped database (every nutrient that can be enabled
// enabled), the document control "doc" over a new document of one of its
// templates, and the goals pane bound to it as the editor places it (the pane
// on a page of its own, the person pane a page further out).
#pragma once

#include "../../dbcontrol/DBControlTestSupport.h"

#include "analysis/widgets/GoalsGrid.h"
#include "dbcontrol/DBCC.h"
#include "document/DocumentClass.h"
#include "document/widgets/DocumentControl.h"
#include "nutrients/model/Nutrients.h"
#include "session/DBClass.h"
#include "ui/grid/GridModel.h"
#include "ui/grid/widgets/GridView.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QTest>
#include <gtest/gtest.h>

namespace GoalsPaneTest {

class GoalsPaneFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::Australia));
        form.setObjectName(QStringLiteral("Form"));
        form.resize(900, 500);
        const QString shipped = TestSupport::BinaryDir() + QStringLiteral("/Templates/Australia - Standard.CXT");
        const QString path = folder_.Path(QStringLiteral("Goals.CXB"));
        QFile::remove(path);
        ASSERT_TRUE(QFile::copy(shipped, path)) << shipped.toStdString();
        QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        db = new DBCC(&form);
        db->setObjectName(QStringLiteral("DB"));
        db->hide();
        db->SetDatabasePath(path);
        ASSERT_NE(db->DBClass(), nullptr);
        EnableAllNutrients();

        doc = new DocumentControl(&form);
        doc->setObjectName(QStringLiteral("doc"));
        doc->setDataSource(QStringLiteral("DB"));
        templateId = FirstTemplate();
        ASSERT_GT(templateId, 0);
        ASSERT_TRUE(doc->OpenDoc(templateId, true));

        page = new QWidget(&form);
        page->setObjectName(QStringLiteral("Settings"));
        page->setGeometry(0, 0, form.width(), form.height());
    }
    void TearDown() override
    {
        delete pane;
        pane = nullptr;
        delete db;
        db = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QLocale::setDefault(QLocale::system());
    }

    // A new pane on the page, placed as a host loads it and shown.
    void Place(const QString &rdiSource = QString())
    {
        delete pane;
        pane = new GoalsGrid(page);
        pane->setObjectName(QStringLiteral("GoalsGrid"));
        PropertyBag bag;
        bag.WriteProperty(QStringLiteral("DataSource"), QStringLiteral("doc"), QString());
        bag.WriteProperty(QStringLiteral("RDISource"), rdiSource, QString());
        pane->LoadProperties(bag);
        pane->setGeometry(0, 0, page->width(), page->height());
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }
    // The document control's load broadcast.
    void Load() { doc->OpenDoc(doc->docid(), doc->isnew()); }
    // The document saved under a new name and opened again, as a user reopens it.
    void StoreAndReopen()
    {
        bool success = false;
        doc->SaveAs(QStringLiteral("Goals %1").arg(++saves_), ProgramDatabase::MyDocumentsFolderId, success);
        ASSERT_TRUE(success);
        const int32_t id = doc->docid();
        ASSERT_TRUE(doc->OpenDoc(id, false));
    }

    ::DBClass *Session() const { return db->DBClass(); }
    NutrientsRef Nutrients() const { return Session()->Nutrients(); }
    GridView &Grid() const { return *pane->NutrientsList(); }
    GridModel &Model() const { return *pane->NutrientsList()->Model(); }
    QLineEdit &Editor() const { return *pane->GoalGridEditCtrl(); }

    // The grid row of a nutrient; -1 when it has none.
    int32_t RowOf(int32_t nutId) const
    {
        for (int32_t row = 1; row < Model().Rows(); ++row)
            if (Model().RowData(row).ToInt32() == nutId)
                return row;
        return -1;
    }
    // The nutrients the grid lists, in order.
    std::vector<int32_t> ListedIds() const
    {
        std::vector<int32_t> ids;
        for (int32_t row = 1; row < Model().Rows(); ++row)
            ids.push_back(Model().RowData(row).ToInt32());
        return ids;
    }
    // The DocGoals rows of a stored document.
    int32_t GoalRows(int32_t docId) const
    {
        auto rs = db->OpenRecordset(QStringLiteral("SELECT COUNT(*) AS n FROM DocGoals WHERE ID=") +
                                    QString::number(docId));
        return rs->FValue(QStringLiteral("n")).ToInt32();
    }

    // Clicks a cell of the grid.
    void ClickCell(int32_t row, int32_t col)
    {
        Grid().ShowCell(row, col);
        QTest::mouseClick(Grid().viewport(), Qt::LeftButton, Qt::NoModifier,
                          Grid().CellRectPixels(row, col).center());
    }
    // Puts the cursor on a cell with the keyboard's focus in the grid.
    void GoTo(int32_t row, int32_t col)
    {
        Grid().setFocus();
        Model().Select(row, col, row, col);
    }

    QWidget form;
    QWidget *page = nullptr;
    DBCC *db = nullptr;
    DocumentControl *doc = nullptr;
    GoalsGrid *pane = nullptr;
    int32_t templateId = 0;

private:
    void EnableAllNutrients()
    {
        db->ExecuteSQL(QStringLiteral("UPDATE Nutrients SET IsEnabledForView=True WHERE CanBeEnabled<>0"));
        for (int16_t i = 0; i < Nutrients()->count(); ++i)
            Nutrients()->items(i)->IsEnabledForDB = Nutrients()->items(i)->CanBeEnabled;
        Nutrients()->BuildEnabledTable();
        Nutrients()->SetDefaultEnergyAndCHOForDB();
    }
    int32_t FirstTemplate() const
    {
        auto rs = db->OpenRecordset(QStringLiteral("SELECT ID FROM Documents WHERE FolderID=") +
                                    QString::number(ProgramDatabase::TemplatesFolderId) + QStringLiteral(" ORDER BY ID"));
        return rs->EOF_() ? 0 : rs->FValue(QStringLiteral("ID")).ToInt32();
    }

    DBControlTest::DatabaseFolder folder_;
    int saves_ = 0;
};

} // namespace GoalsPaneTest
