// The measures tab: the grid and its edit rules, the number boxes whose
// density and liquid flag reach the document at once (so the editor can work
// out values per 100 mL before a save), and copying another food's measures.
// A copy first makes sure the food exists, so a stale key or a drop from
// another database never empties the tab.
#include "measures/widgets/MeasuresDefinitionGrid.h"

#include "common/ControlLookups.h"
#include "common/IdPairs.h"
#include "common/InputFilters.h"
#include "common/MessageBoxes.h"
#include "common/OLEDragDropObject.h"
#include "common/TextConversions.h"
#include "common/VirtualKeys.h"
#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "common/widgets/FormsAndBusy.h"
#include "dbcontrol/DBCC.h"
#include "document/DocumentClass.h"
#include "document/widgets/DocumentControl.h"
#include "pickers/widgets/GetFoodDlg.h"
#include "session/DBClass.h"
#include "session/DatabaseControls.h"
#include "ui/controls/DragPayloadMime.h"
#include "ui/grid/GridColourScheme.h"
#include "ui/grid/widgets/FlexArrayFunctions.h"
#include "ui/grid/widgets/GridView.h"
#include "ui/support/DrawFunctions.h"
#include "values/NutValText.h"

#include <QApplication>
#include <QCheckBox>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>

namespace {

// Shows one food's measures in an editable grid, with boxes for its density, edible portion and
// default measure, and exchanges them with the document control it is bound to. Update loads the
// tab from the document's properties or stores it back, with MeasureRows converting between grid
// rows and the stored value. Edits raise dirty_, and the density boxes also write to the document
// as they change. A move to another row asks whether that measure is in use and keeps the answer
// in the row's data, which the rename and delete rules read. Copying from another food fills the
// tab through setValue, as loading does.
constexpr int32_t kColShow = 0;
constexpr int32_t kColName = 1;
constexpr int32_t kColWeight = 2;
constexpr int32_t kColDescription = 3;
constexpr int32_t kLastCol = kColDescription;
constexpr int32_t kTwipsPerPixel = 15;

// A function-local static, so one hook serves all the grids of the program and exists by the time
// it is first asked for.
std::function<void()> &beepHook()
{
    static std::function<void()> hook;
    return hook;
}

MeasuresDefinitionGrid::MenuRunner &menuRunner()
{
    static MeasuresDefinitionGrid::MenuRunner runner;
    return runner;
}

void beep()
{
    if (beepHook())
        beepHook()();
    else
        QApplication::beep();
}

// Whole-number division drops the remainder: 900 twips give 60 pixels, and 100 twips give 6.
int pixels(int twips)
{
    return twips / kTwipsPerPixel;
}

const QColor kInfoColour(0, 0, 255);
const QColor kRefusalColour(255, 0, 0);

// A key of the open database's documents, or a data source's "source:food".
bool foodKeyExists(DBClass &session, const QString &key)
{
    // A local key must be a whole number once its spaces are trimmed: " 12 " is looked up as "12",
    // while "12a" is refused without asking the session. Other keys go to the session as they are.
    if (DBClass::IsLocalFoodKey(key)) {
        bool numeric = false;
        key.trimmed().toInt(&numeric);
        return numeric && session.FoodExists(key.trimmed());
    }
    return session.FoodExists(key);
}

} // namespace

MeasuresDefinitionGrid::MeasuresDefinitionGrid(QWidget *parent)
    : UserControl(QStringLiteral("MeasuresDefinitionGrid"), parent)
{
    build();
    // Hosts place the tab without saved properties: read them now, before any
    // document loads, so the first show does not empty what a load showed.
    LoadProperties(PropertyBag());
}

void MeasuresDefinitionGrid::SetBeepForTests(std::function<void()> hook)
{
    beepHook() = std::move(hook);
}

void MeasuresDefinitionGrid::SetMenuRunnerForTests(MenuRunner runner)
{
    menuRunner() = std::move(runner);
}

QColor MeasuresDefinitionGrid::HiddenRowColour()
{
    return DrawFunctions::GreyColour(128);
}

