// The measure picker on screen: the program grid listing the rows the picker's
// rules give, the restartable 200 ms rebuild timer, the question label, the
// shape-help panel and the hint below the list, laid out in twips.
#include "document/gridcalc/widgets/MeasuresListBox.h"

#include "common/StartupFlags.h"
#include "common/widgets/ControlHelpers.h"
#include "common/widgets/UxThemeMod.h"
#include "ui/grid/widgets/GridView.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace {
constexpr int kRebuildDelayMs = 200;

QColor InterviewBack()
{
    return MainModule::PopupBackColour.isValid() ? MainModule::PopupBackColour : QColor(250, 250, 250);
}

QColor InterviewPrompt()
{
    return MainModule::PromptTextColour.isValid() ? MainModule::PromptTextColour : QColor(0, 0, 128);
}

void SetBack(QWidget *w, const QColor &colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    p.setColor(QPalette::Base, colour);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}
} // namespace

MeasuresListBox::MeasuresListBox(QWidget *parent) : UserControl(QStringLiteral("MeasuresListBox2"), parent)
{
    setObjectName(QStringLiteral("MeasuresListBox"));
    // The edit box over the cell keeps the focus while the list is open.
    setFocusPolicy(Qt::NoFocus);
    SetBack(this, InterviewBack());

    mBorder = new QFrame(this);
    mBorder->setObjectName(QStringLiteral("rect"));
    mBorder->setFrameShape(QFrame::Box);
    {
        QPalette p = mBorder->palette();
        p.setColor(QPalette::WindowText, UxThemeMod::ThemeBorderColour());
        mBorder->setPalette(p);
    }

    mPromptMsg = new QLabel(QStringLiteral("How much did you have?"), this);
    mPromptMsg->setObjectName(QStringLiteral("PromptMsg"));
    mPromptMsg->setWordWrap(true);
    {
        QPalette p = mPromptMsg->palette();
        p.setColor(QPalette::WindowText, InterviewPrompt());
        mPromptMsg->setPalette(p);
        QFont f = mPromptMsg->font();
        f.setBold(false);
        mPromptMsg->setFont(f);
    }
    mPromptMsg->hide();

    mList = new GridView(this);
    mList->setObjectName(QStringLiteral("Measures"));
    mList->setFocusPolicy(Qt::NoFocus);
    GridModel *model = mList->Model();
    model->SetFixedRows(0);
    model->SetFixedCols(0);
    model->SetCols(1);
    model->SetRows(0);
    model->SetEditable(false);
    // Selected by whole rows, so the current row itself shows as chosen.
    model->SetSelectionMode(1);
    mList->SetGridLines(0);
    mList->SetHighLight(1);
    mList->SetFocusRect(0);
    mList->SetExtendLastCol(true);

    mGuides = new QFrame(this);
    mGuides->setObjectName(QStringLiteral("Guides"));
    mGuideLabel = new QLabel(QStringLiteral("Wedge:"), mGuides);
    mGuideLabel->setObjectName(QStringLiteral("GuideLabel"));
    mGuideInfo = new QPlainTextEdit(mGuides);
    mGuideInfo->setObjectName(QStringLiteral("GuideInfo"));
    mGuideInfo->setReadOnly(true);
    mGuideInfo->setFocusPolicy(Qt::NoFocus);
    mGuides->hide();

    mBottom = new QFrame(this);
    mBottom->setObjectName(QStringLiteral("BottomFrame"));
    SetBack(mBottom, InterviewBack());
    mOptions = new QPushButton(QStringLiteral("Options"), mBottom);
    mOptions->setObjectName(QStringLiteral("OptionsCmd"));
    mOptions->hide();
    mInfo = new QLineEdit(QStringLiteral("Press Down arrow to select"), mBottom);
    mInfo->setObjectName(QStringLiteral("Info"));
    mInfo->setReadOnly(true);
    mInfo->setFrame(false);
    mInfo->setFocusPolicy(Qt::NoFocus);
    SetBack(mInfo, InterviewBack());

    mTimer = new QTimer(this);
    mTimer->setObjectName(QStringLiteral("RefreshTimer"));
    mTimer->setInterval(20);
    connect(mTimer, &QTimer::timeout, this, [this] { RunPendingRebuild(); });

    connect(model, &GridModel::RowColChange, this, [this] {
        if (mFilling)
            return;
        const int32_t row = mList->Model()->Row();
        if (row >= 0 && row < int32_t(mShown.size()) && row != mListIndex)
            setListIndex(row);
    });
    connect(mList, &GridView::Click, this, [this] {
        if (mList->MouseRow() >= 0)
            emit Click();
    });
    connect(mList, &GridView::DblClick, this, [this] {
        if (mList->MouseRow() >= 0)
            emit DblClick();
    });

    setIsIncludeCommonMeasures(true);
    setIsShowCommonMeasuresFirst(true);
    Refresh2();
    arrangeControls();
}

