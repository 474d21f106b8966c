// The web help panes: a tab strip over the web view, showing the context-help
// page of each topic the program announces on the event hub (the analysis
// announces the chosen nutrient, the editor the user-id box entered). The
// dynamic-help window hosts DynamicHelpUC and the quick-facts window
// QuickHelpCtl; the two differ only in their settings section and error tag.
#pragma once

#include "ui/controls/UserControl.h"

#include <QPointer>
#include <QString>

class AppEvents;
class TabStrip2;
class Web;

class WebHelpPane : public UserControl {
    Q_OBJECT

public:
    // The topic alone: the pane goes to it under the base address it holds,
    // without reading its settings (before any OpenTopic, under none).
    void setTopic(const QString &topic);
    // The topic under the base address of the settings' "BaseURL", or the one
    // read before when none is stored; with no base address at all the page and
    // the tabs stay as they are.
    void OpenTopic(const QString &topic);

    QString CurrentTopic() const { return currentTopic_; }
    QString BaseAddress() const { return baseAddress_; }
    // The settings section whose "BaseURL" OpenTopic reads.
    QString SettingsSection() const { return settingsSection_; }

    TabStrip2 *TabStrip() const { return tabStrip_; }
    Web *WebView() const { return web_; }

protected:
    WebHelpPane(const QString &errorTag, const QString &settingsSection, QWidget *parent);

    void ReadProperties(const PropertyBag &bag) override;
    void Layout() override;

private:
    void subscribe();
    void mAppEvents_SetDynamicHelpTopic(const QString &topic);
    void NavigateBase();

    QString settingsSection_;
    QString currentTopic_;
    QString baseAddress_;
    QPointer<AppEvents> mAppEvents;
    TabStrip2 *tabStrip_;
    Web *web_;
};

class DynamicHelpUC : public WebHelpPane {
    Q_OBJECT

public:
    explicit DynamicHelpUC(QWidget *parent = nullptr);
};

class QuickHelpCtl : public WebHelpPane {
    Q_OBJECT

public:
    explicit QuickHelpCtl(QWidget *parent = nullptr);
};