void MeasuresDefinitionGrid::build()
{
    grid_ = new GridView(this);
    grid_->setObjectName(QStringLiteral("Grid"));
    GridModel &model = *grid_->Model();
    model.SetCols(4);
    model.SetRows(10);
    model.SetFixedRows(1);
    model.SetFixedCols(0);
    model.SetEditable(true);
    model.SetColWidth(kColShow, 250);
    model.SetColWidth(kColName, 2000);
    model.SetColWidth(kColWeight, 1000);
    model.SetColAlignment(kColWeight, Qt::AlignRight | Qt::AlignVCenter);
    grid_->SetExtendLastCol(true);
    setHeaders();
    // Mouse and drag events reach a scrolling view through its viewport, so both the drop
    // permission and the event filter belong there, not on the grid itself.
    grid_->viewport()->setAcceptDrops(true);
    grid_->viewport()->installEventFilter(this);

    // cancel is a reference, so a refusal set by gridBeforeEdit goes back to the grid that raised
    // the signal.
    connect(grid_, &GridView::BeforeEdit, this, [this](int32_t row, int32_t col, bool &cancel) {
        Guard(QStringLiteral("Grid_BeforeEdit"), [&] { gridBeforeEdit(row, col, cancel); });
    });
    connect(grid_, &GridView::AfterEdit, this, [this](int32_t row, int32_t col) {
        Guard(QStringLiteral("Grid_AfterEdit"), [&] { gridAfterEdit(row, col); });
    });
    connect(grid_, &GridView::DblClick, this, [this] {
        Guard(QStringLiteral("Grid_DblClick"), [&] { grid_->EditCell(); });
    });
    connect(grid_, &GridView::KeyDown, this, [this](int &keyCode, int shift) {
        Guard(QStringLiteral("Grid_KeyDown"), [&] { gridKeyDown(keyCode, shift); });
    });
    connect(grid_, &GridView::KeyDownEdit, this, [this](int32_t row, int32_t col, int &keyCode, int shift) {
        Guard(QStringLiteral("Grid_KeyDownEdit"), [&] { gridKeyDownEdit(row, col, keyCode, shift); });
    });
    connect(grid_, &GridView::KeyPressEdit, this, [this](int32_t row, int32_t col, int &keyAscii) {
        Guard(QStringLiteral("Grid_KeyPressEdit"), [&] { gridKeyPressEdit(row, col, keyAscii); });
    });
    connect(&model, &GridModel::RowColChange, this, [this] {
        Guard(QStringLiteral("grid_RowColChange"), [&] {
            // A move along the same row asks nothing again, which saves a lookup and leaves a
            // refusal on show until the user goes to another row.
            if (grid_->Model()->Row() != usageRow_)
                updateMeasureUsage();
        });
    });

    bottomPane_ = new QWidget(this);
    bottomPane_->setObjectName(QStringLiteral("BottomPane"));
    auto *bottom = new QGridLayout(bottomPane_);
    bottom->setContentsMargins(0, 4, 0, 4);
    copyFromCmd_ = new QPushButton(QStringLiteral("Copy Measures From..."), bottomPane_);
    copyFromCmd_->setObjectName(QStringLiteral("CopyFromCmd"));
    bottom->addWidget(copyFromCmd_, 0, 0, Qt::AlignLeft);

    advanced_ = new QWidget(bottomPane_);
    advanced_->setObjectName(QStringLiteral("Advanced"));
    auto *fields = new QGridLayout(advanced_);
    fields->setContentsMargins(0, 0, 0, 0);
    // Boxes made here share the key check in eventFilter, which also names them one by one: a new
    // number box has to be added to that test as well. The default measure is free text and is
    // built without it.
    auto numberBox = [this](const QString &name, QWidget *owner) {
        auto *box = new QLineEdit(owner);
        box->setObjectName(name);
        box->setFixedWidth(pixels(900));
        box->installEventFilter(this);
        return box;
    };
    ediblePortion_ = numberBox(QStringLiteral("EdiblePortion"), advanced_);
    defaultMeasure_ = new QLineEdit(advanced_);
    defaultMeasure_->setObjectName(QStringLiteral("DefaultMeasure"));
    defaultMeasure_->setFixedWidth(pixels(2400));
    fields->addWidget(new QLabel(QStringLiteral("Edible portion (%):"), advanced_), 0, 0);
    fields->addWidget(ediblePortion_, 0, 1, Qt::AlignLeft);
    fields->addWidget(new QLabel(QStringLiteral("Default measure:"), advanced_), 1, 0);
    fields->addWidget(defaultMeasure_, 1, 1, Qt::AlignLeft);

    auto *density = new QWidget(advanced_);
    auto *line = new QHBoxLayout(density);
    line->setContentsMargins(0, 0, 0, 0);
    volML_ = numberBox(QStringLiteral("VolML"), density);
    volG_ = numberBox(QStringLiteral("VolG"), density);
    isLiquid_ = new QCheckBox(QStringLiteral("Liquid"), density);
    isLiquid_->setObjectName(QStringLiteral("IsLiquid"));
    line->addWidget(new QLabel(QStringLiteral("Volume:"), density));
    line->addWidget(volML_);
    line->addWidget(new QLabel(QStringLiteral("mL ="), density));
    line->addWidget(volG_);
    line->addWidget(new QLabel(QStringLiteral("g"), density));
    line->addSpacing(pixels(300));
    line->addWidget(isLiquid_);
    line->addStretch();
    fields->addWidget(density, 2, 0, 1, 2);
    bottom->addWidget(advanced_, 1, 0);
    bottomPane_->adjustSize();
    // Fixed to its size hint so Layout can rely on the pane's width when it puts the info box to
    // its right.
    bottomPane_->setFixedSize(bottomPane_->sizeHint());

    infoBox_ = new QLabel(this);
    infoBox_->setObjectName(QStringLiteral("InfoBox"));
    infoBox_->setWordWrap(true);
    infoBox_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    copyFromMenu_ = new QMenu(this);
    copyFromMenu_->setObjectName(QStringLiteral("CopyFromMenu"));
    copyFromBasedOnDocumentCmd_ = copyFromMenu_->addAction(QStringLiteral("BasedOnDocument"));
    copyFromBasedOnDocumentCmd_->setObjectName(QStringLiteral("CopyFromBasedOnDocumentCmd"));
    copyFromFoodOrRecipeCmd_ = copyFromMenu_->addAction(QStringLiteral("Other..."));
    copyFromFoodOrRecipeCmd_->setObjectName(QStringLiteral("CopyFromFoodOrRecipeCmd"));
    dragDropMenu_ = new QMenu(this);
    dragDropMenu_->setObjectName(QStringLiteral("DragDropMenu"));
    copyCmd_ = dragDropMenu_->addAction(QStringLiteral("Copy"));
    copyCmd_->setObjectName(QStringLiteral("CopyCmd"));
    cancelCmd_ = dragDropMenu_->addAction(QStringLiteral("Cancel"));
    cancelCmd_->setObjectName(QStringLiteral("CancelCmd"));

    connect(copyFromCmd_, &QPushButton::clicked, this,
            [this] { Guard(QStringLiteral("CopyFromCmd_Click"), [&] { copyFromCmdClick(); }); });
    connect(copyFromBasedOnDocumentCmd_, &QAction::triggered, this, [this] {
        Guard(QStringLiteral("CopyFromBasedOnDocumentCmd_Click"), [&] {
            if (DocumentControl *doc = boundDocument())
                copyMeasuresFromFood(GlobalX::NullToText(doc->DataProperty(QStringLiteral("MapToId"))));
        });
    });
    connect(copyFromFoodOrRecipeCmd_, &QAction::triggered, this, [this] {
        Guard(QStringLiteral("CopyFromFoodOrRecipeCmd_Click"), [&] { copyMeasuresFromPickedFood(); });
    });
    // The two actions only record the answer; gridDrop reads accepted_ once the menu has closed.
    connect(copyCmd_, &QAction::triggered, this, [this] { accepted_ = true; });
    connect(cancelCmd_, &QAction::triggered, this, [this] { accepted_ = false; });

    // The density and the liquid flag reach the document at once.
    connect(volG_, &QLineEdit::textChanged, this, [this] {
        Guard(QStringLiteral("VolG_Change"), [&] {
            // Loading changes the text as well and so raises dirty_ here; Update lowers it again
            // when the load is done.
            dirty_ = true;
            writeNumberBox(QStringLiteral("VolumeG"), volG_);
        });
    });
    connect(volML_, &QLineEdit::textChanged, this, [this] {
        Guard(QStringLiteral("VolML_Change"), [&] {
            dirty_ = true;
            writeNumberBox(QStringLiteral("VolumeML"), volML_);
        });
    });
    // clicked comes from the user's action and not from setChecked, so showing a loaded flag does
    // not write it back.
    connect(isLiquid_, &QCheckBox::clicked, this, [this] {
        Guard(QStringLiteral("IsLiquid_Click"), [&] {
            if (DocumentControl *doc = boundDocument()) {
                doc->setDataProperty(QStringLiteral("IsLiquid"), Variant(isLiquid_->isChecked()));
                requestEditorRefresh();
            }
            dirty_ = true;
        });
    });
    // These two boxes only mark the tab as changed; their values reach the document when Update
    // saves.
    connect(defaultMeasure_, &QLineEdit::textChanged, this, [this] { dirty_ = true; });
    connect(ediblePortion_, &QLineEdit::textChanged, this, [this] { dirty_ = true; });
}

