/*
 * Runs voice and text channels for accounts that prove themselves with signed tokens. A session
 * logs in once, then joins channels under seat numbers that the client picks; each later request
 * names a seat, which `Find` turns into a `Stay` that points at the channel and the member in it.
 * Sessions share one `Directory`, and reach each other through the member lists of its channels. A
 * channel appears with its first member and goes with its last, along with its archive.
 */
#include "server/services/VoiceService.h"

#include "net/protocol/Voice.h"

#include <algorithm>
#include <chrono>
#include <list>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace skyvale::server {
namespace {

namespace voice = net::protocol::voice;
using std::chrono::system_clock;

/// A microphone makes 50 frames a second; this leaves room for the burst after a stall.
constexpr int FrameCost = 4;
/// For requests that reach a whole channel and that a person causes.
constexpr int RequestCost = 40;
// Ten times the cost of other channel requests, since the answer carries the whole archive. At
// 2,000 requests a second, a peer can make 5 of these.
constexpr int ArchiveCost = 400;

// One session's presence in one channel. `person` and `peer` belong to that session, which must
// end its stays before it goes. `audio` and `text` each cover both directions: without one, a
// member neither sends nor gets that kind.
struct Member {
    voice::MemberId id;
    const voice::Person* person;
    Peer* peer;
    voice::Seat seat;
    bool audio;
    bool text;
    bool speaking = false;

    /// Addresses the notice to this member's seat.
    Message Packed(auto notice) const
    {
        // Each member may know the channel by another seat number, so a notice is encoded once for
        // each of them and not shared.
        notice.seat = seat;
        return Pack<voice::Notice>(std::move(notice));
    }
    void Tell(const auto& notice) const { peer->Send(Packed(notice)); }
    voice::Arrived Introduction() const { return {.member = id, .person = *person, .speaking = speaking}; }
};

// Members are in a list because each `Stay` keeps an iterator to its own, which must survive
// others coming and going.
struct Channel {
    std::list<Member> members;
    std::vector<voice::Line> archive;

    void TellAll(const auto& notice) const
    {
        for (const Member& member : members)
            member.Tell(notice);
    }
};

using Channels = std::map<voice::Address, Channel>;

struct Directory {
    std::string key;
    std::set<voice::Address> online;
    Channels channels;
    voice::MemberId lastMember = 0;
    std::uint64_t lastLine = 0;
};

class VoiceSession final : public GreetedSession<VoiceSession, voice::Request> {
public:
    VoiceSession(Directory& directory, Peer& peer) : GreetedSession(peer), directory_(directory) {}

    ~VoiceSession() override
    {
        // Each `Leave` takes its entry out of `stays_`, so the loop ends. It runs while `person_`
        // still exists, because the members point to it.
        while (!stays_.empty())
            On(voice::Leave{stays_.begin()->first});
        // `person_` is set only after the account was added to `online`. A second login that was
        // refused therefore leaves it empty, and does not log out the first.
        if (person_)
            directory_.online.erase(person_->account);
    }

    void On(voice::Login login)
    {
        if (const auto fault = FindFault(login.token, directory_.key, {login.person.account}, system_clock::now()))
            return peer_.Drop(CloseCode::Refused, *fault);
        if (!directory_.online.insert(login.person.account).second)
            return peer_.Drop(CloseCode::Refused, "This account is logged in already");
        person_ = std::move(login.person);
        peer_.Send(Pack<voice::Notice>(voice::Welcome{}));
    }

    void On(const voice::Join& join)
    {
        peer_.Charge(RequestCost);
        if (auto reason = WhyNot(join))
            return peer_.Send(Pack<voice::Notice>(voice::JoinRefused{join.seat, std::move(*reason)}));
        const auto channel = directory_.channels.try_emplace(join.channel).first;
        std::list<Member>& members = channel->second.members;
        const Member newcomer{++directory_.lastMember, &*person_, &peer_, join.seat, join.audio, join.text};
        newcomer.Tell(voice::Joined{});
        // The newcomer is not in `members` yet, so this introduces only the others. The last line
        // introduces it to everyone, itself included: with two members present, it hears `Joined`
        // and then three introductions.
        for (const Member& member : members)
            newcomer.Tell(member.Introduction());
        stays_.emplace(join.seat, Stay{channel, members.insert(members.end(), newcomer)});
        channel->second.TellAll(newcomer.Introduction());
    }

    void On(const voice::Leave& leave)
    {
        const auto ended = stays_.extract(leave.seat);
        if (!ended)
            return;
        const auto [channel, member] = ended.mapped();
        // The id is copied before the member is erased, and the member is erased before the
        // notice, so that the one who leaves does not get it.
        const voice::Departed departed{.member = member->id};
        channel->second.members.erase(member);
        channel->second.TellAll(departed);
        if (channel->second.members.empty())
            directory_.channels.erase(channel);
    }

