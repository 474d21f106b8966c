/*
 * Keeps one meal page for each tab after "Welcome" and shows the page of the selected tab. Init
 * stores the document control, and buildMealPages then matches the number of pages to the tabs and
 * binds each page to the document and its tab's caption. Selecting a tab, by click or through
 * Start, only runs layoutPages, so answers held in the other pages stay as they are. Tab positions
 * count from 1 in the layout code, with "Welcome" at 1 and page k at k + 2.
 */
#include "interview/dietaryhistory/widgets/TIVENMealsWizard.h"

#include "common/StartupFlags.h"
#include "common/diagnostics/WER.h"
#include "document/DocumentClass.h"
#include "document/widgets/DocumentControl.h"
#include "interview/dietaryhistory/InterviewLayouts.h"
#include "interview/dietaryhistory/widgets/DietHistoryPixels.h"
#include "interview/dietaryhistory/widgets/TIVENMeals2.h"

#include <QLabel>
#include <QPushButton>
#include <QTabBar>

#include <algorithm>

namespace {

const QString kWizardModule = QStringLiteral("TIVENMealsWizard");

} // namespace

TIVENMealsWizard::TIVENMealsWizard(QWidget *parent) : UserControl(kWizardModule, parent)
{
    using DietHistoryPixels::ToPixels;
    setObjectName(kWizardModule);
    // Opaque: the host may lay the wizard over other panes.
    setAutoFillBackground(true);
    resize(ToPixels(0, 0, 7440, 6690).size());

    tabStrip_ = new QTabBar(this);
    tabStrip_->setObjectName(QStringLiteral("TabStrip"));
    tabStrip_->setExpanding(false);
    // The caption is stored as tab data as well; setIsDesignMode finds the "Additions" tab by that
    // data.
    for (const QString &caption : MealsWizardLayout::TabCaptions(false))
        tabStrip_->setTabData(tabStrip_->addTab(caption), caption);
    QRect strip = ToPixels(135, 225, 6315, 375);
    strip.setHeight(std::max(strip.height(), tabStrip_->sizeHint().height()));
    tabStrip_->setGeometry(strip);

    // One page exists from the start, before any document is known; buildMealPages later reuses it
    // for the first meal.
    pages_.push_back(newPage());
    pages_.front()->setGeometry(ToPixels(180, 765, 6990, 3570));
    pages_.front()->hide();

    welcome_ = new QWidget(this);
    welcome_->setObjectName(QStringLiteral("Welcome"));
    welcome_->setGeometry(ToPixels(180, 4500, 4740, 1860));
    label1_ = new QLabel(MealsWizardLayout::WelcomeText(), welcome_);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QRect label = ToPixels(90, 270, 4110, 735);
    label.setWidth(std::max(label.width(), label1_->sizeHint().width()));
    label.setHeight(std::max(label.height(), label1_->sizeHint().height()));
    label1_->setGeometry(label);
    startCmd_ = new QPushButton(QStringLiteral("Start"), welcome_);
    startCmd_->setObjectName(QStringLiteral("StartCmd"));
    QRect start = ToPixels(90, 765, 1140, 315);
    // Needs the label's final rectangle. If the label covers pixel rows 18 to 66, the button
    // starts at 72 even though its design top is 51.
    start.moveTop(std::max(start.top(), label.bottom() + 6));
    start.setWidth(std::max(start.width(), startCmd_->sizeHint().width()));
    start.setHeight(std::max(start.height(), startCmd_->sizeHint().height()));
    startCmd_->setGeometry(start);

    connect(startCmd_, &QPushButton::clicked, this,
            [this] { Guard(QStringLiteral("StartCmd_Click"), [this] { tabStrip_->setCurrentIndex(1); }); });
    // A click and Start alike change the selected tab.
    connect(tabStrip_, &QTabBar::currentChanged, this,
            [this](int) { Guard(QStringLiteral("TabStrip_Click"), [this] { layoutPages(); }); });
}

TIVENMeals2 *TIVENMealsWizard::newPage()
{
    auto *page = new TIVENMeals2(this);
    page->setObjectName(QStringLiteral("MealCtl"));
    // The page's constructor loads the properties of the controls inside it, but not its own, so
    // that is done here.
    page->LoadProperties(PropertyBag());
    return page;
}

TIVENMeals2 *TIVENMealsWizard::MealPage(const QString &meal) const
{
    for (TIVENMeals2 *page : pages_)
        if (page->MealName() == meal)
            return page;
    return nullptr;
}

