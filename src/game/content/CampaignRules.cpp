#include "game/content/CampaignRules.h"

#include "engine/core/Log.h"
#include "game/content/ContentPaths.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <map>

namespace skyvale {
namespace {

const QString PopupMark = "poupMsg";

template <class Item>
const Item* First(const std::vector<Item>& items, QString Item::*key, const QString& value)
{
    const auto found = std::ranges::find(items, value, key);
    return found == items.end() ? nullptr : &*found;
}

template <class Item>
const Item* Last(const std::vector<Item>& items, QString Item::*key, const QString& value)
{
    const auto found = std::ranges::find(items.rbegin(), items.rend(), value, key);
    return found == items.rend() ? nullptr : &*found;
}

int CodeOf(const CharacterUpdateData& character)
{
    bool isNumber = false;
    const int code = character.code.toInt(&isNumber);
    if (!isNumber)
        throw ContentError(Concat("The code \"", character.code, "\" of ", character.name, " is not a whole number"));
    return code;
}

const Category& CategoryOf(const QuestionsUpdateData& question)
{
    if (!question.category)
        throw ContentError(Concat("Question ", question.id, " has no category"));
    return *question.category;
}

/// Everything but the category's code.
Question Translated(const QuestionsUpdateData& source, const QString& language, const QString& picturePath,
                    std::vector<Answer> spare)
{
    spare.clear();
    Question question{.answers = std::move(spare)};
    question.id = source.id;
    question.time = float(source.time);
    question.categoryName = CategoryOf(source).name;
    question.categoryID = CategoryOf(source).id;
    if (const auto* translation = Last(source.translations, &QuestionTranslations::language, language)) {
        question.question = translation->text;
        question.videoPath = translation->video;
        if (!translation->image.isEmpty())
            question.spritePath = picturePath;
    }
    question.answers.reserve(source.answers.size());
    for (const AnswerUpdateData& answer : source.answers) {
        if (answer.isCorrect)
            question.rightAnswer = int(question.answers.size());
        const auto* translation = First(answer.translations, &AnswerTranslations::language, language);
        question.answers.push_back({translation ? translation->answer : answer.answer, answer.isCorrect});
    }
    return question;
}

QString TextIn(const UIUpdateData& text, const QString& language)
{
    const auto* translation = First(text.translations, &UITranslations::language, language);
    return translation ? translation->text : QString();
}

} // namespace

void KeepCompatible(CampaignsUpdateData& list, const QString& distributionModel, const QString& game)
{
    std::erase_if(list.campaigns, [&](const CampaignData& campaign) {
        return campaign.distributionModel != distributionModel || !campaign.compatibleGames.contains(game);
    });
}

bool DoesCampaignTranslationHaveAnyQuestion(const CampaignData& campaign, const CampaignTranslations& translation)
{
    return std::ranges::all_of(campaign.questions, [&](const QuestionsUpdateData& question) {
        return First(question.translations, &QuestionTranslations::language, translation.language) != nullptr;
    });
}

QStringList OfferedLanguages(const CampaignData& campaign)
{
    QStringList languages;
    for (const CampaignTranslations& translation : campaign.translations)
        if (DoesCampaignTranslationHaveAnyQuestion(campaign, translation))
            languages << translation.language;
    return languages;
}

std::vector<Category> CategoriesOf(const CampaignData& campaign)
{
    std::vector<Category> categories;
    QSet<QString> listed;
    for (const QuestionsUpdateData& question : campaign.questions) {
        const Category& category = CategoryOf(question);
        if (listed.contains(category.name))
            continue;
        listed.insert(category.name);
        const auto* character = Last(campaign.characters, &CharacterUpdateData::name, category.name);
        categories.push_back(category);
        categories.back().catCode = character && !character->code.isEmpty() ? CodeOf(*character) : 0;
    }
    std::ranges::stable_sort(categories, {}, &Category::catCode);
    return categories;
}

int CategoryCode(const CampaignData& campaign, const QString& categoryName, const QString& namesLanguage)
{
    const auto* preferred = First(campaign.translations, &CampaignTranslations::language, namesLanguage);
    const std::size_t position = preferred ? preferred - campaign.translations.data() : 0;
    for (const CharacterUpdateData& character : campaign.characters) {
        if (position >= character.translations.size())
            throw ContentError(Concat("The character ", character.name, " lacks a translation"));
        if (character.translations[position].name == categoryName)
            return CodeOf(character);
    }
    Log::Error("!!!!!!!!!!!! Error: Something wrong with the character translation on API Server !!!!!!!!!!!!");
    throw ContentError("No character stands for the category " + categoryName);
}

Quiz BuildQuiz(const CampaignData& campaign, const QString& language, const QString& namesLanguage, Quiz earlier)
{
    const QString pictures = ContentPaths::QuestionPictures(campaign.name, language);
    QHash<QString, int> codes;
    std::map<QString, std::vector<int>> positionsByCode;
    for (int position = 0; position < std::ssize(campaign.questions); ++position) {
        const QString& category = CategoryOf(campaign.questions[position]).name;
        if (!codes.contains(category))
            codes[category] = CategoryCode(campaign, category, namesLanguage);
        positionsByCode[QString::number(codes[category])].push_back(position);
    }

    Quiz quiz = std::move(earlier);
    quiz.questionList.resize(campaign.questions.size());
    auto next = quiz.questionList.begin();
    for (const auto& [code, positions] : positionsByCode) {
        for (const int position : positions) {
            const QString picture = pictures + ContentPaths::Numbered(position) + ContentPaths::PictureExtension;
            Question& question = *next++;
            question = Translated(campaign.questions[position], language, picture, std::move(question.answers));
            question.typeIndex = codes[question.categoryName];
            question.categoryCode = code;
        }
    }
    return quiz;
}

UIInterfaceText BuildUiTexts(const CampaignData& campaign, const QString& language, const QStringList& identifiers)
{
    UIInterfaceText texts;
    for (const QString& identifier : identifiers) {
        const auto* text = First(campaign.userInterfaceTexts, &UIUpdateData::identifier, identifier);
        texts.textContent << (text ? TextIn(*text, language) : QString());
    }
    return texts;
}

UIPopupText BuildPopups(const CampaignData& campaign, const QString& language)
{
    UIPopupText texts;
    for (const UIUpdateData& text : campaign.userInterfaceTexts)
        if (text.identifier.contains(PopupMark))
            texts.popups << TextIn(text, language);
    return texts;
}

} // namespace skyvale
