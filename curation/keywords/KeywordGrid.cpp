// The keyword grid's rows: loading the names of a base keyword from the
// session, the switch to another keyword with its save question, the save, the
// header captions and spare rows, and the hooks through which a window plugs in
// its questions, clipboard and column sizing.
#include "curation/keywords/KeywordGrid.h"

#include "common/MessageBoxes.h"
#include "common/TextConversions.h"
#include "common/diagnostics/DebugMod.h"
#include "curation/keywords/KeywordSave.h"
#include "data/access/GlobalDBFunctions.h"
#include "data/access/JetText.h"
#include "data/access/MyField.h"
#include "data/access/MyRecordset.h"
#include "session/DBClass.h"
#include "ui/grid/GridModel.h"

#include <QTemporaryDir>
#include <algorithm>

using namespace KeywordGridColumns;

namespace {

// Widths in twips after loading.
constexpr int32_t kKeywordDataColWidth = 550;
constexpr int32_t kKeywordMarkerColWidth = 250;
// The recolouring runs this long after the last change, so a burst of changes
// is coloured once.
constexpr int kKeywordRecolourDelayMs = 100;

// Captions of row 0 before the term columns; the hidden ones as the grid has
// always written them, the description column under what it holds.
const char *const kKeywordHeaderCaptions[] = {"", "ID", "Name", "Additions", "mapto", "sourceid", "Questions"};

} // namespace

namespace KeywordGridColours {
QColor RepeatedGroup() { return QColor(200, 200, 255); }
QColor Suspicious() { return QColor(255, 0, 0); }
QColor OtherOrDK() { return QColor(255, 55, 110); }
QColor DeletedRow() { return QColor(150, 150, 255); }
} // namespace KeywordGridColours

KeywordGrid::KeywordGrid(QObject *parent) : QObject(parent), grid_(std::make_unique<GridModel>())
{
    grid_->SetEditable(true);
    askSave_ = [](const QString &text) { return GlobalX::AskYesNoCancelPlain(text); };
    recolourTimer_.setSingleShot(true);
    recolourTimer_.setInterval(kKeywordRecolourDelayMs);
    connect(&recolourTimer_, &QTimer::timeout, this, [this] {
        DebugMod::RunEntryPoint(-1, QStringLiteral("KeyWordListGrid"), QStringLiteral("Timer_Timer"),
                                [this] { onRecolourTimer(); });
    });
    // Empty until a session and a keyword are given.
    LoadGrid();
    // The first pass runs once the grid has been shown.
    StartRecolourTimer();
}

KeywordGrid::~KeywordGrid() = default;

// ---- Hooks

void KeywordGrid::SetSaveQuestion(std::function<int(const QString &)> ask) { askSave_ = std::move(ask); }

void KeywordGrid::SetCommentPrompt(std::function<QString()> ask) { askComment_ = std::move(ask); }

void KeywordGrid::SetClipboard(std::function<QString()> get, std::function<void(const QString &)> set)
{
    getClipboard_ = std::move(get);
    setClipboard_ = std::move(set);
}

QString KeywordGrid::ClipboardText() const { return getClipboard_ ? getClipboard_() : ownClipboard_; }

void KeywordGrid::SetClipboardText(const QString &text)
{
    if (setClipboard_)
        setClipboard_(text);
    else
        ownClipboard_ = text;
}

void KeywordGrid::SetColumnSizer(std::function<void(int32_t, int32_t)> sizer) { sizeColumns_ = std::move(sizer); }

// ---- Cells and rows

QString KeywordGrid::CellText(int32_t row, int32_t col) const { return KeywordGridRows::CellText(*grid_, row, col); }

void KeywordGrid::SetCellText(int32_t row, int32_t col, const QString &text)
{
    KeywordGridRows::SetCellText(*grid_, row, col, text);
}

int32_t KeywordGrid::RowDocId(int32_t row) const { return KeywordGridRows::RowDocId(*grid_, row); }

QString KeywordGrid::RowName(int32_t row) const { return KeywordGridRows::RowName(*grid_, row); }

