// The overrides pane's parts and their arrangement: the "Base analysis on:"
// line, the category list beside the grid, the per-group rows, the moisture
// line, the three presence-code pickers floating over the grid and the drop menu.
#include "overrides/widgets/Overrides.h"

#include "common/ProductVariant.h"
#include "dbcontrol/DBCC.h"
#include "document/widgets/DocumentControl.h"
#include "overrides/NutrientTree.h"
#include "overrides/OverrideEditing.h"
#include "overrides/PaneLayout.h"
#include "overrides/PresenceCodes.h"
#include "overrides/widgets/OverridesBaseOnSetUC.h"
#include "overrides/widgets/PaneUnits.h"
#include "ui/controls/ListBoxEx.h"
#include "ui/controls/UserControl.h"
#include "ui/grid/widgets/FlexArrayFunctions.h"
#include "ui/grid/widgets/GridView.h"

#include <QAction>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>

namespace {

using PaneUnits::Px;
using PaneUnits::Tw;

// Layout results are in twips; the widget passed in decides how they convert to pixels.
QRect PxRect(const QWidget *w, const PaneRect &r)
{
    return QRect(Px(w, r.left), Px(w, r.top), Px(w, r.width), Px(w, r.height));
}

// One runner for all panes, made on first use and empty until SetMenuRunner fills it.
Overrides::MenuRunner &menuRunner()
{
    static Overrides::MenuRunner runner;
    return runner;
}

} // namespace

// ---- Code pickers

CodePicker::CodePicker(const QString &name, QWidget *parent) : QFrame(parent)
{
    setObjectName(name);
    // A click on the picker must not take the focus from the grid: the grid's FocusOut hides the
    // pickers, so the picker would vanish under the click.
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    QPalette p = palette();
    // The window colour is set to that of an entry field, and Shade reads it back as the
    // background for its options.
    p.setColor(QPalette::Window, palette().color(QPalette::Base));
    setPalette(p);
    setMouseTracking(true);
    hide();
}

// Adds a label owned by the picker. Its place in options_ is the index that OptionClicked and
// OptionHovered report, and a hidden option takes up an index too.
QLabel *CodePicker::AddOption(const QString &caption, const QString &tag, bool shown)
{
    auto *label = new QLabel(caption, this);
    label->setObjectName(QStringLiteral("%1_%2").arg(objectName()).arg(options_.size()));
    // The tag, not the caption, decides the code: "Maybe" carries the tag "C", and optionClicked
    // passes on only the tag.
    label->setProperty("Tag", tag);
    label->setFocusPolicy(Qt::NoFocus);
    label->setAutoFillBackground(true);
    label->setMouseTracking(true);
    // The labels cover the frame and receive the mouse events themselves, so the picker has to
    // watch them.
    label->installEventFilter(this);
    label->setVisible(shown);
    options_ << label;
    return label;
}

// Colours the options to show which one the cell holds and which one the mouse is over; -1 means
// that the mouse is over none.
void CodePicker::Shade(const QString &cellText, int hoverIndex)
{
    QStringList tags;
    // Hidden options are included, so that the shades come back in step with options_.
    for (QLabel *option : options_)
        tags << option->property("Tag").toString();
    const QColor background = palette().color(QPalette::Window);
    // The colours are exchanged without their alpha byte, which is put back when each palette is
    // set.
    const std::vector<uint32_t> shades = PresenceCodes::OptionShades(tags, cellText, hoverIndex, background.rgb() & 0xFFFFFF);
    for (int i = 0; i < options_.size(); ++i) {
        QPalette p = options_[i]->palette();
        p.setColor(QPalette::Window, QColor::fromRgb(QRgb(shades[size_t(i)] | 0xFF000000u)));
        options_[i]->setPalette(p);
    }
}

bool CodePicker::eventFilter(QObject *watched, QEvent *event)
{
    // An object that is no label casts to null, which is not in the list, and so passes through
    // untouched.
    const int index = options_.indexOf(qobject_cast<QLabel *>(watched));
    if (index >= 0) {
        if (event->type() == QEvent::MouseButtonPress) {
            // The choice is made on the press, without waiting for the release, and the event ends
            // here.
            emit OptionClicked(index);
            return true;
        }
        // Hovering is only reported; the event still goes on to the base class.
        if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter)
            emit OptionHovered(index);
    }
    return QFrame::eventFilter(watched, event);
}

