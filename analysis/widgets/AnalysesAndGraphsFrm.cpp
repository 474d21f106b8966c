// The analyses and graphs window: the pane beside a graph, the reference tabs,
// the stored placement and tab under "Graphs\Window", the keys that close it.
#include "analysis/widgets/AnalysesAndGraphsFrm.h"

#include "analysis/AnalysesWindowRules.h"
#include "analysis/widgets/Summaries2.h"
#include "common/SettingsStore.h"
#include "common/diagnostics/DebugMod.h"
#include "common/widgets/ControlHelpers.h"
#include "common/widgets/DialogPreparation.h"
#include "common/widgets/WindowPlacementUi.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

std::shared_ptr<AnalysesWindowMain> &installedMain()
{
    static std::shared_ptr<AnalysesWindowMain> main = std::make_shared<AnalysesWindowMain>();
    return main;
}

// The primary screen's size in twips.
QSize screenTwips()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize pixels = screen ? screen->geometry().size() : QSize(1024, 768);
    return QSize(pixels.width() * Win32API::TwipsPerPixelX(), pixels.height() * Win32API::TwipsPerPixelY());
}

} // namespace

AnalysesWindowMain &InstalledAnalysesWindowMain() { return *installedMain(); }

void SetAnalysesWindowMain(std::shared_ptr<AnalysesWindowMain> main)
{
    installedMain() = main ? std::move(main) : std::make_shared<AnalysesWindowMain>();
}

AnalysesAndGraphsFrm::AnalysesAndGraphsFrm(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("AnalysesAndGraphsFrm"));
    setWindowTitle(QStringLiteral("Form1"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    // Design places in twips; resizing the window moves nothing.
    resize(GlobalX::TwipsRectInPixels(this, QRect(0, 0, 10200, 6180)).size());

    summaries_ = new Summaries2(this);
    summaries_->setObjectName(QStringLiteral("Summaries"));
    summaries_->setGeometry(GlobalX::TwipsRectInPixels(this, QRect(360, 360, 2505, 5250)));

    tabStrip_ = new QTabBar(this);
    tabStrip_->setObjectName(QStringLiteral("TabStrip"));
    tabStrip_->setGeometry(GlobalX::TwipsRectInPixels(this, QRect(3330, 270, 5580, 600)));
    tabStrip_->setExpanding(false);
    for (int32_t number = 1; number <= AnalysesWindow::TabCount; ++number) {
        const AnalysesWindow::TabEntry &tab = AnalysesWindow::Tab(number);
        const int index = tabStrip_->addTab(QString::fromLatin1(tab.caption));
        tabStrip_->setTabData(index, QString::fromLatin1(tab.key));
        tabStrip_->setTabToolTip(index, QString::fromLatin1(tab.toolTip));
    }

    graph_ = new CXGraph(this);
    graph_->setObjectName(QStringLiteral("CXGraph"));
    graph_->setGeometry(GlobalX::TwipsRectInPixels(this, QRect(3330, 990, 6510, 4935)));

    connect(tabStrip_, &QTabBar::currentChanged, this, [this](int) {
        if (!loading_)
            run(QStringLiteral("TabStrip_Click"), [this] { TabStrip_Click(); });
    });

    // The pane as the design places it, on All Components.
    PropertyBag design;
    design.WriteProperty(QStringLiteral("View"), Variant(int32_t(Summaries2::AllComponentsView)), Variant(int32_t(0)));
    summaries_->LoadProperties(design);

    run(QStringLiteral("Form_Load"), [this] { Form_Load(); });
}

AnalysesAndGraphsFrm::~AnalysesAndGraphsFrm() = default;

void AnalysesAndGraphsFrm::run(const QString &procedure, const std::function<void()> &body)
{
    DebugMod::RunEntryPoint(-1, QStringLiteral("GraphForm"), procedure, body);
}

void AnalysesAndGraphsFrm::Form_Load()
{
    GlobalX::PrepareDialog(this);
    const QSize screen = screenTwips();
    const AnalysesWindow::Placement first = AnalysesWindow::DefaultPlacement(screen.width(), screen.height());
    Win32API::RestoreWindowPlacement(this, AnalysesWindow::SettingsSection(), true, first.left, first.top,
                                     first.width, first.height, true);

    // A stored tab that does not exist reads as the first; the tab chosen here is
    // plotted once, as a click on it would be, but nothing is stored.
    const int32_t stored = AnalysesWindow::StoredTab(Win32API::ReadSetting(
        AnalysesWindow::SettingsSection(), QStringLiteral("CurrentTab"), Variant(int32_t(1)),
        Win32API::SettingType::Long));
    loading_ = true;
    tabStrip_->setCurrentIndex(stored - 1);
    loading_ = false;
    graph_->SetGraphMode(QString::fromLatin1(AnalysesWindow::Tab(stored).key));
    Refresh2();

    Init(InstalledAnalysesWindowMain().DB());
}

void AnalysesAndGraphsFrm::Init(::DBClass *db)
{
    db_ = db;
    if (!db) {
        summaries_->Init(nullptr, nullptr, nullptr, nullptr);
        return;
    }
    summaries_->Init(db, InstalledAnalysesWindowMain().DocAnalysisSource(), nullptr, nullptr);
    // Like the pane's other hosts, ask for the rows to be laid out afresh once
    // bound; without it the pane keeps the rows it built before it had a session.
    summaries_->Refresh2(true);
}

void AnalysesAndGraphsFrm::Refresh2() { graph_->Plot(InstalledAnalysesWindowMain().Doc()); }

void AnalysesAndGraphsFrm::DisableUI() { GlobalX::DisableControlAndChildren(this); }

int32_t AnalysesAndGraphsFrm::selectedTabNumber() const { return tabStrip_->currentIndex() + 1; }

void AnalysesAndGraphsFrm::TabStrip_Click()
{
    const int32_t number = selectedTabNumber();
    graph_->SetGraphMode(tabStrip_->tabData(number - 1).toString());
    Win32API::WriteSetting(AnalysesWindow::SettingsSection(), QStringLiteral("CurrentTab"), Variant(number));
    Refresh2();
}

void AnalysesAndGraphsFrm::PlaceWindow()
{
    const QSize screen = screenTwips();
    const AnalysesWindow::Placement p = AnalysesWindow::PlaceWindow(screen.width(), screen.height());
    const int tx = Win32API::TwipsPerPixelX();
    const int ty = Win32API::TwipsPerPixelY();
    const QSize frame = frameGeometry().size() - size();
    move(p.left / tx, p.top / ty);
    resize(QSize(p.width / tx, p.height / ty) - frame);
}

void AnalysesAndGraphsFrm::keyPressEvent(QKeyEvent *event)
{
    const bool f7 = event->key() == Qt::Key_F7 &&
                    (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0;
    if (f7) {
        run(QStringLiteral("Form_KeyDown"), [this] { close(); });
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        run(QStringLiteral("Form_KeyPress"), [this] { close(); });
        return;
    }
    QWidget::keyPressEvent(event);
}

void AnalysesAndGraphsFrm::closeEvent(QCloseEvent *event)
{
    run(QStringLiteral("Form_Unload"), [this] {
        Win32API::SaveWindowPlacement(this, AnalysesWindow::SettingsSection());
        emit Unloaded();
    });
    event->accept();
}
