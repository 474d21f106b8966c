// The activity level dialog: the list of levels from the reference-values source
// and, under the chosen level's title, its example activities in a three-column
// grid (activity, duration in hours, description), each row as tall as its
// description with a blank line under it.
#include "analysis/widgets/SelectActivityProfilesFrm.h"

#include "analysis/widgets/DisableDialog.h"

#include "analysis/reference/ReferenceSource.h"
#include "common/MessageBoxes.h"
#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "common/widgets/DialogPreparation.h"
#include "session/DBClass.h"
#include "ui/grid/widgets/GridView.h"
#include "values/NutValText.h"

#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

const QString kModule = QStringLiteral("SelectActivityProfilesFrm");

// The form was drawn in twips, 15 to a pixel.
constexpr int px(int twips) { return twips / 15; }
// Each value is converted by itself with integer division, so one that is no multiple of 15 loses
// its fraction: 2025 gives 135 pixels, while 100 gives 6.
QRect pxRect(int left, int top, int width, int height) { return QRect(px(left), px(top), px(width), px(height)); }

// Event bodies go through RunEntryPoint under the module's and the procedure's name, so the name
// passed here should match the member that calls it.
template <class Body>
void handler(const char *procedure, Body &&body)
{
    DebugMod::RunEntryPoint(-1, kModule, QString::fromLatin1(procedure), std::forward<Body>(body));
}

// The time spent as the user's locale writes it; nothing for a time the file
// leaves empty.
QString DurationText(const Variant &timeSpent)
{
    return CalcFunctions::NutValToText(CalcFunctions::NutValFromVariant(timeSpent), QString(), QString(), -1) +
           QStringLiteral(" hours");
}

} // namespace

// The children are built and connected before Form_Load prepares the dialog. Without an owner the
// dialog has no parent until ShowFrm is given one.
SelectActivityProfilesFrm::SelectActivityProfilesFrm(QWidget *owner) : QDialog(owner ? owner->window() : nullptr)
{
    setObjectName(QStringLiteral("SelectActivityProfilesFrm"));
    setWindowTitle(QStringLiteral("Select Activity Level"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
    setFixedSize(px(9300), px(5775));

    label1_ = new QLabel(QStringLiteral("Activity Level"), this);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setGeometry(pxRect(90, 90, 1635, 240));

    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("List"));
    list_->setGeometry(pxRect(45, 360, 1905, 4545));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);

    profileLabel_ = new QLabel(QStringLiteral("..."), this);
    profileLabel_->setObjectName(QStringLiteral("ProfileLabel"));
    profileLabel_->setGeometry(pxRect(2025, 90, 6855, 240));

    grid_ = new GridView(this);
    grid_->setObjectName(QStringLiteral("Grid"));
    grid_->setGeometry(pxRect(2025, 360, 7170, 4740));
    grid_->Model()->SetFixedRows(0);
    grid_->Model()->SetFixedCols(0);
    grid_->Model()->SetRows(0);
    grid_->Model()->SetCols(3);
    // The description column takes the width left over, which is why List_Click autosizes only
    // columns 0 and 1.
    grid_->SetExtendLastCol(true);

    okCmd_ = new QPushButton(QStringLiteral("OK"), this);
    okCmd_->setObjectName(QStringLiteral("OKCmd"));
    okCmd_->setGeometry(pxRect(90, 5310, 870, 330));
    okCmd_->setDefault(true);
    cancelCmd_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancelCmd_->setObjectName(QStringLiteral("CancelCmd"));
    cancelCmd_->setGeometry(pxRect(1080, 5310, 825, 330));
    // With auto-default off, Enter still goes to OK, the default button, when Cancel has the
    // focus.
    cancelCmd_->setAutoDefault(false);

    // Listening to the current row instead of to clicks means that the arrow keys and ShowFrm's
    // own setCurrentRow fill the grid too.
    connect(list_, &QListWidget::currentRowChanged, this, [this] { List_Click(); });
    connect(okCmd_, &QPushButton::clicked, this, &SelectActivityProfilesFrm::OKCmd_Click);
    connect(cancelCmd_, &QPushButton::clicked, this, &SelectActivityProfilesFrm::CancelCmd_Click);
    Form_Load();
}

SelectActivityProfilesFrm::~SelectActivityProfilesFrm() = default;

void SelectActivityProfilesFrm::Form_Load()
{
    handler("Form_Load", [this] { GlobalX::PrepareDialog(this); });
}

std::shared_ptr<ReferenceSource> SelectActivityProfilesFrm::SourceOf(DBClass *session)
{
    // A null session and a source of another type both end as a null pointer, which ShowFrm treats
    // as having no levels.
    return session ? std::dynamic_pointer_cast<ReferenceSource>(session->ReferenceSource()) : nullptr;
}

