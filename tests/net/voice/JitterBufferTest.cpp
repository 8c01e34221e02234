#include "net/voice/JitterBuffer.h"

#include "support/Testing.h"

#include <functional>
#include <vector>

namespace skyvale::net {
namespace {

constexpr int FrameMs = 20;
constexpr int PullMs = 10;

/// A talker and a speaker on one clock. Every sample of a frame holds the frame's number, so what is played tells how
/// long ago it was sent.
class Jitter : public testing::Test {
protected:
    /// `lateness` gives the milliseconds that a frame spends on its way. Frames never overtake one another.
    void Run(int milliseconds, const std::function<int(int frame)>& lateness)
    {
        gaps = 0;
        for (const int end = now + milliseconds; now < end; now += PullMs) {
            for (; next * FrameMs + lateness(next) <= now; ++next)
                buffer.Push(std::vector<int16_t>(FrameMs * JitterBuffer::Millisecond, int16_t(next)));
            std::vector<int16_t> out(PullMs * JitterBuffer::Millisecond);
            buffer.Pull(out);
            gaps += out.back() == 0;
            delay = now - out.back() * FrameMs;
        }
    }

    static int Prompt(int) { return 0; }

    JitterBuffer buffer;
    int now = 0;
    int next = 1;
    int gaps = 0;
    int delay = 0;
};

TEST_F(Jitter, GrowsToRideOutAnUnevenNetworkAndShrinksWhenItCalms)
{
    Run(100, Prompt);
    Run(2000, Prompt);
    EXPECT_EQ(gaps, 0);
    EXPECT_LE(delay, 40);

    const auto uneven = [](int frame) { return frame % 10 == 0 ? 90 : 0; };
    Run(1000, uneven);
    Run(5000, uneven);
    EXPECT_EQ(gaps, 0);

    Run(2500, Prompt);
    EXPECT_EQ(gaps, 0);
    EXPECT_LE(delay, 40);
}

TEST_F(Jitter, SkipsWhatPiledUpInAStall)
{
    Run(1000, Prompt);
    Run(500, [](int) { return 1000; });
    EXPECT_GT(gaps, 40);
    Run(100, Prompt);
    EXPECT_LE(delay, 60);
}

TEST_F(Jitter, StartsAndRunsDryWithoutAClick)
{
    buffer.Push(std::vector<int16_t>(1500, 20'000));
    std::vector<int16_t> out(3000);
    for (std::size_t at = 0; at < out.size(); at += 500)
        buffer.Pull(std::span(out).subspan(at, 500));
    EXPECT_EQ(out[1000], 20'000);
    EXPECT_EQ(out.back(), 0);
    for (int last = 0; const int sample : out)
        ASSERT_LT(std::abs(sample - std::exchange(last, sample)), 1000);
}

} // namespace
} // namespace skyvale::net
