// The prompt side of the food search list: after each completed search the
// probing question (or the list's message) is worded from the keywords the
// search left and shown in the label above the rows.
#pragma once

class FoodList2;

namespace KeywordPrompts {

// Words the prompt for the list's filter and keyword set and shows it.
void UpdateProbePrompt(FoodList2 &list);

} // namespace KeywordPrompts
