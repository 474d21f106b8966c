// Routines of the pane that no command of the system reaches: hidden commands,
// profile commands without a control, spare layouts and section folding. They
// do what they say and no more; the layouts' rules live in the view engine.
#include "analysis/widgets/Summaries2.h"

#include "analysis/AnalysisRows.h"
#include "analysis/AnalysisViews.h"
#include "common/ControlLookups.h"
#include "common/MessageBoxes.h"
#include "common/ProductIdentity.h"
#include "common/diagnostics/WER.h"
#include "document/widgets/DocumentControl.h"
#include "nutrients/model/Nutrients.h"
#include "session/DBClass.h"
#include "ui/grid/GridModel.h"
#include "ui/grid/widgets/GridView.h"

#include <QAction>
#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>

namespace {

// Where a profile's name would go: the database keeps one unnamed profile, so
// naming one has nowhere to go yet.
void NameProfile(const QString &name) { (void)name; }

} // namespace

void Summaries2::CopyToClipboardCommand_Click()
{
    Guard(QStringLiteral("CopyToClipboardCommand_Click"), [this] {
        const GridModel &table = Table();
        // The name and value columns of every row; an empty table copies nothing.
        const QString text = table.Rows() > 0 && table.Cols() >= 2
                                 ? table.BlockText(0, table.Cols() - 2, table.Rows() - 1, table.Cols() - 1)
                                 : QString();
        QClipboard *clipboard = QGuiApplication::clipboard();
        clipboard->clear();
        clipboard->setText(text);
    });
}

void Summaries2::NIPNutrientsBtn_Click()
{
    Guard(QStringLiteral("NIPNutrientsBtn_Click"), [this] {
        // The editor's type is above this library: it is known by its type name.
        if (Publics::TypeNameOf(parentWidget()) != QLatin1String("CiboluxCC1")) {
            GlobalX::ErrorBox(QStringLiteral("Cannot show this dialog (Error 211)."), QString(), QString());
            return;
        }
        Refresh2(true);
        analyses_->setFocus();
    });
}

void Summaries2::QuickFactsCmd_Click()
{
    Guard(QStringLiteral("QuickFactsCmd_Click"), [this] {
        const GridModel &table = Table();
        const int32_t row = table.Row();
        const NutrientsRef nutrients = DBNutrients();
        if (row < 0 || row >= table.Rows() || !nutrients)
            return;
        bool numeric = false;
        const int32_t id = AnalysisRows::CellText(table, row, AnalysisRows::NutIdCol).toInt(&numeric);
        if (!numeric || !nutrients->Exists2(id))
            return;
        // What the facts would be looked up by; no facts are shown yet.
        const QString topic = AnalysisViews::QuickFactsTopic(AnalysisRows::RowCode(table, row));
        const QString tag = AnalysisViews::QuickFactsTag(*nutrients->Item2(id));
        (void)topic;
        (void)tag;
    });
}

void Summaries2::DefineProfileCmd_Click()
{
    Guard(QStringLiteral("DefineProfileCmd_Click"), [this] {
        AnalysisViews::KeepSelectedRows(Table());
        NameProfile(QStringLiteral("New Profile"));
    });
}

void Summaries2::DeleteProfileCmd_Click()
{
    Guard(QStringLiteral("DeleteProfileCmd_Click"), [] {
        // The answer changes nothing: the database's one profile stays.
        GlobalX::ShowMessage(QStringLiteral("Delete Profile?"), GlobalX::Msg::YesNoCancel, GlobalX::ProductTitle());
    });
}

void Summaries2::DeleteRows_Click()
{
    Guard(QStringLiteral("DeleteRows_Click"), [this] { AnalysisViews::DeleteSelectedRows(Table()); });
}

void Summaries2::RenameprofileCmd_Click()
{
    Guard(QStringLiteral("RenameprofileCmd_Click"), [] { NameProfile(QString()); });
}

void Summaries2::Profiles2_Click(int16_t index)
{
    Guard(QStringLiteral("Profiles2_Click"), [this, index] {
        SetView(index);
        Refresh2(false);
    });
}

void Summaries2::TabStrip_Click()
{
    Guard(QStringLiteral("TabStrip_Click"), [this] { Refresh2(false); });
}

void Summaries2::AnalysesUnitButton_Click()
{
    Guard(QStringLiteral("AnalysesUnitButton_Click"), [this] { Refresh2(false); });
}

void Summaries2::SetupCategoryView()
{
    const QAction *entry = view_ >= 0 && view_ <= LastViewEntry ? Profiles(view_) : nullptr;
    AnalysisViews::CategoryView(Table(), DBNutrients().get(), entry ? entry->text() : QString());
    analyses_->AutoSize(AnalysisRows::NameCol);
}

void Summaries2::SetupNRVView()
{
    ResetGrid();
    AnalysisViews::NRVView(Table(), DBNutrients().get(), rdiSource_.get());
    const QFontMetrics metrics(font());
    Table().SetColWidth(AnalysisRows::NameCol,
                        AnalysisViews::NRVNameColumnWidth(Table(), [&](const QString &text) {
                            return int32_t(analyses_->PixelsToTwipsX(metrics.horizontalAdvance(text)));
                        }));
}

void Summaries2::SetupFoldersView()
{
    ResetGrid();
    AnalysisViews::FoldersView(Table(), source_.IsBound());
    if (source_.IsBound() && db_) {
        // The folders such a layout would list; nothing lists them yet, so the
        // query is prepared and never run.
        const AnalysisViews::FolderQuery query =
            AnalysisViews::FoldersQuery(db_->DeletedItemsFolderID(), db_->TemplatesFolderID());
        (void)query;
    }
    analyses_->AutoSize(AnalysisRows::NameCol);
}

void Summaries2::SetupMinMaxGoalsView()
{
    ResetGrid();
    AnalysisViews::MinMaxGoalsView(Table(), DBNutrients().get(), goalsSource_);
    analyses_->AutoSize(AnalysisRows::NameCol);
}

void Summaries2::SetupEmptyView(GridModel &table)
{
    AnalysisViews::EmptyView(table);
    // Only a table on show has a width to fit.
    if (&table == &Table())
        analyses_->AutoSize(AnalysisRows::NameCol);
}

void Summaries2::AddIngredientsHeadingRow(GridModel &table, int16_t row)
{
    AnalysisViews::AddIngredientsHeadingRow(table, row);
}

void Summaries2::SetSectionHidden(int16_t row, bool hidden) { AnalysisViews::SetSectionHidden(Table(), row, hidden); }

void Summaries2::FitSectionsToView()
{
    AnalysisViews::FitSectionsToView(Table(), [this](int32_t row) { return analyses_->RowIsVisible(row); });
}

void Summaries2::RequestRefresh() { Refresh2(false); }

DocumentControl *Summaries2::FindDocumentControl(const QString &name) const
{
    if (name.isEmpty() || !parentWidget())
        return nullptr;
    const QObjectList controls = Publics::ControlsOf(parentWidget());
    for (qsizetype position = 1; position < controls.size(); ++position) {
        QObject *control = controls.at(position);
        if (Publics::TypeNameOf(control) != QLatin1String("DocumentControl") || !Publics::IsNamed(control, name))
            continue;
        if (auto *document = qobject_cast<DocumentControl *>(control))
            return document;
        // Type mismatch: a control of that type name that is no document control.
        WER::ReportAssert(false, QStringLiteral("PU875-13"));
        return nullptr;
    }
    return nullptr;
}