bool MeasuresListBox::Enabled() const
{
    return mList->isEnabled();
}

void MeasuresListBox::SetEnabled(bool on)
{
    mList->setEnabled(on);
}

void MeasuresListBox::setIsButtonStyle(bool on)
{
    MeasurePickerList::setIsButtonStyle(on);
    const QColor back = on ? QColor(230, 230, 230) : QApplication::palette().color(QPalette::Base);
    mList->SetBackColor(back);
    mList->SetBackColorBkg(back);
}

void MeasuresListBox::setIsInterviewMode(bool on)
{
    MeasurePickerList::setIsInterviewMode(on);
    arrangeControls();
}

void MeasuresListBox::setPrompt(const QString &text)
{
    MeasurePickerList::setPrompt(text);
    mPromptMsg->setText(text);
    arrangeControls();
}

void MeasuresListBox::Place(const QRect &twips)
{
    MeasurePickerList::Place(twips);
    setGeometry(mToPixels ? mToPixels(twips) : GlobalX::TwipsRectInPixels(this, twips));
}

void MeasuresListBox::setVisible(bool on)
{
    UserControl::setVisible(on);
    MeasurePickerList::setVisible(on);
    if (on)
        raise();
}

QRect MeasuresListBox::RowRectPixels(int32_t row) const
{
    return mList->CellRectPixels(row, 0);
}

void MeasuresListBox::StartRebuildTimer()
{
    mList->hide();
    mTimer->setInterval(kRebuildDelayMs);
    mTimer->stop();
    mTimer->start();
}

void MeasuresListBox::StopRebuildTimer()
{
    mTimer->stop();
}

void MeasuresListBox::RowsChanged()
{
    GridModel *model = mList->Model();
    mFilling = true;
    model->SetRows(0);
    model->SetRows(int32_t(mShown.size()));
    const QFont f = font();
    for (int32_t r = 0; r < int32_t(mShown.size()); ++r) {
        model->SetTextMatrix(r, 0, mShown.at(r));
        model->SetRowData(r, Variant(mShown.at(r)));
        model->SetCellFontName(r, 0, f.family());
        model->SetCellFontSize(r, 0, float(f.pointSizeF()));
    }
    mFilling = false;
}

void MeasuresListBox::CurrentRowChanged(bool scrollIntoView)
{
    mFilling = true;
    if (mListIndex < 0 || mListIndex >= mList->Model()->Rows()) {
        mList->SetHighLight(0);
    } else {
        // The row Enter would take is always shown as chosen, also after a rebuild.
        mList->Model()->SetRow(mListIndex);
        mList->SetHighLight(1);
        if (scrollIntoView)
            mList->ShowCell(mListIndex, 0);
    }
    mFilling = false;
}

