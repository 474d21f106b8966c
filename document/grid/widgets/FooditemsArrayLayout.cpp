// Where the control's parts go: the pane's design positions, the layout pass the
// core computes in twips applied in pixels, the container's font and back
// colour, the info line and the serve and yield boxes as the core holds them.
#include "document/grid/widgets/FooditemsArray.h"

#include "ui/controls/TextWidthCtl.h"
#include "ui/grid/widgets/FlexArrayFunctions.h"
#include "ui/grid/widgets/GridView.h"

#include "common/diagnostics/DebugMod.h"

#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cmath>

namespace {

const QString kFooditemsArrayLayoutModule = QStringLiteral("FooditemsArray");

// The text style the grid takes when its face is installed.
const QString kGridFace = QStringLiteral("Segoe UI");
// Used twice in applyAmbientFont: as the grid widget's own font size and, cast to float, as the
// size written into each cell.
constexpr qreal kGridPoints = 9;

const QColor kPaneGrey(245, 245, 245);
const QColor kFlagged(150, 0, 0);

// Design positions inside the pane (twips): left, top, width, height.
struct DesignPosition {
    // Must equal the part's objectName, since placeDesignPositions finds the widget by it.
    const char *name;
    QRect twips;
};
// Kept apart from the table because applyLayout places the toggle again on each bound pass, with a
// new left but this same top.
constexpr int kNutrientToggleTop = 360;
const DesignPosition kDesign[] = {
    {"Info", QRect(96, 48, 4620, 225)},
    {"ServesButton", QRect(96, 360, 1500, 285)},
    {"Serves", QRect(1632, 360, 555, 288)},
    {"YieldButton", QRect(2256, 360, 1350, 285)},
    {"Yield", QRect(3660, 360, 615, 288)},
    {"YieldWizard", QRect(4284, 360, 330, 285)},
    {"ServesPerPackLabel", QRect(4776, 408, 1212, 192)},
    {"ServesPerPackBox", QRect(6096, 360, 420, 285)},
    {"NutrientColToggle", QRect(0, kNutrientToggleTop, 465, 285)},
    {"QuickCodeCmd", QRect(6756, 45, 1590, 285)},
};

// Sets both roles because widgets differ in which one they paint: a plain pane uses Window, a line
// edit uses Base. A widget that already has the colour in both is left alone, so repeated layout
// passes raise no needless palette changes and repaints.
void setBackColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    if (palette.color(QPalette::Window) == colour && palette.color(QPalette::Base) == colour)
        return;
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Base, colour);
    widget->setPalette(palette);
}

} // namespace

// Converts edges instead of a size, so rounding can't open a gap between neighbours. The far edge
// is left plus width, not QRect::right(), which is one less: the Info row starts at 96 with width
// 4620, so its right edge is 4716 where right() gives 4715. An edge pair that comes out reversed
// gives an empty size, not a negative one.
QRect FooditemsArray::toPixels(const QRect &twips) const
{
    const int left = mGrid->TwipsToPixelsX(twips.left());
    const int top = mGrid->TwipsToPixelsY(twips.top());
    // Right and bottom edges are converted, so that parts that meet in twips meet on screen.
    const int right = mGrid->TwipsToPixelsX(double(twips.left()) + twips.width());
    const int bottom = mGrid->TwipsToPixelsY(double(twips.top()) + twips.height());
    return QRect(left, top, std::max(0, right - left), std::max(0, bottom - top));
}

// Looks only at direct children of the pane, and a table row with no such child is skipped without
// a word. The positions are design values; applyLayout later moves the info line and the nutrient
// toggle again.
void FooditemsArray::placeDesignPositions()
{
    for (const DesignPosition &design : kDesign)
        if (auto *part = mPane->findChild<QWidget *>(QString::fromLatin1(design.name), Qt::FindDirectChildrenOnly))
            part->setGeometry(toPixels(design.twips));
}

void FooditemsArray::applyStandardLook()
{
    vsFlexArrayFunctions::ApplyStandardStyle(*mGrid, GridColourScheme::Current(), true);
}

void FooditemsArray::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    runLayout();
}

void FooditemsArray::runLayout()
{
    DebugMod::RunEntryPoint(-1, kFooditemsArrayLayoutModule, QStringLiteral("Resize"), [this] {
        // The core works in twips, so the control's pixel size is converted and rounded to the
        // nearest twip first; toPixels takes the answer back to pixels.
        const int32_t width = int32_t(std::lround(mGrid->PixelsToTwipsX(this->width())));
        const int32_t height = int32_t(std::lround(mGrid->PixelsToTwipsY(this->height())));
        applyLayout(Core().Resize(width, height));
    });
}

// Applies one result of the core's Resize. The pane, its colours and the grid are set on every
// pass; the info line, the recipe controls and the toggle only when the layout is bound, so an
// unbound pass leaves those as they were.
void FooditemsArray::applyLayout(const FoodItemsLayout &layout)
{
    mPane1->hide();
    mPane->setGeometry(toPixels(layout.pane));
    // An invalid colour means the core chose none, and the pane falls back to the grey. The info
    // line takes the same colour so that it blends into the pane.
    const QColor paneColour = layout.paneColour.isValid() ? layout.paneColour : kPaneGrey;
    setBackColour(mPane, paneColour);
    setBackColour(mInfo, paneColour);
    mGrid->setGeometry(toPixels(layout.grid));
    // isVisibleTo asks whether the grid would show once the control does. Plain isVisible would be
    // false whenever the control itself is hidden, even for a grid already shown.
    if (!mGrid->isVisibleTo(this))
        mGrid->show();
    if (!layout.bound)
        return;
    mInfo->setGeometry(toPixels(layout.info));
    for (QWidget *part : {static_cast<QWidget *>(mServesPerPackLabel), static_cast<QWidget *>(mServesPerPackBox),
                          static_cast<QWidget *>(mServes), static_cast<QWidget *>(mServesButton),
                          static_cast<QWidget *>(mYield), static_cast<QWidget *>(mYieldButton)})
        part->setVisible(layout.recipeControlsShown);
    mServesPerPackLabel->raise();
    // Only the left edge comes from the layout; the width and height repeat the toggle's row in
    // kDesign and have to change together with it.
    const QRect toggle(layout.nutrientToggleLeft, kNutrientToggleTop, 465, 285);
    mNutrientColToggle->setGeometry(toPixels(toggle));
    mNutrientColToggle->hide();
}

