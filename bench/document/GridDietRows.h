// What the food-items grid's benchmarks over the calculation benchmarks' diet
// share: the editor as the grid sees it, the diet opened in a document control
// on a form, and the week's diet record as the grid's rows, a day's name on a
// heading row of its own above its rows, as the grid keeps it.
#pragma once

#include "BenchSandbox.h"
#include "CalcFixture.h"

#include "common/TextConversions.h"
#include "common/Variant.h"
#include "dbcontrol/DBCC.h"
#include "document/calc/DocumentCalculationService.h"
#include "document/gridcalc/FoodItemsGridCore.h"
#include "document/widgets/DocumentControl.h"

#include <QDir>
#include <QStringList>
#include <QVector>
#include <QWidget>

class BenchEditor : public DocumentEditorHost {
public:
    DocumentControl *DocControl() const override { return doc; }
    DBCC *DB() const override { return db; }
    bool IsLoading() const override { return false; }
    DocumentControl *doc = nullptr;
    DBCC *db = nullptr;
};

// The diet document opened in the document control "doc" over the database
// control "DB" on a form, the files made in the sandbox; Failure() says what
// went wrong, empty when the diet is open. A grid the benchmark builds on it is
// destroyed before the database is let go.
class DietDocumentOnForm {
public:
    DietDocumentOnForm()
    {
        const QString folder = BenchSandbox::Root().filePath(QStringLiteral("calc"));
        QDir().mkpath(folder);
        const QString path = CalcFixture::MakeFiles(folder, failure_);
        if (path.isEmpty())
            return;
        InstallDocumentCalculation();
        db_ = new DBCC(&form_);
        db_->setObjectName(QStringLiteral("DB"));
        db_->SetDatabasePath(path);
        doc_ = new DocumentControl(&form_);
        doc_->setObjectName(QStringLiteral("doc"));
        doc_->SetDB(db_);
        if (!db_->DBClass() || !doc_->OpenDoc(CalcFixture::DietId, false)) {
            failure_ = QStringLiteral("the diet did not open");
            return;
        }
        editor_.doc = doc_;
        editor_.db = db_;
    }
    ~DietDocumentOnForm()
    {
        if (db_)
            db_->SetDatabasePath(QString());
    }
    DietDocumentOnForm(const DietDocumentOnForm &) = delete;
    DietDocumentOnForm &operator=(const DietDocumentOnForm &) = delete;

    QString Failure() const { return failure_; }

protected:
    QWidget form_;
    DBCC *db_ = nullptr;
    DocumentControl *doc_ = nullptr;
    BenchEditor editor_;
    QString failure_;
};

// The texts of columns 2 to 17 of every grid row from row 1 on; dataRows counts
// the document's own rows among them.
inline QVector<QStringList> DietGridRows(DocumentControl &doc, int32_t &dataRows)
{
    const VariantArray &foods = doc.DataProperty(QStringLiteral("Foods")).Array();
    QVector<QStringList> lines;
    dataRows = 0;
    for (int32_t i = 2; i <= foods.UBound(); ++i) {
        QStringList cells = GlobalX::NullToText(foods.At(i)).split(QLatin1Char('\t'));
        while (cells.size() < 16)
            cells << QString();
        const QString day = cells[FoodItemsGridCore::Day - 2].trimmed();
        if (!day.isEmpty()) {
            QStringList heading(16);
            heading[FoodItemsGridCore::Day - 2] = day;
            lines << heading;
            cells[FoodItemsGridCore::Day - 2].clear();
        }
        lines << cells;
        ++dataRows;
    }
    return lines;
}
