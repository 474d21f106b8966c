// The keyword side over the list's grid: the listing's host, the term index
// each list takes once from the names it first lists, and the groups of the
// ranked search with the keywords they leave for the prompt.
#include "foods/widgets/KeywordSide.h"

#include "common/InputProbe.h"
#include "common/diagnostics/DebugMod.h"
#include "foods/KeywordChoices.h"
#include "foods/KeywordListing.h"
#include "foods/widgets/FoodList2.h"
#include "foods/widgets/KeywordPromptSide.h"
#include "ui/grid/GridModel.h"
#include "ui/grid/widgets/GridView.h"

#include <algorithm>
#include <memory>

namespace {

// The term index lives as long as its list: a child of the list holds it.
class TermIndexHolder : public QObject {
public:
    // The parent passed to QObject owns the holder and deletes it with the list. The object name
    // plays no part in the lookup below, which goes by type.
    explicit TermIndexHolder(QObject *parent) : QObject(parent) { setObjectName(QStringLiteral("KeywordTermIndex")); }
    FoodSearch::KeywordTermIndex index;
};

FoodSearch::KeywordTermIndex &termIndexOf(FoodList2 &list)
{
    // The holder class has no Q_OBJECT macro, so dynamic_cast picks it out among the direct
    // children. The first call for a list finds none and creates it; later calls return that same
    // index.
    for (QObject *child : list.children())
        if (auto *holder = dynamic_cast<TermIndexHolder *>(child))
            return holder->index;
    return (new TermIndexHolder(&list))->index;
}

} // namespace

class KeywordSide::ListHost : public FoodSearch::KeywordListingHost {
public:
    explicit ListHost(FoodList2 &list) : list_(list) {}

    bool IsInterrupted() override { return KeywordSide::inputPending(list_); }
    void ClearSelectedKey() override { list_.selectedKey_.clear(); }
    void SetBaseQName(const QString &name) override { list_.baseQName_ = name; }
    // The listing builds its own groups.
    QStringList BuildLevelGroups(const Publics::FoodNameArrays &, const std::vector<int32_t> &,
                                 bool &interrupted) override
    {
        interrupted = false;
        return {};
    }
    int32_t RowCount() const override { return list_.foods_->Model()->Rows(); }
    // A count of 0 still leaves one row, because row 0 is not a hit: the list's own row loops
    // start at 1.
    void SetRowCount(int32_t rows) override { list_.foods_->Model()->SetRows(std::max(1, rows)); }
    void SetRedraw(bool on) override { list_.SetGridRedraw(on); }
    void Refresh() override { list_.foods_->Refresh(); }
    void AddGroupRow(const QString &text) override { list_.AddGroupRow(text, true, false); }
    void SelectFirstRowIfDue() override { list_.selectFirstRowIfDue(false); }
    void WriteHitRow(int32_t row, int32_t position) override { list_.WriteHitRow(row, position); }

    void AppendChoiceRow(const FoodSearch::ChoiceRow &row) override
    {
        // Two enums shrink to two flags here: a row kind other than ChoiceRowKind gives false, and
        // so does a colour other than Category.
        list_.AddGroupRow(row.text, row.rowKind == FoodSearch::ChoiceRowKind,
                          row.colour == FoodSearch::ChoiceColour::Category);
    }
    void SetKeyWords(const QStringList *keywords) override
    {
        // The list takes its own copy, so the caller's keywords need not outlive the call. Null
        // removes the set altogether, which is not the same as storing an empty one.
        list_.keyWords_ = keywords ? std::make_unique<QStringList>(*keywords) : nullptr;
    }
    void SetStatusMessage(const QString &message) override { list_.statusMessage_ = message; }
    void CheckGridFonts() override { list_.CheckGridFonts(); }
    void SelectFirstRowAgain() override
    {
        GridModel &model = *list_.foods_->Model();
        if (model.Rows() < 2 || model.Row() < 1)
            return;
        // The option alone is not enough: selectFirst_ must be set too, and then either an earlier
        // selection or automatic selection will do.
        if (list_.selectFirst_ && (list_.hasSelectedRow_ || list_.IsAutoSelectFirst())) {
            // With row 1 already current there is no row change to make, so the handler is called
            // directly. From row 5, say, the selection is moved to row 1 instead.
            if (model.Row() == 1)
                list_.Foods_RowColChange();
            else
                model.SetRow(1);
            list_.foods_->SetTopRow(1);
        }
    }

private:
    FoodList2 &list_;
};

bool KeywordSide::inputPending(FoodList2 &list)
{
    // FlushPendingSearch sets this flag so that its search runs to the end; waiting input is then
    // not even looked at.
    if (list.searchWhole_)
        return false;
    const bool pending = Win32API::IsInputPending();
    // The list is asked for its consent only when input is really waiting.
    return pending && list.CanInterruptSearch();
}

QStringList KeywordSide::BuildLevelGroups(FoodList2 &list, const Publics::FoodNameArrays &arrays,
                                          const std::vector<int32_t> &tier, bool &interrupted)
{
    FoodSearch::LevelChoices choices;
    FoodSearch::BuildLevelChoices(arrays.names, tier, list.filter_, DebugMod::DeveloperMode,
                                  [&list] { return inputPending(list); }, choices, interrupted);
    // Each call replaces the set left by the one before, so after several tiers the prompt is
    // worded from the last tier's keywords. This happens even when the build was interrupted.
    list.keyWords_ = std::make_unique<QStringList>(choices.keywords.Items());
    return choices.choices.Items();
}

bool KeywordSide::ListByKeywords(FoodList2 &list, const Publics::FoodNameArrays &arrays, bool &interrupted)
{
    FoodSearch::KeywordListingOptions options;
    options.showKeyWords = list.IsShowKeyWords();
    options.interviewMode = list.IsInterviewMode();
    options.developerMode = DebugMod::DeveloperMode;
    options.setAsAbove = list.isSetAsAbove();
    options.setAsBelow = list.isSetAsBelow();
    // The row source has to be set before the listing starts, since the host writes hits as
    // positions into these same arrays.
    list.useRowSource(arrays);
    ListHost host(list);
    FoodSearch::ListByKeywords(arrays, list.filter_, options, termIndexOf(list), host, interrupted);
    // True holds for an interrupted or empty listing as well, so the ranked search does not run
    // after it; the caller learns of a stop through interrupted alone.
    return true;
}

void KeywordSide::UpdateProbePrompt(FoodList2 &list) { KeywordPrompts::UpdateProbePrompt(list); }

QStringList KeywordSide::BuildWordList(const Publics::FoodNameArrays &arrays)
{
    return FoodSearch::BuildWordList(arrays.names);
}

void InstallKeywordSide()
{
    // Install this before lists are used. FoodList2::words() keeps an index once it has entries,
    // so one built earlier would still hold the least side's words.
    SetFoodListKeywordSide(std::make_shared<KeywordSide>());
    // The searches' folded names are made when the cache loads, not on the
    // first keystroke after it, and so are the listing's terms once a list has
    // listed by keywords.
    Publics::SetFoodNamesLoadedHandler([](const Publics::FoodNameArrays &arrays) {
        FoodSearch::PrepareNameList(arrays.names);
        FoodSearch::PrepareKeywordTermsOnceListed(arrays.names);
    });
}