void MeasuresDefinitionGrid::ReadProperties(const PropertyBag &bag)
{
    // The current name is the default, so a bag without a DataSource keeps the binding already
    // set.
    dataSource_ = bag.ReadProperty(QStringLiteral("DataSource"), dataSource_).ToString();
    infoBox_->clear();
    grid_->Model()->Select(1, 0, 1, 0);
    // The standard style is applied after build has set up the columns.
    vsFlexArrayFunctions::ApplyStandardStyle(*grid_, GridColourScheme::Current(), true);
    const QColor surface = DrawFunctions::GreyColour(245);
    // A palette colour alone would not show on widgets that let their parent's background through,
    // so each is also told to fill its own.
    for (QWidget *w : {static_cast<QWidget *>(this), advanced_, bottomPane_, static_cast<QWidget *>(isLiquid_)}) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, surface);
        w->setPalette(p);
        w->setAutoFillBackground(true);
    }
}

void MeasuresDefinitionGrid::setHeaders()
{
    GridModel &model = *grid_->Model();
    model.SetTextMatrix(0, kColName, QStringLiteral("Common Measure"));
    model.SetTextMatrix(0, kColWeight, QStringLiteral("Weight (g)"));
    model.SetTextMatrix(0, kColDescription, QStringLiteral("Description"));
}

// The search for the document control starts at this widget's parent, so a name set before the tab
// has its final parent may find nothing; boundDocument then tries again.
void MeasuresDefinitionGrid::setDataSource(const QString &name)
{
    dataSource_ = name;
    doc_ = qobject_cast<DocumentControl *>(Publics::FindDocumentControl(parentWidget(), name));
}

// Callers use this instead of doc_, because the document control may be created after the tab. As
// long as none is found each call searches again, and the result can still be null.
DocumentControl *MeasuresDefinitionGrid::boundDocument()
{
    if (!doc_ && !dataSource_.isEmpty())
        setDataSource(dataSource_);
    return doc_.data();
}

void MeasuresDefinitionGrid::Refresh()
{
    WER::ReportFatal(QStringLiteral("MSF8273827"));
}

namespace {

// A measure's weight or a density amount as a user might type it.
QString RandomNumberText()
{
    return QString::number(GlobalX::RandomUpTo(200)) + QStringLiteral(".") + QString::number(GlobalX::RandomUpTo(10));
}

// Types a text and then Enter into the grid's current cell: the first key
// opens the cell's editor, which then has the focus for the keys after it.
void TypeThenEnter(const QString &text)
{
    Publics::Sendkeys2(text.left(1), nullptr);
    Publics::Sendkeys2(text.mid(1) + QStringLiteral("{ENTER}"), nullptr);
}

} // namespace

