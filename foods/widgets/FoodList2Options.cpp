// The food search list's options and run-time switches (first form: defaults).
#include "foods/widgets/FoodList2.h"

#include "foods/widgets/FoodListKeywordSide.h"

QString FoodList2::RegKey() const { return regKey_.isEmpty() ? QStringLiteral("FoodList") : regKey_; }
bool FoodList2::IsShowKeyWords() const { return false; }
void FoodList2::setIsShowKeyWords(bool) {}
bool FoodList2::IsAutoSelectFirst() const { return true; }
void FoodList2::setIsAutoSelectFirst(bool) {}
bool FoodList2::IsSingleClickSelect() const { return false; }
void FoodList2::setIsSingleClickSelect(bool) {}
bool FoodList2::IsShowOptionsButton() const { return showOptionsButton_ && !interviewMode_; }
void FoodList2::setIsShowBorder(bool on) { showBorder_ = on; }
void FoodList2::Reset() { hasSelectedRow_ = false; }
QStringList &FoodList2::xxKeyWords()
{
    if (!keyWords_)
        keyWords_ = std::make_unique<QStringList>();
    return *keyWords_;
}
QStringList &FoodList2::words()
{
    if (!words_)
        words_ = std::make_unique<QStringList>();
    return *words_;
}
void FoodList2::setHeaderPrompt(const QString &text) { headerPrompt_ = text; }
void FoodList2::DisableUI() { UserControl::DisableUI(); }
void FoodList2::CheckGridFonts() {}
bool FoodList2::readOption(const QString &, bool defaultValue) const { return defaultValue; }
void FoodList2::writeOption(const QString &, bool) {}
FoodListKeywordSide &FoodList2::keywordSide() { return InstalledFoodListKeywordSide(); }
