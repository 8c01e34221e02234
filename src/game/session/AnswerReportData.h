#pragma once

namespace skyvale {

/// How one question went, without the name of its category.
struct AnswerReportData {
    int questionID = 0;
    int questionCategory = 0;
    bool isCorrect = false;
};

} // namespace skyvale