// Types random measures through the real key handling. Each pass relies on moveOnAfterEnter: the
// three Enters go from name to weight, to description, and on to the name cell of the next row,
// where the following pass begins.
void MeasuresDefinitionGrid::TestModify()
{
    Guard(QStringLiteral("TestModify"), [&] {
        GridModel &model = *grid_->Model();
        const int32_t passes = GlobalX::RandomUpTo(5) + 1;
        for (int32_t pass = 0; pass < passes; ++pass) {
            if (model.Rows() > 1)
                model.SetCol(1);
            grid_->setFocus();
            TypeThenEnter(GlobalX::RandomLetters(-1));
            TypeThenEnter(RandomNumberText());
            TypeThenEnter(GlobalX::RandomLetters(-1));
        }
        Publics::Sendkeys2(RandomNumberText(), volG_);
        Publics::Sendkeys2(RandomNumberText(), volML_);
        Publics::Sendkeys2(QStringLiteral(" "), isLiquid_);
    });
}

// Empties texts and colours but keeps the number of rows. The loop includes row 0, so the headers
// have to be written again after it. Tick boxes and row data are not touched here; setValue deals
// with them.
void MeasuresDefinitionGrid::Clear()
{
    GridModel &model = *grid_->Model();
    for (int32_t row = 0; row < model.Rows(); ++row)
        for (int32_t col = 0; col < model.Cols(); ++col) {
            model.SetTextMatrix(row, col, QString());
            model.SetCellForeColor(row, col, QColor());
        }
    setHeaders();
    if (model.Rows() > 1)
        model.Select(1, kColName, 1, kColName);
}

void MeasuresDefinitionGrid::showRow(int32_t row, const MeasureRows::Row &content)
{
    GridModel &model = *grid_->Model();
    model.SetTextMatrix(row, kColName, content.name);
    model.SetTextMatrix(row, kColWeight, content.weight);
    model.SetTextMatrix(row, kColDescription, content.description);
    model.SetCellChecked(row, kColShow,
                         content.show == MeasureRows::ShowState::Shown    ? GridCodes::Checked
                         : content.show == MeasureRows::ShowState::Hidden ? GridCodes::Unchecked
                                                                          : GridCodes::NoCheckbox);
    // Has to follow SetCellChecked, because the colour is worked out from the tick box.
    colourRow(row);
}

// Greys a row whose box is present but unticked. A row without a box counts as visible, and an
// invalid QColor takes away the cell's own colour, as Clear does.
void MeasuresDefinitionGrid::colourRow(int32_t row)
{
    GridModel &model = *grid_->Model();
    const bool hidden = model.CellChecked(row, kColShow) == GridCodes::Unchecked;
    for (int32_t col = kColName; col <= kLastCol; ++col)
        model.SetCellForeColor(row, col, hidden ? HiddenRowColour() : QColor());
}

// Replaces the grid's content with a stored measures value: a null leaves an empty grid, anything
// else is read by MeasureRows::FromValue and shown from row 1 on. Both Update and
// copyMeasuresFromFood come through here, so it writes nothing to the document's Measures
// property.
void MeasuresDefinitionGrid::setValue(const Variant &measures)
{
    Clear();
    boundDocument();
    GridModel &model = *grid_->Model();
    // Done before the null test, since Clear leaves the tick boxes and an empty grid would
    // otherwise still show those of the food before.
    for (int32_t row = 1; row < model.Rows(); ++row)
        model.SetCellChecked(row, kColShow, GridCodes::NoCheckbox);
    if (measures.IsNull())
        return;
    const QVector<MeasureRows::Row> loaded = MeasureRows::FromValue(measures);
    int32_t stored = 0;
    // Element 1 holds the names and its slot 0 is not a measure, so its upper bound is the count:
    // "", "cup", "slice" has upper bound 2 and gives 2. The tests run in this order so that At(1)
    // is read only from an array long enough to have it.
    if (measures.IsArray() && measures.Array().UBound() >= 1 && measures.Array().At(1).IsArray())
        stored = measures.Array().At(1).Array().UBound();
    // The larger of the two counts is used, so the grid is sized for the rows about to be shown
    // even when they and the stored names differ in number.
    model.SetRows(MeasureRows::GridRowCount(std::max<int32_t>(stored, int32_t(loaded.size()))));
    // Run again after SetRows, which may have added rows. The row data still holds the in-use
    // answers of the food shown before, and those must not lock this food's names.
    for (int32_t row = 1; row < model.Rows(); ++row) {
        model.SetCellChecked(row, kColShow, GridCodes::NoCheckbox);
        model.SetRowData(row, Variant());
    }
    for (qsizetype i = 0; i < loaded.size(); ++i)
        showRow(int32_t(i + 1), loaded[i]);
    model.Select(1, kColName, 1, kColName);
    // Called directly because row 1 may already be the row last asked about; the RowColChange
    // handler would then skip it and leave the old food's answer on show.
    updateMeasureUsage();
    Layout();
}

// Reads the grid back with the reverse of showRow's tick box mapping. Row 0 is the header and is
// left out; blank rows are included and handed to MeasureRows::ToValue with the rest.
QVector<MeasureRows::Row> MeasuresDefinitionGrid::rows() const
{
    const GridModel &model = *grid_->Model();
    QVector<MeasureRows::Row> all;
    for (int32_t row = 1; row < model.Rows(); ++row) {
        MeasureRows::Row r;
        r.name = model.TextMatrix(row, kColName);
        r.weight = model.TextMatrix(row, kColWeight);
        r.description = model.TextMatrix(row, kColDescription);
        const int16_t state = model.CellChecked(row, kColShow);
        r.show = state == GridCodes::Unchecked ? MeasureRows::ShowState::Hidden
                 : state == GridCodes::Checked ? MeasureRows::ShowState::Shown
                                               : MeasureRows::ShowState::None;
        all.push_back(r);
    }
    return all;
}