bool KeywordGrid::IsRowDeleted(int32_t row) const { return KeywordGridRows::IsRowDeleted(*grid_, row); }

void KeywordGrid::writeHeaderCaptions()
{
    GridModel &g = *grid_;
    if (g.Rows() == 0)
        return;
    for (int32_t col = 0; col < g.Cols(); ++col) {
        const QString caption = col < FirstTerm ? QString::fromLatin1(kKeywordHeaderCaptions[col])
                                                : QStringLiteral("Term %1").arg(col - FirstTerm + 1);
        g.SetTextMatrix(0, col, caption);
    }
}

void KeywordGrid::boldTermCells(int32_t firstRow, int32_t firstCol)
{
    GridModel &g = *grid_;
    firstRow = std::max(firstRow, int32_t(1));
    firstCol = std::max(firstCol, FirstTerm);
    if (firstRow < g.Rows() && firstCol < g.Cols())
        g.SetRangeFontBold(firstRow, firstCol, g.Rows() - 1, g.Cols() - 1, true);
}

void KeywordGrid::appendSpareRows(int32_t count)
{
    if (count <= 0)
        return;
    const int32_t first = grid_->Rows();
    grid_->SetRows(first + count);
    boldTermCells(first, FirstTerm);
}

void KeywordGrid::addTermColumn()
{
    GridModel &g = *grid_;
    const int32_t col = g.Cols();
    g.SetCols(col + 1);
    if (g.Rows() > 0)
        g.SetTextMatrix(0, col, QStringLiteral("Term %1").arg(col - FirstTerm + 1));
    if (g.Rows() > 1)
        g.SetRangeFontBold(1, col, g.Rows() - 1, col, true);
}

// ---- Session and keyword

void KeywordGrid::SetDB(DBClass *session)
{
    db_ = session;
    LoadGrid();
}

void KeywordGrid::SetBaseKeyWord(const QString &keyword)
{
    if (dirty_) {
        switch (askSave_(QStringLiteral("Save changes?"))) {
        case GlobalX::Msg::ResultCancel:
            return;
        case GlobalX::Msg::ResultYes: {
            bool cancelled = false;
            SaveChanges(cancelled);
            if (cancelled)
                return;
            break;
        }
        default:
            break;
        }
    }
    baseKeyWord_ = keyword;
    LoadGrid();
}

void KeywordGrid::SaveChanges(bool &cancelled)
{
    cancelled = false;
    if (!db_)
        return;
    const std::function<QString()> askComment = askComment_ ? askComment_ : [] { return QString(); };
    if (!KeywordSave::SaveChanges(*db_, *grid_, baseKeyWord_, askComment)) {
        cancelled = true;
        return;
    }
    dirty_ = false;
    emit Saved();
    LoadGrid();
}

// ---- Loading

void KeywordGrid::LoadGrid()
{
    ClearUndoHistory();
    GridModel &g = *grid_;
    g.SetRows(0);
    g.SetCols(0);
    g.SetCols(FirstTerm + 1);
    g.SetFixedCols(1);
    g.SetFixedRows(0);
    if (!db_ || baseKeyWord_.isEmpty())
        return;

    // The keyword is data: bound as a value, its wildcard characters bracketed
    // in the LIKE pattern.
    const QString statement =
        QStringLiteral("SELECT Documents.ID AS ID, Documents.Name, IsApprovedname, AsConsumed, OriginalName, "
                       "Documents.Description AS Description, Folders.Name AS FolderName, MapTo, SourceID, SourceID2 "
                       "FROM Documents INNER JOIN Folders ON Documents.FolderID = Folders.ID "
                       "WHERE NOT (Folders.Name LIKE '_*') AND Documents.FolderID <> %1 AND Documents.FolderID <> %2 "
                       "AND (Documents.Name = ? OR Documents.Name LIKE ?) ORDER BY Documents.Name;")
            .arg(db_->DeletedItemsFolderID())
            .arg(db_->TemplatesFolderID());
    const std::shared_ptr<MyRecordset> rows = db_->OpenRecordset(
        statement, QVector<Variant>{Variant(baseKeyWord_),
                                    Variant(JetText::LiteralPattern(baseKeyWord_) + QStringLiteral(",*"))});
    const int16_t redraw = g.Redraw();
    g.SetRedraw(GridCodes::RedrawOff);
    try {
        fillRows(*rows);
    } catch (...) {
        g.SetRedraw(redraw);
        throw;
    }
    g.SetRedraw(redraw);

    // The loaded grid is the first snapshot, and no change yet.
    g.Select(1, FirstTerm, 1, FirstTerm);
    SaveUndoStep();
    dirty_ = false;
}