void SelectActivityProfilesFrm::ShowFrm(DBClass *session, const QString &sex, QString &activityLevel,
                                        QWidget *ownerfrm)
{
    session_ = session;
    sex_ = sex;
    WER::ReportAssert(session != nullptr, QStringLiteral("AP983498"));

    // Both sex_ and source_ must be set before a row is selected below, because selecting one runs
    // List_Click at once and that reads them.
    source_ = SourceOf(session);
    // Element 0 of the list is no level.
    const QStringList levels = source_ ? source_->EEFactorsList().mid(1) : QStringList();
    // A list holding nothing but element 0 also ends up here, since mid(1) leaves it empty.
    if (levels.isEmpty()) {
        GlobalX::ErrorBox(QStringLiteral("No activities are available: Cibolux may not be configured properly."));
        activityLevel.clear();
        return;
    }

    // The same dialog object can be shown again, so the rows and levels of an earlier showing go
    // first.
    clearGrid();
    list_->clear();
    for (const QString &level : levels) {
        list_->addItem(level);
        // The test for no current row lets the first match win. With levels "Low" and "High" and
        // "high" passed in, row 1 is selected and its activities are loaded before the dialog
        // appears.
        if (list_->currentRow() < 0 && level.compare(activityLevel, Qt::CaseInsensitive) == 0)
            list_->setCurrentRow(list_->count() - 1);
    }
    // An unknown or empty incoming level falls back to the first one, so OK has a level to return
    // from the start.
    if (list_->currentRow() < 0 && list_->count() > 0)
        list_->setCurrentRow(0);

    // Only OK clears this flag, so Escape and the title bar's close button count as a cancel
    // without handlers of their own.
    isCancelled_ = true;
    // The flags are passed along because setParent with a parent alone would drop the window flag
    // and embed the dialog in its owner.
    if (ownerfrm && parentWidget() != ownerfrm->window())
        setParent(ownerfrm->window(), windowFlags());
    // This blocks until the dialog is hidden. Its result is ignored, as the buttons only hide the
    // dialog and leave their answer in isCancelled_.
    exec();

    const QListWidgetItem *chosen = list_->currentItem();
    activityLevel = isCancelled_ || !chosen ? QString() : chosen->text();
}

void SelectActivityProfilesFrm::clearGrid()
{
    GridModel &grid = *grid_->Model();
    // The fixed row goes before the rows themselves, so the fixed count never exceeds the row
    // count. The three columns stay.
    grid.SetFixedRows(0);
    grid.SetRows(0);
}

void SelectActivityProfilesFrm::List_Click()
{
    handler("List_Click", [this] {
        // Clearing comes before the early returns, so a level without activities shows an empty
        // grid and not the previous level's rows.
        clearGrid();
        const QListWidgetItem *chosen = list_->currentItem();
        if (!chosen || !source_)
            return;
        const QString level = chosen->text();
        const QVector<ExampleActivity> activities = source_->ActivitiesFor(level, sex_);
        if (activities.isEmpty())
            return;

        GridModel &grid = *grid_->Model();
        // One row more than the activities, for the headings: four activities make five rows, with
        // activity i in row i + 1.
        grid.SetRows(int32_t(activities.size()) + 1);
        grid.SetTextMatrix(0, 0, QStringLiteral("Activity"));
        grid.SetTextMatrix(0, 1, QStringLiteral("Duration"));
        grid.SetTextMatrix(0, 2, QStringLiteral("Description"));
        for (int32_t i = 0; i < int32_t(activities.size()); ++i) {
            const ExampleActivity &activity = activities.at(i);
            grid.SetTextMatrix(i + 1, 0, activity.Name);
            grid.SetTextMatrix(i + 1, 1, DurationText(activity.TimeSpent));
            // The line break leaves a blank line under each activity.
            grid.SetTextMatrix(i + 1, 2, activity.Description + QStringLiteral("\r\n "));
        }

        // The cells get the same font that the row heights are measured with further down.
        const QFont font = grid_->font();
        for (int32_t row = 0; row < grid.Rows(); ++row)
            for (int32_t col = 0; col < grid.Cols(); ++col) {
                grid.SetCellFontName(row, col, font.family());
                grid.SetCellFontSize(row, col, float(font.pointSizeF()));
                grid.SetCellAlignment(row, col, int(Qt::AlignLeft | Qt::AlignTop));
            }
        grid.SetFixedRows(1);
        grid.SetColWidth(0, 1200);
        grid_->AutoSize(0, 1);
        // Each row as tall as the lines of its description.
        const QFontMetrics metrics(font);
        for (int32_t row = 0; row < grid.Rows(); ++row) {
            // Only line breaks in the text are counted. A two-line description has two with the
            // one added above, so it gets three lines; the heading row has none and gets one. At a
            // line spacing of 16 that is 52 and 20 pixels.
            const int lines = int(grid.TextMatrix(row, 2).count(QLatin1Char('\n'))) + 1;
            const int pixels = lines * metrics.lineSpacing() + 4;
            // The model takes row heights in twips, hence the conversion from the measured pixels.
            grid.SetRowHeight(row, int32_t(grid_->PixelsToTwipsY(pixels)));
        }
        profileLabel_->setText(QStringLiteral("Example activity profile for ") + level + QStringLiteral(" (") + sex_ +
                               QStringLiteral(")"));
    });
}

void SelectActivityProfilesFrm::OKCmd_Click()
{
    handler("OKCmd_Click", [this] {
        // Hiding ends the exec call in ShowFrm, which then reads this flag and the list's current
        // item.
        isCancelled_ = false;
        hide();
    });
}

void SelectActivityProfilesFrm::CancelCmd_Click()
{
    handler("CancelCmd_Click", [this] {
        isCancelled_ = true;
        hide();
    });
}

void SelectActivityProfilesFrm::DisableUI() { DisableDialog(*this); }