// ---- Building the pane

void Overrides::build()
{
    setMouseTracking(true);

    advancedPaneTop_ = new QWidget(this);
    advancedPaneTop_->setObjectName(QStringLiteral("AdvancedPaneTop"));
    baseAnalysisOnLabel_ = new QLabel(QStringLiteral("Base analysis on:"), advancedPaneTop_);
    baseAnalysisOnLabel_->setObjectName(QStringLiteral("BaseAnalysisOnLabel"));
    calcMethods_ = new QComboBox(advancedPaneTop_);
    calcMethods_->setObjectName(QStringLiteral("CalcMethods"));
    calcMethods_->setEditable(false);
    calcMethods_->setToolTip(QStringLiteral("Specifies how nutrients are calculated for this document."));
    // The combo box does not take a food by itself: the pane's eventFilter handles the drag and
    // the drop for it.
    calcMethods_->setAcceptDrops(true);
    calcMethods_->installEventFilter(this);
    browseFoodsCmd_ = new QPushButton(QStringLiteral("..."), advancedPaneTop_);
    browseFoodsCmd_->setObjectName(QStringLiteral("BrowseFoodsCmd"));

    categories_ = new ListBoxEx(this);
    categories_->setObjectName(QStringLiteral("NutrientCategories"));
    // Set up now: its first show would set its rows up again over the categories.
    categories_->LoadProperties(PropertyBag());
    categories_->hide();

    grid_ = new GridView(this);
    grid_->setObjectName(QStringLiteral("grid"));
    grid_->SetOwnerDraw(true);
    grid_->SetAllowUserResizing(1);
    grid_->Model()->SetEditable(true);
    grid_->installEventFilter(this);
    grid_->viewport()->installEventFilter(this);

    baseOnSet_ = new OverridesBaseOnSetUC(this);
    baseOnSet_->setObjectName(QStringLiteral("AdvancedPaneBottomB"));

    advancedPaneBottomA_ = new QWidget(this);
    advancedPaneBottomA_->setObjectName(QStringLiteral("AdvancedPaneBottomA"));
    auto *moistureLabel = new QLabel(QStringLiteral("Final moisture adjustment:"), advancedPaneBottomA_);
    moistureLabel->setObjectName(QStringLiteral("FinalMoistureLabel"));
    moistureTB_ = new QLineEdit(advancedPaneBottomA_);
    moistureTB_->setObjectName(QStringLiteral("MoistureTB"));
    moistureTB_->setToolTip(QStringLiteral("Optional value for final moisture content of this document."));
    moistureTB_->installEventFilter(this);
    auto *percent = new QLabel(QStringLiteral("%"), advancedPaneBottomA_);
    percent->setObjectName(QStringLiteral("PercentLabel"));
    // Design places in twips, kept in the pane's font.
    moistureLabel->move(0, Px(this, 180));
    moistureLabel->adjustSize();
    // A wide font pushes the box to the right: a label of 2400 twips puts it at 2500 instead of
    // the designed 2200, so the two never overlap.
    const int boxLeft = std::max(Px(this, 2200), moistureLabel->width() + Px(this, 100));
    // The designed height is a minimum, and a larger font gets the height the box asks for.
    moistureTB_->setGeometry(boxLeft, Px(this, 120), Px(this, 495), std::max(Px(this, 285), moistureTB_->sizeHint().height()));
    percent->adjustSize();
    // Centred on the box: a box at 8 that is 24 high and a sign 14 high give 8 + 5 = 13.
    percent->move(moistureTB_->geometry().right() + Px(this, 50),
                  moistureTB_->y() + (moistureTB_->height() - percent->height()) / 2);
    advancedPaneBottomA_->resize(width(), std::max(Px(this, 510), moistureTB_->geometry().bottom() + Px(this, 105)));

    // One height serves the list and the button, and the label is centred on it, so the line stays
    // level in any font.
    const int listHeight = std::max(Px(this, 315), calcMethods_->sizeHint().height());
    calcMethods_->setGeometry(0, Px(this, 45), Px(this, 5000), listHeight);
    baseAnalysisOnLabel_->adjustSize();
    baseAnalysisOnLabel_->move(0, calcMethods_->y() + (listHeight - baseAnalysisOnLabel_->height()) / 2);
    browseFoodsCmd_->resize(Px(this, 330), listHeight);
    advancedPaneTop_->resize(width(), std::max(Px(this, 450), calcMethods_->geometry().bottom() + Px(this, 90)));

    buildPickers();

    dragDropMenu_ = new QMenu(this);
    dragDropMenu_->setObjectName(QStringLiteral("DragDropMenu"));
    QAction *copy = dragDropMenu_->addAction(QStringLiteral("Copy"));
    copy->setObjectName(QStringLiteral("CopyCmd"));
    QAction *cancel = dragDropMenu_->addAction(QStringLiteral("Cancel"));
    cancel->setObjectName(QStringLiteral("CancelCmd"));
    dragDropMenu_->setDefaultAction(copy);

    // Signals are connected only now, after the widgets are made and placed, so that setting them
    // up does not run the handlers.
    GridModel *model = grid_->Model();
    connect(grid_, &GridView::BeforeEdit, this, [this](int32_t r, int32_t c, bool &cancel) {
        guarded(QStringLiteral("Grid_BeforeEdit"), [&] { beforeEdit(r, c, cancel); });
    });
    connect(grid_, &GridView::StartEdit, this, [this](int32_t r, int32_t c, bool &) {
        // An invalid QColor takes away the cell's own text colour as soon as an edit starts.
        guarded(QStringLiteral("Grid_StartEdit"), [&] { grid_->Model()->SetCellForeColor(r, c, QColor()); });
    });
    connect(grid_, &GridView::KeyPressEdit, this, [this](int32_t r, int32_t c, int &key) {
        guarded(QStringLiteral("Grid_KeyPressEdit"), [&] { keyPressEdit(r, c, key); });
    });
    connect(grid_, &GridView::KeyDownEdit, this, [this](int32_t r, int32_t c, int &key, int shift) {
        guarded(QStringLiteral("Grid_KeyDownEdit"), [&] { keyDownEdit(r, c, key, shift); });
    });
    connect(grid_, &GridView::AfterEdit, this, [this](int32_t r, int32_t c) {
        guarded(QStringLiteral("Grid_AfterEdit"), [&] { afterEdit(r, c); });
    });
    // The key that opens the cell's editor is typed into it without KeyPressEdit:
    // the Override cell's filter applies to it here.
    connect(grid_, &GridView::KeyPress, this, [this](int &key) {
        guarded(QStringLiteral("Grid_KeyPress"), [&] {
            const int32_t row = grid_->Model()->Row();
            // Code rows are left out: their letters are dealt with at KeyDown, in codeLetter, and
            // the filter for amounts is not meant for them.
            if (grid_->Model()->Col() == NutrientTree::ColOverride && !IsCodeRow(row))
                keyPressEdit(row, NutrientTree::ColOverride, key);
        });
    });
    connect(grid_, &GridView::KeyDown, this, [this](int &key, int shift) {
        guarded(QStringLiteral("Grid_KeyDown"), [&] { gridKeyDown(key, shift); });
    });
    connect(model, &GridModel::RowColChange, this, [this] {
        guarded(QStringLiteral("Grid_RowColChange"), [&] { rowColChange(); });
    });
    connect(model, &GridModel::AfterCollapse, this, [this](int32_t r, int16_t state) {
        guarded(QStringLiteral("Grid_AfterCollapse"), [&] { afterCollapse(r, state); });
    });
    connect(grid_, &GridView::AfterUserResize, this, [this](int32_t, int32_t) {
        guarded(QStringLiteral("Grid_AfterUserResize"), [&] { afterUserResize(); });
    });
    connect(grid_, &GridView::DrawCell, this,
            [this](QPainter *p, int32_t r, int32_t c, int left, int top, int right, int bottom, bool &) {
                // Painting never stops for a lane that cannot be drawn.
                try {
                    drawCell(p, r, c, left, top, right, bottom);
                } catch (...) {
                }
            });
    // Scrolling would leave the pickers beside the wrong row, so they go away until something
    // calls PlacePickers again.
    connect(grid_, &GridView::BeforeScroll, this, [this](int32_t, int32_t, int32_t, int32_t, bool &) { HidePickers(); });
    // The mouse is over the grid and so no longer over an option: shading with -1 takes the hover
    // colour away, but only while the cursor is on a code row.
    connect(grid_, &GridView::MouseMove, this, [this](int, int, double, double) {
        for (CodePicker *picker : {yesNoLFTip_, yesNoTip_, noYesTip_})
            if (IsCodeRow(grid_->Model()->Row()))
                picker->Shade(grid_->Model()->Text(), -1);
    });

    connect(categories_, &ListBoxEx::Click, this, [this] {
        guarded(QStringLiteral("NutrientCategories_Click"), [&] { categoryClick(); });
    });
    connect(calcMethods_, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int) {
        guarded(QStringLiteral("CalcMethods_Click"), [&] { calcMethodsClick(); });
    });
    connect(browseFoodsCmd_, &QPushButton::clicked, this, [this] {
        guarded(QStringLiteral("BrowseFoodsCmd_Click"), [&] { browseFoods(); });
    });
    connect(moistureTB_, &QLineEdit::textChanged, this, [this] {
        guarded(QStringLiteral("MoistureTB_Change"), [&] { moistureChanged(); });
    });
    // The height of the set goes into the pane's layout, so a change of it calls for a new
    // arrangement; layingOut_ keeps this from running in circles.
    connect(baseOnSet_, &OverridesBaseOnSetUC::Resized, this, [this] {
        guarded(QStringLiteral("AdvancedPaneBottomB_Resized"), [&] { Arrange(); });
    });
    connect(baseOnSet_, &OverridesBaseOnSetUC::Changed, this, [this] {
        guarded(QStringLiteral("AdvancedPaneBottomB_Changed"), [&] { RecalcBoundGrids(); });
    });
}

