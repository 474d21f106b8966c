// The input box behind the ID titles' question, and the slot tests replace it in.
#include "editor/widgets/UserIdPrompt.h"

#include <QInputDialog>
#include <QLineEdit>

namespace {

std::shared_ptr<UserIdPrompt> &userIdPromptSlot()
{
    static std::shared_ptr<UserIdPrompt> prompt = std::make_shared<UserIdPrompt>();
    return prompt;
}

} // namespace

QString UserIdPrompt::Ask(QWidget *owner, const QString &prompt, const QString &title, const QString &defaultAnswer)
{
    bool ok = false;
    const QString answer = QInputDialog::getText(owner, title, prompt, QLineEdit::Normal, defaultAnswer, &ok);
    return ok ? answer : QString();
}

UserIdPrompt &InstalledUserIdPrompt()
{
    return *userIdPromptSlot();
}

void SetUserIdPrompt(std::shared_ptr<UserIdPrompt> prompt)
{
    userIdPromptSlot() = prompt ? std::move(prompt) : std::make_shared<UserIdPrompt>();
}
