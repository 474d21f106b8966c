// The web help panes. Every pane made follows the hub's topics on its own, so
// two open panes show the same page; a topic announced while no pane exists is
// kept nowhere. The web view fetches only web pages, since the base address
// comes from the settings and the pages from off this machine.
#include "support/WebHelpPane.h"

#include "common/SettingsStore.h"
#include "common/diagnostics/AppEvents.h"
#include "common/widgets/ControlHelpers.h"
#include "support/WebHelpAddress.h"
#include "ui/controls/TabStrip2.h"
#include "ui/controls/Web.h"

#include <QCoreApplication>
#include <QResizeEvent>

namespace {

const QString kWebHelpBaseValue = QStringLiteral("BaseURL");
// The tab whose caption follows the announced topics.
constexpr int16_t kWebHelpTopicTab = 1;
// The design size, in twips.
constexpr int kWebHelpPaneWidthTwips = 4800;
constexpr int kWebHelpPaneHeightTwips = 3600;

} // namespace

WebHelpPane::WebHelpPane(const QString &errorTag, const QString &settingsSection, QWidget *parent)
    : UserControl(errorTag, parent), settingsSection_(settingsSection)
{
    tabStrip_ = new TabStrip2(this);
    tabStrip_->setObjectName(QStringLiteral("TabStrip"));
    tabStrip_->SetTabCaption(0, QStringLiteral("Cibolux"));
    tabStrip_->SetTabCaption(kWebHelpTopicTab, QStringLiteral("Nutrition"));

    web_ = new Web(this);
    web_->setObjectName(QStringLiteral("Web"));
    web_->SetWebOnly(true);
    // A page's own command links are not the pane's to carry out.
    connect(web_, &Web::WebCommand, this,
            [this](QString &, QString &) { Guard(QStringLiteral("Web_WebCommand"), [] {}); });

    resize(GlobalX::TwipsRectInPixels(this, QRect(0, 0, kWebHelpPaneWidthTwips, kWebHelpPaneHeightTwips)).size());
    // A pane made at run time follows the hub from the start, shown or not.
    subscribe();
}

void WebHelpPane::ReadProperties(const PropertyBag &)
{
    subscribe();
}

void WebHelpPane::subscribe()
{
    // The hub exists once the loader made it; a pane may be made before that.
    if (mAppEvents || !AppEventHub)
        return;
    mAppEvents = AppEventHub;
    connect(mAppEvents, &AppEvents::SetDynamicHelpTopic, this, [this](const QString &topic) {
        Guard(QStringLiteral("mAppEvents_SetDynamicHelpTopic"), [this, &topic] { mAppEvents_SetDynamicHelpTopic(topic); });
    });
}

void WebHelpPane::mAppEvents_SetDynamicHelpTopic(const QString &topic)
{
    currentTopic_ = topic;
    tabStrip_->SetTabCaption(kWebHelpTopicTab, topic);
    web_->Navigate2(WebHelpAddress::TopicPage(topic));
}

void WebHelpPane::setTopic(const QString &topic)
{
    currentTopic_ = topic;
    NavigateBase();
}

void WebHelpPane::OpenTopic(const QString &topic)
{
    currentTopic_ = topic;
    baseAddress_ = Win32API::ReadSetting(settingsSection_, kWebHelpBaseValue, Variant(baseAddress_),
                                         Win32API::SettingType::Text);
    if (!baseAddress_.isEmpty())
        NavigateBase();
}

void WebHelpPane::NavigateBase()
{
    web_->Navigate2(WebHelpAddress::BasePage(baseAddress_, currentTopic_));
}

void WebHelpPane::Layout()
{
    tabStrip_->setGeometry(rect());
    // The strip lays out its client area when it hears of its new size, which
    // a strip not shown yet hears only later.
    if (tabStrip_->testAttribute(Qt::WA_PendingResizeEvent)) {
        tabStrip_->setAttribute(Qt::WA_PendingResizeEvent, false);
        QResizeEvent resize(tabStrip_->size(), QSize());
        QCoreApplication::sendEvent(tabStrip_, &resize);
    }
    // The strip gives no negative client size, so a pane too small for its tab
    // row leaves the page no room at all.
    const QRect client = GlobalX::TwipsRectInPixels(
        tabStrip_, QRect(tabStrip_->Clientleft(), tabStrip_->ClientTop(), tabStrip_->ClientWidth(),
                         tabStrip_->ClientHeight()));
    web_->setGeometry(client.translated(tabStrip_->pos()));
}

DynamicHelpUC::DynamicHelpUC(QWidget *parent)
    : WebHelpPane(QStringLiteral("DynamicHelpUC"), QStringLiteral("DynamicHelp"), parent)
{
}

QuickHelpCtl::QuickHelpCtl(QWidget *parent)
    : WebHelpPane(QStringLiteral("QuickHelpCtl"), QStringLiteral("QuickHelp"), parent)
{
}
