/*
 * Checks how the web address of a language's archive is formed and how an archive's bytes become
 * lists of clips. The archives are zipped in memory from generated tones, so neither disk nor
 * network takes part. Results are mostly compared by the base names of the clips, in list order.
 */
#include "game/session/voices/VoiceArchive.h"

#include "support/Testing.h"
#include "support/Tones.h"
#include "support/Zipping.h"

namespace skyvale {
namespace {

using testing::ElementsAre;

QStringList FileNames(const std::vector<AudioClip>& clips)
{
    QStringList names;
    for (const AudioClip& clip : clips)
        names << clip.Name().section('/', -1);
    return names;
}

TEST(VoiceArchive, ALanguageIsOneStepBelowTheCampaignsLink)
{
    // A last path segment without a closing slash gives way to the language, and the query goes
    // with it: "space?x=1" becomes "pt-BR". Percent-encoding keeps "//other.example" a single
    // segment of the same host. For ".." and an empty language the address is empty.
    const struct {
        QString link, language, address;
    } cases[] = {
        {"https://example.org/v/space/", "ru", "https://example.org/v/space/ru/voices"},
        {"https://example.org/v/space?x=1", "pt-BR", "https://example.org/v/pt-BR/voices"},
        {"https://example.org/v/", "//other.example", "https://example.org/v/%2F%2Fother.example/voices"},
        {"https://example.org/v/", "file:?", "https://example.org/v/file%3A%3F/voices"},
        {"https://example.org/v/", "..", ""},
        {"https://example.org/v/", "", ""},
    };
    for (const auto& [link, language, address] : cases)
        EXPECT_EQ(VoiceArchive::Address(link, language), address);
}

TEST(VoiceArchive, KeepsOnlyTheClipsThatDecodeAndLieInAList)
{
    const QByteArray sound = Tones::Wav(440, 0.1f);
    // Of the five entries two remain: torn.wav doesn't decode, old/2.wav lies one folder too deep,
    // and 3.wav has another root.
    const auto lists = VoiceArchive::Read(Zip({{"VoicesHolder/wrongAnswerVoices/1.wav", sound},
                                               {"VoicesHolder/wrongAnswerVoices/torn.wav", "RIFF and no more"},
                                               {"VoicesHolder/wrongAnswerVoices/old/2.wav", sound},
                                               {"Backup/wrongAnswerVoices/3.wav", sound},
                                               {"VoicesHolder/wrongAnswerVoices/4.wav", sound}}));
    ASSERT_TRUE(lists);
    EXPECT_THAT(FileNames(lists->wrongAnswerVoices), ElementsAre("1.wav", "4.wav"));

    EXPECT_FALSE(VoiceArchive::Read(Zip({{"wrongAnswerVoices/1.wav", sound}})));
    EXPECT_FALSE(VoiceArchive::Read("<html>"));
}

TEST(VoiceArchive, StopsDecodingAtItsLimit)
{
    std::vector<ArchiveEntry> files;
    for (const char* name : {"1.wav", "2.wav", "3.wav"})
        files.push_back({Concat("VoicesHolder/startGameVoices/", name), Tones::Wav(440, 0.2f)});

    // The limit is tested before a clip, not within it: after 0.2 s the second is still decoded
    // whole, and at 0.4 s the third is left out.
    const auto lists = VoiceArchive::Read(Zip(files), 0.3f);
    ASSERT_TRUE(lists);
    EXPECT_THAT(FileNames(lists->startGameVoices), ElementsAre("1.wav", "2.wav"));
}

TEST(VoiceArchive, AnArchiveReadAgainKeepsTheClipsItDecoded)
{
    const QByteArray archive = Zip({{"VoicesHolder/startGameVoices/1.wav", Tones::Wav(440, 0.1f)}});
    const auto first = VoiceArchive::Read(archive);
    const auto again = VoiceArchive::Read(archive);
    ASSERT_TRUE(first && again);
    // Equality here tells one decoding from another, not one sound from another: the same bytes
    // read with a limit of 5 give clips that compare unequal.
    EXPECT_EQ(again->startGameVoices, first->startGameVoices);

    // Under another limit other clips may be left out, so it is read afresh.
    const auto longer = VoiceArchive::Read(archive, 5);
    ASSERT_TRUE(longer);
    EXPECT_NE(longer->startGameVoices, first->startGameVoices);
    EXPECT_THAT(FileNames(longer->startGameVoices), ElementsAre("1.wav"));
}

} // namespace
} // namespace skyvale
