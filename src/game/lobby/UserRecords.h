#pragma once

#include "game/session/AnswerReportData.h"

#include <QString>

#include <vector>

namespace skyvale {

/// The player as the lobby announces them with `CC_ADD_NEW_USER`.
struct User {
    QString userName;
    QString email;
    int age = 0;
    QString division;
    QString playTime;
    int playedNumOfRounds = 0;
    int placeInLeaderboard = 0;
    std::vector<AnswerReportData> answerList;
};

/// The registration form as it is kept on the device.
struct UserRegistrationData {
    QString userName;
    QString userEmail;
    QString userDivision;

    void Members(auto& member)
    {
        member("userName", userName);
        member("userEmail", userEmail);
        member("userAge", nullptr);
        member("userDivision", userDivision);
    }
};

struct UserHolder {
    QString email;
    bool isMaster = false;
};

struct EmailRoomHolder {
    std::vector<UserHolder> userList;
    QString roomName;
};

} // namespace skyvale