Variant MeasuresDefinitionGrid::value() const
{
    return MeasureRows::ToValue(rows());
}

void MeasuresDefinitionGrid::showNumber(QLineEdit *box, const Variant &stored)
{
    float number = -32.0f;
    // A null, empty or non-numeric property keeps the starting value of number, so it is not
    // handed on as a 0 that the food never had.
    if (!stored.IsNull() && !stored.IsEmpty() && stored.IsNumeric())
        number = stored.ToSingle();
    box->setText(CalcFunctions::NutValToText(number, QString(), QString(), -1, QLocale()));
}

// Loads the tab when save is false and stores it when save is true. Either way dirty_ is lowered
// only after all the properties have been handled, so an exception on the way leaves it as it was
// or raised. A null document does nothing.
void MeasuresDefinitionGrid::Update(DocumentControl *doc, bool save, bool force)
{
    (void)force;
    Guard(QStringLiteral("Update"), [&] {
        if (!doc)
            return;
        if (!save) {
            if (!doc_)
                boundDocument();
            // The setText calls below run the change handlers of the boxes. This flag makes
            // requestEditorRefresh return at once, so the editor is not refreshed from a
            // half-loaded tab.
            loading_ = true;
            try {
                setValue(doc->DataProperty(QStringLiteral("Measures")));
                showNumber(volG_, doc->DataProperty(QStringLiteral("VolumeG")));
                showNumber(volML_, doc->DataProperty(QStringLiteral("VolumeML")));
                isLiquid_->setChecked(GlobalX::ToBoolean(doc->DataProperty(QStringLiteral("IsLiquid")), false));
                defaultMeasure_->setText(GlobalX::NullToText(doc->DataProperty(QStringLiteral("DefaultMeasure"))));
                showNumber(ediblePortion_, doc->DataProperty(QStringLiteral("EdiblePortion")));
            } catch (...) {
                // The flag must drop on failure too, or later typing would never refresh the
                // editor again.
                loading_ = false;
                throw;
            }
            loading_ = false;
            dirty_ = false;
            return;
        }
        // Text in an open cell editor is not in the grid yet; without this step value() would
        // store the cell's old content.
        if (grid_->IsEditing())
            grid_->FinishEditing(true);
        doc->setDataProperty(QStringLiteral("Measures"), value());
        // The same conversion as in writeNumberBox, so a save stores the number that typing
        // already put in the document.
        doc->setDataProperty(QStringLiteral("VolumeG"), Variant(MeasureRows::WeightFromText(volG_->text())));
        doc->setDataProperty(QStringLiteral("VolumeML"), Variant(MeasureRows::WeightFromText(volML_->text())));
        doc->setDataProperty(QStringLiteral("IsLiquid"), Variant(isLiquid_->isChecked()));
        doc->setDataProperty(QStringLiteral("DefaultMeasure"), Variant(defaultMeasure_->text()));
        doc->setDataProperty(QStringLiteral("EdiblePortion"),
                             Variant(MeasureRows::WeightFromText(ediblePortion_->text())));
        dirty_ = false;
    });
}

void MeasuresDefinitionGrid::writeNumberBox(const QString &key, const QLineEdit *box)
{
    DocumentControl *doc = boundDocument();
    if (!doc)
        return;
    doc->setDataProperty(key, Variant(MeasureRows::WeightFromText(box->text())));
    // Follows the write, so the editor works from the new number.
    requestEditorRefresh();
}

void MeasuresDefinitionGrid::requestEditorRefresh()
{
    // Without a parent there is no editor to call, and during a load the refresh would come too
    // early.
    if (loading_ || !parentWidget())
        return;
    // The editor is above this library: reached by name, its result unused.
    QMetaObject::invokeMethod(parentWidget(), "Refresh2", Qt::DirectConnection, Q_ARG(bool, false),
                              Q_ARG(bool, false));
}

// Reads the answer updateMeasureUsage stored in the row, without asking the document again. The
// header and rows outside the grid are never in use.
bool MeasuresDefinitionGrid::IsMeasureRowInUse(int32_t row) const
{
    const GridModel &model = *grid_->Model();
    if (row < 1 || row >= model.Rows())
        return false;
    return MeasureRows::InUseFromRowData(model.RowData(row));
}

// Works out whether the current row's measure is in use, stores that in the row for
// IsMeasureRowInUse and shows the reason in the info box. A row without a name, or a tab without a
// document or session, counts as not in use.
void MeasuresDefinitionGrid::updateMeasureUsage()
{
    GridModel &model = *grid_->Model();
    const int32_t row = model.Row();
    // Noted before the early return, so the header row counts as handled too and coming back from
    // it to row 1 asks again.
    usageRow_ = row;
    if (row < 1 || row >= model.Rows())
        return;
    const QString name = model.TextMatrix(row, kColName);
    bool inUse = false;
    QString text;
    DocumentControl *doc = boundDocument();
    if (!name.isEmpty() && doc && doc->Doc()) {
        DatabaseControl *db = doc->DB();
        DBClass *session = db ? db->DBClass() : nullptr;
        // Publishing locks every named measure of the document, so it is tested before the usage
        // of this single name. A new document skips the test and goes by usage alone.
        if (session && !doc->isnew() && session->IsDocPublished(doc->docid())) {
            inUse = true;
            text = MeasureRows::PublishedText();
        } else if (session) {
            text = MeasureRows::UsageText(doc->Doc()->MeasureUsage(name));
            inUse = !text.isEmpty();
        }
    }
    model.SetRowData(row, Variant(inUse));
    // An empty text clears the box, which also removes a refusal left from the row before.
    showMeasureInfo(text);
}

