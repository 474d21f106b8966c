// The goals pane: its binding to the document, the grid of nutrients with the
// person's reference values beside the goal columns, the saved column widths,
// and the one text box that edits a goal cell.
#include "analysis/widgets/GoalsGrid.h"

#include "analysis/AnalysisSource.h"
#include "common/ControlLookups.h"
#include "document/widgets/DocumentControl.h"
#include "nutrients/model/Nutrients.h"
#include "session/DBClass.h"
#include "session/DatabaseControls.h"
#include "ui/grid/GridColourScheme.h"
#include "ui/grid/GridModel.h"
#include "ui/grid/widgets/FlexArrayFunctions.h"
#include "ui/grid/widgets/GridView.h"
#include "ui/support/Monitor.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMetaMethod>
#include <QMetaObject>

namespace {

constexpr int32_t kColumns = 11;
constexpr int32_t kNameCol = 1;
constexpr int32_t kFirstReferenceCol = 2;
constexpr int32_t kLastReferenceCol = 7;
constexpr int32_t kMinGoalCol = 8;
constexpr int32_t kMaxGoalCol = 9;
constexpr int32_t kNoteCol = 10;
const QString kWidthsSection = QStringLiteral("NGrid2");

// Virtual-key codes and characters as the grid raises them.
enum Key : int {
    VkBack = 8,
    VkTab = 9,
    VkReturn = 13,
    VkEscape = 27,
    VkSpace = 32,
    VkPageUp = 33,
    VkPageDown = 34,
    VkLeft = 37,
    VkUp = 38,
    VkRight = 39,
    VkDown = 40,
    VkDelete = 46,
    VkF2 = 113,
};

const char *const kCaptions[kColumns] = {"",    "Nutrient/Component", "EAR",      "AI",       "RDI", "UL",
                                         "SDT-Min", "SDT-Max",        "Goal-Min", "Goal-Max", ""};

bool isGoalCol(int32_t col) { return col == kMinGoalCol || col == kMaxGoalCol; }

// A person pane's value by its getter's name; -32 when it has none.
float personValue(QObject *person, const char *getter, const QVariantList &arguments = {})
{
    bool found = false;
    const QVariant value = AnalysisCalls::Invoke(person, getter, arguments, &found);
    return found ? value.toFloat() : -32.0f;
}

bool hasMember(const QObject *object, const char *name)
{
    const QMetaObject *meta = object->metaObject();
    for (int i = 0; i < meta->methodCount(); ++i)
        if (meta->method(i).name() == name)
            return true;
    return false;
}

} // namespace

GoalsGrid::GoalsGrid(QWidget *parent) : UserControl(QStringLiteral("GoalsGrid"), parent)
{
    grid_ = new GridView(this);
    grid_->setObjectName(QStringLiteral("NutrientsList"));
    editor_ = new QLineEdit(this);
    editor_->setObjectName(QStringLiteral("GoalGridEditCtrl"));
    editor_->setFrame(false);
    editor_->hide();

    GridModel &m = *grid_->Model();
    // The grid's own editor stays shut: goal cells open the text box instead.
    m.SetEditable(false);
    m.SetCols(kColumns);
    m.SetRows(1);
    m.SetFixedRows(1);
    m.SetFixedCols(1);
    grid_->SetAllowUserResizing(1);
    SetupGoalColumns();

    connect(grid_, &GridView::KeyDown, this, [this](int &keyCode, int shift) {
        Guard(QStringLiteral("NutrientsList_KeyDown"), [&] { NutrientsList_KeyDown(keyCode, shift); });
    });
    connect(grid_, &GridView::KeyPress, this, [this](int &keyAscii) {
        Guard(QStringLiteral("NutrientsList_KeyPress"), [&] { NutrientsList_KeyPress(keyAscii); });
    });
    connect(grid_, &GridView::MouseDown, this, [this](int button, int shift, double, double) {
        Guard(QStringLiteral("NutrientsList_MouseDown"), [&] { NutrientsList_MouseDown(button, shift); });
    });
    connect(grid_, &GridView::AfterUserResize, this, [this](int32_t, int32_t) {
        Guard(QStringLiteral("NutrientsList_AfterUserResize"), [this] { NutrientsList_AfterUserResize(); });
    });
    connect(grid_, &GridView::AfterEdit, this, [this](int32_t, int32_t) {
        Guard(QStringLiteral("NutrientsList_AfterEdit"), [this] { NutrientsList_AfterEdit(); });
    });
    grid_->installEventFilter(this);
    editor_->installEventFilter(this);
}

