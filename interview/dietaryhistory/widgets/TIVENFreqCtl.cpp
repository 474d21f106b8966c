/*
 * Shows the frequency question as a caption over a list and sends the chosen row back. A changed
 * question refills the list, marks the current row, sets the caption and arranges both; a changed
 * row alone only moves the mark. Rows marked this way are not announced as Chosen, so only the
 * user's choices reach ChoiceClicked and no loop arises.
 */
#include "interview/dietaryhistory/widgets/TIVENFreqCtl.h"

#include "common/StartupFlags.h"
#include "common/widgets/WindowPlacementUi.h"
#include "interview/dietaryhistory/InterviewLayouts.h"
#include "interview/dietaryhistory/widgets/ChoiceList.h"
#include "interview/dietaryhistory/widgets/SmartLabel.h"

TIVENFreqCtl::TIVENFreqCtl(QWidget *parent) : UserControl(QStringLiteral("TIVENFreqCtl"), parent)
{
    setObjectName(QStringLiteral("TIVENFreqCtl"));
    label_ = new SmartLabel(this);
    list_ = new ChoiceList(this);
    list_->setObjectName(QStringLiteral("FreqList"));
    // The list is made as high as its rows need, so it has nothing to scroll.
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusProxy(list_);
    resize(4800 / Win32API::TwipsPerPixelX(), 3600 / Win32API::TwipsPerPixelY());

    connect(&question_, &FrequencyQuestion::QuestionChanged, this, [this] { showQuestion(); });
    connect(&question_, &FrequencyQuestion::CurrentRowChanged, this, [this](int row) { list_->showChoice(row); });
    connect(list_, &ChoiceList::Chosen, this, [this](int row) {
        Guard(QStringLiteral("FreqList_Click"), [this, row] { question_.ChoiceClicked(row); });
    });
}

void TIVENFreqCtl::setFrequency(const QString &code)
{
    question_.setFrequency(code);
}

void TIVENFreqCtl::ReadProperties(const PropertyBag &)
{
    // The list starts with one empty row; a question shown before the control
    // was first placed keeps its rows.
    if (MainModule::TivenLayoutMode && list_->count() == 0)
        list_->setChoices({QString()});
}

void TIVENFreqCtl::AmbientChanged(const QString &propertyName)
{
    if (MainModule::TivenLayoutMode && propertyName.compare(QLatin1String("Font"), Qt::CaseInsensitive) == 0)
        FollowContainerFont();
}

void TIVENFreqCtl::Layout()
{
    if (MainModule::TivenLayoutMode)
        ArrangeControls();
}

// The order matters: filling leaves no row current, so the choice is shown after it, and
// ArrangeControls relies on the list height that FillList sets.
void TIVENFreqCtl::showQuestion()
{
    FillList();
    list_->showChoice(question_.CurrentRow());
    label_->SetText(question_.Question(), width());
    ArrangeControls();
}

void TIVENFreqCtl::FillList()
{
    QStringList captions;
    for (const FrequencyChoices::Choice &choice : question_.Rows())
        captions << choice.caption;
    list_->setChoices(captions);
    // Rows and choices share one order, so row 2 carries the value of the third choice.
    for (int row = 0; row < list_->count(); ++row)
        list_->item(row)->setData(Qt::UserRole, question_.Rows()[static_cast<size_t>(row)].value);
    const int rowPixels = list_->rowHeight();
    list_->resize(list_->width(), QuestionControlLayout::FrequencyListHeight(rowPixels, list_->count()));
}

// The heights of the wrapped caption and the filled list decide the control's own height, unlike a
// control that fills the space its host gives.
void TIVENFreqCtl::ArrangeControls()
{
    const int tx = Win32API::TwipsPerPixelX();
    const int ty = Win32API::TwipsPerPixelY();
    label_->PlaceAt(0, 0, width());
    const QuestionControlLayout::Layout place =
        QuestionControlLayout::LabelOverBlock(width() * tx, label_->height() * ty, list_->height() * ty);
    list_->setGeometry(place.body.left / tx, place.body.top / ty, place.body.width / tx, place.body.height / ty);
    const int ownHeight = place.controlHeight / ty;
    // Resizing only on a difference ends the recursion when the resize leads back here through
    // Layout.
    if (height() != ownHeight)
        resize(width(), ownHeight);
    // Raised last, when the new height can already be read.
    emit Resized();
}
