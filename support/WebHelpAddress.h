// Where the web help panes send their web view: the context-help page of a
// topic announced on the event hub, under the product site's "/cs/" folder, and
// a topic under a base address a pane read from its settings section.
#pragma once

#include <QString>

namespace WebHelpAddress {

// The product site's context-help folder; it ends in "/cs/".
QString ContextHelpFolder();

// The page of an announced topic: the folder, the topic exactly as announced
// (neither trimmed nor escaped) and ".htm", the whole address in small letters.
QString TopicPage(const QString &topic);

// The page of a topic under a base address: each ":" of the topic made "\", a
// "/" between the two unless the topic begins with one, then ".htm"; the
// letters stay as they are.
QString BasePage(const QString &base, const QString &topic);

} // namespace WebHelpAddress
