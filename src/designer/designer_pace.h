// What the designer's parts share: the threads a list's sort or copy takes,
// the list a search leaves that has its checks computed on their own, and
// the window's ways of showing a number and a label.
#pragma once

#include <QColor>
#include <QLabel>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <string>

#include "core/parallel_search.h"
#include "designer/solution_model.h"
#include "entry/shown_text.h"

namespace planetovka {

// Threads that sort or write a long list: beside a running search one, which
// takes little from it; otherwise half of the search's (PLANETOVKA_THREADS or
// the machine's), at most eight.
inline int ListThreads(bool searching) { return searching ? 1 : std::clamp(SearchThreads() / 2, 1, 8); }

// After a search of up to this many rows every row's figures are computed
// on their own (a fraction of a second on the workers the search has left,
// 160 MB with the rating), so that the count's tooltip (Label39) can say how
// many pass; a longer list's wait until something needs them.
inline constexpr std::int64_t kRowsCheckedAfterSearch = 2'000'000;

inline bool IsCheckColumn(int column) { return column >= 0 && kSolutionColumns[column].check >= 0; }

inline const QColor kBlack(0, 0, 0);
inline const QColor kRed(255, 0, 0);

inline QString Text(const std::string& s) { return QString::fromStdString(s); }

// Labels size themselves to a new text, so that a longer one is never cut,
// within the room the layout gives them.
inline void ShowText(QLabel* label, const QString& text) { ShowLabelText(label, text); }

}  // namespace planetovka