void Overrides::buildPickers()
{
    // Never lower than a line of the pane's font, so captions are not cut off when the font is
    // large.
    const int optionHeight = std::max(Px(this, 195), fontMetrics().height());
    const int step = optionHeight + Px(this, 30);
    // Places all options one below the other but sizes the frame for the given number only. In
    // twips, with options 195 high, the step is 225, so three take 2 * 45 + 3 * 225 - 30 = 735;
    // the 30 is the gap that would follow the last one.
    auto place = [&](CodePicker *picker, int options) {
        for (int i = 0; i < picker->Options().size(); ++i)
            picker->Options()[i]->setGeometry(Px(this, 45), Px(this, 45) + i * step, Px(this, 2220), optionHeight);
        picker->resize(Px(this, 2310), Px(this, 45) * 2 + options * step - Px(this, 30));
    };
    yesNoLFTip_ = new CodePicker(QStringLiteral("YesNoLFTip"), this);
    yesNoLFTip_->AddOption(QStringLiteral("Yes"), QStringLiteral("Yes"));
    yesNoLFTip_->AddOption(QStringLiteral("No"), QStringLiteral("No"));
    yesNoLFTip_->AddOption(QStringLiteral("Maybe"), QStringLiteral("C"));
    // Carried as designed, never shown.
    yesNoLFTip_->AddOption(QStringLiteral("SF Present in same facility"), QStringLiteral("SF"), false);
    yesNoLFTip_->AddOption(QStringLiteral("SL Present on same line"), QStringLiteral("SL"), false);
    // Three of the five options count, as the two hidden ones need no room.
    place(yesNoLFTip_, 3);
    // The command lies below the picker's visible area, as designed.
    setAllergensToNoCmd_ = new QPushButton(QStringLiteral("Set all unknown to No"), yesNoLFTip_);
    setAllergensToNoCmd_->setObjectName(QStringLiteral("SetAllergensToNoCmd"));
    setAllergensToNoCmd_->setFocusPolicy(Qt::NoFocus);
    // PlacePickers enables it when the grid holds an allergen that is still unknown.
    setAllergensToNoCmd_->setEnabled(false);
    setAllergensToNoCmd_->setGeometry(Px(this, 90), yesNoLFTip_->height() + Px(this, 390), Px(this, 1995), optionHeight);
    connect(setAllergensToNoCmd_, &QPushButton::clicked, this, [this] {
        guarded(QStringLiteral("SetAllergensToNoCmd_Click"), [&] { setAllergensToNo(); });
    });

    yesNoTip_ = new CodePicker(QStringLiteral("YesNoTip"), this);
    yesNoTip_->AddOption(QStringLiteral("Yes"), QStringLiteral("Yes"));
    yesNoTip_->AddOption(QStringLiteral("No"), QStringLiteral("No"));
    place(yesNoTip_, 2);
    // Has the same options and tags as the picker before it. What sets it apart is its place among
    // the three, which optionClicked passes to CodeForOption together with the tag.
    noYesTip_ = new CodePicker(QStringLiteral("NoYesTip"), this);
    noYesTip_->AddOption(QStringLiteral("Yes"), QStringLiteral("Yes"));
    noYesTip_->AddOption(QStringLiteral("No"), QStringLiteral("No"));
    place(noYesTip_, 2);

    for (CodePicker *picker : {yesNoLFTip_, yesNoTip_, noYesTip_}) {
        // The picker is captured by value, because the loop variable is gone by the time the
        // signal comes.
        connect(picker, &CodePicker::OptionClicked, this, [this, picker](int index) {
            guarded(QStringLiteral("Options_Click"), [&] { optionClicked(picker, index); });
        });
        connect(picker, &CodePicker::OptionHovered, this, [this, picker](int index) {
            if (IsCodeRow(grid_->Model()->Row()))
                picker->Shade(grid_->Model()->Text(), index);
        });
    }
}

