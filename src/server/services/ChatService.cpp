/*
 * Relays chat lines, presence and status between users of the same application and version. Each
 * connection has a ChatSession, and all sessions of a service work on the same Communities, where
 * channels point to the peers subscribed to them. A session enters itself there on Hello and
 * Subscribe, and its destructor takes everything out again, so no pointer to a closed peer
 * remains. The maps have no lock of their own, so calls into the sessions must not overlap.
 */
#include "server/services/ChatService.h"

#include "net/protocol/Chat.h"

#include <map>
#include <set>
#include <utility>

namespace skyvale::server {
namespace {

namespace chat = net::protocol::chat;

/// Every chat request reaches a whole channel and is typed by a person: 50 a second is plenty.
constexpr int RequestCost = 40;

/// The users of one application and version.
struct Community {
    using Users = std::map<std::string, Peer*>;
    std::set<std::string> online;
    // A channel exists only while it has subscribers: Subscribers creates it on first use and
    // Leave erases it with the last one.
    std::map<std::string, Users> channels;
};

/// By application identifier and version.
using Communities = std::map<std::pair<std::string, std::string>, Community>;

class ChatSession final : public GreetedSession<ChatSession, chat::Request> {
public:
    ChatSession(Communities& communities, Peer& peer) : GreetedSession(peer), communities_(communities) {}

    ~ChatSession() override
    {
        // Without an accepted greeting there is nothing to undo. A session refused as a duplicate
        // must not remove the name either, as it belongs to the other connection.
        if (user_.empty())
            return;
        // Must come before the channels are left, because ChangeStatus finds its audience through
        // the subscriptions.
        ChangeStatus({chat::Offline});
        while (!subscriptions_.empty())
            Leave(*subscriptions_.begin());
        community_->second.online.erase(user_);
        if (community_->second.online.empty())
            communities_.erase(community_);
    }

    void On(const chat::Hello& hello)
    {
        if (hello.appId.empty() || hello.user.empty())
            return peer_.Drop(CloseCode::Refused, "An application identifier and a user are needed");
        community_ = communities_.try_emplace({hello.appId, hello.appVersion}).first;
        // Otherwise anyone could write under the name of a player they can see.
        if (!community_->second.online.insert(hello.user).second)
            return peer_.Drop(CloseCode::Refused, "This user is connected already");
        // Set only once the name is entered in the online set, since the destructor takes a filled
        // name as the sign that it has to clean up.
        user_ = hello.user;
        Answer(chat::Welcome{});
    }

    void On(const chat::Subscribe& request)
    {
        peer_.Charge(RequestCost);
        const std::string& channel = request.channel;
        // The insertion stands last, so an empty name or one beyond the limit is never stored. It
        // fails for a repeated request, which spares the others a second notice, yet the answer
        // still says that the user is subscribed.
        if (!channel.empty() && subscriptions_.size() < chat::MaxSubscriptions &&
            subscriptions_.insert(channel).second) {
            // The others are told before the user joins them, so nobody is notified of their own
            // arrival.
            Tell(Subscribers(channel), chat::Presence{channel, user_, true});
            Subscribers(channel).emplace(user_, &peer_);
        }
        Answer(chat::Subscribed{channel, subscriptions_.contains(channel)});
    }

    void On(const chat::Unsubscribe& request)
    {
        if (subscriptions_.contains(request.channel))
            Leave(request.channel);
        Answer(chat::Unsubscribed{request.channel});
    }

    void On(chat::Publish request)
    {
        peer_.Charge(RequestCost);
        // The writer is among the subscribers and gets the line back too. A line for a channel the
        // user has not joined is dropped without an answer.
        if (subscriptions_.contains(request.channel))
            Tell(Subscribers(request.channel), chat::Published{request.channel, user_, std::move(request.line)});
    }

    void On(const chat::SetStatus& request)
    {
        peer_.Charge(RequestCost);
        ChangeStatus(request);
    }

private:
    Community::Users& Subscribers(const std::string& channel) { return community_->second.channels[channel]; }
    void Answer(const chat::Notice& notice) { peer_.Send(Pack<chat::Notice>(notice)); }

    static void Tell(const Community::Users& users, const chat::Notice& notice)
    {
        // Packed once, however many users receive it.
        const Message message = Pack<chat::Notice>(notice);
        for (const auto& [name, peer] : users)
            peer->Send(message);
    }

    // Takes a copy, because the destructor passes an element of the very set from which the next
    // line erases it.
    void Leave(std::string channel)
    {
        subscriptions_.erase(channel);
        Community::Users& subscribers = Subscribers(channel);
        subscribers.erase(user_);
        Tell(subscribers, chat::Presence{channel, user_, false});
        if (subscribers.empty())
            community_->second.channels.erase(channel);
    }

    void ChangeStatus(const chat::SetStatus& status)
    {
        // The new status is stored in any case, but the others hear of it only if it differs from
        // the old one.
        if (std::exchange(status_, status) == status)
            return;
        // Merging by user name means that someone who shares three channels with this user gets
        // one notice, not three.
        Community::Users company;
        for (const std::string& channel : subscriptions_)
            company.insert(Subscribers(channel).begin(), Subscribers(channel).end());
        company.erase(user_);
        Tell(company, chat::StatusChanged{user_, status});
    }

    Communities& communities_;
    // Stays valid while other communities come and go, as map iterators do. It is set by Hello, so
    // nothing may use it before then.
    Communities::iterator community_;
    /// Empty until the greeting is accepted.
    std::string user_;
    chat::SetStatus status_;
    std::set<std::string> subscriptions_;
};

class ChatService final : public Service {
public:
    std::unique_ptr<Session> Open(Peer& peer) override { return std::make_unique<ChatSession>(communities_, peer); }

private:
    // Sessions hold a reference to this, so the service must outlive them.
    Communities communities_;
};

} // namespace

std::unique_ptr<Service> MakeChatService()
{
    return std::make_unique<ChatService>();
}

} // namespace skyvale::server