void MeasuresDefinitionGrid::showMeasureInfo(const QString &text)
{
    QPalette p = infoBox_->palette();
    p.setColor(QPalette::WindowText, kInfoColour);
    infoBox_->setPalette(p);
    infoBox_->setText(text);
}

void MeasuresDefinitionGrid::showMeasureRefusal(const QString &text)
{
    QPalette p = infoBox_->palette();
    p.setColor(QPalette::WindowText, kRefusalColour);
    infoBox_->setPalette(p);
    infoBox_->setText(text);
}

void MeasuresDefinitionGrid::gridBeforeEdit(int32_t row, int32_t col, bool &cancel)
{
    // Only the name is locked: the weight, description and tick box of a measure in use can still
    // be changed.
    if (col == kColName && IsMeasureRowInUse(row)) {
        cancel = true;
        showMeasureRefusal(QStringLiteral("Cannot rename this measure: it is already in use."));
    }
}

void MeasuresDefinitionGrid::gridAfterEdit(int32_t row, int32_t col)
{
    emit Change();
    dirty_ = true;
    GridModel &model = *grid_->Model();
    if (col == kColName) {
        const QString name = model.TextMatrix(row, kColName);
        // Stays empty when the document, database or session is missing, so the check below then
        // runs against no units at all.
        QVector<StandardMeasure> units;
        if (DocumentControl *doc = boundDocument())
            if (DatabaseControl *db = doc->DB())
                if (DBClass *session = db->DBClass())
                    units = session->Measures();
        const QString warning = MeasureRows::ReferenceMeasureWarning(units, name);
        // The warning only informs; the name stays as typed.
        if (!warning.isEmpty())
            GlobalX::ErrorBox(warning);
    } else if (col == kColWeight) {
        // gridKeyPressEdit judges one key at a time, so the finished text is checked here as a
        // whole. A weight that fails is blanked, not put back to what it was.
        if (!MeasureRows::IsAcceptableWeightText(model.TextMatrix(row, kColWeight))) {
            model.SetTextMatrix(row, kColWeight, QString());
            beep();
        }
    }
    // The edit may have changed the tick box, and the row's colour has to follow it.
    colourRow(row);
}

// Goes one cell to the right, or from the description to the name in the next row: from row 2,
// column 3 to row 3, column 1. In the last row there is no next one, so it returns to that row's
// own name and adds no row.
void MeasuresDefinitionGrid::moveOnAfterEnter()
{
    GridModel &model = *grid_->Model();
    const int32_t row = model.Row();
    const int32_t col = model.Col();
    if (col >= kColDescription) {
        const int32_t next = row + 1 < model.Rows() ? row + 1 : row;
        model.Select(next, kColName, next, kColName);
    } else {
        model.Select(row, col + 1, row, col + 1);
    }
    grid_->ShowCell(model.Row(), model.Col());
}

void MeasuresDefinitionGrid::gridKeyDownEdit(int32_t row, int32_t col, int &keyCode, int shift)
{
    (void)row;
    (void)col;
    (void)shift;
    if (keyCode != VirtualKey::Return)
        return;
    // The key is taken over here: zeroing it through the reference keeps Return from being handled
    // a second time.
    keyCode = 0;
    grid_->FinishEditing(true);
    // If the editor is still open after FinishEditing, the user stays in the cell.
    if (!grid_->IsEditing())
        moveOnAfterEnter();
}

void MeasuresDefinitionGrid::gridKeyPressEdit(int32_t row, int32_t col, int &keyAscii)
{
    (void)row;
    // Only the weight column is limited to number keys; names and descriptions take any character.
    // The text typed so far goes along, so the decision can depend on it.
    if (col == kColWeight && !GlobalX::IsNumericKeyAllowed(int16_t(keyAscii), grid_->EditText(), false, false))
        keyAscii = 0;
}

void MeasuresDefinitionGrid::gridKeyDown(int &keyCode, int shift)
{
    // While a cell is being edited Return belongs to gridKeyDownEdit and Delete to the text in the
    // editor.
    if (grid_->IsEditing())
        return;
    if (keyCode == VirtualKey::Return) {
        keyCode = 0;
        moveOnAfterEnter();
        return;
    }
    if (keyCode == VirtualKey::Delete && shift == 0) {
        keyCode = 0;
        deleteCells();
    }
}

// Empties cells of the current column over the selected rows. In the name column it takes the
// weight, description and tick box along, since they mean nothing without a name. Rows are
// blanked, not removed, so those below keep their places.
void MeasuresDefinitionGrid::deleteCells()
{
    GridModel &model = *grid_->Model();
    const int32_t row = model.Row();
    const int32_t col = model.Col();
    // The tick box column has no text to delete, and the header is not the user's to empty.
    if (row < 1 || row >= model.Rows() || col < kColName)
        return;
    if (col == kColName && IsMeasureRowInUse(row)) {
        showMeasureRefusal(QStringLiteral("Cannot delete this measure: it is already in use."));
        return;
    }
    if (col == kColName && model.CellChecked(row, kColShow) == GridCodes::Unchecked) {
        showMeasureRefusal(QStringLiteral("Cannot delete a hidden row."));
        return;
    }
    // A selection can run upwards: with the current cell in row 5 and the selection's other end in
    // row 3, the loop covers 3 to 5. The max in the loop keeps it off the header if the selection
    // reaches row 0.
    const int32_t first = std::min(row, model.RowSel());
    const int32_t last = std::max(row, model.RowSel());
    for (int32_t r = std::max(first, int32_t(1)); r <= last; ++r) {
        model.SetTextMatrix(r, col, QString());
        if (col == kColName) {
            model.SetTextMatrix(r, kColWeight, QString());
            model.SetTextMatrix(r, kColDescription, QString());
            // The box goes before colourRow runs, so the blank row is painted in the normal
            // colour.
            model.SetCellChecked(r, kColShow, GridCodes::NoCheckbox);
            colourRow(r);
        }
    }
    dirty_ = true;
}