    void On(const voice::SetAudio& request)
    {
        if (const Stay* stay = Find(request.seat, RequestCost)) {
            stay->member->audio = request.audio;
            // Any change of audio ends the speaking, even switching it on. The others hear of it
            // only if the member was speaking.
            SetSpeaking(*stay, false);
        }
    }

    void On(voice::Say say)
    {
        const Stay* stay = Find(say.seat, RequestCost);
        if (!stay || !stay->member->text)
            return;
        const auto now = std::chrono::floor<std::chrono::milliseconds>(system_clock::now().time_since_epoch());
        auto& [members, archive] = stay->channel->second;
        // The oldest line makes room before the new one is added, so the archive never grows past
        // `MaxArchive`.
        if (archive.size() == voice::MaxArchive)
            archive.erase(archive.begin());
        archive.push_back({*person_, std::move(say.text), ++directory_.lastLine, now.count()});
        for (const Member& member : members) {
            if (member.text)
                member.Tell(voice::Said{.line = archive.back()});
        }
    }

    void On(const voice::QueryArchive& query)
    {
        if (const Stay* stay = Find(query.seat, ArchiveCost); stay && stay->member->text)
            stay->member->Tell(voice::Archive{.lines = stay->channel->second.archive});
    }

    void On(const voice::SetSpeaking& request)
    {
        if (const Stay* stay = Find(request.seat, RequestCost))
            SetSpeaking(*stay, request.speaking && stay->member->audio);
    }

    void On(voice::Speak speak)
    {
        const Stay* stay = Find(speak.seat, FrameCost);
        if (!stay || !stay->member->audio)
            return;
        const voice::Spoke spoke{.member = stay->member->id, .frame = std::move(speak.frame)};
        for (const Member& listener : stay->channel->second.members) {
            // Goes by audio alone and not by the `speaking` flag, which only informs the others.
            if (listener.audio && listener.id != spoke.member)
                listener.peer->SendPerishable(listener.Packed(spoke));
        }
    }

private:
    // Both iterators hold as long as the stay does, since a channel is erased only once its last
    // member is gone.
    struct Stay {
        Channels::iterator channel;
        std::list<Member>::iterator member;
    };

    /// A request for a seat that is gone is no offence: it may have crossed the refusal of its join.
    const Stay* Find(voice::Seat seat, int cost)
    {
        // Charged before the lookup, so that requests for unknown seats count too.
        peer_.Charge(cost);
        const auto found = stays_.find(seat);
        return found == stays_.end() ? nullptr : &found->second;
    }

    std::optional<std::string> WhyNot(const voice::Join& join) const
    {
        // Being greeted is not being logged in: `Receive` marks the session before it calls `On`,
        // and a refused login leaves `person_` empty.
        if (!person_)
            return "Not logged in";
        if (auto fault = FindFault(join.token, directory_.key, {person_->account, join.channel}, system_clock::now()))
            return fault;
        if (join.channel.name.empty())
            return "A channel needs a name";
        // A seat stands for one channel and a channel for one seat. As an account is online only
        // once, it is also in a channel only once.
        const auto isSame = [&](const auto& stay) { return stay.second.channel->first == join.channel; };
        if (stays_.contains(join.seat) || std::ranges::any_of(stays_, isSame))
            return "Joined already";
        if (stays_.size() == voice::MaxSeats)
            return "In too many channels";
        // Looked up with `find`, so that a refused join does not leave an empty channel behind.
        const auto channel = directory_.channels.find(join.channel);
        if (channel != directory_.channels.end() && channel->second.members.size() == voice::MaxMembers)
            return "The channel is full";
        return std::nullopt;
    }

    static void SetSpeaking(const Stay& stay, bool speaking)
    {
        // `exchange` gives back the old value, so repeating the present state sends nothing.
        if (std::exchange(stay.member->speaking, speaking) != speaking)
            stay.channel->second.TellAll(voice::SpeakingChanged{.member = stay.member->id, .speaking = speaking});
    }

    Directory& directory_;
    /// Empty until the login is accepted.
    std::optional<voice::Person> person_;
    std::map<voice::Seat, Stay> stays_;
};

class VoiceService final : public Service {
public:
    explicit VoiceService(std::string key) : directory_{std::move(key)} {}

    std::unique_ptr<Session> Open(Peer& peer) override { return std::make_unique<VoiceSession>(directory_, peer); }

private:
    Directory directory_;
};

} // namespace

std::unique_ptr<Service> MakeVoiceService(std::string key)
{
    return std::make_unique<VoiceService>(std::move(key));
}

} // namespace skyvale::server
