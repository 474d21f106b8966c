// The importer window's controls, its timer's ticks and its ends.
#include "interview/studytools/widgets/ImportDatabasesFrm.h"

#include "common/CxError.h"
#include "common/MessageBoxes.h"
#include "common/diagnostics/DebugMod.h"
#include "common/widgets/ControlHelpers.h"
#include "common/widgets/DialogPreparation.h"
#include "dbcontrol/Importers.h"
#include "session/DBClass.h"
#include "ui/support/widgets/ProgressBarEx.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

const QString kImportDatabasesFrmModule = QStringLiteral("ImportDatabasesFrm");

// The copy engine of the importers the database control has installed.
class InstalledImportersCopyEngine : public InterviewCopyEngine {
public:
    bool Import24HourRecall(DBClass &db, MyDatabase &fromdb, const QString &dbguid, const QString &copytofoldername,
                            const QDateTime &datecreatedoverride) override
    {
        return InstalledImporters().Import24HourRecall(db, fromdb, dbguid, copytofoldername, datecreatedoverride);
    }
};

class ImporterBarProgress : public StepProgress {
public:
    explicit ImporterBarProgress(ProgressBarEx &bar) : bar_(bar) {}
    void SetMax(int32_t maximum) override { bar_.SetMax(maximum); }
    void start() override { bar_.start(); }
    void Increment() override { bar_.Increment(); }

private:
    ProgressBarEx &bar_;
};

// The text with a break allowed anywhere inside a word too wide for the line,
// so a long file name wraps in the message instead of running off its edge.
QString importerWrappableText(const QString &text, const QFontMetrics &metrics, int width)
{
    QStringList words = text.split(QLatin1Char(' '));
    for (QString &word : words) {
        if (metrics.horizontalAdvance(word) <= width)
            continue;
        QString broken;
        broken.reserve(word.size() * 2);
        for (const QChar c : word)
            broken.append(c).append(QChar(0x200B));
        word = broken;
    }
    return words.join(QLatin1Char(' '));
}

} // namespace

ImportDatabasesFrm::ImportDatabasesFrm(std::shared_ptr<InterviewCopyEngine> engine)
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint),
      mProgress(new ProgressBarEx(this)), mStopCmd(new QPushButton(this)), mMsg(new QLabel(this)),
      mTimer(new QTimer(this)),
      mEngine(engine ? std::move(engine) : std::make_shared<InstalledImportersCopyEngine>()),
      mBar(std::make_unique<ImporterBarProgress>(*mProgress))
{
    setObjectName(QStringLiteral("ImportDatabasesFrm"));
    setWindowTitle(QStringLiteral("KOZ Importer"));
    const auto px = [this](int x, int y, int w, int h) { return GlobalX::TwipsRectInPixels(this, QRect(x, y, w, h)); };
    setFixedSize(px(0, 0, 4185, 3570).size());

    mProgress->setObjectName(QStringLiteral("Progress"));
    mProgress->setGeometry(px(144, 192, 3852, 444));
    mProgress->SetActionName(QString());

    mStopCmd->setObjectName(QStringLiteral("StopCmd"));
    mStopCmd->setText(QStringLiteral("Stop"));
    mStopCmd->setGeometry(px(3024, 720, 972, 300));
    connect(mStopCmd, &QPushButton::clicked, this, [this] {
        DebugMod::RunEntryPoint(-1, kImportDatabasesFrmModule, QStringLiteral("StopCmd_Click"),
                                [this] { StopCmd_Click(); });
    });

    mMsg->setObjectName(QStringLiteral("msg"));
    mMsg->setText(QStringLiteral("."));
    mMsg->setWordWrap(true);
    mMsg->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    mMsg->setGeometry(px(225, 1260, 3840, 1410));

    mTimer->setObjectName(QStringLiteral("Timer"));
    connect(mTimer, &QTimer::timeout, this, &ImportDatabasesFrm::Timer_Timer);

    Form_Load();
}

ImportDatabasesFrm::~ImportDatabasesFrm() = default;

void ImportDatabasesFrm::Form_Load()
{
    DebugMod::RunEntryPoint(-1, kImportDatabasesFrmModule, QStringLiteral("Form_Load"), [this] {
        GlobalX::PrepareDialog(this);
        mStopRequested = false;
    });
}

void ImportDatabasesFrm::Import(QWidget *owner, std::shared_ptr<DBClass> session, const QString &sourceFolder)
{
    mRun = std::make_unique<InterviewImportRun>(std::move(session), sourceFolder, *mEngine);
    mRun->SetProgress(mBar.get());
    mRun->SetMessageSink([this](const QString &text) {
        mMsg->setText(importerWrappableText(text, mMsg->fontMetrics(), mMsg->width()));
        mMsg->repaint();
    });
    if (owner)
        setParent(owner, windowFlags());
    show();
    mTimer->setInterval(20);
    mTimer->start();
}

void ImportDatabasesFrm::DisableUI()
{
    GlobalX::DisableControlAndChildren(this);
}

void ImportDatabasesFrm::StopCmd_Click()
{
    mStopRequested = true;
}

void ImportDatabasesFrm::Timer_Timer()
{
    // No tick starts while another runs: the timer waits until this one is over.
    mTimer->stop();
    mInTick = true;
    DebugMod::RunEntryPoint(-1, kImportDatabasesFrmModule, QStringLiteral("Timer_Timer"), [this] { tick(); });
    mInTick = false;
    // An error leaves the timer off; a window closed during the tick goes now.
    if (mClosed)
        deleteLater();
}

void ImportDatabasesFrm::tick()
{
    if (!mRun || mClosed)
        return;
    if (mStopRequested || !mRun->SessionStillOpen()) {
        unload();
        return;
    }
    if (!mRun->Scanned()) {
        mStopCmd->setEnabled(false);
        mRun->Scan();
        mStopCmd->setEnabled(true);
        if (mRun->SourceFolderMissing()) {
            unload();
            return;
        }
    }
    if (mRun->HasPending())
        mRun->ImportNext();
    // The close box pressed while the database was copied.
    if (mClosed)
        return;
    if (!mRun->HasPending()) {
        try {
            mRun->WriteFlagReport();
        } catch (const CxError &e) {
            GlobalX::ErrorBox(e.Description());
        }
        reportFailures();
        unload();
    } else if (mStopRequested) {
        reportFailures();
        unload();
    } else {
        mTimer->setInterval(1);
        mTimer->start();
    }
}

void ImportDatabasesFrm::reportFailures()
{
    if (mRun->Failures().isEmpty())
        return;
    GlobalX::ErrorBox(QStringLiteral("Unable to import these interview databases; the others were imported."),
                      QString(), mRun->Failures().join(QStringLiteral("\r\n")));
}

void ImportDatabasesFrm::unload()
{
    close();
}

void ImportDatabasesFrm::closeEvent(QCloseEvent *event)
{
    // However the window closes, the run ends here: what was imported is in,
    // each interview database having been its copy's own transaction.
    mTimer->stop();
    event->accept();
    if (mClosed)
        return;
    mClosed = true;
    if (!mInTick)
        deleteLater();
}