GoalsGrid::~GoalsGrid() = default;

// ---- Design-time properties and the frame

void GoalsGrid::InitProperties()
{
    sets_.Clear();
    dataSource_.clear();
    rdiSource_.clear();
    SetupGoalColumns();
    FillGoalRows(nullptr);
}

void GoalsGrid::ReadProperties(const PropertyBag &bag)
{
    sets_.Clear();
    // A name the host set before placing the pane stands unless the bag has one.
    dataSource_ = bag.ReadProperty(QStringLiteral("DataSource"), dataSource_).ToString();
    rdiSource_ = bag.ReadProperty(QStringLiteral("RDISource"), rdiSource_).ToString();
    SetupGoalColumns();
    DocumentControl *doc = BoundDocument();
    FillGoalRows(NutrientsOf(doc).get());
    update();
    vsFlexArrayFunctions::SetRedraw(*grid_, true);
}

void GoalsGrid::WriteProperties(PropertyBag &bag)
{
    bag.WriteProperty(QStringLiteral("DataSource"), dataSource_, QString());
    bag.WriteProperty(QStringLiteral("RDISource"), rdiSource_, QString());
}

void GoalsGrid::AmbientChanged(const QString &propertyName)
{
    if (propertyName.compare(QLatin1String("Font"), Qt::CaseInsensitive) == 0)
        FollowContainerFont();
}

void GoalsGrid::Layout()
{
    grid_->setGeometry(0, 0, width(), height());
}

void GoalsGrid::setDataSource(const QString &name)
{
    dataSource_ = name;
    update();
}

// ---- Binding

bool GoalsGrid::Dirty()
{
    CommitGoalEdit();
    return dirty_;
}

void GoalsGrid::Update(DocumentControl *doc, bool save, bool force)
{
    (void)force;
    if (save) {
        CommitGoalEdit();
        doc->setDataProperty(QStringLiteral("Goals"), sets_.ToVariant(NutrientsOf(doc).get()));
    } else {
        if (!widthsRead_)
            ReadSavedWidths();
        GoalSets loaded;
        try {
            loaded = GoalSets::FromVariant(doc->DataProperty(QStringLiteral("Goals")));
        } catch (...) {
            // No goal of the document shown before stays behind a value that
            // could not be read.
            sets_.Clear();
            FillGoalRows(NutrientsOf(doc).get());
            throw;
        }
        sets_ = std::move(loaded);
        FillGoalRows(NutrientsOf(doc).get());
    }
    dirty_ = false;
}

void GoalsGrid::SetMinGoal(int32_t nutId, float value)
{
    sets_.SetMinGoal(nutId, value);
    dirty_ = true;
}

void GoalsGrid::SetMaxGoal(int32_t nutId, float value)
{
    sets_.SetMaxGoal(nutId, value);
    dirty_ = true;
}

void GoalsGrid::Clear()
{
    sets_.Clear();
    dirty_ = true;
}

// ---- What the pane is bound to

QObject *GoalsGrid::FindOnContainers(const QString &name, const QString &typeName) const
{
    if (name.isEmpty())
        return nullptr;
    // The editor keeps the pane on a page of its own: the controls it is bound
    // to sit one container further out.
    for (QWidget *container = parentWidget(); container; container = container->parentWidget())
        for (QObject *control : Publics::ControlsOf(container))
            if (control != this && Publics::IsNamed(control, name) &&
                (typeName.isEmpty() || Publics::TypeNameOf(control).compare(typeName, Qt::CaseInsensitive) == 0))
                return control;
    return nullptr;
}

