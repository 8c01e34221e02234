#pragma once

#include <QString>

namespace skyvale {

/// Turns a name from the content service into one path component. An ordinary name stays as it is; one that could
/// lead elsewhere or that a file system would refuse is encoded. Two names never give the same component.
QString SafeFolderName(const QString& name);

/// Where things lie in the content folder. Writers and readers both ask here, passing campaign names and language
/// codes just as the service gave them. No path ends in a slash.
namespace ContentPaths {

QString Root();
/// `Root`, created when it is missing.
QString EnsureRoot();

QString CampaignList();
QString QuizFile();
QString UiTextFile();
QString PopupsFile();

QString CommonMedia();
QString CharacterPictures();
QString QuestionPictures();
QString QuestionVideos();
QString TermsAndConditions();
QString PrivacyPolicy();

/// Holds the files below.
QString ScreenMedia(const QString& campaign, const QString& language);
inline const QString Logo = "/Logo";
inline const QString BackgroundImage = "/BackgroundImage";
inline const QString SplashScreen = "/SplashScreen";
inline const QString BackgroundVideo = "/backgroundVideo";

// In these folders each file is named after the position of its character or question in the campaign.
QString CharacterPictures(const QString& campaign);
QString QuestionPictures(const QString& campaign, const QString& language);
QString QuestionVideos(const QString& campaign, const QString& language);

inline const QString PictureExtension = ".png";
inline const QString VideoExtension = ".mp4";

/// "/3" for position 3.
QString Numbered(int position);
QString CharacterPicture(const QString& campaign, int position);

} // namespace ContentPaths
} // namespace skyvale