// ---- Arrangement

void Overrides::Arrange()
{
    // Showing or resizing the per-group set below can make it emit Resized, which calls this
    // method again; such a nested call ends here.
    if (layingOut_)
        return;
    PaneLayoutInput in;
    // The layout is worked out wholly in twips: sizes are converted on the way in, and the
    // resulting rectangles on the way out.
    in.width = Tw(this, width());
    in.height = Tw(this, height());
    DocumentControl *doc = DocControl();
    // Without a document, or with a database control of another class, the cast gives null and the
    // layout is told that there is no database.
    DBCC *db = doc ? dynamic_cast<DBCC *>(doc->DB()) : nullptr;
    in.hasDatabase = db && db->DBClass();
    in.cibolux = MainModule::IsCibolux();
    in.menuvo = MainModule::IsMenuvo();
    in.topAreaHeight = Tw(this, advancedPaneTop_->height());
    in.baseOnSetHeight = Tw(this, baseOnSet_->height());
    in.moistureAreaHeight = Tw(this, advancedPaneBottomA_->height());
    in.categoryListWidth = 2265;
    in.labelWidth = Tw(this, baseAnalysisOnLabel_->width());
    in.calcMethodsWidth = Tw(this, calcMethods_->width());
    in.calcMethodsHeight = Tw(this, calcMethods_->height());
    in.calcMethodsTextWidth = Tw(this, calcMethods_->fontMetrics().horizontalAdvance(calcMethods_->currentText()));
    in.browseWidth = Tw(this, browseFoodsCmd_->width());
    // The header is not counted here, though showsAllRows does include its height.
    in.gridRows = grid_->Model()->Rows() - 1;
    // Lets the layout ask whether a grid of height h, in twips, shows all rows without scrolling.
    // With shown rows of 340 pixels and a frame of 2, heights from 342 pixels up will do.
    in.showsAllRows = [this](int32_t h) {
        // The rows' heights against the grid's viewport at that height.
        const int frame = grid_->height() - grid_->viewport()->height();
        int rowsHeight = 0;
        // Rows inside a fold take no room and are passed over.
        for (int32_t r = 0; r < grid_->Model()->Rows(); ++r)
            if (grid_->Model()->IsRowShown(r))
                rowsHeight += grid_->RowHeightPixels(r);
        return rowsHeight <= Px(this, h) - std::max(0, frame);
    };
    const PaneLayout out = OverridesLayout::Resize(in);

    // The list and its button are placed even when the layout reports that the rest was not
    // arranged.
    calcMethods_->setGeometry(PxRect(advancedPaneTop_, out.calcMethods));
    browseFoodsCmd_->setGeometry(PxRect(advancedPaneTop_, out.browse));
    if (!out.arranged)
        return;
    advancedPaneTop_->setVisible(out.topArea.visible);
    advancedPaneTop_->setGeometry(PxRect(this, out.topArea));
    categories_->setVisible(out.categoryList.visible);
    categories_->setGeometry(PxRect(this, out.categoryList));
    grid_->setGeometry(PxRect(this, out.grid));
    // Raised only around the set's own show and resize, the step that can come back through
    // Resized.
    layingOut_ = true;
    baseOnSet_->setVisible(out.baseOnSet.visible);
    // The set keeps its own height, which follows from the rows it stacks; the layout gives only
    // its place and width.
    if (out.baseOnSet.visible)
        baseOnSet_->setGeometry(Px(this, out.baseOnSet.left), Px(this, out.baseOnSet.top), Px(this, out.baseOnSet.width),
                                baseOnSet_->height());
    layingOut_ = false;
    advancedPaneBottomA_->setVisible(out.moistureArea.visible);
    if (out.moistureArea.visible)
        advancedPaneBottomA_->setGeometry(Px(this, out.moistureArea.left), Px(this, out.moistureArea.top),
                                          Px(this, out.moistureArea.width), advancedPaneBottomA_->height());
    // Comes last, because the pickers are placed by the grid's new position.
    PlacePickers();
}