DocumentControl *GoalsGrid::BoundDocument() const
{
    return qobject_cast<DocumentControl *>(FindOnContainers(dataSource_, QStringLiteral("DocumentControl")));
}

::DBClass *GoalsGrid::Session() const
{
    DocumentControl *doc = BoundDocument();
    DatabaseControl *db = doc ? doc->DB() : nullptr;
    return db ? db->DBClass() : nullptr;
}

std::shared_ptr<Nutrients> GoalsGrid::NutrientsOf(DocumentControl *doc) const
{
    DatabaseControl *db = doc ? doc->DB() : nullptr;
    ::DBClass *session = db ? db->DBClass() : nullptr;
    return session ? session->Nutrients() : nullptr;
}

QObject *GoalsGrid::PersonPane() const
{
    QObject *person = FindOnContainers(rdiSource_, QString());
    // The person pane is read by its members' names; a control without them
    // is no person pane.
    if (!person || !hasMember(person, "EAR"))
        return nullptr;
    return person;
}

// ---- Layout of the grid

void GoalsGrid::SetupGoalColumns()
{
    GridModel &m = *grid_->Model();
    vsFlexArrayFunctions::SetRedraw(*grid_, false);
    m.SetCols(kColumns);
    // The standard look gives column 0 a width of its own: styled first, so
    // the hidden column keeps none.
    vsFlexArrayFunctions::ApplyStandardStyle(*grid_, GridColourScheme::Current(), false);
    m.SetColWidth(0, 0);
    m.SetColWidth(kNameCol, 1920);
    for (int32_t col = kFirstReferenceCol; col <= kMaxGoalCol; ++col)
        m.SetColWidth(col, 750);
    widthsRead_ = false;
    if (!ReadSavedWidths()) {
        for (int32_t col = 0; col < kColumns; ++col)
            if (m.ColWidth(col) == 0)
                m.SetColWidth(col, 10);
        m.SetColWidth(0, 0);
        m.SetColWidth(kNoteCol, 10);
    }
    grid_->SetExtendLastCol(true);
    for (int32_t col = 0; col < kColumns; ++col)
        m.SetTextMatrix(0, col, QString::fromLatin1(kCaptions[col]));
    for (int32_t col = kFirstReferenceCol; col <= kMaxGoalCol; ++col)
        m.SetColAlignment(col, Qt::AlignRight | Qt::AlignVCenter);
    m.SetRows(1);
    vsFlexArrayFunctions::SetRedraw(*grid_, true);
}

bool GoalsGrid::ReadSavedWidths()
{
    ::DBClass *session = Session();
    if (!session)
        return false;
    GridModel &m = *grid_->Model();
    for (int32_t col = 0; col < kColumns; ++col) {
        const QString key = QStringLiteral("Column") + QString::number(col);
        int32_t width = m.ColWidth(col);
        bool ok = false;
        const int32_t saved =
            session->GetUserSetting(kWidthsSection, key, width, int(VarType::Long)).toInt(&ok);
        if (ok)
            width = saved;
        m.SetColWidth(col, width == 0 ? 10 : width);
    }
    m.SetColWidth(0, 0);
    m.SetColWidth(kNoteCol, 10);
    widthsRead_ = true;
    return true;
}