// ---- The container's font and back colour

void FooditemsArray::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        DebugMod::RunEntryPoint(-1, kFooditemsArrayLayoutModule, QStringLiteral("UserControl_AmbientChanged"), [this] { applyAmbientFont(); });
    else if (event->type() == QEvent::PaletteChange)
        DebugMod::RunEntryPoint(-1, kFooditemsArrayLayoutModule, QStringLiteral("UserControl_AmbientChanged"),
                                [this] { applyAmbientBackColour(); });
}

// The order matters: every direct child, menus included, first gets the container's font, and then
// the grid is given its own face on top. Done the other way round, the ambient font would
// overwrite the grid's.
void FooditemsArray::applyAmbientFont()
{
    const QFont ambient = font();
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        child->setFont(ambient);
    mTextWidth->SetFont(ambient);
    // Without the face the grid stays in the ambient font and the cells' fonts are not touched.
    if (!QFontDatabase::families().contains(kGridFace, Qt::CaseInsensitive))
        return;
    QFont gridFont = mGrid->font();
    gridFont.setFamily(kGridFace);
    gridFont.setPointSizeF(kGridPoints);
    mGrid->setFont(gridFont);
    GridModel &model = Core().Model();
    const int32_t lastRow = model.Rows() - 1;
    const int32_t lastCol = model.Cols() - 1;
    // Row 0 is left out, while columns start at 0. A model of 4 rows and 3 columns has 9 cells
    // set; one with a single row has none.
    for (int32_t row = 1; row <= lastRow; ++row)
        for (int32_t col = 0; col <= lastCol; ++col) {
            model.SetCellFontName(row, col, kGridFace);
            model.SetCellFontSize(row, col, float(kGridPoints));
        }
}

void FooditemsArray::applyAmbientBackColour()
{
    // The pane and the info line take the container's colour until the next layout pass.
    const QColor ambient = palette().color(backgroundRole());
    setBackColour(mPane, ambient);
    setBackColour(mInfo, ambient);
}

// ---- The info line and the boxes

void FooditemsArray::showInfoLine()
{
    // The flag drives both weight and colour, and each call sets both, so an unflagged line loses
    // the bold and red of the one before it.
    const bool flagged = Core().InfoFlagged();
    QFont font = mInfo->font();
    font.setBold(flagged);
    mInfo->setFont(font);
    QPalette palette = mInfo->palette();
    palette.setColor(QPalette::Text, flagged ? kFlagged : QColor(Qt::black));
    mInfo->setPalette(palette);
    const QString text = Core().InfoText();
    mInfo->setText(text);
    // A line longer than the box shows its beginning, where the message
    // starts, and the whole as the box's tooltip.
    mInfo->setCursorPosition(0);
    // Measured with the font just set, because bold text is wider. Four pixels are held back from
    // the contents: in a box with 300 pixels inside, a text of 296 fits and one of 297 gets the
    // tooltip.
    const bool fits = QFontMetrics(font).horizontalAdvance(text) <= mInfo->contentsRect().width() - 4;
    mInfo->setToolTip(fits ? QString() : text);
}

void FooditemsArray::syncBoxes()
{
    const FooditemsArrayCore &core = Core();
    // Raised around all the writes below, because setText emits textChanged just as typing does;
    // the flag marks these changes as the control's own.
    mSyncingBoxes = true;
    const std::pair<QLineEdit *, QString> texts[] = {
        {mServes, core.ServesText()}, {mServesPerPackBox, core.ServesPerPackText()}, {mYield, core.YieldText()}};
    // A box that already holds the text is skipped: setText would move the cursor to the end and
    // drop the undo history, which would disturb a user typing in it.
    for (const auto &[box, text] : texts)
        if (box->text() != text)
            box->setText(text);
    mServesButton->setText(core.ServesButtonCaption());
    mYieldButton->setText(core.YieldButtonCaption());
    mYieldWizard->setEnabled(core.IsYieldWizardEnabled());
    mSyncingBoxes = false;
}

// Syncs first, so that selectAll covers the text the core holds now and not an older one. None
// still syncs the boxes but leaves the focus where it is.
void FooditemsArray::focusBox(FoodItemsGridCore::ServeBox box, bool selectAll)
{
    syncBoxes();
    QLineEdit *edit = nullptr;
    switch (box) {
    case FoodItemsGridCore::ServeBox::Serves: edit = mServes; break;
    case FoodItemsGridCore::ServeBox::ServesPerPack: edit = mServesPerPackBox; break;
    case FoodItemsGridCore::ServeBox::Yield: edit = mYield; break;
    case FoodItemsGridCore::ServeBox::None: return;
    }
    edit->setFocus(Qt::OtherFocusReason);
    if (selectAll)
        edit->selectAll();
}
