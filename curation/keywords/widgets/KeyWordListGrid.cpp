// The keyword grid's control: the GridView "Grid" over the model's rows, the
// strip "bframe" with the status box "sbox" along the bottom edge (972 twips),
// and the pop-up "ContextMenu" whose items show their keys as labels only (keys
// act through the model's key map). It plugs the system clipboard, the column
// sizing, the comment prompt and the print into the model, and runs every
// handler guarded.
#include "curation/keywords/widgets/KeyWordListGrid.h"

#include "common/CxError.h"
#include "common/ProductIdentity.h"
#include "common/TextConversions.h"
#include "common/widgets/WindowPlacementUi.h"
#include "curation/keywords/KeywordSave.h"
#include "session/DBClass.h"
#include "ui/grid/widgets/GridKeys.h"
#include "ui/grid/widgets/GridView.h"

#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>

namespace {

// The status strip's height as designed, in twips.
constexpr int kKeyWordGridStripTwips = 972;
// Print margins, in twips, all four sides.
constexpr double kKeyWordGridPrintMargin = 750;

} // namespace

KeyWordListGrid::KeyWordListGrid(QWidget *parent)
    : UserControl(QStringLiteral("KeyWordListGrid"), parent), model_(new KeywordGrid(this)),
      grid_(new GridView(this)), bframe_(new QWidget(this)), sbox_(new QPlainTextEdit(bframe_)),
      contextMenu_(new QMenu(this))
{
    setObjectName(QStringLiteral("KeyWordListGrid"));
    grid_->setObjectName(QStringLiteral("Grid"));
    bframe_->setObjectName(QStringLiteral("bframe"));
    sbox_->setObjectName(QStringLiteral("sbox"));
    sbox_->setReadOnly(true);
    contextMenu_->setObjectName(QStringLiteral("ContextMenu"));
    grid_->SetGridModel(&model_->Grid());
    grid_->SetAllowUserResizing(1);

    model_->SetClipboard([] { return QGuiApplication::clipboard()->text(); },
                         [](const QString &text) { QGuiApplication::clipboard()->setText(text); });
    model_->SetColumnSizer([this](int32_t first, int32_t last) { grid_->AutoSize(first, last); });
    model_->SetCommentPrompt([this] {
        bool ok = false;
        const QString comment = QInputDialog::getText(this, GlobalX::ProductTitle(), QStringLiteral("Enter comments"),
                                                      QLineEdit::Normal, QString(), &ok);
        return ok ? comment : QString();
    });
    print_ = [](GridView &grid, const QString &documentName) {
        return grid.PrintGrid(documentName, true, 0, kKeyWordGridPrintMargin, kKeyWordGridPrintMargin,
                              kKeyWordGridPrintMargin, kKeyWordGridPrintMargin);
    };

    connect(model_, &KeywordGrid::Saved, this, &KeyWordListGrid::Saved);
    connect(model_, &KeywordGrid::EditorTextRequested, this, [this](const QString &text) {
        Guard(QStringLiteral("InsertText"), [&] {
            if (grid_->EditCell())
                grid_->SetEditText(text);
        });
    });
    grid_->installEventFilter(this);
    connect(grid_, &GridView::KeyDown, this, [this](int &keyCode, int shift) {
        Guard(QStringLiteral("Grid_KeyDown"), [&] { model_->KeyDown(keyCode, shift); });
    });
    connect(grid_, &GridView::KeyDownEdit, this, [this](int32_t, int32_t, int &keyCode, int shift) {
        Guard(QStringLiteral("Grid_KeyDownEdit"), [&] {
            // The edit ends with its text while the cursor stays on the cell.
            if (model_->KeyDownEdit(keyCode, shift))
                grid_->FinishEditing(true);
        });
    });
    connect(grid_, &GridView::BeforeEdit, this, [this](int32_t row, int32_t col, bool &cancel) {
        Guard(QStringLiteral("Grid_BeforeEdit"), [&] { model_->BeforeEdit(row, col, cancel); });
    });
    connect(grid_, &GridView::AfterEdit, this, [this](int32_t row, int32_t col) {
        Guard(QStringLiteral("Grid_AfterEdit"), [&] { model_->AfterEdit(row, col); });
    });
    connect(grid_, &GridView::MouseDown, this, [this](int button, int, double x, double y) {
        Guard(QStringLiteral("grid_MouseDown"), [&] { onMouseDown(button, x, y); });
    });
    connect(&model_->Grid(), &GridModel::RowColChange, this,
            [this] { Guard(QStringLiteral("Grid_RowColChange"), [this] { showRowDetails(); }); });
    buildContextMenu();
}