void GoalsGrid::FillGoalRows(const Nutrients *nutrients)
{
    GridModel &m = *grid_->Model();
    dirty_ = false;
    vsFlexArrayFunctions::SetRedraw(*grid_, false);
    m.SetRows(1);
    if (nutrients) {
        for (int16_t i = 0; i < nutrients->count(); ++i) {
            const NutrientRef n = nutrients->items(i);
            if (!n->CanSetAsGoal || !n->IsEnabledForView || !n->IsEnabledForDB)
                continue;
            const int32_t row = m.Rows();
            m.SetRows(row + 1);
            m.SetTextMatrix(row, kNameCol, n->Name + QStringLiteral(" (") + n->Units + QLatin1Char(')'));
            m.SetRowData(row, n->id);
            m.SetTextMatrix(row, kMinGoalCol, GoalTexts::GoalText(sets_.MinGoal(n->id)));
            m.SetTextMatrix(row, kMaxGoalCol, GoalTexts::GoalText(sets_.MaxGoal(n->id)));
        }
    }
    const int32_t last = m.Rows() - 1;
    if (last >= 1) {
        ShadeReferenceColumns();
        m.SetRow(1);
        const QColor blue(0, 0, 255);
        const QColor red(255, 0, 0);
        const QColor colours[] = {blue, blue, blue, red, blue, red};
        for (int32_t col = kFirstReferenceCol; col <= kLastReferenceCol; ++col)
            m.SetRangeForeColor(1, col, last, col, colours[col - kFirstReferenceCol]);
    }
    m.SetCol(kMinGoalCol);
    grid_->AutoSize(kMinGoalCol, kMaxGoalCol);
    for (int32_t col : {kMinGoalCol, kMaxGoalCol})
        m.SetColWidth(col, m.ColWidth(col) + 200);
    vsFlexArrayFunctions::SetRedraw(*grid_, true);
}

void GoalsGrid::ShadeReferenceColumns()
{
    GridModel &m = *grid_->Model();
    m.SetRangeBackColor(1, 0, m.Rows() - 1, kLastReferenceCol, Monitor::StatusColour(3, this));
}

void GoalsGrid::Refresh2()
{
    GridModel &m = *grid_->Model();
    const int32_t last = m.Rows() - 1;
    vsFlexArrayFunctions::SetRedraw(*grid_, false);
    // Redraw comes back on however the refresh ends, so the grid paints once.
    const std::unique_ptr<GridView, void (*)(GridView *)> redraw(
        grid_, [](GridView *grid) { vsFlexArrayFunctions::SetRedraw(*grid, true); });
    if (last >= 1)
        for (int32_t row = 1; row <= last; ++row)
            for (int32_t col = kFirstReferenceCol; col <= kLastReferenceCol; ++col)
                m.SetTextMatrix(row, col, QString());
    QObject *person = PersonPane();
    const std::shared_ptr<Nutrients> nutrients = NutrientsOf(BoundDocument());
    if (!person || !nutrients)
        return;
    const float eerm = personValue(person, "EERM");
    const float deer = personValue(person, "DEER");
    for (int32_t row = 1; row <= last; ++row) {
        const int32_t nutId = m.RowData(row).ToInt32();
        const QVariantList args{QVariant(nutId)};
        GoalTexts::PersonValues values;
        values.EAR = personValue(person, "EAR", args);
        values.AI = personValue(person, "AI", args);
        values.RDI = personValue(person, "rdi", args);
        values.UL = personValue(person, "ul", args);
        values.SDTMin = personValue(person, "SDTMin", args);
        values.SDTMax = personValue(person, "SDTMax", args);
        const QStringList cells = GoalTexts::ReferenceCells(values);
        for (int32_t col = kFirstReferenceCol; col <= kLastReferenceCol; ++col)
            m.SetTextMatrix(row, col, cells.at(col - kFirstReferenceCol));
        const NutrientRef n = nutrients->Item2(nutId);
        m.SetTextMatrix(row, kNoteCol, n ? GoalTexts::EnergyNote(n->IsEnergy, eerm, deer, n->Units) : QString());
    }
    grid_->AutoSize(0, kLastReferenceCol);
    for (int32_t col = 0; col <= kLastReferenceCol; ++col)
        m.SetColWidth(col, m.ColWidth(col) + 30);
}

// ---- Editing a goal