void MeasuresListBox::ShapeHelpChanged()
{
    const ShapeHelpView &shape = ShapeHelp();
    mList->setVisible(IsInterviewMode() ? !shape.shown : !mShown.isEmpty());
    mGuides->setVisible(shape.shown);
    mGuideLabel->setText(shape.label);
    mGuideLabel->setVisible(shape.labelShown);
    mGuideInfo->setPlainText(shape.help);
    mInfo->setVisible(!shape.shown);
    if (IsInterviewMode())
        mPromptMsg->setText(shape.prompt);
    arrangeControls();
}

void MeasuresListBox::HintChanged()
{
    const QString hint = Hint();
    if (mInfo->text() != hint)
        mInfo->setText(hint);
    // Flagged as the grid's info line flags what stops the user.
    const bool flagged = IsHintFlagged();
    QFont f = mInfo->font();
    if (f.bold() != flagged) {
        f.setBold(flagged);
        mInfo->setFont(f);
    }
    QPalette p = mInfo->palette();
    const QColor text = flagged ? QColor(150, 0, 0) : QApplication::palette().color(QPalette::Text);
    if (p.color(QPalette::Text) != text) {
        p.setColor(QPalette::Text, text);
        mInfo->setPalette(p);
    }
    mInfo->setCursorPosition(0);
}

void MeasuresListBox::OnListIndexChanged()
{
    emit ListIndexChanged();
}

int32_t MeasuresListBox::MeasureTextTwips(const QString &text) const
{
    const QFontMetrics metrics(font());
    return int32_t(std::lround(metrics.horizontalAdvance(text) * 1440.0 / logicalDpiX()));
}

void MeasuresListBox::resizeEvent(QResizeEvent *event)
{
    UserControl::resizeEvent(event);
    arrangeControls();
}

void MeasuresListBox::AmbientChanged(const QString &propertyName)
{
    UserControl::AmbientChanged(propertyName);
    if (propertyName == QLatin1String("Font"))
        RowsChanged();
}

void MeasuresListBox::arrangeControls()
{
    // Sizes in twips of the control's own resolution.
    const double tx = 1440.0 / std::max(1, logicalDpiX());
    const double ty = 1440.0 / std::max(1, logicalDpiY());
    auto px = [&](double twips) { return int(std::lround(twips / tx)); };
    auto py = [&](double twips) { return int(std::lround(twips / ty)); };
    const double width = this->width() * tx;
    const double height = this->height() * ty;
    auto nonNegative = [](double v) { return std::max(0.0, v); };

    mBorder->setGeometry(0, 0, this->width(), this->height());
    mBorder->show();
    mBorder->lower();
    const double x = 100;
    const double w = nonNegative(width - 200);
    const double y = 100;

    const bool interview = IsInterviewMode();
    double promptHeight = 0;
    if (!mPromptMsg->text().isEmpty())
        promptHeight = mPromptMsg->heightForWidth(px(w)) * ty;
    mPromptMsg->setGeometry(px(x), py(y), px(w), py(promptHeight));
    mPromptMsg->setVisible(interview);

    const double bottomHeight = std::max(1, mInfo->sizeHint().height()) * ty;
    const double bottomTop = nonNegative(height - 200 - bottomHeight);
    mBottom->setGeometry(px(x), py(bottomTop), px(w), py(bottomHeight));
    mBottom->raise();
    mOptions->hide();
    mInfo->setGeometry(px(24), 0, px(nonNegative(w - 48)), py(bottomHeight));

    const double areaTop = interview ? y + promptHeight + 100 : y;
    const QRect area(px(x + 24), py(areaTop), px(nonNegative(w - 48)), py(nonNegative(bottomTop - areaTop - 48)));
    mList->setGeometry(area);
    mGuides->setGeometry(area);
    const int labelHeight = mGuideLabel->sizeHint().height();
    mGuideLabel->setGeometry(0, 0, area.width(), labelHeight);
    mGuideInfo->setGeometry(0, labelHeight, area.width(), std::max(0, area.height() - labelHeight));
}