KeyWordListGrid::~KeyWordListGrid()
{
    // The view lets go of the model before the model goes.
    grid_->SetGridModel(nullptr);
}

void KeyWordListGrid::SetDB(::DBClass *session) { model_->SetDB(session); }

void KeyWordListGrid::SetBaseKeyWord(const QString &keyword) { model_->SetBaseKeyWord(keyword); }

void KeyWordListGrid::CreateDoc(const QString &newName, const QString &description, int32_t sourceDocId,
                                int32_t &newId, const QString &folderName)
{
    if (!model_->DB())
        throw CxError(CxErr::ObjectNotSet, QStringLiteral("The keyword grid has no database to make a document in."));
    KeywordSave::CreateDoc(*model_->DB(), newName, description, sourceDocId, newId, folderName);
}

void KeyWordListGrid::buildContextMenu()
{
    QMenu *submenu = nullptr;
    for (const KeywordMenuItem &item : KeywordGrid::MenuItems()) {
        if (item.name.isEmpty()) {
            contextMenu_->addSeparator();
            continue;
        }
        if (item.name == QLatin1String("InsertTextmenu")) {
            submenu = contextMenu_->addMenu(item.caption);
            submenu->setObjectName(item.name);
            submenu->menuAction()->setObjectName(item.name);
            continue;
        }
        QMenu *owner = item.parent.isEmpty() || !submenu ? contextMenu_ : submenu;
        // The key shows beside the caption but is not bound: keys act only
        // through the grid's key map.
        QAction *action = owner->addAction(item.shortcut.isEmpty() ? item.caption
                                                                   : item.caption + QLatin1Char('\t') + item.shortcut);
        action->setObjectName(item.name);
        const QString name = item.name;
        connect(action, &QAction::triggered, this, [this, name] {
            Guard(name + QStringLiteral("_Click"), [this, &name] {
                if (name == QLatin1String("Print"))
                    Print_Click();
                else
                    model_->RunMenuCommand(name);
            });
        });
    }
}

void KeyWordListGrid::Print_Click()
{
    const QString documentName = model_->PrintDocumentName(QDateTime::currentDateTime());
    model_->PrepareForPrint();
    // The spare rows and columns come back however the print ends.
    try {
        if (print_)
            print_(*grid_, documentName);
    } catch (...) {
        model_->RestoreAfterPrint();
        throw;
    }
    model_->RestoreAfterPrint();
}

void KeyWordListGrid::onMouseDown(int button, double x, double y)
{
    const QPoint point(grid_->TwipsToPixelsX(x), grid_->TwipsToPixelsY(y));
    if (button & 2) {
        contextMenu_->popup(grid_->viewport()->mapToGlobal(point));
        return;
    }
    // A press on the row-marker column selects whole rows from column 1, the
    // form the commands know whole rows by.
    int32_t row = -1;
    int32_t col = -1;
    const GridModel &g = model_->Grid();
    if ((button & 1) && grid_->HitTest(point, row, col) && col >= 0 && col < g.FixedCols() && row >= g.FixedRows()
        && g.Row() >= 0 && g.RowSel() >= 0)
        model_->SelectWholeRows(g.Row(), g.RowSel());
}

void KeyWordListGrid::showRowDetails()
{
    QString text = model_->RowDetails();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    sbox_->setPlainText(text);
}

void KeyWordListGrid::Layout()
{
    const int strip = kKeyWordGridStripTwips / Win32API::TwipsPerPixelY();
    const int top = GlobalX::NonNegative(height() - strip);
    grid_->setGeometry(0, 0, width(), top);
    bframe_->setGeometry(0, top, width(), strip);
    sbox_->setGeometry(0, 0, bframe_->width(), bframe_->height());
}

bool KeyWordListGrid::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == grid_ && event->type() == QEvent::ShortcutOverride) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (KeywordGrid::IsMappedKey(GridInput::VirtualKeyOf(key), GridInput::ShiftStateOf(key->modifiers()))) {
            event->accept();
            return true;
        }
    }
    return UserControl::eventFilter(watched, event);
}
