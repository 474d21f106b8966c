// The two hosts' rules side by side.
#include "curation/fddtree/FDDTreeHostRules.h"

// Builds a rule set for each host and returns it by value. Both functions set all eight fields, so
// neither host depends on the header's defaults, and an FDDTree keeps its own copy, which later
// changes to the returned set don't reach.
FDDTreeHostRules FDDTreeHostRules::Control()
{
    FDDTreeHostRules rules;
    rules.indentation = 2;
    rules.expandLevel1 = true;
    rules.bubbleTrigger = BubbleTrigger::PlainLeaves;
    rules.groupJoin = GroupJoin::PlainLeaves;
    rules.keepInnerBraces = false;
    rules.treeTopTwips = 0;
    rules.mergeAfterLoad = true;
    rules.commandsVisible = false;
    return rules;
}

FDDTreeHostRules FDDTreeHostRules::Window()
{
    FDDTreeHostRules rules;
    rules.indentation = -1;
    rules.expandLevel1 = false;
    rules.bubbleTrigger = BubbleTrigger::PlainLeafAmongSubtrees;
    rules.groupJoin = GroupJoin::AllChildless;
    rules.keepInnerBraces = true;
    rules.treeTopTwips = 576;
    rules.mergeAfterLoad = false;
    rules.commandsVisible = true;
    return rules;
}
