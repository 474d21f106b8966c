// The Data Manager's control: its places in twips, the bars handed to the runs,
// the caption (shortened in the middle when a file's name is too long for it),
// Stop, and the keyword list refilled whenever the database is set.
#include "interview/studytools/widgets/ImportExportXLS.h"

#include "common/diagnostics/DebugMod.h"
#include "common/widgets/ControlHelpers.h"
#include "common/widgets/DialogPreparation.h"
#include "ui/support/widgets/ProgressBarEx.h"
#include "ui/support/widgets/ProgressControlSupport.h"

#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

const QString kImportExportXLSModule = QStringLiteral("ImportExportXLS");

// The places, in twips: the design's, made wide enough for a bar's status
// line ("45% Folder. (2 minutes 13 seconds remaining)") and a file's name.
const QRect kDataManagerCaptionTwips(45, 45, 5355, 330);
const QRect kDataManagerPaneTwips(0, 450, 5445, 1680);
const QRect kDataManagerProgressTwips(45, 90, 5130, 420);
const QRect kDataManagerProgress2Twips(45, 585, 5130, 420);
const QRect kDataManagerStopTwips(3990, 1080, 1185, 375);
const QRect kDataManagerListTwips(135, 1350, 780, 255);
const QSize kDataManagerControlTwips(5445, 2175);

} // namespace

// A bar of the control as the runs drive it.
class ImportExportXLS::Bar : public DataManagerBar {
public:
    explicit Bar(ProgressBarEx *bar) : bar_(bar) {}
    void SetVisible(bool visible) override { bar_->setVisible(visible); }
    void SetMax(int32_t maximum) override { bar_->SetMax(maximum); }
    void SetActionName(const QString &name) override { bar_->SetActionName(name); }
    void start() override { bar_->start(); }
    void Increment() override { bar_->Increment(); }

private:
    ProgressBarEx *bar_;
};

ImportExportXLS::ImportExportXLS(QWidget *parent)
    : QWidget(parent), work_(this), caption_(new QLabel(this)), pane_(new QWidget(this)),
      progress_(new ProgressBarEx(pane_)), progress2_(new ProgressBarEx(pane_)), stop_(new QPushButton(pane_)),
      list_(new QListWidget(this)), filesBar_(std::make_unique<Bar>(progress_)),
      rowsBar_(std::make_unique<Bar>(progress2_))
{
    setObjectName(kImportExportXLSModule);
    const auto place = [this](QWidget *control, const char *name, const QRect &twips) {
        control->setObjectName(QLatin1String(name));
        control->setGeometry(GlobalX::TwipsRectInPixels(this, twips));
    };
    place(caption_, "Caption", kDataManagerCaptionTwips);
    // An ampersand in a file's name is shown as it is.
    caption_->setTextFormat(Qt::PlainText);
    place(pane_, "BPane", kDataManagerPaneTwips);
    place(progress_, "Progress", kDataManagerProgressTwips);
    place(progress2_, "ProgressBar2", kDataManagerProgress2Twips);
    place(stop_, "StopCmd", kDataManagerStopTwips);
    place(list_, "List", kDataManagerListTwips);
    progress_->hide();
    progress2_->hide();
    list_->hide();
    stop_->setText(QStringLiteral("Stop"));
    inputBox_ = [](QWidget *owner, const QString &prompt, const QString &title, const QString &defaultAnswer) {
        bool ok = false;
        const QString answer = QInputDialog::getText(owner, title, prompt, QLineEdit::Normal, defaultAnswer, &ok);
        return ok ? answer : QString();
    };

    connect(stop_, &QPushButton::clicked, this, [this] {
        DebugMod::RunEntryPoint(-1, kImportExportXLSModule, QStringLiteral("StopCmd_Click"), [this] { StopCmd_Click(); });
    });
    connect(list_, &QListWidget::itemClicked, this, [this] {
        DebugMod::RunEntryPoint(-1, kImportExportXLSModule, QStringLiteral("List_Click"), [this] { emit Click(); });
    });
    new ProgressControls::ContainerFontWatch(this, [this] {
        DebugMod::RunEntryPoint(-1, kImportExportXLSModule, QStringLiteral("UserControl_AmbientChanged"),
                                [this] { UserControl_AmbientChanged(); });
    });
    resize(GlobalX::TwipsRectInPixels(this, QRect(QPoint(0, 0), kDataManagerControlTwips)).size());
}

ImportExportXLS::~ImportExportXLS()
{
    work_.SetView(nullptr);
}

QString ImportExportXLS::value() const
{
    const QListWidgetItem *item = list_->currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

void ImportExportXLS::SetDB(DBClass *session)
{
    work_.SetDB(session);
    list_->clear();
    list_->addItems(work_.Keywords());
}

void ImportExportXLS::FillKeywordList()
{
    work_.FillKeywordList();
    list_->clear();
    list_->addItems(work_.Keywords());
}

void ImportExportXLS::DisableUI()
{
    GlobalX::DisableControlAndChildren(this);
}

void ImportExportXLS::SetInputBox(InputBoxFunction box)
{
    inputBox_ = std::move(box);
}

DataManagerBar *ImportExportXLS::FilesBar()
{
    return filesBar_.get();
}

DataManagerBar *ImportExportXLS::RowsBar()
{
    return rowsBar_.get();
}

void ImportExportXLS::SetCaption(const QString &text)
{
    caption_->setToolTip(text);
    // The caption is a little wider than the control the form gives it room for.
    const int room = std::max(0, std::min(caption_->width(), width() - caption_->x()));
    caption_->setText(caption_->fontMetrics().elidedText(text, Qt::ElideMiddle, room));
}

void ImportExportXLS::Repaint()
{
    repaint();
}

QString ImportExportXLS::InputBox(const QString &prompt, const QString &title, const QString &defaultAnswer)
{
    return inputBox_ ? inputBox_(window(), prompt, title, defaultAnswer) : QString();
}

void ImportExportXLS::StopCmd_Click()
{
    work_.RequestStop();
}

void ImportExportXLS::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    DebugMod::RunEntryPoint(-1, kImportExportXLSModule, QStringLiteral("UserControl_Resize"),
                            [this] { UserControl_Resize(); });
}

void ImportExportXLS::UserControl_Resize()
{
    const int inner = height();
    const int paneHeight = pane_->height();
    pane_->move(0, std::max(0, inner - paneHeight));
    list_->setGeometry(0, 0, width(), std::max(0, inner - paneHeight));
}

void ImportExportXLS::UserControl_AmbientChanged()
{
    const QFont container = parentWidget()->font();
    QFont own = font();
    GlobalX::CopyAmbientFont(&own, &container);
    setFont(own);
    for (QWidget *child : findChildren<QWidget *>())
        GlobalX::ApplyFontToControl(child, &container, nullptr);
}
