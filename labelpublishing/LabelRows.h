// The rows and file lines of one published label: a cx_labels row, one
// cx_labelnutrients row a panel line, and the matching lines of "Labels.TAB"
// and "LabelNutrients.TAB". The run, the XML publisher and the one-document
// publisher share these value rules and differ only in the columns they fill.
#pragma once

#include <QString>
#include <QStringList>

class DBClass;
class DocumentClass;
class LabelSpec;
class MyRecordset;

namespace LabelRows {

// Which columns a writer fills beyond the ones every writer fills.
struct Columns {
    bool datePublished = true;      // cx_labels.DatePublished (cx_labelnutrients' where it has one)
    bool laterReferences = true;    // RefID3 and RefID4
    bool numericValues = true;      // the four Single columns of the panel rows
    bool folder = true;             // cx_labels.Folder
    bool originalNameFirst = true;  // per-nutrient columns under the original name, else the name only
};

// One document of the document query, with its label bound.
struct Source {
    MyRecordset &query;             // the current row: Documents columns and FolderName
    DocumentClass &document;
    LabelSpec &label;
    int32_t docId = 0;
};

void AddLabelRow(DBClass &session, MyRecordset &labels, const Source &source, const Columns &columns);
void AddNutrientRows(MyRecordset &nutrients, const Source &source, const Columns &columns);

QString LabelsHeader();
QString LabelNutrientsHeader();
QString LabelsLine(const Source &source);
QStringList LabelNutrientsLines(const Source &source);

// A Documents column of the query row as text, empty for Null.
QString QueryText(MyRecordset &query, const QString &column);

} // namespace LabelRows
