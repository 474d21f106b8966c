// The question a template's ID titles are edited with: an input box over the
// editor. Tests install their own answers; the installed one shows the box.
#pragma once

#include <QString>
#include <memory>

class QWidget;

class UserIdPrompt {
public:
    virtual ~UserIdPrompt() = default;
    // The user's answer; the empty text when the user cancels, as an input box answers.
    virtual QString Ask(QWidget *owner, const QString &prompt, const QString &title, const QString &defaultAnswer);
};

UserIdPrompt &InstalledUserIdPrompt();
// Null goes back to the input box.
void SetUserIdPrompt(std::shared_ptr<UserIdPrompt> prompt);