// Stacks the grid above the bottom pane and gives the info box what is left to the pane's right.
// Depends on the number of rows, so setValue calls it after changing that; resizing alone is not
// the only reason to run it.
void MeasuresDefinitionGrid::Layout()
{
    const int inner = GlobalX::NonNegative(width());
    const int rowPixels = grid_->RowHeightPixels(0) + grid_->GridLineWidth();
    const int rowsShown = std::min<int>(grid_->Model()->Rows(), 15);
    // The height fits at most 15 rows and is at least 96 pixels (1440 twips). With 21 pixels a
    // row, line included, 10 rows take 210 and 40 rows take 315; the rest is reached by scrolling.
    const int gridHeight = std::max(rowPixels * rowsShown, pixels(1440));
    grid_->SetBorderStyle(0);
    grid_->setGeometry(0, 0, inner, gridHeight);
    advanced_->show();
    grid_->show();
    bottomPane_->move(pixels(100), gridHeight);
    const int infoLeft = bottomPane_->x() + bottomPane_->width();
    // In a narrow or low tab these differences fall below zero, hence the clamp on both sizes.
    infoBox_->setGeometry(infoLeft, gridHeight + pixels(100), GlobalX::NonNegative(width() - infoLeft - pixels(100)),
                          GlobalX::NonNegative(height() - gridHeight - pixels(200)));
    infoBox_->show();
}

bool MeasuresDefinitionGrid::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == grid_->viewport()) {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove:
            // Refused first, so the drag stays refused unless gridDragOver gets as far as
            // accepting it. Returning true keeps the view's own drag handling out of it.
            event->ignore();
            Guard(QStringLiteral("grid_OLEDragOver"), [&] { gridDragOver(static_cast<QDropEvent *>(event)); });
            return true;
        case QEvent::Drop:
            Guard(QStringLiteral("grid_OLEDragDrop"), [&] { gridDrop(static_cast<QDropEvent *>(event)); });
            return true;
        default:
            break;
        }
    } else if (event->type() == QEvent::KeyPress &&
               (watched == volG_ || watched == volML_ || watched == ediblePortion_)) {
        auto *key = static_cast<QKeyEvent *>(event);
        const QString typed = key->text();
        // Only single printable characters are judged. Backspace arrives as code 8 and passes, as
        // do Ctrl shortcuts and keys without text. Returning true below swallows the key before
        // the box sees it.
        if (typed.size() == 1 && typed[0].unicode() >= 32 && !(key->modifiers() & Qt::ControlModifier)) {
            const auto *box = static_cast<QLineEdit *>(watched);
            if (!GlobalX::IsNumericKeyAllowed(int16_t(typed[0].unicode()), box->text(), false, false))
                return true;
        }
    }
    return UserControl::eventFilter(watched, event);
}

// ---- Copying another food's measures

void MeasuresDefinitionGrid::popup(QMenu &menu, const QPoint &globalAt)
{
    // Both ways are expected to return only when the menu is done with, because gridDrop reads
    // accepted_ straight afterwards.
    if (menuRunner())
        menuRunner()(menu, globalAt);
    else
        menu.exec(globalAt);
}

// Offers a menu only when the document is based on another food, that is when CalcMethod is 1 and
// MapToId is not empty. Otherwise there is a single choice, so the food picker opens at once.
void MeasuresDefinitionGrid::copyFromCmdClick()
{
    DocumentControl *doc = boundDocument();
    if (!doc || !doc->Doc())
        return;
    // A new document may hold no calculation method yet: it is computed from its ingredients.
    const Variant method = doc->DataProperty(QStringLiteral("CalcMethod"));
    // ToInt32 is reached only after the value has proved to be present and numeric.
    const bool mapped = !method.IsNull() && !method.IsEmpty() && method.IsNumeric() && method.ToInt32() == 1;
    const QString basedOn = mapped ? GlobalX::NullToText(doc->DataProperty(QStringLiteral("MapToId"))) : QString();
    if (basedOn.isEmpty()) {
        copyMeasuresFromPickedFood();
        return;
    }
    DatabaseControl *db = doc->DB();
    DBClass *session = db ? db->DBClass() : nullptr;
    // The entry carries the food's display name, or its bare key when no session can supply one.
    // It is set at each click because the document may have changed since.
    copyFromBasedOnDocumentCmd_->setText(session ? session->FoodDisplayName(basedOn, true) : basedOn);
    copyFromBasedOnDocumentCmd_->setVisible(true);
    const QPoint corner(bottomPane_->x() + copyFromCmd_->x() + copyFromCmd_->width(),
                        bottomPane_->y() + copyFromCmd_->y());
    popup(*copyFromMenu_, mapToGlobal(corner));
}

void MeasuresDefinitionGrid::copyMeasuresFromPickedFood()
{
    const QString key = pickFoodForMeasures(QString(), QStringLiteral("Copy Measures From"));
    if (!key.isEmpty())
        copyMeasuresFromFood(key);
}