void KeywordGrid::fillRows(MyRecordset &rows)
{
    GridModel &g = *grid_;
    struct LoadedRow {
        int32_t id;
        QString cells[FirstTerm];
        QStringList terms;
    };
    std::vector<LoadedRow> loaded;
    int32_t widest = 0;
    for (; !rows.EOF_(); rows.MoveNext()) {
        LoadedRow row;
        row.id = GlobalDBFunctions::FieldLong(*rows.Fields()->Item(Variant(QStringLiteral("ID"))), -1);
        const QString name = GlobalX::NullToText(rows.FValue(QStringLiteral("Name")));
        row.cells[SourceDocId] = GlobalX::NullToText(rows.FValue(QStringLiteral("ID")));
        row.cells[LoadedName] = name;
        row.cells[MapTo] = GlobalX::NullToText(rows.FValue(QStringLiteral("MapTo")));
        row.cells[SourceId] = GlobalX::NullToText(rows.FValue(QStringLiteral("SourceID")));
        row.cells[SourceId2] = GlobalX::NullToText(rows.FValue(QStringLiteral("SourceID2")));
        row.cells[Description] = GlobalX::NullToText(rows.FValue(QStringLiteral("Description")));
        row.terms = name.split(QLatin1Char(','));
        widest = std::max(widest, int32_t(row.terms.size()));
        loaded.push_back(std::move(row));
    }
    rows.CloseRS();

    // The documents, then the header row above them.
    if (g.Cols() < FirstTerm + widest)
        g.SetCols(FirstTerm + widest);
    g.SetRows(int32_t(loaded.size()) + 1);
    for (size_t i = 0; i < loaded.size(); ++i) {
        const int32_t r = int32_t(i) + 1;
        const LoadedRow &row = loaded[i];
        for (int32_t col = SourceDocId; col < FirstTerm; ++col)
            if (!row.cells[col].isEmpty())
                g.SetTextMatrix(r, col, row.cells[col]);
        for (qsizetype t = 0; t < row.terms.size(); ++t)
            if (!row.terms[t].isEmpty())
                g.SetTextMatrix(r, FirstTerm + int32_t(t), row.terms[t]);
        KeywordGridRows::SetRowDocId(g, r, row.id);
    }
    writeHeaderCaptions();
    if (g.Rows() > 1)
        g.SetFixedRows(1);
    g.SetRows(g.Rows() + SpareRows);
    boldTermCells(1, FirstTerm);

    // The description column is the one data column shown: it keeps the width
    // its caption and question codes were sized to, and never less than the others.
    int32_t descriptionWidth = kKeywordDataColWidth;
    if (sizeColumns_) {
        sizeColumns_(0, g.Cols() - 1);
        descriptionWidth = std::max(kKeywordDataColWidth, g.ColWidth(Description));
    }
    for (int32_t col = SourceDocId; col <= Description; ++col) {
        g.SetColWidth(col, col == Description ? descriptionWidth : kKeywordDataColWidth);
        g.SetColHidden(col, col != Description);
    }
    if (g.Cols() < MinimumCols) {
        g.SetCols(MinimumCols);
        writeHeaderCaptions();
        boldTermCells(1, FirstTerm);
    }
    g.SetColWidth(Marker, kKeywordMarkerColWidth);
}
