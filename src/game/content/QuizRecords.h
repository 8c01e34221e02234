#pragma once

#include "engine/ui/Sprite.h"

#include <QStringList>

#include <vector>

// What the store builds for the selected campaign and language. Their readers know nothing of campaigns.

namespace skyvale {

struct Answer {
    QString answer;
    bool isCorrect = false;

    void Members(auto& member)
    {
        member("answer", answer);
        member("isCorrect", isCorrect);
    }
};

struct Question {
    QString question;
    int index = 0;
    int id = 0;
    std::vector<Answer> answers;
    /// The stored picture; empty when the question has none.
    QString spritePath;
    /// The video's link; empty when the question has none.
    QString videoPath;
    /// Loaded by the question view, and never stored.
    Sprite quest_sprite;
    /// The position of the last correct answer.
    int rightAnswer = 0;
    float bonus = 0;
    float time = 0;
    /// The code of the category's character.
    int typeIndex = 0;
    int categoryID = 0;
    /// `typeIndex` as text, by which the quiz is ordered.
    QString categoryCode;
    QString categoryName;

    /// False, with a line in the log, for a position that has no answer.
    bool IsAnswerCorrect(int ind) const;
    std::vector<int> RightAnswersIndxs() const;

    void Members(auto& member)
    {
        member("question", question);
        member("index", index);
        member("id", id);
        member("answers", answers);
        member("audio", nullptr);
        member("spritePath", spritePath);
        member("videoPath", videoPath);
        member("quest_sprite", nullptr);
        member("rightAnswer", rightAnswer);
        member("bonus", bonus);
        member("time", time);
        member("typeIndex", typeIndex);
        member("categoryID", categoryID);
        member("categoryCode", categoryCode);
        member("categoryName", categoryName);
    }
};

struct Quiz {
    /// A question's position is its identity on the network, and is the same in every language.
    std::vector<Question> questionList;

    void Members(auto& member) { member("questionList", questionList); }
};

struct UIInterfaceText {
    /// Parallel to `UITextHolder::allText`; empty where the campaign has no text.
    QStringList textContent;

    void Members(auto& member) { member("textContent", textContent); }
};

struct UIPopupText {
    QStringList popups;

    void Members(auto& member) { member("popups", popups); }
};

/// The stored quiz, or the built-in text `builtIn` while there is none. An empty or damaged one has no questions.
Quiz LoadQuiz(const QString& builtIn = "TextData/Question");
/// Replaces the stored quiz. A failure is logged and leaves the earlier one in place.
bool SaveQuiz(const Quiz& quiz);

} // namespace skyvale