// Returns the chosen food's key. An empty text means there is nothing to copy, whether for want of
// a document or database or because the picker gave none, and copyMeasuresFromPickedFood then
// stops quietly.
QString MeasuresDefinitionGrid::pickFoodForMeasures(const QString &filter, const QString &caption)
{
    DocumentControl *doc = boundDocument();
    if (!doc)
        return {};
    // Null both when the document has no database control and when it is one of another type, so a
    // single message covers the two.
    auto *db = dynamic_cast<DBCC *>(doc->DB());
    if (!db || !db->DBClass()) {
        GlobalX::ErrorBox(QStringLiteral("No open database."));
        return {};
    }
    return InstalledFoodPicker().GetFoodID(db, caption, QStringLiteral("MEASURE"), filter,
                                           doc->isnew() ? -1 : doc->docid());
}

// Replaces what the tab shows with another food's measures. The checks all come before the first
// change, so a refused copy leaves the tab as it was. The Measures property itself is not written
// here; that waits for Update to save.
void MeasuresDefinitionGrid::copyMeasuresFromFood(const QString &foodKey)
{
    DocumentControl *doc = boundDocument();
    if (!doc)
        return;
    DatabaseControl *db = doc->DB();
    DBClass *session = db ? db->DBClass() : nullptr;
    if (!session) {
        GlobalX::ErrorBox(QStringLiteral("No open database."));
        return;
    }
    // A key that names nothing would empty the tab and write a density of 0.
    if (!foodKeyExists(*session, foodKey)) {
        GlobalX::ErrorBox(QStringLiteral("Food not found: ") + foodKey + QStringLiteral(". No measures were copied."));
        return;
    }
    // Slot 0 is a filler in both lists, so measures count from 1 as they do in the stored value.
    QStringList names{QString()};
    QVector<float> weights{0.0f};
    float volumeML = 0.0f;
    float volumeG = 0.0f;
    QString defaultMeasure;
    float ediblePortion = 0.0f;
    bool liquid = false;
    session->GetMeasures(foodKey, names, weights, volumeML, volumeG, defaultMeasure, ediblePortion, liquid);

    const auto upper = int32_t(names.size() - 1);
    VariantArray nameArray(VarType::String, 0, upper);
    VariantArray weightArray(VarType::Single, 0, upper);
    for (int32_t i = 0; i <= upper; ++i) {
        nameArray.Set(i, names[i]);
        // A weights list shorter than the names must not be read past its end.
        weightArray.Set(i, i < weights.size() ? weights[i] : -32.0f);
    }
    // Built in the layout that setValue reads, with names in element 1 and weights in element 2,
    // so a copy is shown by the same code as a load.
    VariantArray measures(VarType::Variant, 0, 3);
    measures.Set(0, int16_t(1));
    measures.Set(1, Variant(std::move(nameArray)));
    measures.Set(2, Variant(std::move(weightArray)));
    measures.Set(3, Variant(VariantArray(VarType::String, 0, 0)));
    setValue(Variant(std::move(measures)));

    // loading_ is not raised here, so a text that differs runs the change handler and the new
    // density is in the document at once.
    volG_->setText(CalcFunctions::NutValToText(volumeG, QString(), QString(), -1, QLocale()));
    volML_->setText(CalcFunctions::NutValToText(volumeML, QString(), QString(), -1, QLocale()));
    isLiquid_->setChecked(liquid);
    defaultMeasure_->setText(defaultMeasure);
    ediblePortion_->setText(CalcFunctions::NutValToText(ediblePortion, QString(), QString(), -1, QLocale()));
    // Marks the document itself, not only this tab, as changed, so the copied rows still waiting
    // in the grid count as unsaved work.
    doc->setDirty(true);
    requestEditorRefresh();
}

// Accepts a drag of exactly one food; several at once are refused, since the tab can take the
// measures of only one. id is written only when the result is true.
bool MeasuresDefinitionGrid::readPayload(const QDropEvent *event, QString &id) const
{
    const QVariant block = DragPayloadMime::PayloadData(event->mimeData());
    if (!block.isValid())
        return false;
    OLEDragDropObject payload;
    payload.FromVarByteArray(block);
    if (!payload.IsValid() || payload.count() != 1)
        return false;
    id = payload.id(1);
    return true;
}

void MeasuresDefinitionGrid::gridDragOver(QDropEvent *event)
{
    // Remembered for gridDrop, because the button has been let go by the time of the drop.
    rightButtonDrag_ = event->buttons().testFlag(Qt::RightButton);
    QString id;
    // The source must also offer a copy: a drag that can only be moved is refused, as its food has
    // to stay where it is.
    if (readPayload(event, id) && event->possibleActions().testFlag(Qt::CopyAction)) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->setDropAction(Qt::IgnoreAction);
        event->ignore();
    }
}

void MeasuresDefinitionGrid::gridDrop(QDropEvent *event)
{
    QString id;
    if (!readPayload(event, id) || id.isEmpty())
        return;
    if (rightButtonDrag_) {
        // Closing the menu without choosing triggers neither action, so the answer has to start as
        // no.
        accepted_ = false;
        dragDropMenu_->setDefaultAction(copyCmd_);
        popup(*dragDropMenu_, grid_->viewport()->mapToGlobal(event->position().toPoint()));
    } else {
        accepted_ = true;
    }
    if (!accepted_)
        return;
    event->setDropAction(Qt::CopyAction);
    event->accept();
    copyMeasuresFromFood(id);
}
