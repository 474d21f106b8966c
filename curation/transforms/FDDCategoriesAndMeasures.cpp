// The steps that are not name rewrites: nine category documents copied from
// "Food" carrying the question codes of broad food categories, "cm cubed"
// measures turned into the document's volume, and measures named "name;
// description" split into their two columns.
#include "curation/transforms/FDDTransformFunctionsClass.h"

#include "common/CxError.h"
#include "common/TextConversions.h"
#include "curation/transforms/FDDNameGrammar.h"
#include "data/access/GlobalDBFunctions.h"
#include "data/access/MyField.h"
#include "data/access/MyRecordset.h"
#include "session/DBClass.h"

namespace {

struct FDDCategoryDocument {
    const char *category;
    const char *questionCode;
};

constexpr FDDCategoryDocument kCategoryDocuments[] = {
    {"Recipe,Packaged", "B1"},
    {"Recipe,takeaway~restaurant~cafe", "W"},
    {"Recipe,homemade", "R1"},
    {"Supplement", "B1"},
    {"Snack Food", "B1"},
    {"Vegetable", "TY"},
    {"Drink,Packaged", "B1"},
    {"Drink,takeaway~restaurant~cafe", "W"},
    {"Drink,homemade", "R1"},
};

} // namespace

void FDDTransformFunctionsClass::CreateCategoryDocuments()
{
    DBClass &db = Work();
    const QString food = QStringLiteral("Food");
    // Checked before any copy, so that a database without it gets none.
    if (db.docid(food) == -1)
        throw CxError(CxErr::InvalidProcedureCall, QStringLiteral("No document named Food to copy."));
    for (const FDDCategoryDocument &c : kCategoryDocuments)
        CopyDoc(QString::fromLatin1(c.category).toUpper(), db.docid(food), QStringLiteral("Categories"),
                QString::fromLatin1(c.questionCode).toUpper());
}

void FDDTransformFunctionsClass::ConvertCmCubedMeasures()
{
    DBClass &db = Work();
    db.ExecuteSQL(QStringLiteral(" UPDATE Documents INNER JOIN DocMeasures ON Documents.Id = DocMeasures.Id ") +
                  QStringLiteral(" SET Documents.VolumeG = [EPWeight], Documents.VolumeML = 1") +
                  QStringLiteral(" WHERE (((DocMeasures.Measure)='cm cubed'));"));
    db.ExecuteSQL(QStringLiteral(" DELETE FROM DocMeasures ") + QStringLiteral(" WHERE DocMeasures.Measure='cm cubed'; "));
}

void FDDTransformFunctionsClass::SplitMeasureDescriptions()
{
    auto rs = Work().OpenRecordset(QStringLiteral("SELECT * ") + QStringLiteral(" FROM DocMeasures") +
                                   QStringLiteral(" WHERE Measure like '*;*' "));
    const QString semicolon = QStringLiteral(";");
    for (; !rs->EOF_(); rs->MoveNext()) {
        const QString measure = GlobalX::NullToText(rs->FValue(QStringLiteral("Measure")));
        const QString shortened = GlobalX::TextBeforeOrAll(measure, semicolon).trimmed();
        const qsizetype at = measure.indexOf(semicolon);
        const QString description = at < 0 ? QString() : measure.mid(at + 1).trimmed();
        if (FDDNames::Same(shortened, measure))
            continue;
        rs->Edit();
        auto fields = rs->Fields();
        GlobalDBFunctions::SetFieldString(*fields->Item(Variant(QStringLiteral("Measure"))), shortened);
        GlobalDBFunctions::SetFieldString(*fields->Item(Variant(QStringLiteral("Description"))), description);
        try {
            rs->Update();
        } catch (const CxError &) {
            // Refused (a measure of the shortened name exists already): the row
            // stays as it was, and moving on drops the edit.
        }
    }
    rs->CloseRS();
}
