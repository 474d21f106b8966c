// What the properties dialog's tests share: a host that records whether a page
// marked the dialog modified, and message boxes answered with one button while
// their texts are kept (the wrap's carriage returns read as blanks).
#pragma once

#include "common/MessageBoxes.h"
#include "dbdialogs/widgets/DBPropertiesPage.h"

#include <QStringList>

namespace PropertiesTest {

class PageHost : public DBPropertiesHost {
public:
    void SetModified(bool value) override { modified = modified || value; }
    bool HasTab(PropertiesTab) const override { return true; }
    void SelectTab(PropertiesTab) override {}
    bool IsReadOnly() const override { return false; }
    bool modified = false;
};

// 0 answers each box with its default button.
class Answers {
public:
    explicit Answers(int answer = 0)
    {
        previous_ = GlobalX::SetMessagePresenter([this, answer](const GlobalX::ComposedMessage &box) {
            texts << QString(box.text).replace(QLatin1Char('\r'), QLatin1Char(' ')).simplified();
            return answer != 0 ? answer : box.DefaultResult();
        });
    }
    ~Answers() { GlobalX::SetMessagePresenter(previous_); }
    Answers(const Answers &) = delete;
    Answers &operator=(const Answers &) = delete;
    QStringList texts;

private:
    GlobalX::MessagePresenter previous_;
};

} // namespace PropertiesTest
