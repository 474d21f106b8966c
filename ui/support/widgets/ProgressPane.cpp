// The task pane's rows, check marks and arrow. The marks are Unicode glyphs in
// a font of their own, which the container's font does not change.
#include "ui/support/widgets/ProgressPane.h"

#include "ui/support/ProgressLayout.h"
#include "ui/support/ProgressTexts.h"
#include "ui/support/widgets/ProgressControlSupport.h"

#include "common/diagnostics/DebugMod.h"
#include "common/widgets/DialogPreparation.h"

#include <QLabel>
#include <QVariant>

namespace {

// Builds a fixed set of rows, each a hidden check mark beside a hidden name, and walks one arrow
// down them as work advances. SetTaskLabels fills and reveals the names, start clears the marks
// and steps to row 0, and NextTask turns the arrow's row into a check mark and moves on. The last
// two share mCurrentTask, where -1 means that no task is under way yet. Labels belong before
// start, because the arrow appears only on a row whose name has been revealed.
const QString kProgressPaneModule = QStringLiteral("ProgressPane");
const QString kCheckMark = QStringLiteral("\u2714");
const QString kArrow = QStringLiteral("\u279C");

bool inRows(int row)
{
    return row >= 0 && row < ProgressLayout::TaskRows;
}

} // namespace

ProgressPane::ProgressPane(QWidget *parent) : QWidget(parent), mArrow(new QLabel(this))
{
    setObjectName(QStringLiteral("ProgressPane"));
    const QFont markFont(font().family(), 12);
    for (int row = 0; row < ProgressLayout::TaskRows; ++row) {
        QLabel *mark = new QLabel(kCheckMark, this);
        mark->setObjectName(QStringLiteral("Progress"));
        mark->setProperty("Index", row);
        mark->setFont(markFont);
        mark->setGeometry(ProgressControls::Pixels(this, ProgressLayout::TaskMarkTwips(row)));
        mark->hide();
        mProgress[row] = mark;

        QLabel *name = new QLabel(this);
        name->setObjectName(QStringLiteral("ProgressLabel"));
        name->setProperty("Index", row);
        name->setTextFormat(Qt::PlainText);
        name->setGeometry(ProgressControls::Pixels(this, ProgressLayout::TaskLabelTwips(row)));
        name->hide();
        mProgressLabel[row] = name;
    }
    mArrow->setObjectName(QStringLiteral("Arrow"));
    mArrow->setText(kArrow);
    mArrow->setFont(QFont(font().family(), 7.5));
    QPalette highlight = mArrow->palette();
    highlight.setColor(QPalette::WindowText, highlight.color(QPalette::Highlight));
    mArrow->setPalette(highlight);
    // 240 twips are 16 pixels at 96 dpi. The size is provisional: NextTask gives the arrow the
    // geometry of a row's mark.
    mArrow->resize(ProgressControls::Pixels(this, QRect(0, 0, 240, 240)).size());
    mArrow->hide();
    new ProgressControls::ContainerFontWatch(this, [this] { AmbientFontChanged(); });
}

void ProgressPane::AmbientFontChanged()
{
    DebugMod::RunEntryPoint(-1, kProgressPaneModule, QStringLiteral("UserControl_AmbientChanged"), [this] {
        const QFont container = parentWidget()->font();
        QFont own = font();
        GlobalX::CopyAmbientFont(&own, &container);
        setFont(own);
        for (QLabel *name : mProgressLabel)
            GlobalX::ApplyFontToControl(name, &container, nullptr);
    });
}

void ProgressPane::SetTaskLabels(const QString &labels)
{
    const QStringList names = ProgressTexts::TaskNames(labels);
    // Only names change here; the marks, the arrow and mCurrentTask stay as they are.
    for (int row = 0; row < names.size() && inRows(row); ++row) {
        mProgressLabel[row]->setText(ProgressTexts::ShownCaption(names[row]));
        mProgressLabel[row]->show();
    }
    update();
}

void ProgressPane::start()
{
    // With -1 NextTask skips its finishing step and its increment lands on row 0. Otherwise a
    // restart during row 2 would tick row 2 and go on to row 3.
    mCurrentTask = -1;
    for (QLabel *mark : mProgress)
        mark->hide();
    NextTask();
}

void ProgressPane::NextTask()
{
    if (mCurrentTask != -1) {
        mArrow->hide();
        if (inRows(mCurrentTask))
            mProgress[mCurrentTask]->show();
    }
    // The counter stops at TaskRows: with eight rows it goes from 7 to 8 and stays there, so
    // further calls show no arrow.
    if (mCurrentTask < ProgressLayout::TaskRows)
        ++mCurrentTask;
    // A row's own visibility, whether or not the pane is on the screen yet.
    if (inRows(mCurrentTask) && !mProgressLabel[mCurrentTask]->isHidden()) {
        // The arrow can take the mark's own rectangle because that mark stays hidden until its
        // task is done.
        mArrow->setGeometry(mProgress[mCurrentTask]->geometry());
        mArrow->show();
    }
}

void ProgressPane::DisableUI()
{
    ProgressControls::DisableWithChildren(this);
}

QLabel *ProgressPane::ProgressLabel(int row) const
{
    return inRows(row) ? mProgressLabel[row] : nullptr;
}

QLabel *ProgressPane::Progress(int row) const
{
    return inRows(row) ? mProgress[row] : nullptr;
}