// Brings the chosen category to the top of the grid: finds its row by name, unfolds it, puts the
// cursor where JumpToCategory says and scrolls.
void Overrides::categoryClick()
{
    const int32_t index = categories_->ListIndex();
    if (index < 0)
        return;
    GridModel *model = grid_->Model();
    std::vector<int32_t> rowData;
    std::vector<QString> names;
    // Starts at the header, so that an index in the two lists is the grid row itself and the
    // jump's rows can be used as they are.
    for (int32_t r = 0; r < model->Rows(); ++r) {
        const Variant data = model->RowData(r);
        rowData.push_back(data.IsNumeric() ? data.ToInt32() : 0);
        names.push_back(model->TextMatrix(r, NutrientTree::ColName));
    }
    const OverridesLayout::CategoryJump jump = OverridesLayout::JumpToCategory(rowData, names, categories_->List(index));
    if (!jump.found)
        return;
    // Unfolding, selecting and scrolling then appear as one change instead of three.
    vsFlexArrayFunctions::SetRedraw(*grid_, false);
    // Unfolded before the cursor is set, since the row it goes to may lie inside the fold.
    if (model->IsCollapsed(jump.categoryRow) == GridCodes::OutlineCollapsed)
        model->SetIsCollapsed(jump.categoryRow, GridCodes::OutlineExpanded);
    model->Select(jump.cursorRow, jump.cursorCol, jump.cursorRow, jump.cursorCol);
    // Set after Select, so that any scrolling done to reach the cursor does not have the last
    // word.
    grid_->SetTopRow(jump.categoryRow);
    vsFlexArrayFunctions::SetRedraw(*grid_, true);
}

