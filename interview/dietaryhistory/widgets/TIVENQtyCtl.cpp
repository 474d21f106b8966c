/*
 * Shows the quantity question and passes what the user types or picks to the QuantityQuestion
 * model, whose signals refill the boxes and lists. Edits go out through the boxes' textChanged and
 * the lists' Chosen; new texts come back through AmountTextChanged and MeasureTextChanged. While
 * code fills a box showing_ is above zero, so that the change is not sent back to the model as an
 * edit. A changed question refills both lists and lays the control out, whatever the layout switch
 * says.
 */
#include "interview/dietaryhistory/widgets/TIVENQtyCtl.h"

#include "common/StartupFlags.h"
#include "common/widgets/WindowPlacementUi.h"
#include "interview/dietaryhistory/InterviewLayouts.h"
#include "interview/dietaryhistory/widgets/ChoiceList.h"
#include "interview/dietaryhistory/widgets/SmartLabel.h"

#include <QLineEdit>

namespace {

QFont qtyCtlBoxFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(12);
    font.setBold(true);
    return font;
}

// A place inside the box, given in twips.
void qtyCtlPlace(QWidget *control, int left, int top, int width, int height)
{
    const int tx = Win32API::TwipsPerPixelX();
    const int ty = Win32API::TwipsPerPixelY();
    // Integer division drops any remainder: at 15 twips per pixel a width of 555 gives 37 pixels
    // and one of 2220 gives 148.
    control->setGeometry(left / tx, top / ty, width / tx, height / ty);
}

} // namespace

TIVENQtyCtl::TIVENQtyCtl(QWidget *parent) : UserControl(QStringLiteral("TIVENQtyCtl"), parent)
{
    setObjectName(QStringLiteral("TIVENQtyCtl"));
    label_ = new SmartLabel(this);
    pic_ = new QWidget(this);
    pic_->setObjectName(QStringLiteral("Pic"));

    // Both boxes get their starting texts before the signals are connected, so neither text
    // reaches the model as an answer.
    qty_ = new QLineEdit(QStringLiteral("1"), pic_);
    qty_->setObjectName(QStringLiteral("Qty"));
    qty_->setFrame(false);
    qty_->setFont(qtyCtlBoxFont());
    meas_ = new QLineEdit(QStringLiteral("<measure 1>"), pic_);
    meas_->setObjectName(QStringLiteral("meas"));
    meas_->setFrame(false);
    meas_->setFont(qtyCtlBoxFont());
    {
        QPalette palette = meas_->palette();
        palette.setColor(QPalette::Base, palette.color(QPalette::Button));
        meas_->setPalette(palette);
    }
    qtyList_ = new ChoiceList(pic_);
    qtyList_->setObjectName(QStringLiteral("QtyList"));
    qtyList_->setFrameShape(QFrame::StyledPanel);
    altMeasures_ = new ChoiceList(pic_);
    altMeasures_->setObjectName(QStringLiteral("AltMeasures"));
    altMeasures_->setFrameShape(QFrame::StyledPanel);

    qtyCtlPlace(qty_, 0, 0, 555, 330);
    // Starts 15 twips inside the amount box's width of 555, one pixel at 15 twips per pixel, so
    // the boxes overlap slightly and leave no gap.
    qtyCtlPlace(meas_, 540, 0, 2220, 345);
    qtyCtlPlace(qtyList_, 0, 450, 555, 1230);
    qtyCtlPlace(altMeasures_, 585, 450, 2220, 1230);
    qtyCtlPlace(pic_, 0, 0, 4800, QuestionControlLayout::QuantityBoxHeight);
    setFocusProxy(qty_);
    resize(4800 / Win32API::TwipsPerPixelX(), 3600 / Win32API::TwipsPerPixelY());

    connect(&question_, &QuantityQuestion::QuestionChanged, this, [this] { showQuestion(); });
    connect(&question_, &QuantityQuestion::AmountTextChanged, this, [this](const QString &text) {
        // An equal text is left alone, because setText would send the cursor to the end while the
        // user is typing in the middle.
        if (qty_->text() != text) {
            ++showing_;
            qty_->setText(text);
            --showing_;
        }
        // Outside the comparison, so the list row is brought up to date even when the box already
        // shows the text.
        qtyList_->showChoice(question_.AmountRow());
    });
    connect(&question_, &QuantityQuestion::MeasureTextChanged, this, [this](const QString &text) {
        if (meas_->text() != text) {
            ++showing_;
            meas_->setText(text);
            --showing_;
        }
        altMeasures_->showChoice(question_.MeasureRow());
    });
    // textChanged also fires for setText, so showing_ is what tells the user's edits from the
    // model's.
    connect(qty_, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (!showing_)
            Guard(QStringLiteral("Qty_Change"), [this, &text] { question_.setAmountText(text); });
    });
    connect(meas_, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (!showing_)
            Guard(QStringLiteral("meas_Change"), [this, &text] { question_.setMeasureText(text); });
    });
    connect(qtyList_, &ChoiceList::Chosen, this, [this](int row) {
        Guard(QStringLiteral("QtyList_Click"), [this, row] { question_.AmountClicked(row); });
    });
    connect(altMeasures_, &ChoiceList::Chosen, this, [this](int row) {
        Guard(QStringLiteral("AltMeasures_Click"), [this, row] { question_.MeasureClicked(row); });
    });
}

void TIVENQtyCtl::AmbientChanged(const QString &propertyName)
{
    if (MainModule::TivenLayoutMode && propertyName.compare(QLatin1String("Font"), Qt::CaseInsensitive) == 0)
        FollowContainerFont();
}

void TIVENQtyCtl::Layout()
{
    if (MainModule::TivenLayoutMode)
        ArrangeControls();
}

void TIVENQtyCtl::showQuestion()
{
    label_->SetText(question_.Question(), width());
    qtyList_->setChoices(QuantityQuestion::Amounts());
    altMeasures_->setChoices(QuantityQuestion::Measures());
    // The rows count into the lists just filled, so the choices have to be set first.
    qtyList_->showChoice(question_.AmountRow());
    altMeasures_->showChoice(question_.MeasureRow());
    ArrangeControls();
}

void TIVENQtyCtl::ArrangeControls()
{
    const int tx = Win32API::TwipsPerPixelX();
    const int ty = Win32API::TwipsPerPixelY();
    label_->PlaceAt(0, 0, width());
    const QuestionControlLayout::Layout place =
        QuestionControlLayout::LabelOverBlock(width() * tx, label_->height() * ty, pic_->height() * ty);
    pic_->setGeometry(place.body.left / tx, place.body.top / ty, place.body.width / tx, place.body.height / ty);
    const int ownHeight = place.controlHeight / ty;
    // When the height is already right there is no resize, so a layout set off by a resize does
    // not start another.
    if (height() != ownHeight)
        resize(width(), ownHeight);
    // Raised on each pass, even when the height has stayed the same.
    emit Resized();
}