void GoalsGrid::BeginGoalEdit(const QString &initialText)
{
    GridModel &m = *grid_->Model();
    if (!isGoalCol(m.Col()))
        return;
    if (m.ColWidth(m.Col()) == 0)
        vsFlexArrayFunctions::SetColAndShow(*grid_, int16_t(m.Col()));
    m.Select(m.Row(), m.Col(), m.Row(), m.Col());
    editRow_ = m.Row();
    editCol_ = m.Col();

    QPalette palette = editor_->palette();
    const QColor fore = m.CellForeColor(editRow_, editCol_);
    palette.setColor(QPalette::Text, fore.isValid() ? fore : grid_->ForeColor());
    palette.setColor(QPalette::Base, grid_->BackColor());
    editor_->setPalette(palette);
    QFont font = editor_->font();
    font.setBold(m.CellFontBold(editRow_, editCol_));
    editor_->setFont(font);

    grid_->ShowCell(editRow_, editCol_);
    const QRect cell = grid_->CellRectPixels(editRow_, editCol_);
    const QPoint at = grid_->viewport()->mapTo(this, cell.topLeft());
    editor_->setGeometry(at.x(), at.y(), std::max(1, cell.width() - grid_->TwipsToPixelsX(10)),
                         std::max(1, cell.height() - grid_->TwipsToPixelsY(10)));
    editor_->raise();
    editor_->show();
    editor_->setText(initialText);
    editor_->setCursorPosition(int(initialText.size()));
    editor_->setFocus(Qt::OtherFocusReason);
}

void GoalsGrid::CommitGoalEdit()
{
    if (editor_->isHidden())
        return;
    float value = GoalSets::NoGoal;
    const bool isNumber = GoalTexts::ReadGoal(editor_->text(), value);
    if (isGoalCol(editCol_) && !isNumber)
        editor_->setText(QString());
    GridModel &m = *grid_->Model();
    m.SetTextMatrix(editRow_, editCol_, editor_->text());
    editor_->hide();
    if (editRow_ != 0 && isGoalCol(editCol_)) {
        const int32_t nutId = m.RowData(editRow_).ToInt32();
        if (editCol_ == kMinGoalCol)
            SetMinGoal(nutId, isNumber ? value : GoalSets::NoGoal);
        else
            SetMaxGoal(nutId, isNumber ? value : GoalSets::NoGoal);
        emit Change();
    }
}

void GoalsGrid::FocusGrid()
{
    grid_->setFocus(Qt::OtherFocusReason);
    CommitGoalEdit();
}

// ---- The grid's events

bool GoalsGrid::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == grid_ && event->type() == QEvent::FocusIn) {
        Guard(QStringLiteral("NutrientsList_GotFocus"), [this] { CommitGoalEdit(); });
    } else if (watched == editor_ && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        bool consumed = false;
        Guard(QStringLiteral("GoalGridEditCtrl_KeyDown"), [&] {
            int keyAscii = 0;
            switch (key->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter: keyAscii = VkReturn; break;
            case Qt::Key_Escape: keyAscii = VkEscape; break;
            default: break;
            }
            consumed = keyAscii ? GoalGridEditCtrl_KeyPress(keyAscii)
                                : GoalGridEditCtrl_KeyDown(key->key(), int(key->modifiers()));
        });
        return consumed;
    }
    return UserControl::eventFilter(watched, event);
}

void GoalsGrid::NutrientsList_KeyDown(int &keyCode, int shift)
{
    GridModel &m = *grid_->Model();
    switch (keyCode) {
    case VkF2:
        BeginGoalEdit(m.Text());
        break;
    case VkDelete:
        if (vsFlexArrayFunctions::IsSingleCellSelected(*grid_))
            BeginGoalEdit(QString());
        break;
    case VkBack:
    case VkSpace:
        BeginGoalEdit(QString());
        break;
    case VkReturn:
        if (m.Row() < m.Rows() - 1)
            m.SetRow(m.Row() + 1);
        break;
    case VkTab:
        if (shift & 1)
            vsFlexArrayFunctions::MovePrevCell(*grid_);
        else
            vsFlexArrayFunctions::MoveNextCell(*grid_);
        break;
    case VkLeft:
        if (m.Col() != kMinGoalCol)
            return;
        break;
    case VkRight:
        if (m.Col() != kMaxGoalCol)
            return;
        break;
    default:
        return;
    }
    keyCode = 0;
}

