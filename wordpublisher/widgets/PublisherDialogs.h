// The file dialogs and the desktop hand-over of the publisher's tool window:
// choosing a template, naming the new document or template, and opening a
// published file. Tests install their own answers; an empty member keeps the
// real dialog.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace WordPublisher {

struct PublisherDialogs {
    // A template or document to publish from, starting in the folder; "" for Cancel.
    std::function<QString(QWidget *owner, const QString &folder)> chooseTemplate;
    // Where the new document goes, starting at the proposed path; "" for Cancel.
    std::function<QString(QWidget *owner, const QString &proposed)> saveDocument;
    // Where a new, empty template goes; "" for Cancel.
    std::function<QString(QWidget *owner, const QString &proposed)> saveTemplate;
    // A published document or a template to work on; "" for Cancel.
    std::function<QString(QWidget *owner, const QString &folder)> openDocument;
};

// Installs the answers and returns the previous ones.
PublisherDialogs SetPublisherDialogs(PublisherDialogs dialogs);
// The installed answers, the real dialogs in every empty member.
PublisherDialogs InstalledPublisherDialogs();

} // namespace WordPublisher