// ---- Focus and drops

bool Overrides::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == grid_) {
        if (event->type() == QEvent::FocusIn) {
            // The flag has to be set first, because PlacePickers shows nothing while it is false.
            gridHasFocus_ = true;
            PlacePickers();
        } else if (event->type() == QEvent::FocusOut) {
            gridHasFocus_ = false;
            HidePickers();
        }
    } else if (watched == calcMethods_) {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both events.
            auto *drag = static_cast<QDragMoveEvent *>(event);
            // Noted while dragging, because the button has been let go by the time of the drop,
            // which needs to know which one it was.
            rightButton_ = drag->buttons().testFlag(Qt::RightButton);
            if (AcceptsDrop(drag->mimeData())) {
                drag->setDropAction(Qt::CopyAction);
                drag->accept();
            } else {
                drag->ignore();
            }
            // Handled here whether accepted or not, so the combo box does not answer the drag in
            // its own way.
            return true;
        }
        case QEvent::Drop: {
            auto *drop = static_cast<QDropEvent *>(event);
            guarded(QStringLiteral("CalcMethods_OLEDragDrop"), [&] {
                DropOnCalcMethods(drop->mimeData(), rightButton_);
            });
            drop->acceptProposedAction();
            return true;
        }
        default:
            break;
        }
    } else if (watched == moistureTB_ && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        const QString text = key->text();
        // Only printable characters are judged. Keys such as Backspace, or arrows that carry no
        // text, pass through; a refused character is swallowed before the box sees it.
        if (!text.isEmpty() && text.at(0).isPrint() &&
            !OverrideEditing::MoistureKeyAllowed(int16_t(text.at(0).unicode()), moistureTB_->text()))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Replaces the way menus are run, for all panes at once. An empty runner brings back the real
// popup.
void Overrides::SetMenuRunner(MenuRunner runner)
{
    menuRunner() = std::move(runner);
}

// Returns the action chosen, or null if the popup was closed without a choice. With a runner set,
// the popup is not opened here and the runner's answer counts.
QAction *Overrides::RunMenu(QMenu &menu)
{
    if (menuRunner())
        return menuRunner()(menu);
    return menu.exec(QCursor::pos());
}
