// libFuzzer target for the table changes of a Word package, whose scan reads
// the main part's text on its own. The first byte chooses what the rest is
// (a whole zip, or the main part of a sound package) and which changes run.
// Every change either refuses with a reason or leaves a package that reads
// back, with the table's rows as asked and no control id twice.
#include "docx/DocxDocument.h"
#include "docx/DocxPackage.h"
#include "docx/DocxTables.h"
#include "tests/support/ZipBytes.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>

namespace {

// The failed check's line is printed before the abort, to find it in a crash's log.
void CheckAt(bool condition, int line)
{
    if (!condition) {
        std::fprintf(stderr, "check failed at line %d\n", line);
        std::abort();
    }
}
#define Check(condition) CheckAt((condition), __LINE__)

QByteArray WithMainPart(const QByteArray &xml)
{
    Docx::Document start;
    start.AddParagraph(QStringLiteral("start"));
    TestZip::Parts parts;
    for (const auto &part : start.Parts())
        parts.emplace_back(part.name, part.name == QStringLiteral("word/document.xml") ? xml : part.xml);
    return TestZip::Zip(parts);
}

void CheckSound(const Docx::DocxPackage &package)
{
    Check(package.IsRead());
    std::set<int64_t> ids;
    for (const auto &control : package.Body().Controls())
        Check(ids.insert(control.id).second);
    QString failure;
    const QByteArray bytes = package.Bytes(&failure);
    Check(!bytes.isEmpty());
    Docx::DocxPackage again;
    Check(again.ReadBytes(bytes, &failure));
    Check(again.Body().Tables().size() == package.Body().Tables().size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const uint8_t choice = data[0];
    const QByteArray rest(reinterpret_cast<const char *>(data + 1), static_cast<qsizetype>(size - 1));
    Docx::DocxPackage package;
    if (!package.ReadBytes((choice & 1) ? WithMainPart(rest) : rest))
        return 0;
    const size_t tables = package.Body().Tables().size();
    for (size_t t = 0; t < tables; ++t) {
        const std::optional<Docx::TableShape> shape = Docx::ReadTable(package, int(t));
        Check(shape.has_value());
        Check(shape->rows.size() == package.Body().Tables()[t].firstParagraphs.size());
    }
    Check(!Docx::ReadTable(package, int(tables)).has_value());
    QString failure;

    if (tables > 0) {
        const int table = int(choice >> 5) % int(tables);
        const int rows = int(Docx::ReadTable(package, table)->rows.size());
        if (rows > 0 && (choice & 2)) {
            if (Docx::CloneTableRow(package, table, rows - 1, 3,
                                    [](int copy, const QString &tag) { return tag + QString::number(copy); }, &failure)) {
                CheckSound(package);
                Check(int(Docx::ReadTable(package, table)->rows.size()) == rows + 3);
                Check(Docx::DeleteTableRows(package, table, rows, 3, &failure));
                Check(int(Docx::ReadTable(package, table)->rows.size()) == rows);
            } else {
                Check(!failure.isEmpty());
            }
        }
        if (choice & 4) {
            if (Docx::InsertTableColumn(package, table, 1, &failure) || !failure.isEmpty())
                CheckSound(package);
            if (Docx::DeleteTableColumn(package, table, 0, &failure) || !failure.isEmpty())
                CheckSound(package);
        }
        if (choice & 8) {
            Check(Docx::FormatTable(package, table, Docx::ListTableStyle(), true, &failure) || !failure.isEmpty());
            CheckSound(package);
        }
    }
    if (choice & 16) {
        Docx::NewTable table;
        table.rows = 2;
        table.columns = 3;
        table.spans = {{3}};
        table.style = Docx::ListTableStyle();
        const Docx::TextPosition at = package.Body().End();
        const Docx::TableInsertion done = Docx::InsertTable(package, at, table, &failure);
        if (done.table >= 0) {
            CheckSound(package);
            const std::optional<Docx::TableShape> shape = Docx::ReadTable(package, done.table);
            Check(shape && shape->rows.size() == 2 && shape->rows[0].spans == std::vector<int>{3});
            Check(!package.Body().IsInTableCell(done.after));
        } else {
            Check(!failure.isEmpty());
        }
    }
    return 0;
}
