// The probing prompt above the food search list: worded by the engine
// (foods/ProbePrompts.h) and shown in the list's prompt label, navy for a
// question and in the control's own colour for anything else.
#include "foods/widgets/KeywordPromptSide.h"

#include "common/StartupFlags.h"
#include "foods/ProbePrompts.h"
#include "foods/widgets/FoodList2.h"

#include <QLabel>

namespace KeywordPrompts {

void UpdateProbePrompt(FoodList2 &list)
{
    const FoodSearch::ProbePrompt prompt =
        FoodSearch::ProbeQuestion(list.HasKeyWords() ? &list.xxKeyWords() : nullptr, list.Filter(),
                                 list.StatusMessage());
    list.ShowPrompt(prompt.text, prompt.isQuestion);
}

} // namespace KeywordPrompts

void FoodList2::ShowPrompt(const QString &text, bool isQuestion)
{
    prompt_->setText(text);
    QFont font = prompt_->font();
    font.setPointSize(10);
    prompt_->setFont(font);
    QPalette colours = prompt_->palette();
    // The program's prompt colour is set at start-up; navy until then.
    const QColor navy = MainModule::PromptTextColour.isValid() ? MainModule::PromptTextColour : QColor(0, 0, 128);
    colours.setColor(QPalette::WindowText, isQuestion ? navy : palette().color(QPalette::WindowText));
    prompt_->setPalette(colours);
    Resize();
    prompt_->repaint();
}