void GoalsGrid::NutrientsList_KeyPress(int &keyAscii)
{
    if (keyAscii == VkReturn || keyAscii == VkTab) {
        keyAscii = 0;
    } else if (keyAscii >= VkSpace) {
        BeginGoalEdit(QString(QChar(char16_t(keyAscii))));
        keyAscii = 0;
    }
}

void GoalsGrid::NutrientsList_MouseDown(int button, int shift)
{
    (void)shift;
    if (!(button & 1) || (button & 2))
        return;
    GridModel &m = *grid_->Model();
    if (m.Row() == mouseRow_ && m.Col() == mouseCol_ && mouseRow_ != 0 && mouseCol_ != 0)
        BeginGoalEdit(m.Text());
    mouseRow_ = grid_->MouseRow();
    mouseCol_ = grid_->MouseCol();
}

void GoalsGrid::NutrientsList_AfterUserResize()
{
    ::DBClass *session = Session();
    if (!session)
        return;
    const GridModel &m = *grid_->Model();
    for (int32_t col = 0; col < kColumns; ++col)
        session->SaveUserSetting(kWidthsSection, QStringLiteral("Column") + QString::number(col), m.ColWidth(col));
}

void GoalsGrid::NutrientsList_AfterEdit()
{
    // A pane that shows these goals names this one as its GoalsSource.
    if (QWidget *parent = parentWidget()) {
        for (QObject *control : Publics::ControlsOf(parent)) {
            const QVariant source = control->property("GoalsSource");
            if (source.isValid() && source.toString().compare(objectName(), Qt::CaseInsensitive) == 0)
                QMetaObject::invokeMethod(control, "Refresh", Qt::DirectConnection);
        }
    }
    emit Change();
}

// ---- The text box's keys

bool GoalsGrid::GoalGridEditCtrl_KeyDown(int keyCode, int shift)
{
    (void)shift;
    GridModel &m = *grid_->Model();
    switch (keyCode) {
    case Qt::Key_Right:
        if (editor_->cursorPosition() < editor_->text().size() || m.Row() == 0)
            return false;
        vsFlexArrayFunctions::MoveNextCell(*grid_);
        FocusGrid();
        return true;
    case Qt::Key_Left:
        if (editor_->cursorPosition() > 0 || m.Row() == 0)
            return false;
        vsFlexArrayFunctions::MovePrevCell(*grid_);
        FocusGrid();
        return true;
    case Qt::Key_Down:
        vsFlexArrayFunctions::MoveNextRow(*grid_);
        FocusGrid();
        return true;
    case Qt::Key_Up:
        if (m.Row() > 1)
            m.SetRow(m.Row() - 1);
        FocusGrid();
        return true;
    case Qt::Key_PageDown:
    case Qt::Key_PageUp:
        FocusGrid();
        QCoreApplication::postEvent(grid_, new QKeyEvent(QEvent::KeyPress, keyCode, Qt::NoModifier));
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        vsFlexArrayFunctions::MoveNextCell(*grid_);
        FocusGrid();
        return true;
    default:
        return false;
    }
}

bool GoalsGrid::GoalGridEditCtrl_KeyPress(int keyAscii)
{
    GridModel &m = *grid_->Model();
    if (keyAscii == VkEscape) {
        editor_->setText(m.Text());
        FocusGrid();
        if (m.Row() == 0 && m.Rows() > 1)
            m.SetRow(1);
        return true;
    }
    if (keyAscii == VkReturn) {
        FocusGrid();
        if (m.Row() == 0)
            m.SetRow(std::min(1, m.Rows() - 1));
        else if (m.Row() < m.Rows() - 1)
            m.SetRow(m.Row() + 1);
        return true;
    }
    return false;
}