void TIVENMealsWizard::Init(DocumentControl *doc)
{
    // Stored before the build, which reads it. As a QPointer it turns null when the control is
    // destroyed, and later builds then do nothing.
    doc_ = doc;
    buildMealPages();
}

void TIVENMealsWizard::Update(DocumentControl *doc, bool save, bool force)
{
    (void)doc;
    (void)force;
    if (!MainModule::TivenLayoutMode)
        return;
    // A rebuild uses the control kept by Init, not the one passed in. With save true nothing is
    // written here; writing is left to Save.
    if (!save)
        buildMealPages();
    dirty_ = false;
}

void TIVENMealsWizard::Save()
{
    // If a page throws, the pages after it are not written.
    for (TIVENMeals2 *page : pages_)
        page->Save();
}

void TIVENMealsWizard::setIsDesignMode(bool value)
{
    // Without this check, setting true twice would add a second "Additions" tab.
    if (value == designMode_)
        return;
    designMode_ = value;
    if (value) {
        const int added = tabStrip_->addTab(MealsWizardLayout::AdditionsTab);
        tabStrip_->setTabData(added, MealsWizardLayout::AdditionsTab);
    } else {
        // Runs backwards so that a removal does not shift the tabs still to be checked.
        for (int i = tabStrip_->count() - 1; i >= 0; --i)
            if (tabStrip_->tabData(i).toString() == MealsWizardLayout::AdditionsTab)
                tabStrip_->removeTab(i);
    }
    // Called on its own because buildMealPages returns early, without any layout, when there is no
    // document or the layout mode is off.
    layoutPages();
    buildMealPages();
}

void TIVENMealsWizard::buildMealPages()
{
    if (!doc_ || !MainModule::TivenLayoutMode)
        return;
    const int tabs = tabStrip_->count();
    // The goal is one page fewer than there are tabs. Going from 6 tabs to 5 with 5 pages, 4 > 3
    // deletes the last page, and 3 > 3 then stops the loop. The size is cast to int first so that
    // the subtraction cannot wrap around.
    while (int(pages_.size()) - 1 > tabs - 2) {
        delete pages_.back();
        pages_.pop_back();
    }
    while (int(pages_.size()) < tabs - 1) {
        pages_.push_back(newPage());
        pages_.back()->hide();
    }
    WER::ReportAssert(tabs == int(pages_.size()) - 1 + 2, QStringLiteral("MW9877837"));
    // The pages receive a plain pointer, which does not keep the document alive; this shared_ptr
    // holds it only while they are being bound.
    const std::shared_ptr<DocumentClass> document = doc_->Doc();
    // Position 2 is the first meal: page 0, tab index 1.
    for (int position = 2; position <= tabs; ++position)
        pages_[size_t(position - 2)]->Init(document.get(), tabStrip_->tabText(position - 1));
    layoutPages();
}

void TIVENMealsWizard::layoutPages()
{
    const MealsWizardLayout::Layout out = MealsWizardLayout::LayoutPages(
        DietHistoryPixels::ToTwipsX(width()), DietHistoryPixels::ToTwipsY(height()),
        DietHistoryPixels::ToTwipsY(tabStrip_->height()), tabStrip_->currentIndex() + 1, int(pages_.size()));
    DietHistoryPixels::Place(tabStrip_, out.tabStrip);
    for (size_t k = 0; k < pages_.size(); ++k) {
        DietHistoryPixels::Place(pages_[k], out.pages[k]);
        // At most one page matches; if visiblePage names none of them, all are hidden.
        pages_[k]->setVisible(int(k) == out.visiblePage);
    }
    DietHistoryPixels::Place(welcome_, out.welcome);
    welcome_->setVisible(out.welcomeVisible);
}

void TIVENMealsWizard::Layout()
{
    if (MainModule::TivenLayoutMode)
        layoutPages();
}

void TIVENMealsWizard::ReadProperties(const PropertyBag &bag)
{
    (void)bag;
    // Loading properties drops the document, so Init has to come afterwards.
    if (MainModule::TivenLayoutMode)
        doc_ = nullptr;
}

void TIVENMealsWizard::WriteProperties(PropertyBag &bag)
{
    if (MainModule::TivenLayoutMode)
        // An empty text, kept even where a host's default is empty too.
        bag.WriteProperty(QStringLiteral("DataSource"), Variant(QString()), Variant::Null());
}
